#pragma once
// The map editor's texts of one language ("Editor"), loaded while the editor runs: row r is the text
// of MessageType r. "{0}", "{1}" ... in a text are filled in by the editor (a name, a number).
#include "game/persistence/ICsvDataTable.h"
#include "game/persistence/MenuTextData.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace game {

class EditorTextTable : public ICsvDataTable<MenuTextData> {
public:
    enum class MessageType : int32_t {
        Title = 0,
        NoMap = 1,
        PreviewTitle = 2,
        PreviewEmpty = 3,
        Columns = 4,
        Rows = 5,
        Hint = 6,
        Maps = 7,
        Straight = 8,
        Corner = 9,
        Fork = 10,
        DeadEnd = 11,
        PanelTitle = 12,
        Start = 13,
        Goal = 14,
        Viewpoint = 15,
        Item = 16,
        Ghost = 17,
        Done = 18,
        Ok = 19,
        Save = 20,
        Overwrite = 21,
        Load = 22,
        Clear = 23,
        Menu = 24,
        Play = 25,
        NodeView = 26,
        NodeGhost = 27,
        NodeItem = 28,
        NotReady = 29,
        GhostAlone = 30,
        GhostTwice = 31,
        TooManyItems = 32,
        StartMissing = 33,
        StartTooMany = 34,
        GoalMissing = 35,
        GoalTooMany = 36,
        GoalHasView = 37,
        ViewMissing = 38,
        ViewTwice = 39,
        ChooseMap = 40,
        LoadFirst = 41,
        SaveFailed = 42,
        LoadFailed = 43,
        TooBig = 44,
        NotPlayableYet = 45,
        NotPlayable = 46,
        CannotBePlayed = 47,
        Saved = 48,
        SavedWithBackup = 49,
        EmptyCellMark = 50,
        GoalUnreachable = 51,
        CellFault = 52,
        Max = 53,
    };
    static constexpr const char* FILE_NAME = "Editor";

    std::string GetFileName() const override { return FILE_NAME; }
    const std::string& GetMessage(MessageType type) const { return GetData(static_cast<int>(type)).Message(); }
    // The text with "{0}", "{1}" ... replaced by `args` in order.
    std::string Format(MessageType type, std::initializer_list<std::string> args) const {
        std::string out = GetMessage(type);
        int index = 0;
        for (const std::string& arg : args) {
            const std::string mark = "{" + std::to_string(index++) + "}";
            if (const size_t at = out.find(mark); at != std::string::npos) out.replace(at, mark.size(), arg);
        }
        return out;
    }
};

} // namespace game
