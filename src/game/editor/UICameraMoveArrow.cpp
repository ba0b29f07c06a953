#include "game/editor/UICameraMoveArrow.h"

#include "engine/render/Camera.h"

namespace game {

void UICameraMoveArrow::Start() {
    if (!m_moveTarget.empty()) return;
    if (engine::Camera* main = engine::Camera::Main()) m_moveTarget.emplace_back(&main->gameObject());
}

void UICameraMoveArrow::Update() {
    const bool keyHeld = m_key != engine::Key::Unknown && engine::Input::GetKey(m_key);
    if (!m_isMoving && !keyHeld) return;
    const float dt = gameObject().GetWorld().GetTime().deltaTime;
    for (auto& target : m_moveTarget)
        if (SceneObject* o = target.Get())
            o->transform().SetPosition(o->transform().Position() + m_moveDirection * m_moveSpeed * dt);
}

} // namespace game
