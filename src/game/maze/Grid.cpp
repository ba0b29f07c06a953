/*
 * Keeps the maze's cells in rows and switches their rooms on and off. InstantiateGrid must run
 * first: until then the size is 0 by 0, so lookups give null and the loops do nothing. Showing and
 * hiding go through GetCell, which makes a bad index or an empty cell a quiet no-op. Culling from
 * a viewpoint is handed to a RoomDisabler, created on first need, and runs as a task over several
 * frames.
 */
#include "game/maze/Grid.h"

#include "game/foundation/LocalData.h"
#include "game/maze/RoomConnector.h"
#include "game/maze/RoomDisabler.h"
#include "game/persistence/GameData.h"

#include <algorithm>
#include <cmath>

namespace game {

Point Cell::GetNextCellIndex(const RoomConnector& connector) const {
    // The direction's x moves along columns and its z along rows. Rounding absorbs float error:
    // for X = 2 and d.x = 0.9999 the sum 2.9999 gives column 3, where a plain cast would give 2.
    const Vec3 d = connector.GetDirectionVectorFromRoom();
    return Point(static_cast<int32_t>(std::lround(d.x + static_cast<float>(X))),
                 static_cast<int32_t>(std::lround(d.z + static_cast<float>(Y))));
}

Grid::Grid() = default;
Grid::~Grid() = default;

void Grid::Start() {
    if (!m_disabler) m_disabler = std::make_unique<RoomDisabler>();
}

bool Grid::IsProcessing() const { return m_disabler && m_disabler->IsProcessing; }

void Grid::DisableUnusedRooms(SceneObject* target) {
    if (!m_disabler) m_disabler = std::make_unique<RoomDisabler>();
    // One culling at a time: a second one would share the first one's list of hit rooms.
    if (m_disabler->IsProcessing) {
        Log::Warning("Room culling is still running; the new request is ignored");
        return;
    }
    m_disabler->ViewHeight = m_viewHeight;
    StartTask(_DisableUnusedRooms(Ref<SceneObject>(target)));
}

Task Grid::_DisableUnusedRooms(Ref<SceneObject> target) {
    co_await m_disabler->DisableUnusedRooms(target);
    co_await NextFrame{};
}

void Grid::InstantiateGrid(int numberOfColumns, int numberOfRows) {
    m_cellWidth = std::max(0, numberOfColumns);
    m_cellHeight = std::max(0, numberOfRows);
    // Replaces all cells, so pointers taken earlier from GetCell must not be used afterwards.
    // Negative sizes count as 0; 3 columns and 2 rows give two vectors of three cells.
    m_cells.assign(static_cast<size_t>(m_cellHeight), std::vector<Cell>(static_cast<size_t>(m_cellWidth)));
    for (int y = 0; y < m_cellHeight; ++y)
        for (int x = 0; x < m_cellWidth; ++x) m_cells[static_cast<size_t>(y)][static_cast<size_t>(x)] = Cell(nullptr, x, y);
}

Cell* Grid::GetCell(int x, int y) {
    return IsOutOfBounds(x, y) ? nullptr : &m_cells[static_cast<size_t>(y)][static_cast<size_t>(x)];
}

const Cell* Grid::GetCell(int x, int y) const {
    return IsOutOfBounds(x, y) ? nullptr : &m_cells[static_cast<size_t>(y)][static_cast<size_t>(x)];
}

void Grid::SetAllCellActive(bool isActive) {
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) SetCellActive(x, y, isActive);
}

void Grid::SetCellActive(int x, int y, bool isActive) {
    Cell* cell = GetCell(x, y);
    Room* room = cell ? cell->GetRoom() : nullptr;
    if (!room) return;
    // Flag, colliders and object change together here, so showing a cell again also brings back
    // colliders that DisableRooms took away.
    room->IsDisabled = !isActive;
    room->SetColliderEnable(isActive);
    room->gameObject().SetActive(isActive);
}

void Grid::SetColliderActive(const std::vector<Room*>& rooms, bool isEnabled) {
    for (Room* room : rooms)
        if (room) room->SetColliderEnable(isEnabled);
}

void Grid::DisableRooms(const std::vector<Room*>& exceptions) {
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) DisableRoom(x, y, exceptions);
    // Without local data this stays false, so the listed rooms lose their colliders as they do
    // outside time trial.
    bool timeTrial = false;
    if (LocalData* local = GameData::CurrentLocalData()) timeTrial = local->IsTimeTrial();
    if (!timeTrial) SetColliderActive(exceptions, false);
}

void Grid::DisableRoom(int x, int y, const std::vector<Room*>& exceptions) {
    Cell* cell = GetCell(x, y);
    Room* room = cell ? cell->GetRoom() : nullptr;
    // Exceptions are matched by room pointer, not by position. The collider setting is left as it
    // was, unlike in SetCellActive.
    if (!room || std::find(exceptions.begin(), exceptions.end(), room) != exceptions.end()) return;
    room->IsDisabled = true;
    room->gameObject().SetActive(false);
}

} // namespace game
