#pragma once
// The maze's grid of cells, [row][column]; each cell holds at most one room. The grid shows and
// hides rooms (with their colliders) for the viewing phases.
#include "game/foundation/Engine.h"
#include "game/foundation/Point.h"
#include "game/maze/Cell.h"

#include <memory>
#include <vector>

namespace game {

class RoomDisabler;

class Grid : public Component {
public:
    Grid();
    ~Grid() override;

    // Scene-configured. How far above a viewpoint marker the viewer's eye is: the culling's rays start there, so they
    // see what the player sees (a marker on the floor would send them skimming along the floors).
    float m_viewHeight = 0.0f;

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

    // Culls the rooms that cannot be seen from the viewpoint `target` (a frame task over several
    // frames); IsProcessing is true until it has finished.
    void DisableUnusedRooms(SceneObject* target);
    bool IsProcessing() const;
    RoomDisabler* Disabler() const { return m_disabler.get(); }

protected:
    void Start() override;

private:
    Task _DisableUnusedRooms(Ref<SceneObject> target);

    int m_cellWidth = 0;
    int m_cellHeight = 0;
    std::vector<std::vector<Cell>> m_cells;
    std::unique_ptr<RoomDisabler> m_disabler;
};

} // namespace game
