#pragma once
// A read-out on the style's backing plate that is as wide as its text needs, up to the width of
// its parent, and as tall as its lines (a text that changes, such as the controls line, keeps its
// plate fitted).
#include "engine/core/Math.h"
#include "scenes/style/Style.h"

namespace scenes::style {

struct FittedLine {
    engine::Image& plate;
    engine::Text& text;
};
// Centred at the top of `parent`; `padding` is the room around the text on each side.
FittedLine FittedPlate(engine::SceneObject& parent, const char* name, TextRole role, Vec2 padding);

} // namespace scenes::style
