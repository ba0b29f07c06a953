#pragma once
// The pause menu's stand-in until the pause menu itself lands: the game dims under a pause mark, and
// a new touch or press of Escape resumes it.
#include "engine/core/Prefab.h"

namespace scenes {

engine::Prefab PauseMenuStandIn();

} // namespace scenes
