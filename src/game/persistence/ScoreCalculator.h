#pragma once
// Time-trial scores: about 111 points per second of viewing time left, compared with the record.
#include <cstdint>

namespace game {

class ScoreCalculator {
public:
    // remainingTime × 111.11 in 32-bit float, rounded half to even.
    static int32_t CalculateScoreFromTime(float remainingTime);
    // The stored score of a level; -1 for the tutorial (level 0) or without game data.
    static int32_t GetScore(int level);
    // A strictly higher score than the stored one.
    static bool IsHighScore(int level, int32_t score);
};

} // namespace game
