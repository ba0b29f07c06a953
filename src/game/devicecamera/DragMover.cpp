/*
 * Shifts its object by a single finger's movement, scaled by speed and frame time.
 */
#include "game/devicecamera/DragMover.h"

#include "engine/input/Input.h"

namespace game {

void DragMover::Update() {
    if (engine::Input::TouchCount() != VALID_TOUCH_COUNT) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Moved) return;
    const float step = m_speed * gameObject().GetWorld().GetTime().deltaTime;
    // At speed 0.1 and a 0.02 s frame, a movement of 50 gives -0.1.
    const Vec3 local(-step * touch.deltaPosition.x, -step * touch.deltaPosition.y, 0);
    m_transform->Translate(m_transform->LocalRotation() * local);
}

} // namespace game
