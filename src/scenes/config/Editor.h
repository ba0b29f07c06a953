#pragma once
// The editor scene's values: the node grid, lines, files and the preview.
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/foundation/SceneTypes.h"

namespace scenes::config {

inline constexpr int kEditorStartWidth = 5;   // columns of the grid when the editor opens
inline constexpr int kEditorStartHeight = 5;  // rows
inline constexpr int kEditorMaxSize = 10;     // the size fields accept 1 to 10 (10 × 10 fills the grid area)
// Node centres 62 canvas units apart, rows downwards on screen; a node is 30 wide, and its hit
// radius is its full width, so neighbours' hit circles do not overlap.
inline constexpr float kEditorNodeSpacing = 62.0f;
inline constexpr float kEditorNodeSize = 30.0f;
inline constexpr float kEditorLineWidth = 8.0f;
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
