// Fuzz target: scripted-input files, as --script hands them to the game. Any text must either
// parse or be refused with a ScriptError naming the line (anything else escaping is a finding),
// and a parsed script must play its first frames without a crash.
#include "FuzzSupport.h"
#include "engine/input/ScriptedInput.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ScriptedInput script;
    try {
        script = engine::ScriptedInput::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    } catch (const engine::ScriptError&) {
        return 0;
    }
    // Without scene targets the named events wait, as they do before their control appears.
    script.maxWaitFrames = 8;
    engine::InputState state;
    for (int frame = 1; frame <= 16; ++frame) script.Poll(state, frame, 1.0f / 60);
    (void)script.Unfinished();
    return 0;
}
