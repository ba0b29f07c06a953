#include "game/maze/RoomGenerator.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/foundation/TagDefine.h"
#include "game/maze/Room.h"
#include "game/maze/RoomConnector.h"
#include "game/maze/RoomSettings.h"

#include <set>

namespace game {

void RoomGenerator::Start() {
    m_transform = &transform();
    CreateRooms();
}

void RoomGenerator::AddObjectToList(const Prefab& tile, int count, std::vector<Prefab>& list) {
    for (int i = 0; i < count; ++i) list.push_back(tile);
}

std::vector<Prefab> RoomGenerator::CreateRoomList() const {
    std::vector<Prefab> bag;
    const RoomSettings* s = m_settings.Get();
    if (!s) return bag;
    AddObjectToList(s->TileCross, s->CrossTileCount, bag);
    AddObjectToList(s->TileStraight, s->StraightTileCount, bag);
    AddObjectToList(s->TileDeadEnd, s->DeadendTileCount, bag);
    AddObjectToList(s->TileT, s->TTileCount, bag);
    AddObjectToList(s->TileL, s->LTileCount, bag);
    AddObjectToList(s->TileReverseL, s->ReverseLTileCount, bag);
    return bag;
}

void RoomGenerator::CreateRooms() {
    if (!m_transform) m_transform = &transform();
    const RoomSettings* settings = m_settings.Get();
    if (!settings || !settings->StartTile) {
        Log::Error("RoomGenerator on '{}' has no start tile", gameObject().Name());
        return;
    }
    std::vector<Prefab> bag = CreateRoomList();
    World& world = gameObject().GetWorld();
    SceneObject* start = world.Instantiate(settings->StartTile, nullptr);
    if (!start) return;
    start->transform().SetParent(m_transform, true);
    m_startTile = start;

    while (!bag.empty()) {
        const size_t before = bag.size();
        CreateRoomsToConnectors(*start, bag, false);
        if (bag.size() == before) {
            Log::Info("Stopping Generation. Remaining Tiles = {}", bag.size());
            break;
        }
    }
    Log::Info("Generation End : Remaining Tiles = {}", bag.size());
}

void RoomGenerator::CreateRoomsToConnectors(SceneObject& currentRoom, std::vector<Prefab>& roomList, bool isAddDeadend) {
    Transform* root = currentRoom.transform().Find(m_connectorRootName);
    if (!root) return;
    for (int i = 0; i < root->ChildCount(); ++i) {
        if (roomList.empty() && !isAddDeadend) return;
        SceneObject& connector = root->GetChild(i)->gameObject();
        if (connector.transform().ChildCount() > 0) {
            CreateRoomsToConnectors(connector.transform().GetChild(0)->gameObject(), roomList, isAddDeadend);
        } else if (auto* rc = connector.GetComponent<RoomConnector>(); rc && !rc->IsConnected) {
            AddRoom(connector, *rc, roomList, false);
        }
    }
}

// The tile is tried where it will hang (on the connector), so the placement test looks at the
// neighbours it would really have.
void RoomGenerator::AddRoom(SceneObject& connector, RoomConnector& roomConnector, std::vector<Prefab>& roomList,
                            bool /*isAddDeadend*/) {
    const Vec3 wanted = -roomConnector.GetDirectionVectorFromRoom();
    World& world = gameObject().GetWorld();
    // A room already stands where the tile would hang (it turns a wall to this doorway): no tile
    // may go there, or two rooms would share a place.
    if (auto* physics = engine::PhysicsWorld::Of(world))
        for (engine::Collider* c : physics->OverlapSphere(connector.transform().Position(), Room::CONNECTOR_RADIUS))
            if (c->gameObject().CompareTag(TagDefine::ROOM)) return;
    std::set<size_t> tried;
    while (tried.size() < roomList.size()) {
        size_t index = 0;
        do {
            index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(roomList.size())));
        } while (tried.count(index));

        SceneObject* tile = world.Instantiate(roomList[index], &connector.transform());
        if (!tile) {
            tried.insert(index);
            continue;
        }
        tile->transform().SetLocalPosition(Vec3(0, 0, 0));
        if (Room* room = tile->GetComponent<Room>()) {
            for (int turn = 0; turn < Room::ROTATE_COUNT; ++turn) {
                RoomConnector* back = room->GetConnectorInDirection(wanted);
                if (!back) {
                    room->Rotate(false);
                    continue;
                }
                if (!room->IsRoomInValidPlace(*back)) break;
                back->IsConnected = true;
                roomList.erase(roomList.begin() + static_cast<std::ptrdiff_t>(index));
                roomConnector.IsConnected = true;
                return;
            }
        }
        // Gone at once: a rejected tile left hanging until the end of the frame would be taken for an
        // attached room by the next pass and grow rooms of its own, and would stand in the way of
        // the placement tests that follow.
        world.DestroyImmediate(tile);
        tried.insert(index);
    }
}

} // namespace game
