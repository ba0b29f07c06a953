#pragma once
// What the command line asks of a run, handed to the scene builders.
#include "game/foundation/GameDefine.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/SceneTypes.h"

#include <optional>

namespace scenes {

struct Launch {
    game::SceneTypes startScene = game::SceneTypes::Title; // where the boot scene leads
    std::optional<int> level;                               // --level
    std::optional<game::GameDefine::GameMode> mode;         // --mode
    bool autoView = false;                                  // --auto
    std::optional<float> timeBudget;                        // --time-budget
    bool benchmark = false;                                 // --benchmark
    bool recordItems = false;                               // --record-items (with --dev)
    std::optional<game::MapTable> map;                      // --map: the table to play, already checked
    std::optional<game::CheckMode> check;                   // --check, for this run only
};

} // namespace scenes
