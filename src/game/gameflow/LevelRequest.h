#pragma once
// How a level is started. Every way into a level (the command line, the menus' buttons, the
// editor's play button, the viewer menu's stairs, the benchmark run) says what it wants in a
// LevelRequest, and StartLevel writes it into the play settings in one go: nothing else writes the
// level's fields of LocalData, so no caller has to know which field must come after which.
#include "game/foundation/GameDefine.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/SceneTypes.h"

#include <optional>

namespace game {

struct LevelRequest {
    // The level's number. The tutorial is a mode: a request of mode Tutorial plays the tutorial's
    // level whatever this says, and the tutorial's number asked for in any other mode plays the
    // first level instead, so no number turns a game into the tutorial.
    int level = GameDefine::FIRST_LEVEL;
    GameDefine::GameMode mode = GameDefine::GameMode::Normal;
    // A table played instead of the level's own (the editor's drawing, --map).
    MapTable map;
    // Where the level goes when it ends or is left, when that is not where levels usually go.
    std::optional<SceneTypes> returnScene;
    // The viewing starts by itself. Once on, it stays on for the run (--auto).
    bool autoView = false;
    // The viewing time per viewpoint instead of the mode's own (the benchmark's unlimited run).
    std::optional<float> viewDuration;
    // The exhibition's endless tutorial, without its subtitles.
    bool exhibition = false;
};

// Writes the request into `data`: level, mode, map, return scene, viewing time and the flags of a
// fresh game. It loads no scene: the caller goes on to the scene it starts from.
void StartLevel(LocalData& data, LevelRequest request);
// The level in `data` once more, as it was asked for (its level, mode, map, return scene and
// viewing time), with the flags of a fresh game: "Try again" after a game over.
void RestartLevel(LocalData& data);

} // namespace game
