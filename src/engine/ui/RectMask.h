#pragma once
// Clips the drawing (and the hit tests) of the object's descendants to its rectangle, as the
// viewport of a scroll view does. Screen canvases only; the clip is the rectangle's screen bounds.
#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {};

} // namespace engine
