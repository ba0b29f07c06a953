/*
 * Turns the main camera by half the mouse's movement since the stored position, about one axis at
 * a time. The stored position also advances while no button is held, so a drag begins without a
 * jump from earlier movement.
 */
#include "game/devicecamera/GyroSimulator.h"

#include "engine/app/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/gameflow/SceneFlow.h"

namespace game {

namespace {
bool IsDeveloping() { return engine::Device::IsAuthoringTool() && engine::Device::IsDev(); }
Vec3 Mouse() { return Vec3(engine::Input::MousePosition(), 0); }
} // namespace

void GyroSimulator::Start() {
    if (!IsDeveloping()) {
        SetEnabled(false);
        return;
    }
    m_oldPosition = Mouse();
}

void GyroSimulator::Update() {
    if (!IsDeveloping() || !SceneFlow::IsInGameScene()) return;
    Vec3 d = Mouse() - m_oldPosition;
    if (glm::length(d) > 0.00001f) {
        d *= 0.5f;
        engine::Camera* camera = engine::Camera::Main();
        // The left button is tested first, so it wins when both are held.
        if (engine::Input::GetMouseButton(engine::MouseButton::Left)) {
            if (camera) camera->transform().Rotate(Vec3(0, d.x, 0));
        } else if (engine::Input::GetMouseButton(engine::MouseButton::Right)) {
            if (camera) camera->transform().Rotate(Vec3(-d.y, 0, 0));
        } else {
            m_oldPosition = Mouse();
            return;
        }
    }
    m_oldPosition = Mouse();
}

} // namespace game
