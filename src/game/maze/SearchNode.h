#pragma once
// One cell of an A* search over the grid.
#include "game/foundation/Point.h"

#include <array>
#include <limits>

namespace game {

struct SearchNode {
    Point Position;
    bool Walkable = true;
    // Slot k holds the neighbour in direction k of the search order Up, Down, Left, Right.
    std::array<SearchNode*, 4> Neighbors{};
    SearchNode* Parent = nullptr;
    bool InOpenList = false;
    bool InClosedList = false;
    float DistanceToGoal = std::numeric_limits<float>::max();
    float DistanceTraveled = std::numeric_limits<float>::max();
};

} // namespace game
