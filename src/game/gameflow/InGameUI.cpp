/*
 * Feeds the gauge from one running total, m_currentDuration, measured against m_viewDuration.
 * Callers add time through AddViewTime, which shows the gauge, and empty it with ResetGauge; both
 * redraw through UpdateBar. The span stays 1 until the first Update copies the pause time from the
 * game state manager.
 */
#include "game/gameflow/InGameUI.h"

#include "engine/ui/Slider.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/TagDefine.h"
#include "game/foundation/TransformExtension.h"
#include "game/foundation/Utility.h"
#include "game/gameflow/GameStateManager.h"
#include "game/persistence/GameData.h"

#include <algorithm>

namespace game {

void InGameUI::Start() {
    LocalData* local = GameData::CurrentLocalData();
    if (!local || !local->IsTimeTrial()) SetGaugeVisible(false);
    if (local && local->IsTutorial() && !local->IsExhibitionMode && m_tutorialSubtitleTemplate && m_textParent) {
        m_tutorialSubtitle = gameObject().GetWorld().Instantiate(m_tutorialSubtitleTemplate, &m_textParent->transform());
        if (m_tutorialSubtitle) TransformExtension::ResetLocal(m_tutorialSubtitle->transform());
    }
}

// Does its work once, on the first call, and hides the gauge in every mode, even the time trial
// that Start left alone.
void InGameUI::Update() {
    if (m_isInitialized) return;
    m_isInitialized = true;
    if (GameStateManager* gsm = GameStateManager::Find()) m_viewDuration = gsm->PauseTime();
    SetGaugeVisible(false);
}

void InGameUI::SetGaugeVisible(bool visible) {
    m_gaugeVisible = visible;
    if (m_itemGauge) m_itemGauge->gameObject().SetActive(visible);
}

void InGameUI::ResetGauge(bool isHide) {
    m_currentDuration = 0;
    UpdateBar();
    if (isHide) SetGaugeVisible(false);
}

// Only the shown ratio is clamped, not the total: with a span of 2, 1.5 plus 1 gives 2.5 and a
// full bar, and IsGaugeFull is then true.
float InGameUI::AddViewTime(float amount) {
    SetGaugeVisible(true);
    m_currentDuration += amount;
    UpdateBar();
    return m_itemGauge ? m_itemGauge->Value() : std::clamp(m_currentDuration / m_viewDuration, 0.0f, 1.0f);
}

void InGameUI::UpdateBar() {
    if (m_itemGauge) m_itemGauge->SetValue(std::clamp(m_currentDuration / m_viewDuration, 0.0f, 1.0f));
}

void InGameUI::StartSubtitle() {
    if (m_tutorialSubtitle) m_onStartSubtitle.Invoke(*m_tutorialSubtitle);
}

InGameUI* InGameUI::Find() { return Utility::FindByTag<InGameUI>(TagDefine::IN_GAME_UI); }

} // namespace game
