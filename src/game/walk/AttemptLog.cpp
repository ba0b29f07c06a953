/*
 * Builds an Attempt in two steps and hands it to History. Begin fills what walked and told
 * attempts share from the current local data, then each Record method adds its own fields; the
 * optional ones left unset become empty cells. Without local data nothing is recorded and the
 * result is false.
 */
#include "game/walk/AttemptLog.h"

#include "game/foundation/LocalData.h"
#include "game/persistence/GameData.h"
#include "game/walk/WalkScore.h"

namespace game {

const char* AttemptLog::ModeKey(GameDefine::GameMode mode) {
    using M = GameDefine::GameMode;
    switch (mode) {
    case M::Time: return "time";
    case M::Reverse: return "reverse";
    case M::Tutorial: return "tutorial";
    case M::Automatic: return "automatic";
    // Any mode without its own case is written as "normal", so a new mode needs a case here.
    default: return "normal";
    }
}

Attempt AttemptLog::Begin(const LocalData& local, CheckMode check, int routeMoves) {
    Attempt a;
    // Both Record methods call Begin as they record, so this is not the attempt's starting time.
    a.dateTime = History::Now();
    a.level = local.PlayMap.IsSet() ? local.PlayMap.Name : std::to_string(local.SelectedLevel);
    a.mode = ModeKey(local.GameMode);
    a.check = CheckModeKey(check);
    a.viewTime = local.ViewDuration;
    a.routeMoves = routeMoves;
    return a;
}

bool AttemptLog::RecordTold(bool answer, int routeMoves) {
    const LocalData* local = GameData::CurrentLocalData();
    if (!local) return false;
    Attempt a = Begin(*local, CheckMode::Tell, routeMoves);
    a.answer = answer;
    return History::Record(a);
}

bool AttemptLog::RecordWalked(const WalkScore& score, float secondsWalked) {
    const LocalData* local = GameData::CurrentLocalData();
    if (!local) return false;
    Attempt a = Begin(*local, CheckMode::Walk, score.routeMoves);
    a.movesTaken = score.movesTaken;
    a.wrongTurns = score.wrongTurns;
    a.firstWrongStep = score.firstWrongStep;
    a.secondsWalked = secondsWalked;
    a.score = score.score;
    return History::Record(a);
}

} // namespace game
