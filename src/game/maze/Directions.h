#pragma once
// The four grid directions in the order the map editor and the room codes use them.
// Up is row − 1, Down row + 1, Right column + 1, Left column − 1.
#include <array>
#include <cstdint>

namespace game {

enum class Directions : int32_t { Up = 0, Down = 1, Right = 2, Left = 3, Max = 4 };

// One slot per direction, indexed by Directions: true where the node holds a line (a doorway).
using DirectionSlots = std::array<bool, 4>;

constexpr int ToIndex(Directions d) { return static_cast<int>(d); }

} // namespace game
