/*
 * Turns each pair of neighbouring points into one flat quad, so n points give at most n - 1 quads
 * and fewer than two draw nothing.
 */
#include "engine/ui/Polyline.h"

#include <cmath>

namespace engine {

void Polyline::Populate(UiMeshContext& ctx) {
    const UiRect r = rectTransform().Rect();
    const auto at = [&](const Vec2& f) { return Vec2(r.x + f.x * r.width, r.y + f.y * r.height); };
    const Color c = DrawColor();
    const Vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 a = at(points[i - 1]), b = at(points[i]);
        const Vec2 along = b - a;
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        // Points that coincide give no direction, and dividing by their zero length would put NaN
        // into the corners.
        if (length < 1e-4f) continue;
        // Each strip reaches half a width past its ends, so the corners of the line close.
        const Vec2 dir = along / length, side = Vec2(-dir.y, dir.x) * (width / 2), cap = dir * (width / 2);
        const Vec2 p[4] = {ctx.Map(a - cap - side), ctx.Map(a - cap + side), ctx.Map(b + cap + side),
                           ctx.Map(b + cap - side)};
        ctx.list.AddQuad(p, uv, c, {}, ctx.clip);
    }
}

} // namespace engine
