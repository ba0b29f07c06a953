#pragma once
// The history lines of the level being played: what it is (level or map, mode, check, viewing
// time) and how the attempt went, added to the player's History.csv when the attempt is finished.
#include "game/foundation/CheckMode.h"
#include "game/foundation/GameDefine.h"
#include "game/walk/History.h"

namespace game {

class LocalData;
struct WalkScore;

class AttemptLog {
public:
    // "normal", "time", "reverse", "tutorial", "automatic": as the command line names the modes.
    static const char* ModeKey(GameDefine::GameMode mode);
    // The attempt's level, mode, check and viewing time, dated now.
    static Attempt Begin(const LocalData& local, CheckMode check, int routeMoves);
    // The player told whether their route was right.
    static bool RecordTold(bool answer, int routeMoves);
    static bool RecordWalked(const WalkScore& score, float secondsWalked);
};

} // namespace game
