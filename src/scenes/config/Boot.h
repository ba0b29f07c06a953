#pragma once
// The boot scene's values: GameBoot, the persistent game-data object and the sound manager.
#include "game/foundation/LocalData.h"
#include "game/foundation/Point.h"
#include "game/foundation/SceneTypes.h"

#include <vector>

namespace scenes::config {

// Boot scene.
inline constexpr int kBootWaitFrames = 2; // frames GameBoot waits before the first scene
inline constexpr bool kBenchmarkMode = false;
inline constexpr bool kDebugMode = false;
// Levels are furnished from their packaged item tables, so they look the same every time
// (--dev --record-items records a table instead).
inline constexpr auto kObjectRecordMode = game::LocalData::MapObjectRecordMode::Playback;

// The persistent game-data object: save records and level tables.

// Level select pages of eight levels each, one score file per page: levels 1-16.
inline constexpr int kLevelPageCount = 2;
// Rounds of a multi-maze run: the maze grows, more items appear, more viewpoints are taken away.
inline const std::vector<game::Point> kRoundMapSizes = {{4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}};
inline const std::vector<int> kRoundItemSpawnRate = {10, 15, 20, 25, 30};
inline const std::vector<int> kRoundLocatorRemoveRate = {0, 10, 20, 30, 40};

// The sound manager.

inline constexpr float kBgmVolume = 0.5f;
// The calm menu theme starts with the game, so the title already has music.
inline constexpr bool kPlayBgmAtStart = true;
// Resource paths, in BGMType and SEType order.
inline const std::vector<const char*> kBgmClips = {"Sound/BGM/Menu", "Sound/BGM/Play0", "Sound/BGM/Play1", "Sound/BGM/Play2"};
inline const std::vector<const char*> kSEClips = {
    "Sound/SE/SE_Start",  "Sound/SE/SE_End_View", "Sound/SE/SE_End_All_View", "Sound/SE/SE_Gameover",
    "Sound/SE/SE_FILL",   "Sound/SE/SE_RECOVER",  "Sound/SE/SE_CLICK",        "Sound/SE/SE_SCROLL",
    "Sound/SE/SE_CANCEL", "Sound/SE/SE_FOOT_STEP", "Sound/SE/SE_COMPLETE"};

} // namespace scenes::config
