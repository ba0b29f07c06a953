#pragma once
// Turns the main camera with the mouse while developing (--dev, in a game scene): a left drag
// turns it about the vertical, a right drag tilts it. Outside development it switches itself off.
#include "game/foundation/Engine.h"

namespace game {

class GyroSimulator : public Component {
protected:
    void Start() override;
    void Update() override;

private:
    Vec3 m_oldPosition{0, 0, 0};
};

} // namespace game
