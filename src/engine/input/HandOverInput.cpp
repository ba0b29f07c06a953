#include "engine/input/HandOverInput.h"

#include "engine/core/Log.h"

namespace engine {

HandOverInput::HandOverInput(std::unique_ptr<ScriptedInput> script, std::unique_ptr<InputSource> devices)
    : m_script(std::move(script)), m_devices(std::move(devices)) {}

void HandOverInput::Poll(InputState& next, int frame, float deltaTime) {
    if (!m_devicesHaveIt && m_script->HandedOver()) {
        m_devicesHaveIt = true;
        // The devices' fingers as they are now (a finger already down stays down, without a new
        // start); the script's, lifted on the hand-over's frame, are gone.
        next.touches = m_meanwhile.touches;
        m_devices->ContinueFrom(next);
        Log::Info("Input: the devices take over from the script (frame {})", frame);
    }
    if (m_devicesHaveIt) {
        m_script->Poll(next, frame, deltaTime); // gives no input now: its timeline goes on
        m_devices->Poll(next, frame, deltaTime);
        return;
    }
    m_devices->Poll(m_meanwhile, frame, deltaTime);
    m_script->Poll(next, frame, deltaTime);
}

void HandOverInput::Recentre() {
    if (m_devicesHaveIt)
        m_devices->Recentre();
    else
        m_script->Recentre();
}

} // namespace engine
