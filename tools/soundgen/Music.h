#pragma once
// The game's music and effects, composed here and rendered by the synthesiser.
#include "Wave.h"

#include <string>
#include <vector>

namespace soundgen {

struct Clip {
    std::string name; // file name without extension
    Stereo audio;
    bool loop;
};

std::vector<Clip> MakeMusic();   // Menu, Play0, Play1, Play2
std::vector<Clip> MakeEffects(); // one per effect type

} // namespace soundgen
