#pragma once
// The rules between doorways and room codes, read from the room-code table (RoomCodes.h): an
// editor node's lines → its room code, a code → its shape group, and a code → the code of its
// left–right mirror image.
#include "game/maze/Directions.h"
#include "game/maze/RoomCodes.h"

#include <vector>

namespace game {

class RoomTypeGenerator {
public:
    // The shape group of a room code (Empty for 15 and anything outside 0–15).
    static RoomShape GetRoomTypeFromID(int id) { return RoomCodeOf(id).shape; }

    int GetRoomID(const DirectionSlots& lines) const { return RoomCodeWithOpenings(lines); }
    RoomShape GetRoomTypeFromPathCount(const DirectionSlots& lines) const { return GetRoomTypeFromID(GetRoomID(lines)); }

    // The code whose sides are this code's with Left and Right swapped (15 outside 0–15).
    static int GetMirrorRoomID(int id);
};

class UIRoomDirectionGenerator {
public:
    // The doorways of a room code, in the order the editor draws their lines; empty for 0 and 15
    // (a cross gets its lines from its neighbours).
    std::vector<Directions> CreateLineDirectionFromType(int type) const;
};

// Every open side of a room code, for all codes including the cross (0: all four; 15: none).
std::vector<Directions> OpenSidesOfRoomCode(int code);

} // namespace game
