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
        Columns = 3,
        Rows = 4,
        Hint = 5,
        Maps = 6,
        Straight = 7,
        Corner = 8,
        Fork = 9,
        DeadEnd = 10,
        PanelTitle = 11,
        Start = 12,
        Goal = 13,
        Viewpoint = 14,
        Item = 15,
        Ghost = 16,
        Done = 17,
        Ok = 18,
        Save = 19,
        Overwrite = 20,
        Load = 21,
        Clear = 22,
        Menu = 23,
        Play = 24,
        NodeView = 25,
        NodeGhost = 26,
        NotReady = 27,
        GhostAlone = 28,
        GhostTwice = 29,
        TooManyItems = 30,
        StartMissing = 31,
        StartTooMany = 32,
        GoalMissing = 33,
        GoalTooMany = 34,
        GoalHasView = 35,
        ViewMissing = 36,
        ViewTwice = 37,
        ChooseMap = 38,
        LoadFirst = 39,
        SaveFailed = 40,
        LoadFailed = 41,
        TooBig = 42,
        NotPlayableYet = 43,
        NotPlayable = 44,
        CannotBePlayed = 45,
        Saved = 46,
        SavedWithBackup = 47,
        EmptyCellMark = 48,
        GoalUnreachable = 49,
        CellFault = 50,
        Max = 51,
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
