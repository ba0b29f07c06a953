#pragma once
// The settings window's row "Check my route: Tell | Walk" (CheckTell, CheckWalk).
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace scenes::walk {

// A row centred at height `y` of the window's panel.
void AddCheckChoiceRow(engine::SceneObject& panel, float y);

} // namespace scenes::walk
