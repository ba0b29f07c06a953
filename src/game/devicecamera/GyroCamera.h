#pragma once
// Turns the main camera with the device's attitude. (Skeleton: arrives with the camera controls.)
#include "game/foundation/Engine.h"

namespace game {

class GyroCamera : public Component {};

} // namespace game
