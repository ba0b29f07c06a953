#pragma once
// One node of the editor's grid: a maze cell. Dragging from it draws lines to its neighbours
// (UILineDrawer), a click opens the property panel; it converts to the cell string of the map
// format: the room code its lines give, then its tag suffix. Its label names its marks in words.
#include "engine/ui/EventHandlers.h"
#include "game/editor/UINodeData.h"
#include "game/foundation/Engine.h"
#include "game/foundation/Point.h"
#include "game/maze/Directions.h"

#include <map>
#include <string>

namespace engine {
class Image;
class Text;
class RectTransform;
} // namespace engine

namespace game {

class UILineDrawer;
class UINodeManager;

class UINode : public Component,
               public engine::IBeginDragHandler,
               public engine::IDragHandler,
               public engine::IEndDragHandler {
public:
    using Directions = game::Directions;
    using LineMap = std::map<Directions, Ref<UILineDrawer>>;

    UINode();
    ~UINode() override;

    // Scene-configured.
    Color m_normalColour{1, 1, 1, 1};
    Color m_viewColour{1, 0, 0, 1};

    UINodeData& Data() { return m_data; }
    const UINodeData& Data() const { return m_data; }
    const LineMap& Lines() const { return m_lines; }
    // One slot a direction: true where a line is placed.
    DirectionSlots LineSlots() const;

    Point Index() const { return m_index; }
    void SetIndex(Point index) { m_index = index; }
    float Radius() const { return m_radius; }
    // The node's centre in screen pixels.
    Vec2 Position() const;
    UINodeManager* Owner() const { return m_owner.Get(); }

    bool IsInitialized = false;
    bool IsDragging() const { return m_isDragging; }

    void OnBeginDrag(engine::PointerEventData&) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override;
    void OnClick();

    bool IsCollide(const Vec2& pos) const;
    bool IsConnectable(const UINode& other) const;
    void Connect(const UINode& target, UILineDrawer* line);
    void DisconnectLine(const UILineDrawer* line);
    void ReplaceLine(UILineDrawer* line);
    void DestroyAllLines();

    static Directions IndexToDirection(Point from, Point to);
    static Point DirectionToIndex(Directions direction);

    std::string ConvertToData() const;
    std::string CreateRoomTypeString() const;

    void OnDataChange();
    void UpdateText();
    void UpdateColour();
    void Reset();

protected:
    void Start() override;

private:
    UINodeData m_data;
    LineMap m_lines; // always the four keys Up, Down, Right, Left
    Ref<engine::Image> m_image;
    Ref<engine::Text> m_text;
    Ref<engine::RectTransform> m_transform;
    Ref<UILineDrawer> m_line;
    Ref<UINodeManager> m_owner;
    Point m_index{0, 0};
    float m_radius = 0;
    bool m_isDragging = false;
};

} // namespace game
