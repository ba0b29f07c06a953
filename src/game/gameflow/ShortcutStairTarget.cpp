/*
 * Carries out the shortcut in two steps joined by m_isEnd. OnMaxRate, reached by a full gaze or
 * the key, silences the fill sound, hides the sibling objects and starts the fade; Update then
 * waits for the fade to finish, stores the bonus, changes the state and destroys the object.
 * Without a fader the second step follows at the next check in Update.
 */
#include "game/gameflow/ShortcutStairTarget.h"

#include "engine/app/Device.h"
#include "engine/input/Input.h"
#include "game/foundation/ColorDefine.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/UIFader.h"
#include "game/gameflow/CameraLocationSetter.h"
#include "game/gameflow/GameStateManager.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SoundManager.h"

namespace game {

void ShortcutStairTarget::DeactivateOtherText() {
    Transform* parent = transform().Parent();
    if (!parent) return;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (Transform* sibling = parent->GetChild(i); sibling != &transform()) sibling->gameObject().SetActive(false);
}

void ShortcutStairTarget::OnMaxRate() {
    // A second trigger during the fade must not start the fade again.
    if (m_isEnd) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->StopSE(SoundManager::SEType::SE_FILL);
    DeactivateOtherText();
    if (m_fader) {
        m_fader->gameObject().SetActive(true);
        m_fader->StartFade(ColorDefine::TRANSPARENT_BLACK, ColorDefine::BLACK, FADE_DURATION, nullptr);
    }
    m_isEnd = true;
}

void ShortcutStairTarget::SetBonusPoint() {
    LocalData* local = GameData::CurrentLocalData();
    CameraLocationSetter* setter = CameraLocationSetter::Find();
    if (local && setter) local->BonusPoints = setter->RemainingLocationCount();
}

void ShortcutStairTarget::Update() {
    // A developer's key, like the gaze: only in the authoring tool, and only with --dev.
    if (engine::Device::IsAuthoringTool() && engine::Device::IsDev() && engine::Input::GetKeyDown(engine::Key::Z)) {
        Log::Info("Shortcut!");
        OnMaxRate();
    }
    // m_isEnd stays true, so the Destroy below is what keeps this ending from running again on
    // later frames.
    if (!m_isEnd || (m_fader && m_fader->IsFading())) return;
    SetBonusPoint();
    if (m_fader) m_fader->gameObject().SetActive(false);
    if (GameStateManager* gsm = GameStateManager::Find()) gsm->ChangeState(GameStateManager::States::WaitAnswer);
    gameObject().GetWorld().Destroy(&gameObject());
}

} // namespace game
