#pragma once
// Checks that a map table makes a playable level: it reads cleanly, has one start and one goal,
// every doorway meets a doorway on the other side, no tag stands on an empty cell, viewpoint IDs are
// unique, and the goal can be reached from the start. Used by mazetool and the packaged-table tests.
#include "game/foundation/Point.h"
#include "game/maze/MapData.h"

#include <string>
#include <vector>

namespace game {

class CSVReader;

struct MapFault {
    // What is wrong, for a screen that words the fault in the player's language.
    enum class Kind { Unreadable, TagOnEmptyCell, ViewpointTwice, OpenDoorway, StartCount, GoalCount, Unreachable };
    int x = -1; // column, −1 when the fault is not one cell's
    int y = -1; // row
    std::string message;
    Kind kind = Kind::Unreadable;
    int id = -1; // the viewpoint ID of ViewpointTwice
};

class MapValidator {
public:
    // Every fault of a loaded table; empty when the map is valid. `name` is used in messages.
    static std::vector<MapFault> Validate(const CSVReader& table);
    static std::vector<MapFault> Validate(const MapData& map);
    // The cells of the shortest route from start to goal over the room codes (start first), or empty.
    static std::vector<Point> RouteOverCodes(const MapData& map);
};

// The map as table text, one line per row, each cell followed by ",", tags in the order s, v, u, m, f, g.
std::string ToCellString(const MapData::CellData& cell);
std::string ToTableText(const MapData& map);

} // namespace game
