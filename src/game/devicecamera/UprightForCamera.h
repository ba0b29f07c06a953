#pragma once
// Keeps a label flat on its parent's face and turns it about the face's normal so that it reads
// upright for the main camera, however the parent is turned: the exit button's percentage hangs on
// a viewer rig that each viewpoint turns by a quarter turn or more, and the player may look up
// from any heading.
#include "game/foundation/Engine.h"

namespace game {

class UprightForCamera : public Component {
public:
    // Turns the label now (also done every frame, after the camera has moved).
    void Align();

protected:
    void LateUpdate() override { Align(); }
};

} // namespace game
