/*
 * Adjusts the main camera's field of view or orthographic size from a pinch or the wheel. Start
 * stores the view that Magnification later compares against. Update reads the magnification before
 * applying any input, so a gesture's logged start is the view before its first change. Zoom adds a
 * step while Magnify scales, and both apply the limits themselves.
 */
#include "game/devicecamera/PinchZoomer.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace game {

void PinchZoomer::Start() {
    if (const engine::Camera* camera = engine::Camera::Main()) {
        m_startFov = camera->fieldOfView;
        m_startSize = camera->orthographicSize;
    }
}

float PinchZoomer::Magnification() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return 1;
    if (camera->orthographic) return camera->orthographicSize > 0 ? m_startSize / camera->orthographicSize : 1;
    // Size on screen goes with the inverse of this tangent: from 90 to about 53.13 degrees it
    // falls from 1 to 0.5, a magnification of 2.
    auto halfTan = [](float fov) { return std::tan(glm::radians(fov * 0.5f)); };
    return halfTan(camera->fieldOfView) > 0 ? halfTan(m_startFov) / halfTan(camera->fieldOfView) : 1;
}

void PinchZoomer::Update() {
    using engine::Input;
    const float before = Magnification();
    const bool pinching = Input::TouchCount() == PINCH_TOUCH_COUNT;
    const bool wheeling = Input::ScrollDelta().y != 0;
    if (pinching) {
        const engine::Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
        // Taking off each finger's delta recovers the earlier distance: 200 then and 300 now gives
        // a factor of 1.5.
        const float previous = glm::length((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition));
        const float current = glm::length(t0.position - t1.position);
        if (previous > 0 && current > 0) Magnify(current / previous);
    }
    // Negated so that a positive scroll narrows the view: one notch at step 4 takes 60 degrees to
    // 56.
    if (const float wheel = Input::ScrollDelta().y; wheel != 0) Zoom(-wheel * m_wheelZoomStep, -wheel * m_wheelZoomStep);
    // A gesture lasts while two fingers are down or the wheel turns; its end is told once.
    if ((pinching || wheeling) && !m_gestureFrom) m_gestureFrom = before;
    if (!pinching && !wheeling && m_gestureFrom) {
        // A gesture that ends at the magnification it began with logs nothing.
        if (const float now = Magnification(); now != *m_gestureFrom)
            Log::Info("Map zoom {:.2f} -> {:.2f}", *m_gestureFrom, now);
        m_gestureFrom.reset();
    }
}

void PinchZoomer::Zoom(float sizeChange, float fovChange) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    if (camera->orthographic)
        camera->orthographicSize = std::max(camera->orthographicSize + sizeChange, 0.1f);
    else
        camera->fieldOfView = std::clamp(camera->fieldOfView + fovChange, m_minValue, m_maxValue);
}

void PinchZoomer::Magnify(float factor) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera || factor <= 0) return;
    if (camera->orthographic) {
        camera->orthographicSize = std::max(camera->orthographicSize / factor, 0.1f);
        return;
    }
    // A view shows things larger as the tangent of its half-angle shrinks.
    const float halfTan = std::tan(glm::radians(camera->fieldOfView * 0.5f)) / factor;
    camera->fieldOfView = std::clamp(glm::degrees(2 * std::atan(halfTan)), m_minValue, m_maxValue);
}

} // namespace game
