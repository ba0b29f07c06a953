#include "game/menus/UILoadCountdown.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/devicecamera/GyroCamera.h"
#include "game/foundation/ColorDefine.h"
#include "game/foundation/GameDefine.h"
#include "game/foundation/UIFader.h"
#include "game/foundation/Utility.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/SceneFlow.h"
#include "game/persistence/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

int UILoadCountdown::DisplayNumber(float remaining, int maxDisplay) {
    return std::clamp(static_cast<int>(std::floor(remaining)) + 1, 0, std::max(0, maxDisplay));
}

void UILoadCountdown::Start() {
    m_hasPlayedSE = false;
    m_image = gameObject().GetComponent<engine::Image>();
    m_text = gameObject().GetComponentInChildren<engine::Text>(true);
    m_timer = Timer(m_duration);
    if (m_image) m_image->fillAmount = 0;
    SceneFlow::ChangeScene(m_nextScene, SceneFlow::SceneLoadType::Async, engine::LoadSceneMode::Additive);
}

// The game scene counts as arrived once a loaded scene has its build index (its own name is the
// world's, not the loading scene's business).
bool UILoadCountdown::IsNextSceneLoaded() const {
    engine::Scene* s = World::Current().GetSceneByBuildIndex(static_cast<int>(m_nextScene));
    return s && s->IsLoaded();
}

void UILoadCountdown::UpdateSE() {
    if (m_hasPlayedSE || !IsNextSceneLoaded()) return;
    if (SoundManager* s = SoundManager::Instance()) s->PlayVoice(SoundManager::VoiceType::Prepare0);
    m_hasPlayedSE = true;
}

void UILoadCountdown::Update() {
    UpdateSE();
    if (m_isEnabled) {
        m_timer.Update(gameObject().GetWorld().GetTime().deltaTime);
        if (m_text)
            m_text->SetText(std::to_string(DisplayNumber(m_timer.RemainingTime(), m_maxDisplayDuration)));
        if (m_timer.IsTimeUp()) {
            // The count ends on the closed ring, not on a "0" left standing while the game arrives.
            if (m_text) m_text->SetText("");
            m_isEnabled = false;
        }
        return;
    }
    IFader* fader = m_fader.Get();
    if (!fader || fader->IsFading() || !m_timer.IsTimeUp()) return;
    // The game must be there to hand over to: a slow load keeps the closed ring until it is.
    if (!IsNextSceneLoaded()) return;
    fader->gameObject().SetActive(true);
    // The hand-over is the countdown's own (it removes the loading scene's objects): without it,
    // there is nothing to hand over.
    fader->StartFade(ColorDefine::TRANSPARENT_BLACK, ColorDefine::BLACK, GameDefine::FADE_DURATION,
                     engine::WhileAlive(*this, [this] { ChangeScene(); }));
}

void UILoadCountdown::ChangeScene() {
    World& w = World::Current();
    engine::Scene* loading = w.GetActiveScene();
    engine::Scene* game = w.GetSceneByBuildIndex(static_cast<int>(m_nextScene));
    // Merging closes the loading scene and makes the game scene the active one.
    if (loading && game && loading != game) w.MergeScenes(loading, game);
    // The level's view follows the device once the game has taken over.
    if (GameStateManager* level = GameStateManager::Find())
        if (GyroCamera* gyro = level->m_gyroCamera.Get()) gyro->SetEnabled(true);
    w.Destroy(&Utility::FindRoot(gameObject()));
    if (IFader* f = IFader::Find())
        f->StartFade(ColorDefine::BLACK, ColorDefine::TRANSPARENT_BLACK, GameDefine::FADE_DURATION, nullptr);
}

} // namespace game
