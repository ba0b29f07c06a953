/*
 * Builds the mirrored projection once at start, then applies it from a pre-cull listener that
 * stays registered until destruction.
 */
#include "game/devicecamera/CameraViewFlipper.h"

#include "engine/render/Camera.h"

namespace game {

void CameraViewFlipper::Start() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        Log::Warning("CameraViewFlipper: no main camera to mirror");
        return;
    }
    m_camera = camera;
    // The scale acts before the projection: with x scaled by -1, a view-space x of 2 projects as
    // -2.
    m_projectionMatrix = camera->ProjectionMatrix() * glm::scale(engine::Mat4(1.0f), m_scale);
    m_listener = camera->onPreCull.AddListener([this](engine::Camera& c) { OnPreCull(c); });
}

void CameraViewFlipper::OnPreCull(engine::Camera& camera) {
    // The listener still runs while this component is disabled, so the normal projection is
    // restored here.
    if (!IsActiveAndEnabled()) {
        camera.ResetProjectionMatrix();
        return;
    }
    camera.ResetWorldToCameraMatrix();
    camera.ResetProjectionMatrix();
    camera.SetProjectionMatrix(m_projectionMatrix);
}

void CameraViewFlipper::OnDestroy() {
    if (engine::Camera* camera = m_camera.Get()) {
        camera->onPreCull.RemoveListener(m_listener);
        camera->ResetProjectionMatrix();
    }
}

} // namespace game
