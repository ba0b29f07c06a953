/*
 * Builds a flat map from the maze's grid and then answers questions about its tiles. Start
 * launches Setup, which finds the map generator, sizes m_map like the grid and lets CreateTile
 * place, turn and decorate a tile for each cell with a room. Later calls go through GetTile, which
 * yields null for cells without a tile, so the other methods can skip them. The generator's
 * PathList ties the map to the route: its first entry gets the start icon, and CreateAdventurer
 * and MoveAdventurer turn route steps into tile positions. CreateAdventurer has to come before
 * MoveAdventurer for a figure to move.
 */
#include "game/maze/Map2D.h"

#include "engine/render/SpriteRenderer.h"
#include "game/foundation/TransformExtension.h"
#include "game/gameflow/Adventurer.h"
#include "game/gameflow/CameraLocationSetter.h"
#include "game/gameflow/CameraLocatorUI.h"
#include "game/maze/Cell.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/Grid.h"
#include "game/maze/Item.h"
#include "game/maze/MapTile2D.h"
#include "game/maze/Room.h"

namespace game {

namespace {
// The start icon is the figure itself, faded, so the player sees where the walk began.
constexpr Color kStartIconColour{1, 1, 1, 0.7f};
// A ghost marker sits off the tile's centre, clear of the item and unique markers.
const Vec3 kGhostMarkerOffset{0.1f, 0.1f, 0};
} // namespace

// The flag is lowered before the task starts, so a restart does not show the old state as ready.
void Map2D::Start() {
    IsInitialized = false;
    StartTask(Setup());
}

Task Map2D::Setup() {
    m_mapGenerator = FixedMapGenerator::Find();
    if (m_mapGenerator && m_mapGenerator->GetGrid()) {
        Grid& grid = *m_mapGenerator->GetGrid();
        InitializeMap(grid);
        CreateTiles(grid);
    } else {
        Log::Error("The 2D map has no maze to show");
    }
    // Set even when there was no maze, so code waiting for the flag is not held up; it does not
    // prove that tiles exist. It is set before the task yields for a frame.
    IsInitialized = true;
    co_await NextFrame{};
}

void Map2D::InitializeMap(const Grid& grid) {
    // Each cell begins as an empty Ref and stays so when it has no room or its tile could not be
    // made.
    m_map.assign(static_cast<size_t>(grid.Height()), std::vector<Ref<MapTile2D>>(static_cast<size_t>(grid.Width())));
}

void Map2D::CreateTiles(Grid& grid) {
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x) {
            Cell* cell = grid.GetCell(x, y);
            if (Room* room = cell ? cell->GetRoom() : nullptr) CreateTile(x, y, *room);
        }
}

// The goal is tested before the shape, so the goal room shows the Goal tile whatever its type.
// SetupTile still turns that tile by the room's own shape.
Map2D::TileType Map2D::GetTileTypeFromRoom(const Room& room) const {
    if (m_mapGenerator && m_mapGenerator->GoalRoom() == &room) return TileType::Goal;
    switch (room.Type) {
    case Room::RoomType::L: return TileType::L;
    case Room::RoomType::Straight: return TileType::I;
    case Room::RoomType::End: return TileType::End;
    case Room::RoomType::T: return TileType::T;
    case Room::RoomType::Cross: return TileType::Cross;
    default: return TileType::End;
    }
}

// Relies on Setup having found m_mapGenerator and on InitializeMap having sized m_map: neither is
// checked here.
void Map2D::CreateTile(int x, int y, Room& room) {
    const auto type = static_cast<size_t>(GetTileTypeFromRoom(room));
    // A template list that stops at Goal has 6 entries, so a Cross room (index 6) is logged and
    // left without a tile.
    if (type >= m_tileTemplates.size()) {
        Log::Error("No 2D map tile template for tile type {}", type);
        return;
    }
    SceneObject* object = World::Current().Instantiate(m_tileTemplates[type], &transform());
    MapTile2D* tile = object ? object->GetComponent<MapTile2D>() : nullptr;
    if (!tile) {
        Log::Error("The 2D map tile template {} has no MapTile2D", type);
        return;
    }
    tile->Setup();
    TransformExtension::ResetLocal(object->transform(), true, false, true);
    // Neighbouring rooms are one spacing apart: tiles one unit apart.
    const float spacing = m_mapGenerator->Spacing() > 0 ? m_mapGenerator->Spacing() : 1.0f;
    // With a spacing of 4, a room at (8, 0, 4) puts its tile at (2, 0, 1). A spacing of zero or
    // less counts as 1, which avoids dividing by zero.
    object->transform().SetLocalPosition(room.transform().LocalPosition() / spacing);
    object->transform().SetLocalScale(m_defaultTileScale);
    SetupTile(*tile, room, room.transform().LocalEulerAngles().y);
    // Stored last, so GetTile hands out tiles that are already placed and decorated.
    m_map[static_cast<size_t>(y)][static_cast<size_t>(x)] = tile;
}

// One degree of slack around 90 and 270 absorbs rounding in the angles. The yaw is expected
// between 0 and 360: -90 would not count as side-facing.
bool Map2D::IsSide(float rotation) {
    return (rotation >= 89 && rotation <= 91) || (rotation >= 269 && rotation <= 271);
}

// T and End tiles get a fixed lying pose with the room's yaw, while L and straight tiles are
// turned further from the pose they already have. Other types keep their pose. Markers are added
// last, once the tile has its final turn.
void Map2D::SetupTile(MapTile2D& tile, Room& room, float rotation) {
    Transform& t = tile.transform();
    switch (room.Type) {
    case Room::RoomType::T: t.SetLocalEulerAngles({90, rotation, 0}); break;
    case Room::RoomType::L:
    case Room::RoomType::Straight:
        // A turn about the lying tile's own z axis runs against the room's yaw; side-facing tiles
        // are turned half round so L tiles match their rooms (straights look the same either way).
        if (IsSide(rotation)) rotation += m_rotationAdjustment;
        // With the default adjustment a side-facing yaw of 90 becomes 270, while a yaw of 180 is
        // used unchanged.
        t.Rotate({0, 0, rotation});
        break;
    case Room::RoomType::End:
        t.SetLocalEulerAngles({90, rotation, 0});
        // The start tile shows from the beginning, since the route begins on it; this applies to a
        // start room of type End.
        if (m_mapGenerator && m_mapGenerator->StartRoom() == &room) tile.Popup();
        break;
    default: break;
    }
    SetupObjects(tile, room);
}

void Map2D::SetupObjects(MapTile2D& tile, Room& room) {
    if (m_mapGenerator && !m_mapGenerator->PathList.empty() && room.Index() == m_mapGenerator->PathList[0])
        AddStart(tile);
    // A room with a unique object shows that marker in place of item and viewpoint markers. The
    // start icon and ghost marker are decided separately and can join either kind.
    if (!room.HasUnique()) {
        AddItems(tile, room);
        AddViewMarker(tile, room);
    } else {
        AddUnique(tile, room);
    }
    AddGhost(tile, room);
}

void Map2D::AddStart(MapTile2D& tile) {
    SceneObject* icon = World::Current().Instantiate(m_adventurerTemplate, &tile.transform());
    if (!icon) return;
    TransformExtension::ResetLocal(icon->transform(), true, false, true);
    for (auto* sprite : icon->GetComponentsInChildren<engine::SpriteRenderer>(true)) sprite->color = kStartIconColour;
    // The icon marks the start; only the walking copy moves.
    if (auto* figure = icon->GetComponent<Adventurer>()) figure->SetEnabled(false);
    // Kept so that CreateAdventurer can later turn the icon towards the second route tile.
    m_startIcon = icon;
}

// Returns null when there is no template for the type, so callers test the result before touching
// it. A negative type becomes a huge size_t and is refused by the same comparison.
SceneObject* Map2D::AddMarker(MapTile2D& tile, ItemType type) {
    const auto index = static_cast<size_t>(type);
    if (index >= m_objectTemplates.size()) return nullptr;
    SceneObject* marker = World::Current().Instantiate(m_objectTemplates[index], &tile.transform());
    if (marker) TransformExtension::ResetLocal(marker->transform(), true, false, true);
    return marker;
}

void Map2D::AddItems(MapTile2D& tile, Room& room) {
    const auto items = room.gameObject().GetComponentsInChildren<Item>();
    // Item i belongs to slot i: three items on a tile with two slots show two markers. An item
    // that is skipped leaves its slot empty; later items do not move up.
    for (size_t i = 0; i < items.size() && i < tile.m_itemSlots.size(); ++i) {
        const auto type = static_cast<size_t>(items[i]->Type());
        SceneObject* slot = tile.m_itemSlots[i].Get();
        if (type >= m_objectTemplates.size() || !slot) continue;
        if (SceneObject* marker = World::Current().Instantiate(m_objectTemplates[type], &slot->transform()))
            TransformExtension::ResetLocal(marker->transform(), true, false, true);
    }
}

void Map2D::AddViewMarker(MapTile2D& tile, const Room& room) {
    if (!room.HasLocator()) return;
    // The label gets no parent and stands at the tile's world position, so the tile needs the
    // reference in LocatorUI to reach it.
    SceneObject* marker = World::Current().Instantiate(m_viewUITemplate, nullptr, tile.transform().Position(), engine::math::Identity());
    if (!marker) return;
    tile.LocatorUI = marker;
    marker->SetActive(room.IsTarget);
    // Numbered as the waiting place counted them: in the order the player saw them.
    const CameraLocationSetter* rig = CameraLocationSetter::Find();
    const int number = rig ? rig->VisitNumber(room.CameraLocatorID) : 0;
    // A visit number above zero wins. Otherwise the viewpoint ID, which counts from 0, is shown
    // from 1: ID 0 becomes 1.
    if (auto* label = marker->GetComponent<CameraLocatorUI>()) label->Index = number > 0 ? number : room.CameraLocatorID + 1;
}

void Map2D::AddUnique(MapTile2D& tile, const Room& room) {
    // UniqueType counts from 0, so type 2 becomes 2 + 4 = 6, which is Unique2.
    SceneObject* marker = AddMarker(tile, static_cast<ItemType>(room.UniqueType + static_cast<int>(ItemType::Unique0)));
    if (!marker) return;
    Vec3 e = marker->transform().EulerAngles();
    // Clearing the world y angle undoes the turn taken over from the tile, so unique markers face
    // the same way on differently turned tiles.
    marker->transform().SetEulerAngles({e.x, 0, e.z});
}

void Map2D::AddGhost(MapTile2D& tile, const Room& room) {
    if (!room.HasGhost) return;
    if (SceneObject* marker = AddMarker(tile, ItemType::Ghost)) marker->transform().Translate(kGhostMarkerOffset);
}

MapTile2D* Map2D::GetTile(int x, int y) const {
    if (y < 0 || y >= NumberOfRows() || x < 0 || x >= NumberOfColumns()) return nullptr;
    return m_map[static_cast<size_t>(y)][static_cast<size_t>(x)].Get();
}

// A missing tile gives the origin, which looks like a real position; use GetTile where the
// difference matters.
Vec3 Map2D::GetTilePosition(int x, int y) const {
    MapTile2D* tile = GetTile(x, y);
    return tile ? tile->transform().Position() : Vec3(0, 0, 0);
}

Adventurer* Map2D::CreateAdventurer() {
    // Two steps are the minimum: the figure stands on the first and looks towards the second.
    if (!m_mapGenerator || m_mapGenerator->PathList.size() < 2) {
        Log::Error("The answer route is too short for the 2D map");
        return nullptr;
    }
    const auto& path = m_mapGenerator->PathList;
    SceneObject* figure = World::Current().Instantiate(m_adventurerTemplate, nullptr, GetTilePosition(path[0]),
                                                       engine::math::Identity());
    if (!figure) return nullptr;
    // The result is null if the template's root has no Adventurer, so callers must test it.
    m_adventurer = figure->GetComponent<Adventurer>();
    const Vec3 next = GetTilePosition(path[1]);
    figure->transform().LookAt(next);
    if (m_startIcon) m_startIcon->transform().LookAt(next);
    return m_adventurer.Get();
}

// The walk starts from where the figure is now, not from the previous step's tile, so an
// interrupted walk continues without a jump. The tile pops up even when there is no figure.
void Map2D::MoveAdventurer(int targetIndex, float duration) {
    if (!m_mapGenerator || targetIndex < 0 || targetIndex >= static_cast<int>(m_mapGenerator->PathList.size())) return;
    const Point cell = m_mapGenerator->PathList[static_cast<size_t>(targetIndex)];
    MapTile2D* tile = GetTile(cell);
    if (!tile) return;
    if (m_adventurer) m_adventurer->Move(m_adventurer->transform().Position(), tile->transform().Position(), duration);
    tile->Popup();
}

void Map2D::PopupRoom(Point index) {
    if (MapTile2D* tile = GetTile(index)) tile->Popup();
}

void Map2D::PopupAllTiles() {
    for (auto& row : m_map)
        for (auto& tile : row)
            if (tile) tile->Popup();
}

// Columns form the outer loop, so the first tile found lies in the lowest column that has one;
// within it the lowest row wins.
MapTile2D* Map2D::FindLeftMostTile() const {
    for (int x = 0; x < NumberOfColumns(); ++x)
        for (int y = 0; y < NumberOfRows(); ++y)
            if (MapTile2D* tile = GetTile(x, y)) return tile;
    Log::Error("Tile NOT found");
    return nullptr;
}

// Mirrors the search above from the last column down; here the highest row wins within a column.
MapTile2D* Map2D::FindRightMostTile() const {
    for (int x = NumberOfColumns() - 1; x >= 0; --x)
        for (int y = NumberOfRows() - 1; y >= 0; --y)
            if (MapTile2D* tile = GetTile(x, y)) return tile;
    Log::Error("Tile NOT found");
    return nullptr;
}

} // namespace game
