/*
 * Answers questions about a room code by looking up its open sides in the room-code table, and
 * turns a changed set of sides back into a code.
 */
#include "game/maze/RoomTypeGenerator.h"

#include <utility>

namespace game {

int RoomTypeGenerator::GetMirrorRoomID(int id) {
    if (id < 0 || id >= kRoomCodeCount) return kEmptyRoomCode;
    DirectionSlots sides = RoomCodeOf(id).open.Slots();
    // Swaps in a local copy, so the table entry stays as it is.
    std::swap(sides[ToIndex(Directions::Right)], sides[ToIndex(Directions::Left)]);
    return RoomCodeWithOpenings(sides);
}

std::vector<Directions> UIRoomDirectionGenerator::CreateLineDirectionFromType(int type) const {
    // Code 0 has all four sides open, so without this case the cross would return four lines.
    if (type == kCrossRoomCode) return {};
    return OpenSidesOfRoomCode(type);
}

std::vector<Directions> OpenSidesOfRoomCode(int code) {
    const OpenSides& open = RoomCodeOf(code).open;
    return {open.begin(), open.end()};
}

} // namespace game
