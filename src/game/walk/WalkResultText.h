#pragma once
// The walk's result as the level-clear window shows it, in the player's language:
//   Moves: 12 / 10 · Wrong turns: 1
//   Time: 8.4 s · Score: 833
//   You left the route at step 3    (or: Your path was the route / Out of moves / Given up / Time is up)
#include "game/walk/WalkScore.h"

#include <optional>
#include <string>

namespace game {

class WalkResultText {
public:
    static std::string Of(const WalkScore& score, float seconds, WalkEnd ending);
};

} // namespace game
