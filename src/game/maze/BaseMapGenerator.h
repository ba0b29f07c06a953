#pragma once
// What every map generator holds: the grid it fills, the marker and object templates, the spacing,
// the start and goal rooms and the answer route.
#include "game/foundation/Engine.h"
#include "game/foundation/Point.h"
#include "game/maze/RouteVoice.h"

#include <vector>

namespace game {

class Grid;
class Room;

class BaseMapGenerator : public Component {
public:
    using VoiceType = RouteVoice;

    // Scene-configured.
    Ref<Grid> m_grid;
    Prefab m_startObject;
    Prefab m_goalObject;
    Prefab m_ghostLocatorTemplate;
    std::vector<Prefab> m_uniqueObjects;
    Vec2 m_cellSpacing{0, 0};

    // The answer route: the start cell first, the goal cell last; its spoken steps end with Goal.
    std::vector<Point> PathList;
    std::vector<VoiceType> VoiceList;

    Grid* GetGrid() const { return m_grid.Get(); }
    Room* StartRoom() const { return m_startRoom.Get(); }
    Room* GoalRoom() const { return m_goalRoom.Get(); }
    float Spacing() const { return m_cellSpacing.x; }

    void SetupUniqueFlags() { m_hasCreatedUnique.assign(m_uniqueObjects.size(), false); }

protected:
    Ref<Room> m_startRoom;
    Ref<Room> m_goalRoom;
    std::vector<bool> m_hasCreatedUnique;
};

class MapGenerator : public BaseMapGenerator {};

} // namespace game
