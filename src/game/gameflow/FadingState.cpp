/*
 * Covers the passage from one game state to the next with a screen fade. OnEnter takes the state
 * just left and derives from it the following state, the closing sound and the direction of the
 * fade. Update then idles while the fader runs, and afterwards plays the sound and asks the state
 * machine for the change. The exit object's collider is switched off on entry and back on when
 * leaving.
 */
#include "game/gameflow/FadingState.h"

#include "engine/physics/Collider.h"
#include "game/foundation/ColorDefine.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/UIFader.h"
#include "game/gameflow/CameraLocationSetter.h"
#include "game/gameflow/ViewingState.h"
#include "game/persistence/GameData.h"

namespace game {

FadingState::FadingState(StateManager<States>& owner, IFader* fader, SceneObject* exitObject)
    : IState(owner), m_fader(fader), m_exitObject(exitObject) {
    if (fader && fader->transform().Parent()) m_uiRoot = &fader->transform().Parent()->gameObject();
}

bool FadingState::IsEndGame() const {
    CameraLocationSetter* setter = CameraLocationSetter::Find();
    return setter && setter->IsAllLocationUsed();
}

void FadingState::SetExitColliderEnabled(bool enabled) {
    if (!m_exitObject || !m_exitObject->ActiveInHierarchy()) return;
    if (auto* collider = m_exitObject->GetComponentInChildren<engine::Collider>(true)) collider->SetEnabled(enabled);
}

void FadingState::OnEnter(States prevState) {
    Log::Info("Fading State");
    // Max stands for no sound. Only the way out of Viewing picks one, so without this reset a
    // later fade would repeat the sound of an earlier one.
    m_playbackSE = SoundManager::SEType::Max;
    if (m_fader) m_fader->gameObject().SetActive(true);
    SetExitColliderEnabled(false);
    if (m_uiRoot) m_uiRoot->SetActive(true);
    SetupFromPreviousState(prevState);
}

void FadingState::SetupFromPreviousState(States prevState) {
    IFader* fader = m_fader.Get();
    switch (prevState) {
    case States::Boot:
        m_nextState = States::Viewing;
        if (fader) fader->StartFade(ColorDefine::BLACK, ColorDefine::TRANSPARENT_BLACK, fader->m_fadeDuration, nullptr);
        break;
    case States::WaitingForInput:
        m_nextState = States::Viewing;
        if (fader) {
            // Keeps the fader's present hue and fades only its opacity, from 1 to 0.
            Color from = fader->CurrentColour(), to = from;
            from.a = 1;
            to.a = 0;
            fader->StartFade(from, to, GameDefine::FADE_DURATION, nullptr);
        }
        break;
    case States::Viewing: SetupFromViewState(prevState); break;
    case States::WaitAnswer:
        m_nextState = States::Answer;
        if (fader) fader->StartFade(ColorDefine::BLACK, ColorDefine::TRANSPARENT_BLACK, fader->m_fadeDuration, nullptr);
        break;
    default: break;
    }
}

void FadingState::SetupFromViewState(States) {
    m_nextState = States::WaitingForInput;
    m_playbackSE = SoundManager::SEType::SE_End_View;
    LocalData* local = GameData::CurrentLocalData();
    // The end of the route is tested before the game over: when the time runs out on the last
    // viewpoint, the player still goes on to Walk or WaitAnswer.
    if (IsEndGame()) {
        // Walk is registered only where the scene supplies it, so its presence is checked before
        // it is chosen.
        const bool walks = local && local->IsWalkCheck() && Manager().GetState(States::Walk);
        m_nextState = walks ? States::Walk : States::WaitAnswer;
        m_playbackSE = SoundManager::SEType::SE_End_All_View;
    } else if (local && local->IsGameOver) {
        m_nextState = States::Gameover;
    }
    IFader* fader = m_fader.Get();
    if (!fader) return;
    auto* viewing = Manager().State<ViewingState>();
    // A skip leaves no fade running, so the next Update moves on without a wait.
    if (viewing && viewing->WasSkipped) {
        fader->SkipToEnd();
        fader->SetColour(ColorDefine::BLACK);
    } else {
        fader->StartFade(ColorDefine::TRANSPARENT_BLACK, ColorDefine::BLACK, fader->m_fadeDuration, nullptr);
    }
}

void FadingState::SkipFade() {
    if (m_fader) m_fader->SkipToEnd();
}

void FadingState::Update(float) {
    // Without a fader there is nothing to wait for, and the change happens on the first Update.
    if (m_fader && m_fader->IsFading()) return;
    if (m_playbackSE != SoundManager::SEType::Max)
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->PlaySE(m_playbackSE, false);
            if (m_playbackSE == SoundManager::SEType::SE_End_All_View) sound->PlayVoice(SoundManager::VoiceType::EndAll);
        }
    Manager().ChangeState(m_nextState);
}

void FadingState::OnExit(States) {
    SetExitColliderEnabled(true);
    if (m_fader) m_fader->gameObject().SetActive(false);
}

} // namespace game
