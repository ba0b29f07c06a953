#pragma once
// The rectangle of a UI element inside its parent's rectangle: anchors (fractions of the parent),
// a pivot (fraction of the own rectangle), an anchored position (pivot relative to the anchors) and
// a size delta (size beyond the anchors' span).
//
// The element's Transform keeps its local position in step: local position = anchor reference
// point + anchored position, so tweens and code that move the Transform move the element, and an
// element keeps its anchored position when its parent changes size.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0; // x, y: bottom-left corner
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const Vec2& p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    Vec2 Pivot() const { return m_pivot; }
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetAnchorMin(const Vec2& v) { Retarget([&] { m_anchorMin = v; }); }
    void SetAnchorMax(const Vec2& v) { Retarget([&] { m_anchorMax = v; }); }
    void SetAnchors(const Vec2& min, const Vec2& max) {
        Retarget([&] {
            m_anchorMin = min;
            m_anchorMax = max;
        });
    }
    void SetPivot(const Vec2& v) { Retarget([&] { m_pivot = v; }); }
    void SetSizeDelta(const Vec2& v) {
        m_sizeDelta = v;
        Changed();
    }

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vec2& p);
    // Edges relative to the anchors: offsetMin is the bottom-left, offsetMax the top-right.
    Vec2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return AnchoredPosition() + m_sizeDelta * (Vec2(1) - m_pivot); }
    void SetOffsetMin(const Vec2& v);
    void SetOffsetMax(const Vec2& v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Shorthand for the common set-ups.
    void Set(const Vec2& anchorMin, const Vec2& anchorMax, const Vec2& pivot, const Vec2& anchoredPosition,
             const Vec2& sizeDelta);
    void Stretch(const Vec2& insetMin = {0, 0}, const Vec2& insetMax = {0, 0}); // fill the parent

    // The rectangle in the element's own space (the pivot at the origin).
    UiRect Rect() const;
    // The parent's rectangle size (a canvas's size for the canvas root).
    Vec2 ParentSize() const;

    // Element space to the root canvas's space (y up, canvas centre at the origin).
    Mat4 LocalToCanvas() const;
    // Corners of the rectangle in canvas space: bottom-left, top-left, top-right, bottom-right.
    void CanvasCorners(Vec2 (&out)[4]) const;
    // The canvas the element is drawn on (the nearest one up the parents).
    Canvas* GetCanvas() const;
    Canvas* RootCanvas() const;
    // A screen point (pixels, origin bottom-left) in element space; false off any screen canvas.
    bool ScreenToLocal(const Vec2& screen, Vec2& local) const;

    // Brings the Transform in step with the rectangle (the layout pass calls it).
    void Sync() const;

    // While one lives (the UI's draw-list build and hit test hold one), rectangles are kept once
    // worked out: an element's rectangle depends on every parent's, and asking afresh made a pass
    // over the canvases quadratic in their depth. Any change of anchors, pivot or size forgets
    // them; nothing else may change the hierarchy or the canvases meanwhile.
    class LayoutPass {
    public:
        LayoutPass();
        ~LayoutPass();
        LayoutPass(const LayoutPass&) = delete;
        LayoutPass& operator=(const LayoutPass&) = delete;
    };

private:
    template <class F> void Retarget(F&& change) {
        Vec2 a = AnchoredPosition();
        change();
        Changed();
        SetAnchoredPosition(a);
    }
    static void Changed();
    Vec2 AnchorReference() const;
    const RectTransform* ParentRect() const;

    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_sizeDelta{100, 100};
    mutable Vec2 m_anchored{0, 0};
    mutable Vec2 m_lastWritten{0, 0};
    mutable Vec2 m_lastReference{0, 0};
    mutable bool m_synced = false;
    mutable UiRect m_keptRect;
    mutable unsigned long m_keptPass = 0; // the pass m_keptRect belongs to (0: none)
};

// The RectTransform of an object, added when it has none.
RectTransform& RectOf(class SceneObject& object);

} // namespace engine
