/*
 * Turns the chosen game mode into the viewing time and resets the per-game flags in the given
 * data. A mode without a case keeps the viewing time it had.
 */
#include "game/gameflow/GameSetuper.h"

#include "game/foundation/LocalData.h"
#include "game/foundation/Utility.h"

namespace game {

void GameSetuper::Setup(LocalData& data) {
    Utility::AdjustFrameRate(GameDefine::FPS);
    switch (data.GameMode) {
    case GameDefine::GameMode::Normal: data.ViewDuration = data.ConfigViewDuration; break;
    case GameDefine::GameMode::Time: data.ViewDuration = GameDefine::TIME_TRIAL_VIEW_DURATION; break;
    case GameDefine::GameMode::Reverse: data.ViewDuration = GameDefine::SPECIAL_VIEW_DURATION; break;
    case GameDefine::GameMode::Tutorial: data.ViewDuration = GameDefine::NO_LIMIT_VIEW_DURATION; break;
    case GameDefine::GameMode::Automatic: data.ViewDuration = data.ConfigViewDuration; break;
    default: break;
    }
    data.IsGameOver = false;
    data.IsSkipTurnEnabled = true;
    // Debug mode only switches this on; without it the flag keeps its earlier value.
    if (data.IsDebugMode) data.IsSkipAllEnabled = true;
}

} // namespace game
