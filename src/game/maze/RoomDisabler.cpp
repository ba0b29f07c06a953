/*
 * Finds the rooms around a viewpoint with a ring of rays, passes them to the grid for culling and
 * then fills holes in the result. The rays are spread over several frames and collect each room
 * hit once in a shared list. For each doorway of the viewpoint's room, the farthest listed room on
 * that side is chosen, and inactive rooms on the path to it are switched on again. The list must
 * therefore last until the gaps are checked.
 */
#include "game/maze/RoomDisabler.h"

#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/foundation/TagDefine.h"
#include "game/foundation/LayerDefine.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/FixedMapPathFinder.h"
#include "game/maze/Grid.h"
#include "game/maze/Room.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace game {

RoomDisabler::RoomDisabler(SceneObject* currentLocator)
    : Layer(engine::Layers::Mask(LayerDefine::ROOM)), m_currentLocator(currentLocator) {}

Task RoomDisabler::DisableUnusedRooms(Ref<SceneObject> currentLocator) {
    // Stays raised across all the waits below and is lowered on both ways out, so other code can
    // tell that a pass is still running.
    IsProcessing = true;
    m_currentLocator = currentLocator;
    m_usedRooms.clear();
    m_lastGaps.clear();
    m_misses = 0;
    FixedMapGenerator* generator = FixedMapGenerator::Find();
    Grid* grid = generator ? generator->GetGrid() : nullptr;
    if (!currentLocator || !grid) {
        // Nothing to cull against: leave every room as it is rather than hide the maze.
        Log::Error("Room culling needs a viewpoint and the map generator's grid");
        IsProcessing = false;
        co_return;
    }
    const Vec3 position = currentLocator->transform().Position() + Vec3(0, ViewHeight, 0);

    co_await CastRays(generator, position);
    if (m_usedRooms.empty()) co_await NextFrame{};
    Log::Info("Ray Ignore Room Count = {}", m_usedRooms.size());

    std::vector<Room*> hit;
    m_lastHit.clear();
    // Rooms may have been destroyed during the frames the rays took; their references resolve to
    // null and drop out here.
    for (auto& r : m_usedRooms)
        if (Room* room = r.Get()) {
            hit.push_back(room);
            m_lastHit.push_back(room->Index());
        }
    // The grid is asked for again because the waits above may have outlived the pointer fetched
    // before them.
    if ((grid = generator->GetGrid())) {
        grid->DisableRooms(hit);
        // Has to follow DisableRooms: it only reactivates rooms it finds inactive, so run earlier
        // it would miss those about to be hidden.
        CheckGaps(*grid);
    }

    m_lastMisses = m_misses;
    m_usedRooms.clear();
    IsProcessing = false;
    co_await NextFrame{};
}

Task RoomDisabler::CastRays(FixedMapGenerator* /*mapGenerator*/, Vec3 pos) {
    SceneObject* locator = m_currentLocator.Get();
    engine::PhysicsWorld* physics =
        locator ? engine::PhysicsWorld::Of(locator->GetWorld()) : engine::PhysicsWorld::Current();
    // All rays share the vertical slope of the viewpoint's forward vector, while the angle below
    // turns only their horizontal part.
    const float y = locator ? locator->transform().Forward().y : 0.0f;
    for (int i = 0; i < NUMBER_OF_RAYS; ++i) {
        const float angle = glm::radians(static_cast<float>(i) * ANGLE_PER_RAY);
        const Vec3 direction(std::cos(angle), y, std::sin(angle));
        engine::RaycastHit hit;
        if (!physics || !physics->Raycast(pos, direction, hit, RAY_DISTANCE, Layer)) {
            ++m_misses;
            Log::Info("Raycast - MISS!, hit distance = {}", hit.distance);
            // A miss waits for the end of the frame every time; a hit does so only when the ray
            // number is a multiple of RAYS_PER_PAUSE.
            co_await EndOfFrame{};
            continue;
        }
        Room* room = FindRoomFromHitTarget(hit.gameObject());
        // Neighbouring rays often hit the same room, so it is added only once, in order of first
        // hit.
        if (room && std::find(m_usedRooms.begin(), m_usedRooms.end(), Ref<Room>(room)) == m_usedRooms.end())
            m_usedRooms.emplace_back(room);
        if (i % RAYS_PER_PAUSE == 0) co_await EndOfFrame{};
    }
    co_await EndOfFrame{};
}

Room* RoomDisabler::FindRoomFromHitTarget(SceneObject* target) {
    if (!target) return nullptr;
    SceneObject& top = target->transform().Root().gameObject();
    // A room at the top of its hierarchy is found at once. Where rooms hang under another object,
    // the climb below takes the nearest tagged ancestor of the hit object, or the object itself.
    if (top.CompareTag(TagDefine::ROOM)) return top.GetComponent<Room>();
    for (SceneObject* o = target; o; o = o->Parent())
        if (o->CompareTag(TagDefine::ROOM)) return o->GetComponent<Room>();
    Log::Error("Could NOT find HIT from target, target = {}", target->Name());
    return nullptr;
}

void RoomDisabler::CheckGaps(Grid& grid) {
    SceneObject* locator = m_currentLocator.Get();
    if (!locator) return;
    // The viewpoint's room is looked for only on the root of its hierarchy; with no Room there, no
    // gaps are filled.
    Room* current = locator->transform().Root().gameObject().GetComponent<Room>();
    if (!current) return;
    FixedMapPathFinder finder(grid);
    for (Point direction : current->GetDirectionsToConnectedRooms())
        if (Room* target = FindFarthestRoom(direction, *current)) EnableRoomsInPath(finder, grid, *current, *target);
}

Room* RoomDisabler::FindFarthestRoom(Point direction, const Room& room) const {
    Room* farthest = nullptr;
    float farthestDistance = 0;
    for (const auto& r : m_usedRooms) {
        Room* candidate = r.Get();
        if (!candidate || !IsValidDirection(direction, room.Index(), candidate->Index())) continue;
        const float d = CalculateHeuristic(room.Index(), candidate->Index());
        // The comparison is strict, so of two rooms equally far away the one hit first stays.
        if (!farthest || d > farthestDistance) {
            farthest = candidate;
            farthestDistance = d;
        }
    }
    return farthest;
}

void RoomDisabler::EnableRoomsInPath(FixedMapPathFinder& pathFinder, Grid& grid, Room& currentRoom, Room& targetRoom) {
    for (Point p : pathFinder.FindPath(currentRoom.Index(), targetRoom.Index())) {
        Cell* cell = grid.GetCell(p);
        Room* room = cell ? cell->GetRoom() : nullptr;
        // Rooms that are already active are passed over, so m_lastGaps lists only the cells
        // switched on here.
        if (!room || room->gameObject().ActiveSelf()) continue;
        room->gameObject().SetActive(true);
        m_lastGaps.push_back(p);
    }
}

bool RoomDisabler::IsValidDirection(Point direction, Point current, Point check) {
    // Tests for a whole side of the map, not a straight line: with direction (1,0) from (2,2), the
    // cell (3,5) passes as well as (4,2).
    return (direction.X > 0 && check.X > current.X) || (direction.X < 0 && check.X < current.X) ||
           (direction.Y > 0 && check.Y > current.Y) || (direction.Y < 0 && check.Y < current.Y);
}

float RoomDisabler::CalculateHeuristic(Point point1, Point point2) {
    // Counts column steps plus row steps: (1,1) to (4,3) is 3 + 2 = 5.
    return static_cast<float>(std::abs(point1.X - point2.X) + std::abs(point1.Y - point2.Y));
}

} // namespace game
