#pragma once
// The answer phase's values (game scene): the 2D map, the adventurers, the answer interface.
#include "engine/core/Math.h"
#include "game/foundation/SceneTypes.h"

namespace scenes::config {

// The 2D map lies flat, far above the maze, so the answer camera (which sees 20 units) shows only it.
inline const engine::Vec3 kMap2DOrigin{0, 200, 0};
// The overview camera's height over the map is chosen for each maze so the whole map fills the
// view, with this many tiles of margin around it, within these heights (the answer camera sees
// 20 units).
inline constexpr float kAnswerMapMargin = 0.4f;
inline constexpr float kAnswerCameraMinHeight = 3.0f;
inline constexpr float kAnswerCameraMaxHeight = 9.0f;
// The viewer frames the map in the part of each eye above the interface, from higher up.
inline constexpr float kAnswerViewerCameraMaxHeight = 16.0f;
// The answer screen's layout (canvas units): on a wide screen a dock of this share of the width
// (within these bounds) stands right of the map, on a tall one below it; the subtitle band runs
// under the map; the legend has one row per mark.
inline constexpr float kAnswerDockShare = 0.34f;
inline constexpr float kAnswerDockMinWidth = 360;
inline constexpr float kAnswerDockMaxWidth = 520;
inline constexpr float kAnswerScreenMargin = 16;
inline constexpr float kAnswerSubtitleBandHeight = 96;
inline constexpr float kLegendRowHeight = 30;
inline constexpr float kLegendPadding = 8;
// Where the answer camera starts, over the 2D adventurer, and where it zooms in to, looking
// straight down (the map's row 0 at the top of the picture).
inline constexpr float kMapCameraStartHeight = 4.5f; // the rig's; the camera stands at eye height on it
inline constexpr float kMapCameraZoomHeight = 2.5f;
inline constexpr float kMapTilePopupSeconds = 1.0f;
// Item markers sit in the tile's corners, this far from its centre and this big.
inline constexpr float kMapItemSlotOffset = 0.3f;
inline constexpr float kMapItemMarkerScale = 0.35f;
inline constexpr float kMapUniqueMarkerScale = 0.6f;
// The viewpoint number lies on a small medallion in the middle of its tile, clear of the item
// marks in the corners: the medallion's width and the number's character size (its digits about
// half the medallion's height), both in tiles.
inline const engine::Vec3 kMapViewLabelOffset{0, 0.03f, 0};
inline constexpr float kMapViewMedallionSize = 0.4f;
inline constexpr float kMapViewNumberSize = 0.055f;
inline constexpr int kMapViewNumberQueue = 10; // over the medallion (which draws in 6)

// The 3D adventurer's camera: behind and above him, looking past his shoulder down the corridor.
inline const engine::Vec3 kAdventurerCameraOffset{0, 1.8f, -1.5f};
inline const engine::Vec3 kAdventurerCameraLookAt{0, 0.8f, 1.2f};
inline constexpr float kAdventurerCameraFieldOfView = 65.0f;
inline constexpr int kAdventurerCameraWidth = 640;
inline constexpr int kAdventurerCameraHeight = 360;

// The wait-for-answer interface (1280 × 720 reference units): a panel of this size, smaller where
// the window is, over the waiting place.
inline constexpr int kWaitAnswerCanvasOrder = 10;
inline const engine::Vec2 kWaitAnswerPanelSize{820, 440};
inline const engine::Vec2 kWaitAnswerPanelMargin{24, 24};
inline constexpr float kWaitAnswerPadding = 28;
inline constexpr float kWaitAnswerHeadingHeight = 160; // three lines of a heading
inline const engine::Vec2 kWaitAnswerButtonSize{360, 84};

// The answer interface (1280 × 720 reference units).
inline constexpr int kAnswerCanvasOrder = 20;                  // over the in-game interface
inline constexpr int kCountdownFontSize = 200;
inline constexpr float kAnswerButtonHeight = 64;
inline constexpr float kWindowPadding = 16;
inline constexpr float kWindowEntrySeconds = 0.45f;
// The treasure stands beside the adventurer in the enlarged camera image, clear of his head.
inline const engine::Vec2 kTreasureSize{300, 300};
inline const engine::Vec2 kTreasureAnchor{0.78f, 0.55f};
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
