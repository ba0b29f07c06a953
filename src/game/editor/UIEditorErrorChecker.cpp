/*
 * Checks the grid's nodes against the editor's rules and gathers the broken ones into one message.
 * CheckAllErrors writes the heading, then runs the separate checks, which append their own lines
 * and return whether they found something. The checks on ghosts, views and unique objects start
 * from Collect, which reduces the nodes to a list of numbers. Repeated numbers are found by
 * HasInvalidID and worded by CreateDuplicatedMessage.
 */
#include "game/editor/UIEditorErrorChecker.h"

#include "game/editor/EditorTexts.h"
#include "game/editor/UINode.h"
#include "game/editor/UINodeManager.h"

#include <algorithm>

namespace game {

using editor_text::Row;

namespace {

// One problem: a line of the message.
void AddLine(std::string& outMessage, const std::string& line) {
    // The break comes first, so each problem starts its own line below what the message already
    // holds.
    outMessage += "\n- " + line;
}

} // namespace

std::vector<int> UIEditorErrorChecker::Collect(DataType type) const {
    std::vector<int> ids;
    if (!m_nodeManager) return ids;
    for (const UINode* node : m_nodeManager->Nodes()) {
        const UINodeData& d = node->Data();
        const int id = type == DataType::Ghost ? d.GhostID : type == DataType::View ? d.ViewID : d.UniqueID;
        // Nodes without the mark are left out, so the size of the list is the number of nodes that
        // carry it.
        if (id != UINodeData::INVALID_ID) ids.push_back(id);
    }
    return ids;
}

bool UIEditorErrorChecker::CheckAllErrors(std::string& outMessage) const {
    // Assigning drops any earlier text. The heading is written even when no error follows, so the
    // message means something only when the result is true.
    outMessage = editor_text::Get(Row::NotReady);
    bool found = false;
    // Every check runs, so the message lists every problem at once.
    found |= HasGhostError(outMessage);
    found |= HasUniqueError(outMessage);
    found |= HasStartError(outMessage);
    found |= HasGoalError(outMessage);
    found |= HasViewPointError(outMessage);
    return found;
}

bool UIEditorErrorChecker::HasGhostError(std::string& outMessage) const {
    const std::vector<int> ids = Collect(DataType::Ghost);
    // No ghosts at all is allowed. A single one cannot also be a duplicate, so returning early
    // hides no second problem.
    if (ids.size() == 1) {
        AddLine(outMessage, editor_text::Get(Row::GhostAlone));
        return true;
    }
    std::vector<int> duplicates;
    if (HasInvalidID(ids, duplicates)) {
        AddLine(outMessage, CreateDuplicatedMessage(Row::GhostTwice, duplicates));
        return true;
    }
    return false;
}

bool UIEditorErrorChecker::HasUniqueError(std::string& outMessage) const {
    // This counts marked nodes, not different numbers: 0, 0, 1, 2 makes four and is refused, while
    // 0, 0, 1 passes.
    if (static_cast<int>(Collect(DataType::Unique).size()) <= UNIQUE_COUNT) return false;
    AddLine(outMessage, editor_text::Format(Row::TooManyItems, {std::to_string(UNIQUE_COUNT)}));
    return true;
}

bool UIEditorErrorChecker::HasStartError(std::string& outMessage) const {
    int count = 0;
    if (m_nodeManager)
        for (const UINode* node : m_nodeManager->Nodes())
            count += node->Data().IsStart ? 1 : 0;
    // Both none and several are errors, and the count is shown only for several.
    if (count == 1) return false;
    AddLine(outMessage, count == 0 ? editor_text::Get(Row::StartMissing)
                                   : editor_text::Format(Row::StartTooMany, {std::to_string(count)}));
    return true;
}

bool UIEditorErrorChecker::HasGoalError(std::string& outMessage) const {
    if (!m_nodeManager) return false;
    const std::vector<UINode*> nodes = m_nodeManager->Nodes();
    // A goal with a view is reported before the goals are counted. With two goals, one of them
    // holding a view, the message names the view first, and the surplus goal appears only once the
    // view is gone.
    for (const UINode* node : nodes)
        if (node->Data().IsGoal && node->Data().HasView()) {
            AddLine(outMessage, editor_text::Get(Row::GoalHasView));
            return true;
        }
    const auto count =
        std::count_if(nodes.begin(), nodes.end(), [](const UINode* n) { return n->Data().IsGoal; });
    if (count == 1) return false;
    AddLine(outMessage, count == 0 ? editor_text::Get(Row::GoalMissing)
                                   : editor_text::Format(Row::GoalTooMany, {std::to_string(count)}));
    return true;
}

bool UIEditorErrorChecker::HasViewPointError(std::string& outMessage) const {
    // Only absence and repetition matter here. Numbers 0 and 5 pass this check despite the gap
    // between them.
    const std::vector<int> ids = Collect(DataType::View);
    if (ids.empty()) {
        AddLine(outMessage, editor_text::Get(Row::ViewMissing));
        return true;
    }
    std::vector<int> duplicates;
    if (!HasInvalidID(ids, duplicates)) return false;
    AddLine(outMessage, CreateDuplicatedMessage(Row::ViewTwice, duplicates));
    return true;
}

bool UIEditorErrorChecker::HasInvalidID(const std::vector<int>& idList, std::vector<int>& duplicates) {
    duplicates.clear();
    // A repeated number is listed once, in order of first appearance: 2, 0, 2, 0, 2 gives 2, 0.
    // The list is counted again for each element, so the work grows with the square of its length.
    for (int id : idList)
        if (FindIndexCount(idList, id) > 1 &&
            std::find(duplicates.begin(), duplicates.end(), id) == duplicates.end())
            duplicates.push_back(id);
    return !duplicates.empty();
}

std::string UIEditorErrorChecker::CreateDuplicatedMessage(editor_text::Row row, const std::vector<int>& duplicates) {
    std::string numbers;
    // Numbers are shown from 1, so duplicates 2 and 0 read "3, 1".
    for (int id : duplicates)
        numbers += (numbers.empty() ? "" : ", ") + editor_text::ShownText(id);
    return editor_text::Format(row, {numbers});
}

int UIEditorErrorChecker::FindIndexCount(const std::vector<int>& idList, int id) {
    return static_cast<int>(std::count(idList.begin(), idList.end(), id));
}

} // namespace game
