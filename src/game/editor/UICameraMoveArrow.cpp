/*
 * Moves its targets along one direction, by a fixed step at the press and at a steady speed once
 * held; pointer and key share one held time.
 */
#include "game/editor/UICameraMoveArrow.h"

#include "engine/render/Camera.h"

namespace game {

void UICameraMoveArrow::Start() {
    if (!m_moveTarget.empty()) return;
    if (engine::Camera* main = engine::Camera::Main()) m_moveTarget.emplace_back(&main->gameObject());
}

void UICameraMoveArrow::MoveCamera() {
    m_isMoving = true;
    m_heldTime = 0;
    Move(m_step);
}

void UICameraMoveArrow::Update() {
    if (m_action && engine::Input::GetActionDown(*m_action)) {
        m_heldTime = 0;
        Move(m_step);
        // The press frame ends here, so the step is not joined by held movement.
        return;
    }
    const bool keyHeld = m_action && engine::Input::GetAction(*m_action);
    if (!m_isMoving && !keyHeld) return;
    const float dt = gameObject().GetWorld().GetTime().deltaTime;
    m_heldTime += dt;
    // Time before the delay is not made up. At speed 5 and a frame of 0.02 seconds, each later
    // frame moves 0.1.
    if (m_heldTime >= m_holdDelay) Move(m_moveSpeed * dt);
}

void UICameraMoveArrow::Move(float distance) {
    for (auto& target : m_moveTarget)
        if (SceneObject* o = target.Get())
            o->transform().SetPosition(o->transform().Position() + m_moveDirection * distance);
}

} // namespace game
