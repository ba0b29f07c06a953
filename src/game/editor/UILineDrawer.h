#pragma once
// A line of the editor: an open passage between two neighbouring nodes. While it follows the
// pointer it stretches from its start node's centre to the pointer; when the pointer reaches a
// free direct neighbour it snaps between the two nodes and a new line goes on from the reached
// node, so one stroke draws a whole corridor. A click on a placed line removes it.
#include "game/foundation/Engine.h"

#include <array>

namespace engine {
class RectTransform;
}

namespace game {

class UINode;
class UINodeManager;

class UILineDrawer : public Component {
public:
    static constexpr int CONNECTABLE_NODE_COUNT = 2;

    // Scene-configured: the bar's thickness in canvas units.
    float m_lineWidth = 1;

    bool IsPlaced() const { return m_isPlaced; }

    // `pos`: the start node's centre in screen pixels.
    void Setup(UINodeManager& nodeManager, UINode& startNode, const Vec2& pos);
    void StartDrag() { m_isDragging = true; }
    void EndDrag() { m_isDragging = false; }

    bool ConnectNodes(UINode& target, bool isCreateNewLine);
    void OnCollideWithNode(UINode& target) { ConnectNodes(target, true); }
    void OnClick();
    void DisconnectFromNodes();

    // The pointer in screen pixels: the first touch (the mouse's left button is one), else the mouse.
    static Vec3 GetDragPosition();
    void UpdateSize(const Vec3& position);
    void UpdateCheck(const Vec2& pos);

protected:
    void Update() override;

private:
    void ConnectStartToTarget(UINode& target);
    void CreateNewLine(UINode& nextStartNode);
    void AdjustSize();

    Ref<UINodeManager> m_nodeManager;
    Ref<UINode> m_startNode;
    std::array<Ref<UINode>, CONNECTABLE_NODE_COUNT> m_connectedNodes;
    Ref<engine::RectTransform> m_transform;
    Vec3 m_startPosition{0, 0, 0};
    bool m_isDragging = false;
    bool m_isPlaced = false;
};

} // namespace game
