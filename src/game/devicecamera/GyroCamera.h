#pragma once
// Turns the main camera with the device's attitude (on the desktop: mouse-look, arrow keys, a
// gamepad's right stick). (Stand-in until the camera-control work lands: the attitude is applied as
// the camera's local rotation.)
#include "engine/input/Input.h"
#include "game/foundation/Engine.h"

namespace game {

class GyroCamera : public Component {
protected:
    void Update() override {
        if (engine::Input::GyroSupported()) transform().SetLocalRotation(engine::Input::GyroAttitude());
    }
};

} // namespace game
