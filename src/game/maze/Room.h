#pragma once
// The component on the root of every room: its shape group, its doorways (the children of the
// connector root), its camera viewpoint and the items placed in it. Rooms are shown and hidden by the
// grid, never destroyed during play.
#include "game/foundation/Engine.h"
#include "game/foundation/Point.h"
#include "game/maze/RoomCodes.h"

#include <cstdint>
#include <vector>

namespace game {

class CameraLocator;
class RoomConnector;

class Room : public Component {
public:
    using RoomType = RoomShape;
    // The kinds of item placed in a room (the item system's enumeration values).
    using ItemType = int32_t;

    static constexpr int ROTATE_COUNT = 4;
    static constexpr float ROTATE_AMOUNT = 90.0f;
    static constexpr float CONNECTOR_RADIUS = 0.75f;

    // Scene-configured.
    RoomType Type = RoomType::Empty;
    Ref<SceneObject> m_connectorRoot;
    Prefab m_roomModelTemplate;

    // Set by the map generator when it builds the room.
    bool IsTarget = false;
    bool IsDisabled = false;
    bool IsCreateRoom = false;
    int32_t CameraLocatorID = -1;
    int32_t UniqueType = -1;
    bool HasGhost = false;

    bool HasLocator() const { return CameraLocatorID >= 0; }
    bool HasUnique() const { return UniqueType >= 0; }
    CameraLocator* GetCameraLocator() const { return m_cameraLocator.Get(); }
    Point Index() const { return m_index; }
    SceneObject* RoomData() const { return m_roomData.Get(); }
    bool IsDeadEnd() const;

    void SetIndex(int x, int y) { m_index = Point(x, y); }
    // The first connector (in child order) whose direction equals `direction`; nullptr when none.
    RoomConnector* GetConnectorInDirection(const Vec3& direction) const;
    std::vector<Point> GetDirectionsToConnectedRooms() const;
    // Yaw in degrees that turns a marker facing +x towards the first doorway.
    float GetStartRotation() const;
    void Rotate(bool isReverse);
    void SetColliderEnable(bool isEnabled);
    // Whether the room may stay where it stands, hung on `excludedConnector`: every other doorway
    // that meets another room must meet one of that room's doorways (which are then marked joined).
    bool IsRoomInValidPlace(RoomConnector& excludedConnector);
    Vec3 GetAdventurerPosition() const { return transform().Position(); }
    void AddItemTypeToList(ItemType type) { m_itemList.push_back(type); }
    bool IsItemInList(ItemType type) const;
    void DestroyCameraLocator();

    // The connector components in child order of the connector root.
    std::vector<RoomConnector*> Connectors() const;

protected:
    void Start() override;

private:
    void SetupRoomModel();

    Transform* m_transform = nullptr;
    Ref<SceneObject> m_roomData;
    Ref<CameraLocator> m_cameraLocator;
    std::vector<ItemType> m_itemList;
    Point m_index{-1, -1};
};

} // namespace game
