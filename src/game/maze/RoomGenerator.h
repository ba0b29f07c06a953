#pragma once
// Lays out rooms without a map table: from a start tile it keeps hanging randomly drawn tiles on the
// free doorways of the rooms placed so far, turning each new tile until one of its doorways faces
// back, until the bag of tiles is used up or no tile fits anywhere. A tile hangs as a child of the
// doorway it is attached to, so the layout is a tree of scene objects.
#include "game/foundation/Engine.h"

#include <string>
#include <vector>

namespace game {

class RoomConnector;
class RoomSettings;

class RoomGenerator : public Component {
public:
    // Scene-configured.
    Ref<RoomSettings> m_settings;
    // The name of the child of each tile that holds its doorways.
    std::string m_connectorRootName;

    // The bag: crosses, straights, dead ends, Ts, Ls, reverse Ls, each as often as the settings say.
    std::vector<Prefab> CreateRoomList() const;
    static void AddObjectToList(const Prefab& tile, int count, std::vector<Prefab>& list);

    void CreateRooms();
    void CreateRoomsToConnectors(SceneObject& currentRoom, std::vector<Prefab>& roomList, bool isAddDeadend);
    void AddRoom(SceneObject& connector, RoomConnector& roomConnector, std::vector<Prefab>& roomList, bool isAddDeadend);

    // The start tile of the last generation (tests, tools).
    SceneObject* StartTile() const { return m_startTile.Get(); }

protected:
    void Start() override;

private:
    Transform* m_transform = nullptr;
    Ref<SceneObject> m_startTile;
};

} // namespace game
