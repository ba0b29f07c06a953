/*
 * Pans the main camera in x and z by dragging, then lets it coast. Update handles a single touch,
 * advances the coasting and clamps last, so both kinds of movement end within bounds. UpdateMove
 * records direction and speed while the finger moves; its release hands the speed to the tweener
 * that UpdateScroll reads.
 */
#include "game/devicecamera/TouchCameraControl.h"

#include "engine/render/Camera.h"

#include <algorithm>

namespace game {

namespace {
float DeltaTime() { return World::Current().GetTime().deltaTime; }
// The coasting speed is in pixels per second; this turns it into world units.
constexpr float kScrollScale = 0.001f;
} // namespace

void TouchCameraControl::Start() {
    m_camera = engine::Camera::Main();
    if (!m_camera) return;
    m_startPosition = m_camera->transform().LocalPosition();
    m_defaultFov = m_camera->fieldOfView;
}

void TouchCameraControl::Update() {
    if (!m_camera) return;
    if (engine::Input::TouchCount() == 1) UpdateMove(engine::Input::GetTouch(0));
    UpdateScroll();
    ClampToBounds();
}

void TouchCameraControl::UpdateMove(const engine::Touch& touch) {
    if (!m_camera) return;
    switch (touch.phase) {
    // Clearing the speed keeps a tap without movement from starting a coast with an old value.
    case engine::TouchPhase::Began: m_scrollVelocity = 0; break;
    case engine::TouchPhase::Moved: {
        // Zoomed in (a narrower view), the same finger move pans less.
        const float f = m_defaultFov > 0 ? m_camera->fieldOfView / m_defaultFov : 1.0f;
        const Vec2 d = touch.deltaPosition;
        const float sx = m_isInvertMoveX ? 1.0f : -1.0f;
        const float sy = m_isInvertMoveY ? 1.0f : -1.0f;
        const float dt = DeltaTime();
        Transform& t = m_camera->transform();
        t.SetPosition(t.Position() + Vec3(sx * m_moveSensitivityX * f * d.x * dt, 0, sy * m_moveSensitivityY * f * d.y * dt));
        const float length = glm::length(d);
        // A zero movement keeps the last direction and avoids dividing by zero.
        if (length > 0) m_scrollDirection = d / length;
        const float speed = touch.deltaTime > 0 ? length / touch.deltaTime : 0.0f;
        // With the default limits, 80 pixels per second becomes 0 and starts no coast, while 7000
        // is capped at 5000.
        m_scrollVelocity = speed > m_minScrollSpeed ? std::clamp(speed, 0.0f, m_maxScrollSpeed) : 0.0f;
        break;
    }
    case engine::TouchPhase::Ended:
        if (m_scrollVelocity > 0) m_inertiaTweener.Start(m_scrollVelocity, 0.0f, m_inertiaDuration);
        break;
    default: break;
    }
}

void TouchCameraControl::UpdateScroll() {
    if (!m_camera || !m_inertiaTweener.IsActive) return;
    const float dt = DeltaTime();
    m_inertiaTweener.Update(dt);
    Transform& t = m_camera->transform();
    // At 1000 pixels per second, a 0.02 s frame moves the camera 0.02 units.
    t.SetPosition(t.Position() + Vec3(-m_scrollDirection.x, 0, -m_scrollDirection.y) *
                                     (m_inertiaTweener.CurrentValue * kScrollScale * dt));
}

void TouchCameraControl::ClampToBounds() {
    Transform& t = m_camera->transform();
    Vec3 p = t.LocalPosition();
    // The width is the reach to each side: starting at x = 10 with width 60, x stays between -50
    // and 70.
    p.x = std::clamp(p.x, m_startPosition.x - m_mapWidth, m_startPosition.x + m_mapWidth);
    p.z = std::clamp(p.z, m_startPosition.z - m_mapHeight, m_startPosition.z + m_mapHeight);
    if (p != t.LocalPosition()) t.SetLocalPosition(p);
}

} // namespace game
