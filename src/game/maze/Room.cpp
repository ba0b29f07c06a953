/*
 * Reads a room's doorways from its connector root, checks them against neighbouring rooms and fits
 * the room with its model. The connectors are gathered anew on each call, so no stored list has to
 * follow changes to the children. The model is created in Start, and the fields set on the room
 * beforehand decide which parts of it stay: the viewpoint needs an ID, and unique or goal rooms
 * lose their item creator.
 */
#include "game/maze/Room.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/foundation/TagDefine.h"
#include "game/gameflow/CameraLocator.h"
#include "game/maze/ItemCreator.h"
#include "game/maze/RoomConnector.h"

#include <algorithm>

namespace game {

bool Room::IsDeadEnd() const {
    const SceneObject* root = m_connectorRoot.Get();
    return root && root->Children().size() == 1;
}

std::vector<RoomConnector*> Room::Connectors() const {
    std::vector<RoomConnector*> out;
    if (const SceneObject* root = m_connectorRoot.Get())
        for (const auto& child : root->Children())
            if (auto* c = child->GetComponent<RoomConnector>()) out.push_back(c);
    return out;
}

RoomConnector* Room::GetConnectorInDirection(const Vec3& direction) const {
    for (RoomConnector* c : Connectors())
        if (engine::math::Approximately(c->GetDirectionVectorFromRoom(), direction)) return c;
    return nullptr;
}

std::vector<Point> Room::GetDirectionsToConnectedRooms() const {
    std::vector<Point> out;
    for (RoomConnector* c : Connectors()) {
        const Vec3 d = c->GetDirectionVectorFromRoom();
        out.emplace_back(static_cast<int32_t>(d.x), static_cast<int32_t>(d.z));
    }
    return out;
}

// Only the first doorway in child order counts. If that one leads Up, (0,0,−1), the result is 270;
// a room without doorways gives 0.
float Room::GetStartRotation() const {
    const auto connectors = Connectors();
    if (connectors.empty()) return 0.0f;
    const Vec3 d = connectors[0]->GetDirectionVectorFromRoom();
    using engine::math::Approximately;
    if (Approximately(d, Vec3(-1, 0, 0))) return 180.0f;
    if (Approximately(d, Vec3(1, 0, 0))) return 0.0f;
    if (Approximately(d, Vec3(0, 0, -1))) return 270.0f;
    if (Approximately(d, Vec3(0, 0, 1))) return 90.0f;
    return 0.0f;
}

void Room::Rotate(bool isReverse) { transform().Rotate(Vec3(0, isReverse ? -ROTATE_AMOUNT : ROTATE_AMOUNT, 0)); }

void Room::SetColliderEnable(bool isEnabled) {
    for (auto* c : gameObject().GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(isEnabled);
}

// A doorway meets the room whose collider is the first found within CONNECTOR_RADIUS of it. The
// other room must open back towards this doorway: its doorway in the reverse of this doorway's
// direction. Both doorways are then joined, so neither gets a tile hung on it later.
bool Room::IsRoomInValidPlace(RoomConnector& excludedConnector) {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(gameObject().GetWorld());
    // Without a physics world there is nothing to test against, so the room is accepted and no
    // doorway is marked.
    if (!physics) return true;
    for (RoomConnector* connector : Connectors()) {
        // This is the doorway the room hangs on; it is neither tested nor marked here.
        if (connector == &excludedConnector) continue;
        const auto found = physics->OverlapSphere(connector->transform().Position(), CONNECTOR_RADIUS);
        if (found.empty()) continue;
        SceneObject& other = found.front()->gameObject();
        // A hit on something not tagged as a room, or on this room's own object, says nothing
        // about a neighbour and does not reject the place.
        if (!other.CompareTag(TagDefine::ROOM) || &other == &gameObject()) continue;
        Room* otherRoom = other.GetComponent<Room>();
        // The direction is negated because the two doorways face each other: a Right doorway
        // (1,0,0) needs the other room's Left one (−1,0,0).
        RoomConnector* facing = otherRoom ? otherRoom->GetConnectorInDirection(-connector->GetDirectionVectorFromRoom()) : nullptr;
        if (!facing) {
            Log::Info("Is Invalid Room! : Connector is facinf wall");
            return false;
        }
        facing->IsConnected = true;
        connector->IsConnected = true;
    }
    return true;
}

bool Room::IsItemInList(ItemType type) const {
    return std::find(m_itemList.begin(), m_itemList.end(), type) != m_itemList.end();
}

void Room::DestroyCameraLocator() {
    // The reference is otherwise filled only by SetupRoomModel after it creates a model, so a room
    // without a template has to look for its viewpoint here.
    if (!m_cameraLocator) m_cameraLocator = gameObject().GetComponentInChildren<CameraLocator>(true);
    if (CameraLocator* locator = m_cameraLocator.Get()) {
        gameObject().GetWorld().Destroy(&locator->gameObject());
        m_cameraLocator.Reset();
    }
}

void Room::Start() {
    IsDisabled = false;
    m_transform = &transform();
    SetupRoomModel();
}

void Room::SetupRoomModel() {
    // A room without a model template gets no model, and any viewpoint found among its children is
    // removed whatever its ID.
    if (!m_roomModelTemplate) {
        DestroyCameraLocator();
        return;
    }
    World& world = gameObject().GetWorld();
    SceneObject* model = world.Instantiate(m_roomModelTemplate, &transform());
    m_roomData = model;
    // The search has to follow the instantiation, since the viewpoint may come with the model. It
    // is kept only when the room was given an ID of 0 or more; the default −1 removes it.
    m_cameraLocator = gameObject().GetComponentInChildren<CameraLocator>(true);
    if (CameraLocator* locator = m_cameraLocator.Get()) {
        if (CameraLocatorID < 0) {
            world.Destroy(&locator->gameObject());
            m_cameraLocator.Reset();
        } else {
            locator->SetID(CameraLocatorID);
        }
    }
    if (!model) return;
    // Only the ItemCreator component is destroyed; the model itself stays.
    if (HasUnique() || IsTarget)
        if (auto* items = model->GetComponent<ItemCreator>()) world.Destroy(items);
    // The goal room drops the model's last child (the centre piece) so the goal marker stands free.
    if (IsTarget && !IsCreateRoom && !model->Children().empty()) world.Destroy(model->Children().back().get());
}

} // namespace game
