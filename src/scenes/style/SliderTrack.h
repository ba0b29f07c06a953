#pragma once
// A slider in the game's style: a night-blue track, its gold fill and a sand knob.
#include "engine/core/Math.h"
#include "engine/ui/Slider.h"

namespace engine {
class SceneObject;
}

namespace scenes::style {

// A track of `width` centred on `pos` (its name is the slider's control name).
engine::Slider& SliderTrack(engine::SceneObject& parent, const char* name, engine::Vec2 pos, float width, float height = 22);

} // namespace scenes::style
