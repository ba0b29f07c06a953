/*
 * Turns remaining time into a whole-number score and compares scores with a level's stored record.
 * An equal score does not beat the record.
 */
#include "game/persistence/ScoreCalculator.h"

#include "engine/core/Log.h"
#include "game/foundation/GameDefine.h"
#include "game/persistence/GameData.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace game {

int32_t ScoreCalculator::CalculateScoreFromTime(float remainingTime) {
    const float s = remainingTime * GameDefine::SCORE_MULTIPLYER;
    if (std::isnan(s)) return 0;
    // Half to even, whatever rounding mode the process runs in.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float r = std::nearbyint(s);
    std::fesetround(saved);
    // As a float this limit is 2147483648, the first value beyond int32_t, so whatever passes both
    // tests can be cast.
    if (r >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

int32_t ScoreCalculator::GetScore(int level) {
    const int f = ScoreData::GetFileIndexFromLevel(level);
    engine::Log::Info("Get Score index = {}", f);
    GameData* gd = GameData::Instance();
    const ScoreData* data = gd ? gd->GetScoreData(f) : nullptr;
    // Below zero, so with no stored data even a score of 0 counts as a high score.
    if (!data) return -1;
    // Levels count from 1 and slots from 0: with f = 0, level 1 reads slot 0.
    return data->GetScore(level - f * GameDefine::LEVEL_COUNT_PER_PAGE - 1);
}

bool ScoreCalculator::IsHighScore(int level, int32_t score) {
    const int32_t r = GetScore(level);
    engine::Log::Info("Is High Score: new score = {}, current record = {}", score, r);
    return r < score;
}

} // namespace game
