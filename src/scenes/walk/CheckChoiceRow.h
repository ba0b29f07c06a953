#pragma once
// The settings window's row "Check my route: Tell | Walk" (CheckTell, CheckWalk).
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace scenes::walk {

// Where the row's parts go in the window's panel (the window's own layout says).
struct CheckRowPlaces {
    float y;
    float labelX, labelWidth; // the label right-aligned before the buttons
    float tellX, walkX;
};
void AddCheckChoiceRow(engine::SceneObject& panel, const CheckRowPlaces& at);

} // namespace scenes::walk
