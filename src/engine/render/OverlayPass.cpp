/*
 * Expands a rectangle into two triangles and hands them to the context's own DrawTriangles.
 */
#include "engine/render/OverlayPass.h"

#include <array>

namespace engine {

// The bottom corners take uvMax.y and the top ones uvMin.y; both triangles share the diagonal from
// min to max.
void OverlayContext::DrawQuad(const Texture* texture, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Color& color) {
    // uv (0, 0) is the image's top-left, while screen y grows upwards.
    const std::array<OverlayVertex, 6> v{{
        {{min.x, min.y}, {uvMin.x, uvMax.y}, color},
        {{max.x, min.y}, {uvMax.x, uvMax.y}, color},
        {{max.x, max.y}, {uvMax.x, uvMin.y}, color},
        {{min.x, min.y}, {uvMin.x, uvMax.y}, color},
        {{max.x, max.y}, {uvMax.x, uvMin.y}, color},
        {{min.x, max.y}, {uvMin.x, uvMin.y}, color},
    }};
    DrawTriangles(texture, v);
}

} // namespace engine
