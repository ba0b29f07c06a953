#pragma once
// A line through points, drawn as flat strips of `width` canvas units (a chart's line, its axes).
// The points are fractions of the element's rectangle, from its bottom-left corner (0, 0) to its
// top-right (1, 1), so the line keeps its shape when the rectangle is resized. It catches no pointer.
#include "engine/ui/Graphic.h"

#include <vector>

namespace engine {

class Polyline : public Graphic {
public:
    std::vector<Vec2> points;
    float width = 2;

    Polyline() { raycastTarget = false; }
    void Populate(UiMeshContext& ctx) override;
};

} // namespace engine
