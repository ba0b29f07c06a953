#pragma once
// A drawable UI element with a colour. `raycastTarget` decides whether it catches pointer events.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;

// Where a graphic writes its triangles: element space in, the draw list's space out.
struct UiMeshContext {
    UiDrawList& list;
    Mat4 toOutput;         // element space to the list's space
    UiClip clip;
    float pixelsPerUnit;   // output pixels per element unit (for crisp glyphs)
    bool flipY;            // screen lists are y down: glyph bitmaps are stored top row first either way

    Vec2 Map(const Vec2& p) const {
        Vec4 r = toOutput * Vec4(p, 0, 1);
        return {r.x, r.y};
    }
    void Quad(const UiRect& r, const UiRect& uv, const Color& c, const UiTexture& t) {
        const Vec2 p[4] = {Map({r.x, r.y}), Map({r.x, r.y + r.height}), Map({r.x + r.width, r.y + r.height}),
                           Map({r.x + r.width, r.y})};
        const Vec2 u[4] = {{uv.x, uv.y + uv.height}, {uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}};
        list.AddQuad(p, u, c, t, clip);
    }
};

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    // The control state's tint (a button's highlight or press), kept apart from `color` so fades
    // and animations that set the colour and the control's states never overwrite each other.
    Color tint{1, 1, 1, 1};
    bool raycastTarget = true;

    Color DrawColor() const { return color * tint; }

    RectTransform& rectTransform() const;
    // Writes the element's triangles.
    virtual void Populate(UiMeshContext& ctx) = 0;
    // Whether a point in element space hits the element (inside the rectangle by default).
    virtual bool HitTest(const Vec2& local) const;

protected:
    void Awake() override;
};

} // namespace engine
