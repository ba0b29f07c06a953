#pragma once
// Zooms the main camera with two fingers (and, on the desktop, the mouse wheel): a perspective
// camera narrows or widens its view within bounds, an orthographic one changes its size. Two
// fingers scale the view as far as they spread or close (twice as far apart: twice as large), so
// the map stays under them whatever the screen's pixel density.
// Each gesture's result is logged once it ends ("Map zoom 1.00 -> 1.60": the magnification against
// the view the zoomer started with), which tests and players' automation can wait for.
#include "game/foundation/Engine.h"

#include <optional>

namespace game {

class PinchZoomer : public Component {
public:
    static constexpr int PINCH_TOUCH_COUNT = 2;

    // Scene-configured: the narrowest and widest view, in degrees.
    float m_minValue = 1;
    float m_maxValue = 80;
    // Degrees (or orthographic units) one notch of the mouse wheel zooms by; up zooms in.
    float m_wheelZoomStep = 4;

    // Widens (positive) or narrows (negative) the main camera's view: an orthographic camera by
    // `sizeChange` (down to 0.1), a perspective one by `fovChange` degrees (within the bounds).
    void Zoom(float sizeChange, float fovChange);
    // Shows things `factor` times as large as now (within the same bounds).
    void Magnify(float factor);
    // How much larger the main camera shows things than when the zoomer started (1: as then).
    float Magnification() const;

protected:
    void Start() override;
    void Update() override;

private:
    float m_startFov = 0;
    float m_startSize = 0;
    std::optional<float> m_gestureFrom; // the magnification when the gesture under way began
};

} // namespace game
