#pragma once
// The editor's texts in the player's language (the "Editor" table, loaded while the editor runs),
// and the one place that turns the editor's internal numbers into the numbers a player reads.
#include "game/foundation/Engine.h"
#include "game/persistence/EditorTextTable.h"

#include <initializer_list>
#include <string>

namespace game {
class CSVReader;
class UINodeData;
} // namespace game

namespace game::editor_text {

using Row = EditorTextTable::MessageType;

// The loaded table; raises std::logic_error when the editor's texts are not loaded.
const EditorTextTable& Table();
inline const std::string& Get(Row row) { return Table().GetMessage(row); }
inline std::string Format(Row row, std::initializer_list<std::string> args) { return Table().Format(row, args); }

// View and ghost numbers start at 0 in the map table; the editor shows them from 1.
inline int Shown(int id) { return id + 1; }
inline std::string ShownText(int id) { return std::to_string(Shown(id)); }

// A node's marks in words, one a line ("Start", "View 1", "Item", "Ghost 2"; a goal: "Goal"), or
// empty for a plain room.
std::string NodeLabel(const UINodeData& data);

// Why the map table cannot be played, a line a fault, in the player's words (empty: it can be).
std::string Problems(const CSVReader& table);

// Loads the editor's texts of the current language when the editor scene is built (so its labels
// can be read from them) and drops them when the scene ends.
class EditorTextsHolder : public Component {
public:
    static void Load();

protected:
    void OnDestroy() override;
};

} // namespace game::editor_text
