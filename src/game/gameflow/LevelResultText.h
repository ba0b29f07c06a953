#pragma once
// The result the level-clear window shows above its question, in every mode: which level and mode
// was played, then what the player achieved in it (the viewpoints seen, or in a time trial the
// whole seconds left).
#include "game/foundation/LocalData.h"
#include "game/persistence/AnswerTextTable.h"
#include "game/persistence/MessageDataTable.h"

#include <string>

namespace game {

struct LevelResultText {
    std::string heading; // "Level 12 · Normal", "Tutorial", "Your own map · Mirror"
    std::string detail;  // "Viewpoints seen: 7", "Time left: 57 s"
};

LevelResultText DescribeLevelResult(const LocalData& level, int viewpointsSeen, float secondsLeft,
                                    const AnswerTextTable& texts, const MessageDataTable& messages);

} // namespace game
