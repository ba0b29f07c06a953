#pragma once
// Checks a drawing before it is written: one start, one goal without a view, at least one view,
// no repeated view or ghost numbers, not a lone ghost, at most three unique objects. Every problem
// found is collected into one message in the player's language: a heading, then a line each.
#include "game/editor/EditorTexts.h"

#include <string>
#include <vector>

namespace game {

class UINodeManager;

class UIEditorErrorChecker {
public:
    static constexpr int UNIQUE_COUNT = 3;
    enum class DataType { Ghost = 0, Unique = 1, View = 2, Max = 3 };

    explicit UIEditorErrorChecker(const UINodeManager& nodeManager) : m_nodeManager(&nodeManager) {}

    // True when at least one error was found; `message` then holds them all.
    bool CheckAllErrors(std::string& outMessage) const;
    bool HasGhostError(std::string& outMessage) const;
    bool HasUniqueError(std::string& outMessage) const;
    bool HasStartError(std::string& outMessage) const;
    bool HasGoalError(std::string& outMessage) const;
    bool HasViewPointError(std::string& outMessage) const;

    static bool HasInvalidID(const std::vector<int>& idList, std::vector<int>& duplicates);
    // The numbers used more than once, as the editor shows them, in the text of `row`.
    static std::string CreateDuplicatedMessage(editor_text::Row row, const std::vector<int>& duplicates);
    static int FindIndexCount(const std::vector<int>& idList, int id);

    void Release() { m_nodeManager = nullptr; }

private:
    std::vector<int> Collect(DataType type) const;
    const UINodeManager* m_nodeManager;
};

} // namespace game
