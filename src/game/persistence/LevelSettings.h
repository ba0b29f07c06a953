#pragma once
// One row of the level settings table.
#include <cstdint>

namespace game {

struct LevelSettings {
    int32_t ID = 0;
    int32_t Duration = 0;
};

} // namespace game
