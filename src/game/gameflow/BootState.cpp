/*
 * Lets frames pass, then has the viewpoint markers collected before changing to the start state.
 */
#include "game/gameflow/BootState.h"

#include "game/gameflow/CameraLocationSetter.h"

namespace game {

void BootState::Update(float) {
    if (++m_frameCount < WAIT_FRAME_COUNT) return;
    if (CameraLocationSetter* setter = CameraLocationSetter::Find()) setter->CheckLocatorValidity();
    // Starting at Fading skips the waiting state, so its select and exit steps run here.
    if (m_startState == States::Fading) {
        if (auto* wait = Manager().GetState(States::WaitingForInput)) {
            wait->OnSelect();
            wait->OnExit(States::Fading);
        }
    }
    Manager().ChangeState(m_startState);
}

} // namespace game
