/*
 * Counts the room shapes of the grid's nodes into four lines of text, and shows single messages in
 * a window. The counts are worked out afresh from the nodes on each call, so no edit has to report
 * what it changed.
 */
#include "game/editor/UIUsedTileText.h"

#include "engine/ui/Text.h"
#include "game/editor/EditorTexts.h"
#include "game/editor/UINode.h"
#include "game/editor/UINodeManager.h"
#include "game/maze/RoomTypeGenerator.h"

namespace game {

std::string UIUsedTileText::CreateText(const UINodeManager& nodeManager) {
    int i = 0, l = 0, t = 0, end = 0;
    const RoomTypeGenerator rules;
    // The shape follows from the node's line slots alone. Both L shapes share the corner row, and
    // a shape not listed here is counted nowhere.
    for (const UINode* node : nodeManager.Nodes())
        switch (rules.GetRoomTypeFromPathCount(node->LineSlots())) {
        case RoomShape::Straight:
            ++i;
            break;
        case RoomShape::L:
        case RoomShape::ReverseL:
            ++l;
            break;
        case RoomShape::T:
            ++t;
            break;
        case RoomShape::End:
            ++end;
            break;
        default:
            break;
        }
    using editor_text::Row;
    return editor_text::Format(Row::Straight, {std::to_string(i)}) + "\n" +
           editor_text::Format(Row::Corner, {std::to_string(l)}) + "\n" +
           editor_text::Format(Row::Fork, {std::to_string(t)}) + "\n" +
           editor_text::Format(Row::DeadEnd, {std::to_string(end)});
}

void UIUsedTileText::SetUsedTileText(const UINodeManager& nodeManager) {
    if (!m_text) m_text = gameObject().GetComponent<engine::Text>();
    if (engine::Text* text = m_text.Get()) {
        std::string counts = CreateText(nodeManager);
        // This runs every frame, so the label is only touched when a count has changed.
        if (counts != text->text()) text->SetText(std::move(counts));
    }
}

void UIMessageWindow::Start() {
    Text();
    // A message given before Start has run keeps the window open; only a window with nothing to
    // say hides.
    if (m_message.empty()) gameObject().SetActive(false);
}

engine::Text* UIMessageWindow::Text() {
    if (!m_text) m_text = gameObject().GetComponentInChildren<engine::Text>(true);
    return m_text.Get();
}

void UIMessageWindow::ShowMessage(const std::string& message) {
    m_message = message;
    gameObject().SetActive(true);
    if (engine::Text* text = Text()) text->SetText(message);
}

} // namespace game
