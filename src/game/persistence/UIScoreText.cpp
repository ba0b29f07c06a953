/*
 * Appends a score to the text the base class has just set up, so the base call has to come first.
 * Without a wanted record, and outside time trial, the message is blanked again.
 */
#include "game/persistence/UIScoreText.h"

#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/LocalData.h"
#include "game/persistence/GameData.h"
#include "game/persistence/ScoreCalculator.h"

namespace game {

void UIScoreText::SetupMessage(MessageDataTable::MessageType messageType) {
    UIMessageText::SetupMessage(messageType);
    engine::Text* t = m_text.Get();
    if (!t) return;
    LocalData* local = GameData::CurrentLocalData();
    if (m_isShowCurrentRecord) {
        // Without local data the score of level 0 is asked for.
        int level = local ? local->SelectedLevel : 0;
        t->SetText(t->text() + std::to_string(ScoreCalculator::GetScore(level)));
    } else if (local && local->GameMode == GameDefine::GameMode::Time) {
        t->SetText(t->text() + std::to_string(ScoreCalculator::CalculateScoreFromTime(GameStateManager::RemainingViewingTime())));
    } else {
        t->SetText("");
    }
}

} // namespace game
