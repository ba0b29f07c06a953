#pragma once
// The spoken steps of the answer route: the sound manager's voices Forward, TurnLeft, TurnRight, Goal.
#include "game/persistence/SoundManager.h"

#include <string_view>

namespace game {

using RouteVoice = SoundManager::VoiceType;

// The name of a route voice as tools print it ("Forward", "TurnLeft", "TurnRight", "Goal").
constexpr std::string_view RouteVoiceName(RouteVoice v) {
    switch (v) {
    case RouteVoice::Forward: return "Forward";
    case RouteVoice::TurnLeft: return "TurnLeft";
    case RouteVoice::TurnRight: return "TurnRight";
    case RouteVoice::Goal: return "Goal";
    default: return "?";
    }
}

} // namespace game
