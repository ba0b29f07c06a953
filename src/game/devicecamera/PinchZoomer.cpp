#include "game/devicecamera/PinchZoomer.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace game {

void PinchZoomer::Update() {
    using engine::Input;
    if (Input::TouchCount() == PINCH_TOUCH_COUNT) {
        const engine::Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
        const float previous = glm::length((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition));
        const float current = glm::length(t0.position - t1.position);
        const float diff = previous - current; // negative when the fingers spread
        Zoom(diff * m_orthoZoomSpeed, diff * m_perspectiveZoomSpeed);
    }
    if (const float wheel = Input::ScrollDelta().y; wheel != 0) Zoom(-wheel * m_wheelZoomStep, -wheel * m_wheelZoomStep);
}

void PinchZoomer::Zoom(float sizeChange, float fovChange) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    if (camera->orthographic)
        camera->orthographicSize = std::max(camera->orthographicSize + sizeChange, 0.1f);
    else
        camera->fieldOfView = std::clamp(camera->fieldOfView + fovChange, m_minValue, m_maxValue);
}

} // namespace game
