/*
 * Gives its object the main camera's orientation, using the camera object found at start.
 */
#include "game/devicecamera/CameraFacingBillboard.h"

#include "engine/render/Camera.h"

namespace game {

void CameraFacingBillboard::Start() {
    if (engine::Camera* camera = engine::Camera::Main()) m_camera = &camera->gameObject();
    UpdateRotation();
}

void CameraFacingBillboard::UpdateRotation() {
    const SceneObject* camera = m_camera.Get();
    if (!camera) return;
    const Transform& c = camera->transform();
    // The target lies ahead of the object itself, so its position cancels out.
    transform().LookAt(transform().Position() + c.Forward(), c.Up());
}

} // namespace game
