#pragma once
// The in-game messages of one language ("MessageTable"): row r is the text of MessageType r.
// Same shape as the other text tables, kept apart from their base.
#include "game/persistence/MessageData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class MessageDataTable {
public:
    enum class MessageType : int32_t {
        LookUp = 0,
        Turns = 1,
        WaitAnswer = 2,
        WaitAnswer2 = 3,
        Gameover = 4,
        Casual = 5,
        Hardcore = 6,
        LevelCompleted = 7,
        Score = 8,
        Yes = 9,
        No = 10,
        LoadMessage = 11,
        WatchAgain = 12,
        ToMenu = 13,
        StartAnswer = 14,
        TimeTrialDescription = 15,
        RemainingSeconds = 16,
        Close = 17,
        // The notices about the player's files (Notices) and the reasons they give.
        NoticeResultNotSaved = 18,
        NoticeProgressNotSaved = 19,
        NoticeSettingsNotSaved = 20,
        NoticeSaveSetAside = 21,
        NoticeSettingsReset = 22,
        NoticeLevelNotBuilt = 23,
        ReasonDiscFull = 24,
        ReasonNotWritable = 25,
        // The controls line: how to look around with the input in use, and how to start a viewing
        // where a click or a button starts it.
        LookKeyboardMouse = 26,
        LookGamepad = 27,
        LookTouch = 28,
        LookViewer = 29,
        StartClick = 30,
        StartGamepad = 31,
        // The end of a time trial that ran out.
        TimeRanOut = 32,
        TryAgain = 33,
        // The mode badge during play.
        ModeNormal = 34,
        ModeTimeTrial = 35,
        ModeMirror = 36,
        ModeTutorial = 37,
        ModeNewMaze = 38,
        // The controls line's name for the look keys while they are the four arrows.
        ArrowKeys = 39,
        Max = 40,
    };
    static constexpr const char* FILE_NAME = "MessageTable";

    int Count() const { return static_cast<int>(m_data.size()); }
    // The record of row `index`; an index outside the table raises std::out_of_range naming it.
    const MessageData& GetData(int index) const;
    void Clear() { m_data.clear(); }
    std::string GetFileName() const { return FILE_NAME; }
    // Reads `path` + "MessageTable"; a missing or malformed table raises and keeps the loaded rows.
    void Load(const std::string& path);

    const std::string& GetMessage(MessageType type) const { return GetMessage(static_cast<int>(type)); }
    const std::string& GetMessage(int index) const { return GetData(index).Message(); }

    std::string TableName() const { return m_loadedPath.empty() ? GetFileName() : m_loadedPath; }

private:
    std::vector<MessageData> m_data;
    std::string m_loadedPath;
};

} // namespace game
