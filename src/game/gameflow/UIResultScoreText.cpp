/*
 * Reads the remaining viewing time once and starts two counters from it; the result counts as
 * ended when the score counter's event calls OnScoreEnd.
 */
#include "game/gameflow/UIResultScoreText.h"

#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/UICountUpText.h"
#include "game/menus/UITextEntryAnimation.h"
#include "game/persistence/ScoreCalculator.h"

#include <cmath>

namespace game {

void UIResultScoreText::Start() {
    m_isEnd = false;
    const float remaining = GameStateManager::RemainingViewingTime();
    // To the nearest second, a half to the even neighbour, as the score rounds.
    if (m_remainingTimeText) {
        // 12.5 s shows as 12 and 13.5 s as 14, while the score below is worked out from the
        // unrounded time.
        m_remainingTimeText->SetTarget(static_cast<int>(std::nearbyint(remaining)));
        m_remainingTimeText->StartCounting();
    }
    if (m_scoreText) {
        m_scoreText->SetTarget(ScoreCalculator::CalculateScoreFromTime(remaining));
        m_scoreText->StartCounting();
    }
}

void UIResultScoreText::Close() {
    if (m_timeTextRoot) CloseText(*m_timeTextRoot);
    if (m_scoreTextRoot) CloseText(*m_scoreTextRoot);
}

void UIResultScoreText::CloseText(UITextEntryAnimation& text) {
    text.SetupTypes(false, false, true);
    // Cleared before the fade starts, so that handlers added earlier do not answer to this one.
    text.ClearEvents();
    text.StartFadeOut();
}

} // namespace game
