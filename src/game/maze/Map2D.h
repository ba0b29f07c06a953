#pragma once
// The 2D answer map: one tile per room of the maze, chosen and turned to match the room's shape
// and yaw, with the start icon and markers for items, unique objects, viewpoints and ghosts. The
// answer state walks a copy of the adventurer over it and pops the tiles up as the route reaches
// them; the left-most and right-most tiles centre the answer camera.
#include "game/foundation/Engine.h"
#include "game/foundation/Point.h"

#include <vector>

namespace game {

class Adventurer;
class FixedMapGenerator;
class Grid;
class MapTile2D;
class Room;

class Map2D : public Component {
public:
    // Index of m_tileTemplates. Cross comes after the others so no earlier index moves.
    enum class TileType : int32_t { End = 0, I = 1, L = 2, T = 3, Start = 4, Goal = 5, Cross = 6, Max = 7 };
    // Index of m_objectTemplates: the item kinds (same values as the items'), unique objects, ghost.
    enum class ItemType : int32_t {
        Torch = 0, Flower = 1, Statue = 2, Drawing = 3, Unique0 = 4, Unique1 = 5, Unique2 = 6, Ghost = 7, Max = 8
    };

    // Scene-configured.
    std::vector<Prefab> m_tileTemplates;   // by TileType; each root carries a MapTile2D
    std::vector<Prefab> m_objectTemplates; // by ItemType
    Prefab m_viewUITemplate;               // viewpoint number label
    Prefab m_adventurerTemplate;           // the walking figure, also the start icon
    float m_rotationAdjustment = 180.0f;   // added to side-facing L and straight tiles
    Vec3 m_defaultTileScale{0, 0, 0};      // every tile starts at this scale

    bool IsInitialized = false;
    int NumberOfRows() const { return static_cast<int>(m_map.size()); }
    int NumberOfColumns() const { return m_map.empty() ? 0 : static_cast<int>(m_map[0].size()); }

    Task Setup();
    void InitializeMap(const Grid& grid);
    void CreateTiles(Grid& grid);
    void CreateTile(int x, int y, Room& room);
    TileType GetTileTypeFromRoom(const Room& room) const;
    void SetupTile(MapTile2D& tile, Room& room, float rotation);
    static bool IsSide(float rotation);
    void SetupObjects(MapTile2D& tile, Room& room);
    void AddStart(MapTile2D& tile);
    void AddUnique(MapTile2D& tile, const Room& room);
    void AddItems(MapTile2D& tile, Room& room);
    void AddViewMarker(MapTile2D& tile, const Room& room);
    void AddGhost(MapTile2D& tile, const Room& room);

    MapTile2D* GetTile(Point index) const { return GetTile(index.X, index.Y); }
    MapTile2D* GetTile(int x, int y) const;
    Vec3 GetTilePosition(Point index) const { return GetTilePosition(index.X, index.Y); }
    Vec3 GetTilePosition(int x, int y) const;

    // The figure on the start tile, it and the start icon facing the route's second tile.
    Adventurer* CreateAdventurer();
    SceneObject* StartIcon() const { return m_startIcon.Get(); }
    // Walks the figure to the tile of route step `targetIndex` and pops that tile up.
    void MoveAdventurer(int targetIndex, float duration);
    void PopupRoom(Point index);
    void PopupAllTiles();
    MapTile2D* FindLeftMostTile() const;
    MapTile2D* FindRightMostTile() const;

protected:
    void Start() override;

private:
    SceneObject* AddMarker(MapTile2D& tile, ItemType type);

    std::vector<std::vector<Ref<MapTile2D>>> m_map; // [row][column]
    Ref<FixedMapGenerator> m_mapGenerator;
    Ref<Adventurer> m_adventurer;
    Ref<SceneObject> m_startIcon;
};

} // namespace game
