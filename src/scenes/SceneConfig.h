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
// Levels are furnished from their packaged item tables, so they look the same every time
// (--dev --record-items records a table instead).
inline constexpr auto kObjectRecordMode = game::LocalData::MapObjectRecordMode::Playback;

// Menus: deep night-blue with sand and gold.
inline constexpr engine::Color kMenuNight{0.04f, 0.06f, 0.15f, 1};
inline constexpr engine::Color kMenuSand{0.93f, 0.84f, 0.62f, 1};
inline constexpr engine::Color kMenuGold{0.95f, 0.72f, 0.2f, 1};
inline constexpr engine::Color kPauseDim{0.02f, 0.03f, 0.08f, 0.7f};

// Game scene.
inline constexpr float kPauseHoldSeconds = 3.0f; // a touch held this long opens the pause menu
inline constexpr auto kGameStartState = game::GameStateManager::States::WaitingForInput;
// The viewer: the rig stands on a viewpoint on the room's floor and lifts its camera to eye height.
inline constexpr float kEyeHeight = 1.6f;
inline constexpr float kCameraFieldOfView = 70.0f;
inline constexpr float kCameraNearClip = 0.05f;
inline constexpr float kCameraFarClip = 120.0f;
// Viewpoints are taken in random order (the choice is made once per viewpoint, when the waiting
// place prepares it).
inline constexpr bool kRandomViewOrder = true;
// The waiting place: a small lit antechamber far enough from the maze that the fog hides it.
inline constexpr engine::Vec3 kWaitingPlacePosition{-40.0f, 0.0f, 40.0f};
inline constexpr float kWaitingRoomSize = 5.0f;
inline constexpr float kWaitingRoomHeight = 3.4f;
// The start button hangs above and ahead of the viewer ("look up"), the shortcut beside it.
inline constexpr engine::Vec3 kStartButtonOffset{0.0f, 2.75f, 1.1f};
inline constexpr engine::Vec3 kShortcutButtonOffset{1.2f, 2.6f, 1.1f};
inline constexpr float kGazeButtonSize = 0.7f;
// Gaze fill speeds in percent per second: the start and exit buttons fill in 2 s, the shortcut in 3 s.
inline constexpr float kStartButtonSpeed = 50.0f;
inline constexpr float kExitButtonSpeed = 50.0f;
inline constexpr float kShortcutButtonSpeed = 34.0f;
// Waiting-place texts: one on each wall at reading height, in the chosen language.
inline constexpr float kMessageHeight = 1.75f;
inline constexpr int kMessageFontSize = 48;
inline constexpr float kMessageCharacterSize = 0.022f;
inline constexpr engine::Color kMessageColour{0.16f, 0.09f, 0.04f, 1}; // dark ink on the sandstone
// Texts floating in the view (the timer, a gaze button's fill) are pale over the dark maze.
inline constexpr engine::Color kViewTextColour{0.96f, 0.88f, 0.66f, 1};
// The gaze cursors reach along the view: the near one into the waiting place's buttons, the
// distant one (while viewing) up to the exit button.
inline constexpr float kCursorReach = 4.5f;
inline constexpr float kDistantCursorReach = 8.0f;
inline constexpr float kReticleDistance = 1.4f;
// While viewing, the exit button hangs above the viewer's head; its glow is gold.
inline constexpr float kExitButtonHeight = 2.75f;
inline constexpr engine::Color kExitGlowColour{1.0f, 0.8f, 0.35f, 1};
// The timer floats low in the view, always readable, at a comfortable distance.
inline constexpr engine::Vec3 kTimerTextOffset{0.0f, -0.42f, 1.5f};
inline constexpr int kTimerFontSize = 48;
inline constexpr float kTimerCharacterSize = 0.02f;
// The screen fader: a quad just beyond the camera's near plane, so each eye of the viewer sees it.
inline constexpr float kFaderDistance = 0.12f;
// The gauge (hold to pause): a slim bar at the bottom of the screen.
inline constexpr engine::Vec2 kGaugeSize{360, 16};
inline constexpr float kGaugeBottom = 48;
// The game-over sequence: fade in, voice, wait, fade out.
inline constexpr float kGameoverFadeSeconds = 1.0f;
inline constexpr float kGameoverWaitSeconds = 1.75f;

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

// Game scene: the maze.
namespace scenes::config {
inline constexpr const char* kMapFileName = "Level";    // level n reads "Tables/Map/Level<n>"
inline constexpr float kCellSpacing = 4.0f;             // distance between room centres, both axes
inline constexpr int kUniqueObjectCount = 3;            // unique object templates of a level
inline constexpr game::SceneTypes kMapFailureScene = game::SceneTypes::MainMenu; // a map that cannot be built
} // namespace scenes::config

// The sound manager (boot scene) and the voices the scenes load.
#include "game/persistence/SoundManager.h"
#include "game/persistence/VoiceLoader.h"

namespace scenes::config {

inline constexpr float kBgmVolume = 0.5f;
// The calm menu theme starts with the game, so the title already has music.
inline constexpr bool kPlayBgmAtStart = true;
// Resource paths, in BGMType and SEType order.
inline const std::vector<const char*> kBgmClips = {"Sound/BGM/Menu", "Sound/BGM/Play0", "Sound/BGM/Play1", "Sound/BGM/Play2"};
inline const std::vector<const char*> kSEClips = {
    "Sound/SE/SE_Start",  "Sound/SE/SE_End_View", "Sound/SE/SE_End_All_View", "Sound/SE/SE_Gameover",
    "Sound/SE/SE_FILL",   "Sound/SE/SE_RECOVER",  "Sound/SE/SE_CLICK",        "Sound/SE/SE_SCROLL",
    "Sound/SE/SE_CANCEL", "Sound/SE/SE_FOOT_STEP", "Sound/SE/SE_COMPLETE"};

// Voice loaders. Every scene that loads voices removes them when it goes away (m_isRemoveVoiceOnDestroy):
// the voice folder follows the language, which the menus can change, and loading a voice that is
// still loaded is an error, so nothing may outlive the scene that loaded it.
using VoiceType = game::SoundManager::VoiceType;
using VoiceEntry = game::VoiceLoader::LoadData;
// The walking character's route voices: file n + the level's character id (1010 or 2010, ...).
inline const std::vector<VoiceEntry> kRouteVoices = {
    {"10", VoiceType::Forward, {}},     {"11", VoiceType::TurnLeft, {}},    {"12", VoiceType::TurnRight, {}},
    {"13", VoiceType::Goal, {}},        {"14", VoiceType::IsItCorrect, {}}, {"15", VoiceType::AnswerStart, {}},
    {"16", VoiceType::Treasure, {}},    {"17", VoiceType::AnswerVoiceEnd, {}}};
// The game scene's other voices, under their plain numbers (m_isSetCharaIDFromLevel false).
inline const std::vector<VoiceEntry> kGameVoices = {
    {"100", VoiceType::Count_1, {}},   {"101", VoiceType::Count_2, {}},  {"102", VoiceType::Count_3, {}},
    {"103", VoiceType::Count_4, {}},   {"104", VoiceType::Count_5, {}},  {"105", VoiceType::Count_10, {}},
    {"106", VoiceType::Count_30, {}},  {"200", VoiceType::EndAll, {}},   {"201", VoiceType::Gameover, {}},
    {"2000", VoiceType::TutorialLookAround, {}}, {"2001", VoiceType::TutorialWhatsAround, {}},
    {"2002", VoiceType::TutorialLookDown, {}},   {"2003", VoiceType::TutorialPassIt, {}},
    {"2004", VoiceType::TutorialEnd, {}}};
// The loading countdown's voices: Prepare0 in the loading scene; the start voices of the mode
// buttons, which play as the main menu fades out and must outlive it, stay loaded for the run once
// the main menu has loaded them (the language menu loads them again from the new language's folder).
inline const std::vector<VoiceEntry> kLoadingVoices = {
    {"1000", VoiceType::Prepare0, {}},     {"1100", VoiceType::StartGame0_0, {}}, {"1101", VoiceType::StartGame0_1, {}},
    {"1102", VoiceType::StartGame0_2, {}}, {"1200", VoiceType::StartGame1_0, {}}, {"1201", VoiceType::StartGame1_1, {}},
    {"1202", VoiceType::StartGame1_2, {}}};
inline const std::vector<VoiceEntry> kPrepareVoices(kLoadingVoices.begin(), kLoadingVoices.begin() + 1);
inline const std::vector<VoiceEntry> kStartVoices(kLoadingVoices.begin() + 1, kLoadingVoices.end());

} // namespace scenes::config

// Menus: title, main menu, loading countdown, the windows and the pause menu.
#include <string_view>

namespace scenes::config {

inline constexpr engine::Color kMenuInk{0.22f, 0.14f, 0.06f, 1};      // text on sand buttons
inline constexpr engine::Color kMenuDim{0.0f, 0.0f, 0.03f, 0.6f};      // behind an open window
inline constexpr float kMenuFadeSeconds = 0.65f;                        // every fade to black
inline constexpr float kTitleStartEntrySeconds = 0.8f;                  // the start mark fades in ...
inline constexpr float kTitleStartEntryWait = 0.4f;                     // ... after this wait
inline constexpr float kLevelPageWidth = 1280;                          // one page of the strip
inline constexpr float kLevelPageMoveSeconds = 1.0f;                    // background cross-fade per page
inline constexpr float kPageScrollSeconds = 0.5f;                       // a swipe's page animation
inline constexpr int kPageFastSwipeThreshold = 100;                     // drag length that turns a page
inline constexpr float kWindowCloseSeconds = 0.25f;                     // a window's fade-out
inline constexpr float kWindowOpenSeconds = 0.25f;                      // a window grows into place
inline constexpr float kWindowOpenScale = 0.8f;                         // from this much of its size
// The notices about the player's files (a result not saved, a damaged file set aside, ...).
inline constexpr int kNoticeCanvasOrder = 200;                          // above every scene's fader
inline const engine::Vec2 kNoticeSize{720, 170};
inline constexpr float kNoticeMargin = 20;                              // below the top of the screen
inline constexpr float kNoticeSeconds = 10;                             // shown this long unless closed
inline constexpr float kLoadCountdownSeconds = 3.0f;
inline constexpr int kLoadCountdownMaxDisplay = 3;
inline constexpr int kStartVoiceTypeCount = 3;                          // StartGame*_0 .. _2
// The viewing-time choices of the settings, in seconds; -1 is "no limit".
inline const std::vector<int> kViewTimeChoices = {15, 30, 60, 90, -1};
inline constexpr const char* kNoLimitText = "\u221E";                  // ∞ reads in every language
// The game's web page for the menu's web button; empty: there is no web button.
inline constexpr std::string_view kWebAddress = "";
// The focus frame of keyboard and gamepad navigation.
inline constexpr engine::Color kFocusFrame{1.0f, 0.96f, 0.78f, 1}; // brighter than the gold rims it surrounds
// The tutorial's pauses before each of its five subtitles, in seconds.
inline const std::vector<float> kTutorialSubtitlePauses = {1.0f, 2.0f, 2.0f, 2.0f, 3.0f};
inline constexpr float kTutorialSubtitleFadeSeconds = 0.6f;
inline constexpr float kTutorialSubtitleDisplaySeconds = 1.5f;
inline constexpr float kSubtitleBandAlpha = 0.55f; // the dark band under a shown subtitle
// The viewer's menu room: level buttons on a ring around the viewer, filled by a steady gaze.
inline constexpr float kViewerMenuRoomSize = 9.0f;
inline constexpr float kViewerMenuRadius = 3.2f;
inline constexpr float kViewerMenuButtonSize = 0.55f;
inline constexpr float kViewerMenuGazeSpeed = 50.0f; // percent a second: two seconds of gaze

} // namespace scenes::config

// Editor scene: the node grid, lines, files and the preview.
#include "engine/render/Camera.h"

namespace scenes::config {
inline constexpr int kEditorStartWidth = 5;   // columns of the grid when the editor opens
inline constexpr int kEditorStartHeight = 5;  // rows
inline constexpr int kEditorMaxSize = 10;     // the size fields accept 1 to 10 (10 × 10 fills the grid area)
// Node centres 62 canvas units apart, rows downwards on screen; a node is 30 wide, and its hit
// radius is its full width, so neighbours' hit circles do not overlap.
inline constexpr float kEditorNodeSpacing = 62.0f;
inline constexpr float kEditorNodeSize = 30.0f;
inline constexpr float kEditorLineWidth = 8.0f;
inline constexpr engine::Color kEditorNodeColour{0.93f, 0.84f, 0.62f, 1};  // sand
inline constexpr engine::Color kEditorViewColour{0.92f, 0.3f, 0.22f, 1};   // a node with a view
inline constexpr engine::Color kEditorLineColour{0.95f, 0.72f, 0.2f, 1};   // gold passages
inline constexpr engine::Color kEditorPanel{0.09f, 0.12f, 0.25f, 0.96f};
inline constexpr engine::Color kEditorInvalidMap{1.0f, 0.5f, 0.42f, 1};
inline constexpr float kEditorListEntryHeight = 30.0f;
// The size fields resize the grid when their edit ends (Return or a click elsewhere), so typing
// "12" never passes through a one-column grid; a load writes both sizes and resizes at once.
inline constexpr bool kEditorResizeOnEndEdit = true;
// The 3D preview: drawn by its own camera into the right part of the screen, looked at from the
// south-west at this pitch; the arrows (and arrow keys) move the camera at this speed.
inline constexpr engine::Rect kEditorPreviewViewport{0.672f, 0.014f, 0.32f, 0.9f};
inline constexpr float kEditorPreviewPitch = 58.0f;
inline constexpr float kEditorCameraMoveSpeed = 10.0f; // world units per second
// The drawing plays as this level number (never the tutorial's 0) and comes back to the editor.
inline constexpr int kEditorPlayLevel = 1;
inline constexpr game::SceneTypes kEditorPlayReturnScene = game::SceneTypes::Editor;
} // namespace scenes::config

// Game scene: the answer phase (the 2D map, the adventurers, the answer interface).
#include "engine/core/Math.h"

namespace scenes::config {

// The 2D map lies flat, far above the maze, so the answer camera (which sees 10 units) shows only it.
inline const engine::Vec3 kMap2DOrigin{0, 200, 0};
// The overview camera's height over the map is chosen for each maze so the whole map fills the
// view, with this many tiles of margin around it, within these heights (the answer camera sees
// 10 units).
inline constexpr float kAnswerMapMargin = 1.4f;
inline constexpr float kAnswerCameraMinHeight = 3.0f;
inline constexpr float kAnswerCameraMaxHeight = 9.0f;
// On a flat screen the map is drawn in the left 70 % of the screen; the camera image has the strip
// on the right (its 30 % of 1280 reference units is 384).
inline constexpr float kAnswerMapViewportWidth = 0.7f;
// Where the answer camera starts, over the 2D adventurer, and where it zooms in to, looking
// straight down (the map's row 0 at the top of the picture).
inline constexpr float kMapCameraStartHeight = 4.5f; // the rig's; the camera stands at eye height on it
inline constexpr float kMapCameraZoomHeight = 2.5f;
inline constexpr float kMapTilePopupSeconds = 1.0f;
// Item markers sit in the tile's corners, this far from its centre and this big.
inline constexpr float kMapItemSlotOffset = 0.3f;
inline constexpr float kMapItemMarkerScale = 0.35f;
inline constexpr float kMapUniqueMarkerScale = 0.6f;
// The viewpoint number lies in a tile's upper-left corner.
inline const engine::Vec3 kMapViewLabelOffset{-0.28f, 0.03f, 0.28f};

// The 3D adventurer's camera: behind and above him, looking past his shoulder down the corridor.
inline const engine::Vec3 kAdventurerCameraOffset{0, 1.8f, -1.5f};
inline const engine::Vec3 kAdventurerCameraLookAt{0, 0.8f, 1.2f};
inline constexpr float kAdventurerCameraFieldOfView = 65.0f;
inline constexpr int kAdventurerCameraWidth = 640;
inline constexpr int kAdventurerCameraHeight = 360;

// The answer interface (1280 × 720 reference units).
inline constexpr int kAnswerCanvasOrder = 20;                  // over the in-game interface
// The picture-in-picture in the top-right corner: with its margins it fills the 384-unit strip.
inline const engine::Vec2 kCameraImageSize{352, 198};
inline constexpr float kCameraImageMargin = 16;
inline constexpr int kSubtitleFontSize = 60;
inline constexpr float kSubtitleBottom = 36;
inline constexpr int kCountdownFontSize = 240;
inline const engine::Vec2 kAnswerButtonSize{300, 84};
inline constexpr int kAnswerButtonFontSize = 34;
inline constexpr int kLevelClearQuestionFontSize = 44;
inline const engine::Vec2 kLevelClearWindowSize{760, 360};
inline constexpr float kWindowEntrySeconds = 0.45f;
inline const engine::Vec2 kTreasureSize{380, 380};
inline constexpr float kTreasureEntrySeconds = 0.8f;
inline constexpr int kResultFontSize = 48;
inline constexpr int kCountUpFrames = 60;          // the time-trial counters count for about a second
inline constexpr float kTreasureBackgroundSeconds = 0.65f;
// The return button leaves the level for the main menu.
inline constexpr game::SceneTypes kAnswerReturnScene = game::SceneTypes::MainMenu;

// Panning and zooming the revealed map (one finger or the left button; two fingers or the wheel).
inline constexpr float kMapPanWidth = 6.0f;  // how far the camera may leave the centre, each side
inline constexpr float kMapPanHeight = 5.0f;
inline constexpr float kMapPanSensitivity = 1.0f;
inline constexpr float kMapZoomMinFov = 20.0f;
inline constexpr float kMapZoomMaxFov = 80.0f;
inline constexpr float kMapWheelZoomStep = 4.0f;

} // namespace scenes::config

// Game scene: items, ghosts, the device camera and the debug aids.
namespace scenes::config {
// Item tables: level n reads "Tables/Items/Item<n>", a mirrored level "ItemReverse<n>".
inline constexpr const char* kItemTableName = "Item";
inline constexpr const char* kReverseItemTableName = "ItemReverse";
// Every room has started and placed its items well within this time; then the table is written.
inline constexpr float kItemRecordSeconds = 1.0f;
// Items are made for a person's size; in the rooms they stand at this scale (as the markers do).
inline constexpr float kItemScale = 0.6f;
// The spots stand in the rooms' corners, facing the centre; a drawing turns 45° from there to hang
// flat on one of the corner's walls, this far behind its spot (the spot's distance to the wall's face).
inline constexpr float kDrawingTurn = 45.0f;
inline constexpr float kDrawingWallDistance = 0.39f;
// A ghost drifts at about one room per leg and pauses to turn at each waypoint.
inline constexpr float kGhostMoveSeconds = 4.0f;
inline constexpr float kGhostWaitSeconds = 1.5f;
inline constexpr float kGhostScale = 0.8f;
// Its veil breathes: from its full opacity down to this share and back, over this time each way.
inline constexpr float kGhostMinAlpha = 0.5f;
inline constexpr float kGhostFadeSeconds = 2.0f;
// The game scene is entered straight from the menus as well as through the loading countdown (which
// switches the camera on), so the gyroscope camera stays on after its start.
inline constexpr bool kGyroCameraDisableAfterStart = false;
// The FPS read-out (debug mode or --dev): small text at the top of the view, left of the cursor;
// inside the narrower eye of the head-mounted viewer too.
inline constexpr engine::Vec3 kFpsReadoutPosition{-0.5f, 0.6f, 1.0f}; // in front of the eye, camera space
inline constexpr float kFpsReadoutCharacterSize = 0.006f;
inline constexpr float kFpsReadoutInterval = 0.5f;
} // namespace scenes::config
