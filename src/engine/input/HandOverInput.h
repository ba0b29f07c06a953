#pragma once
// A script that hands over to the devices (its `hand-over` event): the script drives the game up
// to that frame, then the devices do, while the rest of the script's timeline (waits, layout
// checks, quit) still runs. So a test, or a player's automation, can bring the game somewhere by
// name and let real fingers, keys or a browser's touch events go on from there.
// What the devices did while the script still ran is dropped; the view the script left is where
// the devices' look goes on from (InputSource::ContinueFrom).
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

#include <memory>

namespace engine {

class HandOverInput final : public InputSource {
public:
    HandOverInput(std::unique_ptr<ScriptedInput> script, std::unique_ptr<InputSource> devices);
    void Poll(InputState& next, int frame, float deltaTime) override;
    // To whichever gives the input now.
    void Recentre() override;
    ScriptedInput& Script() { return *m_script; }

private:
    std::unique_ptr<ScriptedInput> m_script;
    std::unique_ptr<InputSource> m_devices;
    InputState m_meanwhile; // the devices' input while the script drives: read, and not used
    bool m_devicesHaveIt = false;
};

} // namespace engine
