#pragma once
// The look of the viewing timer (its text is the viewing state's): the plate behind it shows only
// while there is a time to read, and in a time trial, once fewer than m_warningSeconds are left,
// the figure turns the warning colour and beats once a second, so the last seconds feel urgent.
#include "game/foundation/Engine.h"

namespace game {

class TimerReadout : public Component {
public:
    // Scene-configured.
    Ref<SceneObject> m_plate;
    Color m_colour{1, 1, 1, 1};
    Color m_warningColour{1, 0.5f, 0.4f, 1};
    float m_warningSeconds = 10;
    float m_pulseGrowth = 0.18f; // the beat's largest growth, at the turn of each second

    bool IsWarning() const { return m_isWarning; }
    // The read-out's size at `remaining` seconds, as a share of its resting size.
    float PulseScale(float remaining) const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Vec3 m_restingScale{1, 1, 1};
    bool m_isWarning = false;
};

} // namespace game
