#pragma once
// The answer phase's values (game scene): the 2D map, the adventurers, the answer interface.
#include "engine/core/Math.h"
#include "game/foundation/SceneTypes.h"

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
