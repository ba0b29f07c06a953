#pragma once
// A ghost's waypoint in a room, numbered by the map's ghost ID.
// (Skeleton: the ghosts arrive with the game-flow work.)
#include "game/foundation/Engine.h"

namespace game {

class GhostLocator : public Component {
public:
    int ID = -1;
};

} // namespace game
