#pragma once
// Room culling for one viewpoint. A sweep of 360 rays around the viewpoint (spread over frames)
// collects every room a ray reaches; all other rooms are hidden, then the rooms on the route from the
// viewpoint's room to the farthest reached room beyond each of its doorways are shown again, so no
// gap opens in a corridor the rays slipped past. One per grid; the grid runs it as a frame task.
#include "game/foundation/Engine.h"
#include "game/foundation/Point.h"

#include <cstdint>
#include <vector>

namespace game {

class FixedMapGenerator;
class FixedMapPathFinder;
class Grid;
class Room;

class RoomDisabler {
public:
    static constexpr int NUMBER_OF_RAYS = 360;
    static constexpr float ANGLE_PER_RAY = 1.0f;
    static constexpr float RAY_DISTANCE = 30.0f;
    static constexpr float ROOM_SIZE = 3.7f;
    static constexpr float MOVE_RADIUS = 1.55f;
    static constexpr int MOVE_COUNT = 4;
    static constexpr float ANGLE_PER_MOVE = 90.0f;
    // A sweep hands control back to the frame loop after every this many rays.
    static constexpr int RAYS_PER_PAUSE = 30;

    explicit RoomDisabler(SceneObject* currentLocator = nullptr);

    // The mask of the room layer (LayerDefine::ROOM): rays test only that layer.
    uint32_t Layer = 0;
    // True while a culling runs.
    bool IsProcessing = false;
    // The rays start this far above the viewpoint (the viewer's eye height; the grid sets it).
    float ViewHeight = 0.0f;

    // The whole culling for a viewpoint (a frame task).
    Task DisableUnusedRooms(Ref<SceneObject> currentLocator);
    // The ray sweep from pos; the generator is not used.
    Task CastRays(FixedMapGenerator* mapGenerator, Vec3 pos);
    // The Room of the object a ray hit: its top-most ancestor when tagged "Room", else the nearest
    // "Room"-tagged ancestor; null (and a log line) when there is none.
    static Room* FindRoomFromHitTarget(SceneObject* target);

    void CheckGaps(Grid& grid);
    Room* FindFarthestRoom(Point direction, const Room& room) const;
    void EnableRoomsInPath(FixedMapPathFinder& pathFinder, Grid& grid, Room& currentRoom, Room& targetRoom);
    static bool IsValidDirection(Point direction, Point current, Point check);
    static float CalculateHeuristic(Point point1, Point point2);

    // What the last finished culling did (for the designer's tool and tests): the rooms the rays hit
    // in the order first hit, and the hidden rooms shown again on the routes, in the order shown.
    const std::vector<Point>& LastHitRooms() const { return m_lastHit; }
    const std::vector<Point>& LastGapRooms() const { return m_lastGaps; }
    int LastMissCount() const { return m_lastMisses; }

private:
    Ref<SceneObject> m_currentLocator;
    std::vector<Ref<Room>> m_usedRooms;
    std::vector<Point> m_lastHit;
    std::vector<Point> m_lastGaps;
    int m_misses = 0;
    int m_lastMisses = 0;
};

} // namespace game
