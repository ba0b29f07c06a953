/*
 * Carries out the click of a scene-changing button: OnClick finds a fader, hands it the function
 * that SceneChange returns, then plays the sound. The variants override SceneChange to write mode,
 * level or flags into the shared LocalData before the scene loads, and PlaySE to fade the music
 * too. Those writes happen when the fade ends, not at the click. Without LocalData or GameData
 * they are skipped and the scene still loads.
 */
#include "game/menus/ChangeSceneButton.h"

#include "engine/core/Random.h"
#include "game/foundation/ColorDefine.h"
#include "game/foundation/UIFader.h"
#include "game/foundation/Utility.h"
#include "game/gameflow/GameSetuper.h"
#include "game/gameflow/InGameUI.h"
#include "game/gameflow/LocalData.h"
#include "game/menus/LevelButtonRoot.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SoundManager.h"

namespace game {
namespace {

constexpr float kStopBgmDuration = 0.65f;

void StopMusic() {
    if (SoundManager* s = SoundManager::Instance()) s->StopBGM(kStopBgmDuration);
}

// The level buttons of the menu's row: the music fades out under the click.
void StopMusicAndClick() {
    StopMusic();
    Utility::OnButtonClick();
}

LocalData* Local() {
    return GameData::CurrentLocalData();
}

void SetupGame(GameDefine::GameMode mode) {
    if (LocalData* l = Local()) {
        // The mode goes in first because Setup is handed the whole settings object; callers that
        // choose a level write it before calling this for the same reason.
        l->GameMode = mode;
        GameSetuper::Setup(*l);
    }
}

void LoadScene(SceneTypes scene) {
    Utility::ChangeScene(scene, Utility::SceneLoadType::Normal, engine::LoadSceneMode::Single);
}

void ClearFirstTimeAndSave() {
    GameData* data = GameData::Instance();
    if (!data || !data->SystemData()) return;
    data->SystemData()->EnableFirstTimeFlag();
    data->SaveSystemData();
}

// The tutorial, ordinary (with its subtitles) or endless (the exhibition's, without).
std::function<void()> TutorialChange(SceneTypes scene, bool endless) {
    return [scene, endless] {
        ClearFirstTimeAndSave();
        if (LocalData* l = Local()) l->SelectedLevel = GameDefine::TUTORIAL_LEVEL;
        SetupGame(GameDefine::GameMode::Tutorial);
        // Set after Setup has run, and written for both kinds, so that an ordinary tutorial clears
        // the flag an endless one left behind.
        if (LocalData* l = Local()) l->IsExhibitionMode = endless;
        LoadScene(scene);
    };
}

} // namespace

void ChangeSceneButton::Start() {
    m_fader = FindFader();
}

IFader* ChangeSceneButton::FindFader() {
    if (m_isFindFaderFromParent) {
        Transform* t = transform().Parent();
        // With the step above, this ends at the third ancestor; a shorter hierarchy gives null,
        // and so no fader.
        for (int i = 0; i < 2 && t; ++i)
            t = t->Parent();
        Transform* holder = t ? t->GetChild(1) : nullptr;
        return holder ? holder->gameObject().GetComponent<IFader>() : nullptr;
    }
    if (IFader* f = Utility::FindFader()) return f;
    if (InGameUI* ui = Utility::FindInGameUI()) return ui->Fader();
    return nullptr;
}

void ChangeSceneButton::OnClick() {
    // An empty fader reference is looked up again at each click; if none is found, the click does
    // nothing.
    if (!m_fader) m_fader = FindFader();
    IFader* fader = m_fader.Get();
    if (!fader || fader->IsFading()) return;
    fader->FadeToScene(ColorDefine::TRANSPARENT_BLACK, m_fadeDuration, SceneChange());
    // Comes last, so a click refused during a fade makes no sound.
    PlaySE();
}

void ChangeSceneButton::PlaySE() {
    Utility::OnButtonClick();
}

std::function<void()> ChangeSceneButton::SceneChange() const {
    return [scene = m_sceneToLoad] { LoadScene(scene); };
}

void AutoMazeButton::PlaySE() {
    StopMusicAndClick();
}

std::function<void()> AutoMazeButton::SceneChange() const {
    return [scene = m_sceneToLoad] {
        ClearFirstTimeAndSave();
        SetupGame(GameDefine::GameMode::Automatic);
        LoadScene(scene);
    };
}

void RandomButton::PlaySE() {
    StopMusicAndClick();
}

std::function<void()> RandomButton::SceneChange() const {
    return [scene = m_sceneToLoad] {
        // The upper bound is exclusive, so MAX_LEVEL + 1 draws levels 5 to 16.
        if (LocalData* l = Local()) l->SelectedLevel = engine::Random::Range(MIN_LEVEL, MAX_LEVEL + 1);
        SetupGame(GameDefine::GameMode::Normal);
        LoadScene(scene);
    };
}

void TutorialButton::PlaySE() {
    StopMusicAndClick();
}

std::function<void()> TutorialButton::SceneChange() const {
    return TutorialChange(m_sceneToLoad, false);
}

std::function<void()> EndlessModeButton::SceneChange() const {
    return TutorialChange(m_sceneToLoad, true);
}

void MainMenuGameMode::Start() {
    // Replaces the base look-up; m_isFindFaderFromParent matters only if this finds nothing and
    // OnClick searches again.
    m_fader = Utility::FindUIFader();
}

void MainMenuGameMode::PlaySE() {
    StopMusic();
    PlayStartVoice();
}

int MainMenuGameMode::GetStartVoice() const {
    auto* root = World::Current().FindObjectOfType<LevelButtonRoot>();
    return static_cast<int>(root && root->CurrentPage() == 1 ? SoundManager::VoiceType::StartGame1_0
                                                             : SoundManager::VoiceType::StartGame0_0);
}

void MainMenuGameMode::PlayStartVoice() {
    // At the default count of 3 this adds 0, 1 or 2 to the page's first voice, so a page's voices
    // need consecutive numbers; a count of 0 or less still plays the first.
    const int voice = GetStartVoice() + engine::Random::Range(0, std::max(1, m_startVoiceTypeCount));
    if (SoundManager* s = SoundManager::Instance()) s->PlayVoice(voice);
}

std::function<void()> MainMenuGameMode::SceneChange() const {
    return [mode = m_mode, scene = m_sceneToLoad] {
        SetupGame(mode);
        LoadScene(scene);
    };
}

} // namespace game
