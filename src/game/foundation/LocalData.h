#pragma once
// The player's current choices (mode, level, language, view time, flags), carried from the menus
// into the game scene. Lives on the persistent game-data object for the whole run; never saved.
// GameData, beside it, sets the language from the device and loads its texts as the run starts.
#include "game/foundation/AccessibilityOptions.h"
#include "game/foundation/CheckMode.h"
#include "game/foundation/Engine.h"
#include "game/foundation/GameDefine.h"
#include "game/foundation/SceneTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// A map table held in memory: its name and its rows of cell strings.
struct MapTable {
    std::string Name;
    std::vector<std::vector<std::string>> Rows;
    bool IsSet() const { return !Rows.empty(); }
};

class LocalData : public Component {
public:
    enum class MapObjectRecordMode : int32_t { None = 0, Record = 1, Playback = 2 };

    GameDefine::Languages Language = GameDefine::Languages::English;
    int CurrentRound = 0;
    int SelectedLevel = 0;
    int BonusPoints = 0;
    float ViewDuration = GameDefine::VIEW_DURATION;
    float ConfigViewDuration = GameDefine::VIEW_DURATION;
    // A time trial's whole viewing time when the run gives one (--time-budget); 0: a minute a viewpoint.
    float TimeTrialBudget = 0;
    bool IsAutoMode = false;
    bool IsSkipTurnEnabled = true;
    bool IsSkipAllEnabled = false;
    bool IsGameOver = false;
    bool IsBenchmarkMode = false; // scene-configured
    bool IsDebugMode = false;     // scene-configured
    bool IsExhibitionMode = false;
    MapObjectRecordMode ObjectRecordMode = MapObjectRecordMode::None; // scene-configured
    GameDefine::GameMode GameMode = GameDefine::GameMode::Normal;
    // How the player's route is checked: the settings' choice, or --check for one run.
    CheckMode Check = CheckMode::Tell;
    // Text size, subtitles, calmer motion, the look (the settings' Accessibility page).
    AccessibilityOptions Accessibility;
    // The table a level plays instead of the selected level's (the editor's drawing, --map).
    MapTable PlayMap;
    // Where the level goes when it ends or is left, when it is not where it usually goes (the
    // editor, for its drawing). The level's fields are written by StartLevel (LevelRequest.h) only.
    std::optional<SceneTypes> ReturnScene;
    // The drawing the editor shows again when a level returns to it (Name: its file label).
    MapTable EditorDrawing;

    bool IsTutorial() const { return GameMode == GameDefine::GameMode::Tutorial; }
    bool IsReverseMode() const { return GameMode == GameDefine::GameMode::Reverse; }
    bool IsTimeTrial() const { return GameMode == GameDefine::GameMode::Time; }
    // The tutorials (the endless one too) always ask.
    bool IsWalkCheck() const { return Check == CheckMode::Walk && !IsTutorial(); }
    bool IsRecordObject() const { return ObjectRecordMode == MapObjectRecordMode::Record; }
    bool IsPlaybackObject() const { return ObjectRecordMode == MapObjectRecordMode::Playback; }

    void Reset();

    // The accessibility options of the run's choices, for the pieces below the game data (the faders);
    // the defaults in a world that has no choices (a bare test world).
    static const AccessibilityOptions& CurrentAccessibility();

protected:
    void Start() override;
};

} // namespace game
