#pragma once
// A* over the maze grid: a cell exists when it holds a room; two neighbours are joined only when
// both rooms have the facing doorways.
#include "game/maze/BasePathFinder.h"
#include "game/maze/Grid.h"

namespace game {

class FixedMapPathFinder : public BasePathFinder<Grid> {
public:
    explicit FixedMapPathFinder(Grid& grid);

protected:
    bool IsValidCell(int x, int y) override;
    bool IsWalkableCell(Point originalIndex, Point neighborIndex, Point direction) override;
};

} // namespace game
