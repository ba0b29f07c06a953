#pragma once
// The editor compares node positions and the pointer in screen pixels (origin bottom-left, as
// pointer positions are); these turn a UI rectangle's place into screen pixels and back.
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace game::editor_screen {

// The centre of the element's rectangle on the screen.
engine::Vec2 CentreOf(const engine::RectTransform& rect);
// Screen pixels per canvas unit of the element's canvas (1 off any canvas).
float ScaleOf(const engine::RectTransform& rect);
// A screen point in the element's own space (its pivot at the origin).
engine::Vec2 ToLocal(const engine::RectTransform& rect, const engine::Vec2& screen);

} // namespace game::editor_screen
