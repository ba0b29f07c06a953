#include "game/editor/UILineDrawer.h"

#include "engine/app/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/editor/EditorScreen.h"
#include "game/editor/UINode.h"
#include "game/editor/UINodeManager.h"

#include <cmath>

namespace game {

void UILineDrawer::Setup(UINodeManager& nodeManager, UINode& startNode, const Vec2& pos) {
    m_isPlaced = false;
    m_transform = &engine::RectOf(gameObject());
    m_nodeManager = &nodeManager;
    m_startNode = &startNode;
    m_startPosition = Vec3(pos, 0);
    m_connectedNodes = {};
    UpdateSize(m_startPosition);
}

void UILineDrawer::Update() {
    if (!m_isDragging) return;
    const Vec3 p = GetDragPosition();
    UpdateSize(p);
    UpdateCheck(Vec2(p));
}

// The first touch, which on the desktop is also the left mouse button, so a finger on a touch
// screen draws as the mouse does; with nothing down, the mouse pointer (on a device: the origin).
Vec3 UILineDrawer::GetDragPosition() {
    if (engine::Input::TouchCount() > 0) return Vec3(engine::Input::GetTouch(0).position, 0);
    if (engine::Device::IsAuthoringTool()) return Vec3(engine::Input::MousePosition(), 0);
    return Vec3(0, 0, 0);
}

// The bar runs from the fixed end to `position` (screen pixels); the rectangle is laid out in the
// line container's units, so lengths are divided by the canvas scale.
void UILineDrawer::UpdateSize(const Vec3& position) {
    engine::RectTransform* rect = m_transform.Get();
    if (!rect) return;
    const engine::RectTransform* parent =
        gameObject().Parent() ? gameObject().Parent()->GetComponent<engine::RectTransform>() : nullptr;
    const float scale = editor_screen::ScaleOf(*rect);
    const Vec2 d = Vec2(position - m_startPosition);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({glm::length(d) / scale, m_lineWidth});
    const Vec2 start =
        parent ? editor_screen::ToLocal(*parent, Vec2(m_startPosition)) : Vec2(m_startPosition);
    rect->SetAnchoredPosition(start);
    transform().SetLocalRotation(engine::math::AngleAxis(std::atan2(d.y, d.x) * 57.29578f, Vec3(0, 0, 1)));
}

void UILineDrawer::UpdateCheck(const Vec2& pos) {
    UINodeManager* grid = m_nodeManager.Get();
    if (!grid) return;
    UINode* hit = nullptr;
    if (grid->IsCollideWithNode(pos, m_startNode.Get(), hit) && hit) ConnectNodes(*hit, true);
}

bool UILineDrawer::ConnectNodes(UINode& target, bool isCreateNewLine) {
    UINode* start = m_startNode.Get();
    if (!start || !start->IsConnectable(target)) return false;
    UpdateSize(Vec3(target.Position(), 0));
    m_isDragging = false;
    m_isPlaced = true;
    ConnectStartToTarget(target);
    if (isCreateNewLine) CreateNewLine(target);
    AdjustSize();
    return true;
}

void UILineDrawer::ConnectStartToTarget(UINode& target) {
    UINode& start = *m_startNode;
    start.Connect(target, this);
    target.Connect(start, this);
    m_connectedNodes = {&start, &target};
}

void UILineDrawer::CreateNewLine(UINode& nextStartNode) {
    UINodeManager* grid = m_nodeManager.Get();
    if (!grid) return;
    UILineDrawer* line = grid->CreateLine(nextStartNode, nextStartNode.Position());
    m_startNode->ReplaceLine(line);
    m_startNode = &nextStartNode;
    if (line) line->StartDrag();
}

// A placed bar runs from the edge of one node to the edge of the other, whatever it measured while
// dragged: the nodes stay whole on screen, and bars meeting at a node never overlap.
void UILineDrawer::AdjustSize() {
    engine::RectTransform* rect = m_transform.Get();
    UINode* from = m_connectedNodes[0].Get();
    UINode* to = m_connectedNodes[1].Get();
    if (!rect || !m_nodeManager || !from || !to) return;
    const float nodeSize = engine::RectOf(from->gameObject()).SizeDelta().x;
    const Vec2 direction = glm::normalize(to->Position() - from->Position());
    rect->SetAnchoredPosition(rect->AnchoredPosition() + direction * (nodeSize * 0.5f));
    rect->SetSizeDelta({static_cast<float>(m_nodeManager->SpaceWidth()) - nodeSize, m_lineWidth});
}

void UILineDrawer::OnClick() {
    DisconnectFromNodes();
    gameObject().GetWorld().Destroy(&gameObject());
}

void UILineDrawer::DisconnectFromNodes() {
    for (auto& slot : m_connectedNodes) {
        if (UINode* node = slot.Get()) node->DisconnectLine(this);
        slot.Reset();
    }
}

} // namespace game
