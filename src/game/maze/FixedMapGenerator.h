#pragma once
// Builds the level's maze from its map table and computes the answer route.
// (Skeleton: the maze arrives with the maze work.) It starts before the game state manager.
#include "game/foundation/Engine.h"

namespace game {

class FixedMapGenerator : public Component {
public:
    int ExecutionOrder() const override { return -100; }
};

} // namespace game
