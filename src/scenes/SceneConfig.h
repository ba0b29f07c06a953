#pragma once
// Every scene-configured value of the game, in one place. Builders read these; tests may too.
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/LocalData.h"
#include "game/gameflow/SceneTypes.h"

namespace scenes::config {

// Boot scene.
inline constexpr int kBootWaitFrames = 2; // frames GameBoot waits before the first scene
inline constexpr game::SceneTypes kBootNextScene = game::SceneTypes::Title;
inline constexpr bool kBenchmarkMode = false;
inline constexpr bool kDebugMode = false;
inline constexpr auto kObjectRecordMode = game::LocalData::MapObjectRecordMode::None;

// Game scene.
inline constexpr float kPauseHoldSeconds = 3.0f; // a touch held this long opens the pause menu
inline constexpr auto kGameStartState = game::GameStateManager::States::WaitingForInput;

} // namespace scenes::config

// The persistent game-data object: save records and level tables.
#include "game/foundation/Point.h"

#include <vector>

namespace scenes::config {

// Level select pages of eight levels each, one score file per page: levels 1-16.
inline constexpr int kLevelPageCount = 2;
// Rounds of a multi-maze run: the maze grows, more items appear, more viewpoints are taken away.
inline const std::vector<game::Point> kRoundMapSizes = {{4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}};
inline const std::vector<int> kRoundItemSpawnRate = {10, 15, 20, 25, 30};
inline const std::vector<int> kRoundLocatorRemoveRate = {0, 10, 20, 30, 40};

} // namespace scenes::config
