#pragma once
// The walk's texts of one language ("Walk" in each text folder): row r is the text of Row r.
#include "game/persistence/ICsvDataTable.h"
#include "game/persistence/MenuTextData.h"

#include <cstdint>

namespace game {

class WalkTextTable : public ICsvDataTable<MenuTextData> {
public:
    enum class Row : int32_t {
        WalkPrompt = 0,
        OutOfMoves = 1,
        GiveUp = 2,
        Moves = 3,
        WrongTurns = 4,
        Time = 5,
        Score = 6,
        PathWasRoute = 7,
        LeftRouteAt = 8, // followed by the step's number
        Continue = 9,
        CheckRoute = 10,
        CheckTell = 11,
        CheckWalk = 12,
        Progress = 13,
        Attempts = 14,
        Best = 15,
        Last = 16,
        Seconds = 17, // after a number of seconds
        GaveUp = 18,
        TimeUp = 19,
        Date = 20,
        Mode = 21,
        ProgressEmpty = 22, // the Progress window of an empty history
        AnsweredYes = 23,   // a told attempt's answer
        AnsweredNo = 24,
        Max = 25,
    };
    static constexpr const char* FILE_NAME = "Walk";

    std::string GetFileName() const override { return FILE_NAME; }
    const std::string& GetMessage(Row row) const { return GetData(static_cast<int>(row)).Message(); }

    // The text of the player's language (the table is read again when the language changed).
    static const std::string& Text(Row row);
};

} // namespace game
