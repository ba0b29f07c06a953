/*
 * Builds its search graph once, from the rooms standing in the grid at construction, so a finder
 * has to be made after the rooms.
 */
#include "game/maze/FixedMapPathFinder.h"

namespace game {

FixedMapPathFinder::FixedMapPathFinder(Grid& grid) : BasePathFinder<Grid>(grid, grid.Size()) { InitializeSearchNodes(); }

bool FixedMapPathFinder::IsValidCell(int x, int y) {
    const Cell* cell = m_map->GetCell(x, y);
    return cell && !cell->IsEmpty();
}

bool FixedMapPathFinder::IsWalkableCell(Point originalIndex, Point neighborIndex, Point direction) {
    const Cell* from = m_map->GetCell(originalIndex.X, originalIndex.Y);
    const Cell* to = m_map->GetCell(neighborIndex.X, neighborIndex.Y);
    const Room* a = from ? from->GetRoom() : nullptr;
    const Room* b = to ? to->GetRoom() : nullptr;
    if (!a || !b) return false;
    // The row step becomes z with its sign kept: for (0, 1) the first room is asked for (0, 0, 1)
    // and the second for (0, 0, -1).
    const Vec3 d(static_cast<float>(direction.X), 0, static_cast<float>(direction.Y));
    return a->GetConnectorInDirection(d) && b->GetConnectorInDirection(-d);
}

} // namespace game
