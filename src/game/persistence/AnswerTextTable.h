#pragma once
// The answer screen's texts of one language ("Answer"): the map's legend, the level-clear window's
// result lines and the mode names they use. Row r is the text of MessageType r.
#include "game/persistence/BaseTextData.h"
#include "game/persistence/ICsvDataTable.h"

#include <cstdint>

namespace game {

class AnswerTextData : public BaseTextData {};

class AnswerTextTable : public ICsvDataTable<AnswerTextData> {
public:
    enum class MessageType : int32_t {
        LegendStart = 0,
        LegendGoal = 1,
        LegendViewpoint = 2,
        LegendItem = 3,
        Level = 4,           // the level's number follows
        ModeNormal = 5,
        ModeTime = 6,
        ModeMirror = 7,
        ModeTutorial = 8,
        ModeRandom = 9,
        ViewpointsSeen = 10, // the count follows
        SecondsUnit = 11,    // follows a number of seconds
        OwnMap = 12,         // a map played from its table (the editor's drawing)
        Max = 13,
    };
    static constexpr const char* FILE_NAME = "Answer";

    std::string GetFileName() const override { return FILE_NAME; }
    const std::string& GetMessage(int index) const { return GetData(index).Message(); }
    const std::string& GetMessage(MessageType type) const { return GetMessage(static_cast<int>(type)); }
};

} // namespace game
