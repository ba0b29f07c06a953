/*
 * Holds one maze cell's marks and the lines leaving it in four directions. A drag creates a line
 * that follows the pointer by itself and calls back into Connect and ReplaceLine when it snaps, so
 * both end nodes store the same line under opposite directions. DisconnectLine and DestroyAllLines
 * undo that, and ConvertToData turns filled slots and marks into the cell string. Directions come
 * from comparing indices, so the index must be set before lines are connected.
 */
#include "game/editor/UINode.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/editor/EditorScreen.h"
#include "game/editor/EditorTexts.h"
#include "game/editor/UILineDrawer.h"
#include "game/editor/UINodeManager.h"
#include "game/maze/RoomTypeGenerator.h"

#include <cmath>
#include <vector>

namespace game {

// All four keys exist from here on, so the lookup with at() in IsConnectable does not throw.
UINode::UINode() {
    for (Directions d : {Directions::Up, Directions::Down, Directions::Right, Directions::Left})
        m_lines[d] = {};
}

UINode::~UINode() = default;

void UINode::Start() {
    m_isDragging = false;
    m_image = gameObject().GetComponent<engine::Image>();
    m_transform = &engine::RectOf(gameObject());
    m_text = gameObject().GetComponentInChildren<engine::Text>(true);
    // The full width, not half of it: neighbours must stand more than two widths apart.
    m_radius = m_transform->SizeDelta().x * editor_screen::ScaleOf(*m_transform);
    // Marks written before Start are lost here, so a loader has to wait until new nodes have
    // started.
    m_data = UINodeData();
    m_owner = gameObject().GetComponentInParent<UINodeManager>(true);
    IsInitialized = true;
    OnDataChange();
}

DirectionSlots UINode::LineSlots() const {
    DirectionSlots slots{};
    for (const auto& [d, line] : m_lines)
        slots[static_cast<size_t>(ToIndex(d))] = static_cast<bool>(line);
    return slots;
}

Vec2 UINode::Position() const {
    return editor_screen::CentreOf(engine::RectOf(gameObject()));
}

void UINode::OnBeginDrag(engine::PointerEventData&) {
    if (!m_owner) return;
    m_isDragging = true;
    m_line = m_owner->CreateLine(*this, Position());
    if (UILineDrawer* line = m_line.Get()) line->StartDrag();
}

void UINode::OnEndDrag(engine::PointerEventData&) {
    UpdateColour();
    m_isDragging = false;
    // The loose end may not be held by this node. In a stroke A, B, C the line after C is handed
    // to B, while A still holds the placed line from B to C, so the owner is asked to clean up as
    // well.
    if (UILineDrawer* line = m_line.Get(); line && !line->IsPlaced())
        gameObject().GetWorld().Destroy(&line->gameObject());
    m_line.Reset();
    if (UINodeManager* owner = m_owner.Get()) owner->DestroyAllUnattachedLines();
}

void UINode::ReplaceLine(UILineDrawer* line) {
    m_line = line;
}

void UINode::OnClick() {
    if (UINodeManager* owner = m_owner.Get()) owner->ShowProperty(*this);
}

bool UINode::IsCollide(const Vec2& pos) const {
    // A node 40 pixels wide on screen is hit up to 40 pixels from its centre, 20 beyond its edge.
    return glm::length(Position() - pos) <= m_radius;
}

bool UINode::IsConnectable(const UINode& other) const {
    const Point a = m_index, b = other.m_index;
    // From (2,3), the cell (3,3) passes as Right, (3,4) fails as a diagonal, (4,3) is too far and
    // (2,3) itself gives Max. Testing this node's slot is enough as long as a line fills both ends
    // together.
    if (a.X != b.X && a.Y != b.Y) return false;
    if (std::abs(a.X - b.X) > 1 || std::abs(a.Y - b.Y) > 1) return false;
    const Directions d = IndexToDirection(a, b);
    if (d == Directions::Max) return false;
    return !m_lines.at(d);
}

void UINode::Connect(const UINode& target, UILineDrawer* line) {
    const Directions d = IndexToDirection(m_index, target.m_index);
    if (d == Directions::Max) return;
    m_lines[d] = line;
}

void UINode::DisconnectLine(const UILineDrawer* line) {
    for (auto& [d, slot] : m_lines)
        if (slot.Get() == line) {
            slot.Reset();
            return;
        }
}

void UINode::DestroyAllLines() {
    // Disconnecting a line calls back into DisconnectLine and empties slots of this map, so the
    // directions are listed before anything is changed.
    std::vector<Directions> held;
    for (const auto& [d, line] : m_lines)
        if (line) held.push_back(d);
    for (Directions d : held) {
        if (UILineDrawer* line = m_lines[d].Get()) {
            // This also frees the neighbour's slot, so its room code loses the passage at once.
            line->DisconnectFromNodes();
            gameObject().GetWorld().Destroy(&line->gameObject());
        }
        m_lines[d].Reset();
    }
}

UINode::Directions UINode::IndexToDirection(Point from, Point to) {
    // X is compared first, so a diagonal would count as Left or Right; IsConnectable rules
    // diagonals out beforehand. Y grows downwards, which makes the smaller Y Up.
    if (to.X < from.X) return Directions::Left;
    if (to.X > from.X) return Directions::Right;
    if (to.Y < from.Y) return Directions::Up;
    if (to.Y > from.Y) return Directions::Down;
    return Directions::Max;
}

Point UINode::DirectionToIndex(Directions direction) {
    switch (direction) {
    case Directions::Up:
        return {0, -1};
    case Directions::Down:
        return {0, 1};
    case Directions::Right:
        return {1, 0};
    case Directions::Left:
        return {-1, 0};
    default:
        return {0, 0};
    }
}

std::string UINode::CreateRoomTypeString() const {
    return std::to_string(RoomTypeGenerator().GetRoomID(LineSlots()));
}

std::string UINode::ConvertToData() const {
    return CreateRoomTypeString() + m_data.ToString();
}

void UINode::OnDataChange() {
    UpdateText();
    UpdateColour();
}

void UINode::UpdateText() {
    if (engine::Text* text = m_text.Get()) text->SetText(editor_text::NodeLabel(m_data));
}

void UINode::UpdateColour() {
    if (engine::Image* image = m_image.Get()) image->color = m_data.HasView() ? m_viewColour : m_normalColour;
}

void UINode::Reset() {
    // Lines and marks go, but index and owner stay, so the node can be drawn on again.
    DestroyAllLines();
    m_data.Reset();
    UpdateText();
    UpdateColour();
}

} // namespace game
