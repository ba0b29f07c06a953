#pragma once
// The tiles of the connector-driven room generator (RoomGenerator + RoomSettings) and the bag a
// scene gets by default.
//
// A tile is hung with its root exactly on a doorway of the room before it, so a tile's doorways
// stand one room size away from its centre, on the centre of the neighbouring cell, at floor
// height. The root carries the Room, the "Room" tag and a marker box around the centre that the
// placement test of a neighbour's doorway finds. Doorways in the base orientation (map Up is +z):
//   End: Up · Straight: Up, Down · L: Up, Right · ReverseL: Up, Left · T: Up, Right, Left · Cross: all.
// The visible model is the maze's room model of the same shape.
#include "engine/core/Prefab.h"
#include "game/maze/Room.h"

namespace game {
class RoomSettings;
}

namespace scenes::maze {

// The name of the child that holds a tile's doorways (RoomGenerator::m_connectorRootName).
inline constexpr const char* kTileConnectorRoot = "Connectors";
// Half the footprint of the marker box at a tile's centre.
inline constexpr float kTileMarkerHalf = 1.0f;

engine::Prefab TileTemplate(game::Room::RoomType shape);
// A closed tile without doorways (it fits nowhere; tests and tools).
engine::Prefab ClosedTileTemplate();

// The scene's bag: the start tile is a cross, then a few of every shape.
void ConfigureDefaultRoomSettings(game::RoomSettings& settings);

} // namespace scenes::maze
