#pragma once
// The spoken steps of the answer route. The values are the sound manager's voice numbers, so a
// route voice converts to the sound manager's voice type by value.
#include <cstdint>
#include <string_view>

namespace game {

enum class RouteVoice : int32_t { Forward = 10, TurnLeft = 11, TurnRight = 12, Goal = 13 };

constexpr std::string_view RouteVoiceName(RouteVoice v) {
    switch (v) {
    case RouteVoice::Forward: return "Forward";
    case RouteVoice::TurnLeft: return "TurnLeft";
    case RouteVoice::TurnRight: return "TurnRight";
    case RouteVoice::Goal: return "Goal";
    }
    return "?";
}

} // namespace game
