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

// Game scene: the maze.
namespace scenes::config {
inline constexpr const char* kMapFileName = "Level";    // level n reads "Tables/Map/Level<n>"
inline constexpr float kCellSpacing = 4.0f;             // distance between room centres, both axes
inline constexpr int kUniqueObjectCount = 3;            // unique object templates of a level
inline constexpr game::SceneTypes kMapFailureScene = game::SceneTypes::MainMenu; // a map that cannot be built
} // namespace scenes::config
