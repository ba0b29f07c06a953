#pragma once
// One node of a generated maze: its openings and what stands in it.
#include <cstdint>

namespace game {

struct AutoMazeNode {
    bool is_down = false;
    bool is_left = false;
    bool is_up = false;
    bool is_right = false;
    bool is_start = false;
    bool is_goal = false;
    bool is_unique = false;
    int32_t view_id = -1;  // −1: no viewpoint
    int32_t ghost_id = -1; // −1: no ghost
};

} // namespace game
