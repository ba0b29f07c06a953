#pragma once
// One grid position and the room standing in it (if any).
#include "game/foundation/Engine.h"
#include "game/maze/Room.h"

namespace game {

class RoomConnector;

class Cell {
public:
    Cell() = default;
    Cell(Room* room, int x, int y) : m_room(room), X(x), Y(y) {}

    Room* GetRoom() const { return m_room.Get(); }
    // Also tells the room its index.
    void SetRoom(Room* room) {
        m_room = room;
        if (room) room->SetIndex(X, Y);
    }
    bool IsEmpty() const { return !m_room; }
    // The index of the cell behind a doorway of this cell's room.
    Point GetNextCellIndex(const RoomConnector& connector) const;

private:
    Ref<Room> m_room;

public:
    int X = 0;
    int Y = 0;
    bool HasSearced = false;
    bool IsHole = false;
};

} // namespace game
