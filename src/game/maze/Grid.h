#pragma once
// The maze's grid of cells, [row][column]; each cell holds at most one room. The grid shows and
// hides rooms (with their colliders) for the viewing phases.
#include "game/foundation/Engine.h"
#include "game/foundation/Point.h"
#include "game/maze/Cell.h"

#include <vector>

namespace game {

class Grid : public Component {
public:
    // Scene-configured, kept for the scene data; the map generator keeps its own spacing.
    Vec2 m_cellSpacing{0, 0};
    float m_roomPopupDuration = 0.3f;

    void InstantiateGrid(int numberOfColumns, int numberOfRows);
    int Width() const { return m_cells.empty() ? 0 : static_cast<int>(m_cells[0].size()); }
    int Height() const { return static_cast<int>(m_cells.size()); }
    Point Size() const { return Point(Width(), Height()); }
    bool IsOutOfBounds(int x, int y) const { return x < 0 || y < 0 || x >= Width() || y >= Height(); }
    Cell* GetCell(Point index) { return GetCell(index.X, index.Y); }
    Cell* GetCell(int x, int y);
    const Cell* GetCell(int x, int y) const;

    void SetAllCellActive(bool isActive);
    void SetCellActive(int x, int y, bool isActive);
    static void SetColliderActive(const std::vector<Room*>& rooms, bool isEnabled);
    // Hides every room not listed; outside time trial the listed rooms lose their colliders.
    void DisableRooms(const std::vector<Room*>& exceptions);
    void DisableRoom(int x, int y, const std::vector<Room*>& exceptions);

private:
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    std::vector<std::vector<Cell>> m_cells;
};

} // namespace game
