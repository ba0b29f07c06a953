#pragma once
// The editor scene's values: the node grid, lines, files and the preview.
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/foundation/SceneTypes.h"

namespace scenes::config {

inline constexpr int kEditorStartWidth = 5;   // columns of the grid when the editor opens
inline constexpr int kEditorStartHeight = 5;  // rows
inline constexpr int kEditorMaxSize = 10;     // the size fields accept 1 to 10 (10 × 10 fills the grid area)
// Node centres 62 canvas units apart, rows downwards on screen; a node is 26 wide, and its hit
// radius is its full width, so neighbours' hit circles do not overlap; under a node there is room
// for three lines of marks.
inline constexpr float kEditorNodeSpacing = 62.0f;
inline constexpr float kEditorNodeSize = 26.0f;
inline constexpr float kEditorLineWidth = 8.0f;
inline constexpr float kEditorListEntryHeight = 30.0f;
inline constexpr float kEditorListRim = 7.0f; // the map list's entries stay inside its frame
inline constexpr int kEditorNodeLabelFontSize = 11; // a node's marks, a line each, under it
// The layout (canvas units): the grid area holds the largest grid with the marks under its last row.
inline constexpr float kEditorGridAreaSize = 630.0f;
inline constexpr float kEditorGridInset = 20.0f; // from the grid area's corner to the first node's centre
inline constexpr float kEditorMargin = 12.0f;
inline constexpr float kEditorGap = 8.0f;
inline constexpr float kEditorBarHeight = 56.0f; // the title's row
inline constexpr float kEditorButtonHeight = 40.0f;
inline constexpr float kEditorButtonMinWidth = 84.0f;
inline constexpr float kEditorFileNameWidth = 200.0f;
inline constexpr float kEditorSideWidth = 224.0f;
inline constexpr float kEditorFieldHeight = 30.0f;
inline constexpr float kEditorFieldWidth = 56.0f;
inline constexpr float kEditorHeadingHeight = 28.0f;
inline constexpr float kEditorMinListHeight = 90.0f;
inline constexpr float kEditorStatusHeight = 84.0f; // four lines: a save that kept a backup names it
inline constexpr float kEditorPanelHeight = 316.0f;
inline constexpr float kEditorArrowSize = 42.0f;
inline constexpr float kEditorMessageWidth = 560.0f;
inline constexpr float kEditorMessageHeight = 280.0f;  // at least; a longer message makes it taller
inline constexpr float kEditorMessageChrome = 96.0f;   // the margins and the OK button around the text
// The size fields resize the grid when their edit ends (Return or a click elsewhere), so typing
// "12" never passes through a one-column grid; a load writes both sizes and resizes at once.
inline constexpr bool kEditorResizeOnEndEdit = true;
// The 3D preview: drawn by its own camera into the preview's part of the screen, looked at from the
// south-west at this pitch; a press of an arrow (or arrow key) moves the camera a step, and held
// past the delay it moves at this speed.
inline constexpr float kEditorPreviewPitch = 58.0f;
inline constexpr float kEditorPreviewMargin = 1.1f; // the camera stands this much further than a tight fit
inline constexpr float kEditorCameraMoveSpeed = 10.0f; // world units per second
inline constexpr float kEditorCameraStep = 2.0f;       // world units: half a room
inline constexpr float kEditorCameraHoldDelay = 0.3f;  // seconds
// The drawing plays as this level number (never the tutorial's 0) and comes back to the editor.
inline constexpr int kEditorPlayLevel = 1;
inline constexpr game::SceneTypes kEditorPlayReturnScene = game::SceneTypes::Editor;

} // namespace scenes::config
