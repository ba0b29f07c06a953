/*
 * Puts a node's marks and the validator's faults into the player's language. Every text comes
 * through Table(), which works only between EditorTextsHolder::Load and the holder's destruction
 * and throws outside that span.
 */
#include "game/editor/EditorTexts.h"

#include "game/editor/UINodeData.h"
#include "game/maze/MapValidator.h"
#include "game/persistence/TableManager.h"

#include <stdexcept>

namespace game::editor_text {

const EditorTextTable& Table() {
    const EditorTextTable* t = TableManager::HasInstance() ? TableManager::Instance()->EditorTextTable() : nullptr;
    if (!t) throw std::logic_error("the editor's texts are not loaded (an editor text outside the editor)");
    return *t;
}

namespace {

// Columns and rows are counted from 1 on screen.
std::string Line(const MapFault& f) {
    // Worked out for each fault, though those without a cell do not use them: x 2, y 0 gives
    // column 3, row 1, and the default case tests x before showing a position.
    const std::string column = std::to_string(f.x + 1), row = std::to_string(f.y + 1);
    switch (f.kind) {
    case MapFault::Kind::TagOnEmptyCell: return Format(Row::EmptyCellMark, {column, row});
    case MapFault::Kind::ViewpointTwice: return Format(Row::ViewTwice, {ShownText(f.id)});
    case MapFault::Kind::StartCount: return Get(Row::StartMissing);
    case MapFault::Kind::GoalCount: return Get(Row::GoalMissing);
    case MapFault::Kind::Unreachable: return Get(Row::GoalUnreachable);
    default: return f.x >= 0 ? Format(Row::CellFault, {column, row, f.message}) : f.message;
    }
}

} // namespace

std::string NodeLabel(const UINodeData& data) {
    // A goal is a goal and nothing else (as the map table writes it), unless it is also the start.
    if (data.IsGoal && !data.IsStart) return Get(Row::Goal);
    std::string out;
    // The break goes before a line, not after it, so a start with view number 0 gives "Start" and
    // "View 1" in English, with no empty line at the end.
    auto add = [&out](const std::string& line) { out += (out.empty() ? "" : "\n") + line; };
    if (data.IsStart) add(Get(Row::Start));
    if (data.HasView()) add(Format(Row::NodeView, {ShownText(data.ViewID)}));
    if (data.HasUnique()) add(Get(Row::NodeItem));
    if (data.HasGhost()) add(Format(Row::NodeGhost, {ShownText(data.GhostID)}));
    return out;
}

std::string Problems(const CSVReader& table) {
    std::string out;
    // Uses the same validator as EditorMapFiles::ProblemOf, so both agree on what is playable and
    // differ only in wording.
    for (const MapFault& f : MapValidator::Validate(table)) out += (out.empty() ? "" : "\n") + Line(f);
    return out;
}

void EditorTextsHolder::Load() {
    TableManager::Instance()->LoadEditorText();
}

void EditorTextsHolder::OnDestroy() {
    // The manager may already be gone when the scene ends, and then there is nothing left to
    // clear.
    if (TableManager::HasInstance()) TableManager::Instance()->ClearEditorText();
}

} // namespace game::editor_text
