#pragma once
// How a level finds out whether the player remembered the route: they tell (the level-clear window
// asks and believes the answer), or they walk it from the start room and the path is scored.
#include <optional>
#include <string_view>

namespace game {

enum class CheckMode { Tell, Walk };

// "tell" / "walk": the key in Settings.csv, on the command line and in the history.
constexpr const char* CheckModeKey(CheckMode mode) { return mode == CheckMode::Walk ? "walk" : "tell"; }

constexpr std::optional<CheckMode> ParseCheckMode(std::string_view key) {
    if (key == "walk") return CheckMode::Walk;
    if (key == "tell") return CheckMode::Tell;
    return std::nullopt;
}

} // namespace game
