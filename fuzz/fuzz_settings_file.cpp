// Fuzz target: the settings file (<data>/Settings.csv), as the game reads it when it starts. Any
// text must either give values the game can use (a known language, volumes from 0 to 1, a viewing
// time of -1 or up to an hour) or be refused with the file's FormatError; and what it accepted must
// write back (as the game rewrites the file) to text that reads as the same values.
#include "FuzzSupport.h"
#include "game/foundation/Errors.h"
#include "game/persistence/PlayerSettings.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using game::PlayerSettings;

static bool Usable(const PlayerSettings::Values& v) {
    auto volume = [](float x) { return x >= 0 && x <= 1; };
    const bool time = v.viewDuration == game::GameDefine::NO_LIMIT_VIEW_DURATION ||
                      (v.viewDuration > 0 && v.viewDuration <= 3600);
    return time && volume(v.musicVolume) && volume(v.effectsVolume) && volume(v.voiceVolume);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PlayerSettings::Values values;
    try {
        values = PlayerSettings::Parse(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const game::FormatError&) {
        return 0;
    }
    if (!Usable(values)) std::abort();
    // A FormatError here escapes: the game would write a file it cannot read back.
    const std::string written = PlayerSettings::Format(values);
    if (PlayerSettings::Format(PlayerSettings::Parse(written)) != written) std::abort();
    return 0;
}
