#pragma once
// The room codes of the map tables, in one table: which sides of a room are open, which shape's
// model serves it and how far that model is turned. Everything that reads a room code (the map
// reader and validator, the editor, the room templates, the look, the tools) asks here.
//
// A room of a code is its shape's one model turned by the code's yaw about the vertical axis (a
// positive yaw turns clockwise seen from above; map Up is world +z). The shapes' own doorways:
//
//   shape     base model doorways       codes by yaw:   0      90     180    270
//   End       Up                                         3      4      1      2
//   Straight  Up, Down                                   6      5      -      -
//   L         Up, Right                                  9      7      8      10
//   ReverseL  Up, Left                   (tiles only: the L model turned a quarter to the left)
//   T         Up, Right, Left (wall Down)                13     14     11     12
//   Cross     all four                                   0      -      -      -
#include "game/maze/Directions.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

// The shape groups of rooms (the values are the game's own enumeration).
enum class RoomShape : int32_t { Cross = 0, T = 1, L = 2, ReverseL = 3, Straight = 4, End = 5, Empty = 6, Max = 7 };

// Open sides in the order the editor draws a room's lines (and the order every reader walks them).
struct OpenSides {
    std::array<Directions, 4> sides{};
    int count = 0;
    constexpr const Directions* begin() const { return sides.data(); }
    constexpr const Directions* end() const { return sides.data() + count; }
    constexpr int Count() const { return count; }
    constexpr bool Has(Directions d) const {
        for (Directions s : *this)
            if (s == d) return true;
        return false;
    }
    // One slot per direction, indexed by Directions.
    constexpr DirectionSlots Slots() const {
        DirectionSlots slots{};
        for (Directions s : *this) slots[static_cast<std::size_t>(ToIndex(s))] = true;
        return slots;
    }
};

struct RoomCode {
    OpenSides open;
    RoomShape shape = RoomShape::Empty;
    float yaw = 0; // degrees: turns the shape's base model onto the open sides
};

inline constexpr int kCrossRoomCode = 0;
inline constexpr int kEmptyRoomCode = 15;
inline constexpr int kRoomCodeCount = 16;

namespace room_codes_detail {
using D = Directions;
using S = RoomShape;
inline constexpr std::array<RoomCode, kRoomCodeCount> kTable{{
    {{{D::Up, D::Down, D::Right, D::Left}, 4}, S::Cross, 0},  // 0
    {{{D::Down}, 1}, S::End, 180},                           // 1
    {{{D::Left}, 1}, S::End, 270},                           // 2
    {{{D::Up}, 1}, S::End, 0},                               // 3
    {{{D::Right}, 1}, S::End, 90},                           // 4
    {{{D::Left, D::Right}, 2}, S::Straight, 90},             // 5
    {{{D::Up, D::Down}, 2}, S::Straight, 0},                 // 6
    {{{D::Right, D::Down}, 2}, S::L, 90},                    // 7
    {{{D::Down, D::Left}, 2}, S::L, 180},                    // 8
    {{{D::Up, D::Right}, 2}, S::L, 0},                       // 9
    {{{D::Up, D::Left}, 2}, S::L, 270},                      // 10
    {{{D::Down, D::Right, D::Left}, 3}, S::T, 180},          // 11: wall Up
    {{{D::Up, D::Down, D::Left}, 3}, S::T, 270},             // 12: wall Right
    {{{D::Up, D::Right, D::Left}, 3}, S::T, 0},              // 13: wall Down
    {{{D::Up, D::Down, D::Right}, 3}, S::T, 90},             // 14: wall Left
    {{{}, 0}, S::Empty, 0},                                  // 15: no room
}};
} // namespace room_codes_detail

// The entry of a room code; anything outside 0–15 reads as the empty code 15.
constexpr const RoomCode& RoomCodeOf(int code) {
    return room_codes_detail::kTable[static_cast<std::size_t>(code >= 0 && code < kRoomCodeCount ? code : kEmptyRoomCode)];
}

// The code whose open sides are exactly these (every set of sides has one: 15 for none).
int RoomCodeWithOpenings(const DirectionSlots& open);

// The doorways of a shape's base model (its own, unturned orientation).
OpenSides BaseOpenings(RoomShape shape);

// Sides turned by a yaw of a multiple of 90 degrees (clockwise: Up → Right → Down → Left → Up).
DirectionSlots TurnOpenings(const DirectionSlots& open, float yaw);

} // namespace game
