#pragma once
// The in-game interface: the pause gauge among others. (Skeleton: the gauge's look arrives with
// the gaze-input work; the hold time it shows is already real.)
#include "game/foundation/Engine.h"

namespace game {

class InGameUI : public Component {
public:
    // Empties the gauge and, with isHide, hides it.
    void ResetGauge(bool isHide) {
        m_gaugeTime = 0;
        if (isHide) m_gaugeVisible = false;
    }
    // Shows the gauge and fills it by `delta` seconds.
    void AddViewTime(float delta) {
        m_gaugeVisible = true;
        m_gaugeTime += delta;
    }
    float GaugeTime() const { return m_gaugeTime; }
    bool IsGaugeVisible() const { return m_gaugeVisible; }

private:
    float m_gaugeTime = 0;
    bool m_gaugeVisible = false;
};

} // namespace game
