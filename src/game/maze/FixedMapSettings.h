#pragma once
// The room templates of a maze, indexed by room code: entry k builds the room of code k.
// Entry 15 (no room) is never built.
#include "game/foundation/Engine.h"

#include <vector>

namespace game {

class FixedMapSettings : public Component {
public:
    std::vector<Prefab> Rooms;
};

} // namespace game
