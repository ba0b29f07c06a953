#pragma once
// The game scene's values: the viewer, the waiting place, the maze, items, ghosts, the voices.
#include "engine/core/Math.h"
#include "game/foundation/SceneTypes.h"
#include "game/gameflow/GameStateManager.h"
#include "game/persistence/SoundManager.h"
#include "game/persistence/VoiceLoader.h"

#include <vector>

namespace scenes::config {

// Game scene.
inline constexpr auto kGameStartState = game::GameStateManager::States::WaitingForInput;
// The viewer: the rig stands on a viewpoint on the room's floor and lifts its camera to the eye
// height of the room geometry (game::room::kEyeHeight).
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
// Waiting-place texts: one on each wall, its last line at reading height, in the chosen language.
inline constexpr float kMessageHeight = 1.5f;
inline constexpr int kMessageFontSize = 48;
inline constexpr float kMessageCharacterSize = 0.022f;
inline constexpr float kMessageLineWidth = 1.6f; // at most; narrower where the view shows less of the wall
// The gaze cursors reach along the view: the near one into the waiting place's buttons, the
// distant one (while viewing) up to the exit button.
inline constexpr float kCursorReach = 4.5f;
inline constexpr float kDistantCursorReach = 8.0f;
inline constexpr float kReticleDistance = 1.4f;
// While viewing, the exit button hangs above the viewer's head; its glow is gold.
inline constexpr float kExitButtonHeight = 2.75f;
// The timer floats low in the view on its plate, clear of the centre where the player looks, at a
// comfortable distance; in a time trial it warns over the last seconds.
inline constexpr engine::Vec3 kTimerTextOffset{0.0f, -0.6f, 1.5f};
inline constexpr int kTimerFontSize = 48;
inline constexpr float kTimerCharacterSize = 0.02f;
inline constexpr engine::Vec2 kTimerPlateSize{0.26f, 0.15f};
inline constexpr float kTimerPlateDepth = 0.01f;
inline constexpr float kTimerWarningSeconds = 10.0f;
// The screen fader: a quad just beyond the camera's near plane, so each eye of the viewer sees it.
inline constexpr float kFaderDistance = 0.12f;
// The gauge (hold to pause): a slim bar at the bottom of the screen.
inline constexpr engine::Vec2 kGaugeSize{360, 16};
inline constexpr float kGaugeBottom = 48;
// The mode badge in the top left corner during play, and the tutorial's controls line at the top.
inline constexpr float kModeBadgeMargin = 16;
inline constexpr float kModeBadgeHeight = 52;
inline constexpr float kModeBadgeMaxWidth = 360;
inline constexpr engine::Vec2 kTutorialControlsPadding{18, 10};
// The pause mark in the top right corner on a touch screen: its plate, and its two bars in it.
inline constexpr float kPauseMarkMargin = 16;
inline constexpr float kPauseMarkSize = 64;
inline constexpr engine::Vec2 kPauseMarkBar{9, 28};
inline constexpr float kPauseMarkBarGap = 9;
// The waiting place's controls line, on every wall, its first line just below the message.
inline constexpr float kControlsHeight = 1.4f;
inline constexpr float kControlsCharacterSize = 0.017f;
// The game-over panel: fade in, voice, the player's choice, fade out.
inline constexpr float kGameoverFadeSeconds = 1.0f;
inline constexpr engine::Vec2 kGameoverPanelSize{640, 420};
inline constexpr engine::Vec2 kGameoverButtonSize{440, 76};

// The maze.
inline constexpr const char* kMapFileName = "Level";    // level n reads "Tables/Map/Level<n>"
inline constexpr int kUniqueObjectCount = 3;            // unique object templates of a level
inline constexpr game::SceneTypes kMapFailureScene = game::SceneTypes::MainMenu; // a map that cannot be built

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

} // namespace scenes::config
