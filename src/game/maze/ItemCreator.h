#pragma once
// Sits on a room model's root and places an item at each of its spots: the children tagged
// "ItemsLocator", numbered 0, 1, 2 ... in child order. A room with the start, the goal or a unique
// object removes its creator before it starts, so no items appear there.
#include "game/foundation/Engine.h"

namespace game {

class Room;

class ItemCreator : public Component {
public:
    static constexpr int RATE_OF_APPEARANCE = 100; // percent of creators that place their items

    Room* GetRoom() const { return m_room.Get(); }
    void SetRoom(Room* room) { m_room = room; }

    void SetupItems();
    void PlaceItem(int index, Transform& spot);

protected:
    void Start() override;

private:
    Ref<Room> m_room;
};

} // namespace game
