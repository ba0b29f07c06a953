#pragma once
// Slides its object with one finger, along the object's own axes, against the finger's movement.
#include "game/foundation/Engine.h"

namespace game {

class DragMover : public Component {
public:
    static constexpr int VALID_TOUCH_COUNT = 1;
    float m_speed = 0.1f; // scene-configured

protected:
    void Start() override { m_transform = &transform(); }
    void Update() override;

private:
    Transform* m_transform = nullptr;
};

} // namespace game
