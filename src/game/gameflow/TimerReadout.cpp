/*
 * Restyles the timer in LateUpdate from the text already on the TextMesh and the viewing state's
 * remaining time, without writing the text itself. Start keeps the scene's scale and each frame
 * scales from that, so the beats do not add up.
 */
#include "game/gameflow/TimerReadout.h"

#include "engine/render/TextMesh.h"
#include "game/gameflow/GameStateManager.h"
#include "game/foundation/LocalData.h"
#include "game/gameflow/ViewingState.h"
#include "game/persistence/GameData.h"

#include <cmath>

namespace game {

void TimerReadout::Start() { m_restingScale = transform().LocalScale(); }

float TimerReadout::PulseScale(float remaining) const {
    // Each second starts big and settles: the beat falls on the second the figure turns to.
    const float intoSecond = std::ceil(remaining) - remaining; // 0 right after the turn
    // With 7.0 s left the beat is 1 and the scale 1.18; at 6.5 s the beat is exp(-3), about 0.05,
    // and the scale about 1.01.
    const float beat = std::exp(-intoSecond * 6.0f);
    return 1 + m_pulseGrowth * beat;
}

void TimerReadout::LateUpdate() {
    auto* text = gameObject().GetComponent<engine::TextMesh>();
    if (!text) return;
    if (m_plate) m_plate->SetActive(!text->Text().empty());
    const LocalData* local = GameData::CurrentLocalData();
    GameStateManager* gsm = GameStateManager::Find();
    ViewingState* viewing = gsm ? gsm->State<ViewingState>() : nullptr;
    const float remaining = viewing ? viewing->RemainingTime() : 0;
    // Without a viewing state the remaining time reads 0, which must not count as a warning.
    m_isWarning = local && local->IsTimeTrial() && viewing && !viewing->IsPermanentLevel() && remaining < m_warningSeconds;
    text->SetColor(m_isWarning ? m_warningColour : m_colour);
    transform().SetLocalScale(m_isWarning ? m_restingScale * PulseScale(remaining) : m_restingScale);
}

} // namespace game
