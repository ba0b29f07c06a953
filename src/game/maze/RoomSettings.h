#pragma once
// The tile templates of the connector-driven room generator and how many of each go into its bag.
// Every tile template carries a Room. All scene-configured.
#include "game/foundation/Engine.h"

#include <cstdint>

namespace game {

class RoomSettings : public Component {
public:
    Prefab StartTile;
    Prefab TileCross;
    int32_t CrossTileCount = 0;
    Prefab TileDeadEnd;
    int32_t DeadendTileCount = 0;
    Prefab TileStraight;
    int32_t StraightTileCount = 0;
    Prefab TileL;
    int32_t LTileCount = 0;
    Prefab TileReverseL;
    int32_t ReverseLTileCount = 0;
    Prefab TileT;
    int32_t TTileCount = 0;
    // Kept for the scene data; the generator does not read them.
    int32_t MinimumRoomsInTargetPlacement = 0;
    int32_t ArrowSpawnParcentage = 0;
    int32_t MinimumArrows = 0;
};

} // namespace game
