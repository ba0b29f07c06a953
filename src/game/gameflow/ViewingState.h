#pragma once
// The timed viewing at one viewpoint. (Stand-in: the viewing timer exists; the rest arrives with the
// viewing work.)
#include "game/foundation/Timer.h"
#include "game/gameflow/PlaceholderStates.h"

namespace game {

class ViewingState : public SimpleGameState {
public:
    ViewingState(StateManager<States>& owner, float viewDuration)
        : SimpleGameState(owner, "Viewing State"), m_timer(viewDuration) {}
    float RemainingTime() const { return m_timer.RemainingTime(); }
    Timer& GetTimer() { return m_timer; }

private:
    Timer m_timer;
};

} // namespace game
