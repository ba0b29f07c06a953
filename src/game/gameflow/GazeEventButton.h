#pragma once
// A gaze button of a 3D menu that raises an event when its fill is full (the viewer menu's
// Progress button opens a window with it); once the gaze has left it, it can fill again.
#include "game/gameflow/StairCursor.h"

namespace game {

class GazeEventButton : public StairCursor {
public:
    Event<> m_onFilled; // scene-configured

    void OnExit(SceneObject& target) override {
        if (IsValidTarget(target) && IsFinished()) return Reset();
        StairCursor::OnExit(target);
    }

protected:
    void OnMaxRate() override {
        StairCursor::OnMaxRate();
        m_onFilled.Invoke();
    }
};

} // namespace game
