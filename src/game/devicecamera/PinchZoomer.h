#pragma once
// Zooms the main camera with two fingers (and, on the desktop, the mouse wheel): a perspective
// camera narrows or widens its view within bounds, an orthographic one changes its size.
#include "game/foundation/Engine.h"

namespace game {

class PinchZoomer : public Component {
public:
    static constexpr int PINCH_TOUCH_COUNT = 2;

    // Scene-configured.
    float m_perspectiveZoomSpeed = 0.5f;
    float m_orthoZoomSpeed = 0.5f;
    float m_minValue = 1;
    float m_maxValue = 80;
    // Degrees (or orthographic units) one notch of the mouse wheel zooms by; up zooms in.
    float m_wheelZoomStep = 4;

    // Widens (positive) or narrows (negative) the main camera's view: an orthographic camera by
    // `sizeChange` (down to 0.1), a perspective one by `fovChange` degrees (within the bounds).
    void Zoom(float sizeChange, float fovChange);

protected:
    void Update() override;
};

} // namespace game
