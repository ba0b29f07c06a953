#pragma once
// A scroll view: the content moves inside the viewport by dragging or the mouse wheel, with
// inertia after a drag and an elastic (or clamped) edge. The normalised position is 0 at the
// content's left / bottom edge and 1 at its right / top edge.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // the own rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after one second
    float scrollSensitivity = 20;    // content units per wheel step
    Vec2 velocity{0, 0};             // content units per second
    Event<Vec2> onValueChanged;

    Vec2 NormalizedPosition();
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
    void StopMovement() { velocity = {0, 0}; }
    bool IsDragging() const { return m_dragging; }

    void OnInitializePotentialDrag(PointerEventData&) override { velocity = {0, 0}; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData&) override { m_dragging = false; }
    void OnScroll(PointerEventData& e) override;

protected:
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
    };
    RectTransform* View() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const; // in the viewport's space, widened to the view when smaller
    Vec2 CalculateOffset(const Vec2& delta) const;
    void SetContentPosition(const Vec2& p);
    void SetNormalized(int axis, float value);

    bool m_dragging = false;
    Vec2 m_pointerStart{0, 0};
    Vec2 m_contentStart{0, 0};
    Vec2 m_prevPosition{0, 0};
    bool m_hasPrev = false;
};

} // namespace engine
