#pragma once
// Spins its object by a fixed turn every frame, about its own axes.
#include "game/foundation/Engine.h"

namespace game {

class RotationObject : public Component {
public:
    Vec3 m_rotation{0, 0, 0}; // degrees per frame, scene-configured

protected:
    void Update() override { transform().Rotate(m_rotation); }
};

} // namespace game
