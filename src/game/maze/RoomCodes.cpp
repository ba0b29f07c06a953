/*
 * Converts between sets of open sides, room codes and the base doorways of shapes.
 */
#include "game/maze/RoomCodes.h"

#include <cmath>

namespace game {

int RoomCodeWithOpenings(const DirectionSlots& open) {
    // Slots are compared by direction, so the order in which a code lists its sides does not
    // matter.
    for (int code = 0; code < kRoomCodeCount; ++code)
        if (RoomCodeOf(code).open.Slots() == open) return code;
    return kEmptyRoomCode; // not reached: the sixteen codes hold every set of sides
}

OpenSides BaseOpenings(RoomShape shape) {
    using D = Directions;
    switch (shape) {
    case RoomShape::End: return {{D::Up}, 1};
    case RoomShape::Straight: return {{D::Up, D::Down}, 2};
    case RoomShape::L: return {{D::Up, D::Right}, 2};
    case RoomShape::ReverseL: return {{D::Up, D::Left}, 2};
    case RoomShape::T: return {{D::Up, D::Right, D::Left}, 3};
    case RoomShape::Cross: return {{D::Up, D::Down, D::Right, D::Left}, 4};
    default: return {};
    }
}

DirectionSlots TurnOpenings(const DirectionSlots& open, float yaw) {
    // Rounds to quarter turns and brings the count into 0 to 3, for negative yaws too: −90 gives
    // −1, then −1 + 4 = 3 turns.
    const int steps = ((static_cast<int>(std::lround(yaw / 90.0f)) % 4) + 4) % 4;
    auto at = [](const DirectionSlots& s, Directions d) { return s[static_cast<size_t>(ToIndex(d))]; };
    DirectionSlots r = open;
    // Each pass is one clockwise quarter turn: L's Up and Right become Right and Down, the sides
    // of code 7.
    for (int i = 0; i < steps; ++i) {
        DirectionSlots next{};
        next[ToIndex(Directions::Right)] = at(r, Directions::Up);
        next[ToIndex(Directions::Down)] = at(r, Directions::Right);
        next[ToIndex(Directions::Left)] = at(r, Directions::Down);
        next[ToIndex(Directions::Up)] = at(r, Directions::Left);
        r = next;
    }
    return r;
}

} // namespace game
