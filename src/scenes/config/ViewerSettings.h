#pragma once
// The head-mounted viewer's settings page: a panel of gaze buttons that floats in the menu room in
// front of the viewer, opened by the room's Accessibility button. Lengths in metres of the room as
// designed at the Normal text size: the texts (and the rows that hold them) grow with the player's
// text size, the columns keep their widths and their texts wrap in them. The whole panel is set
// smaller where it would take more than its share of the view (style::FitPanelToView).
#include "engine/core/Math.h"

namespace scenes::config {

// The room's button that opens the page: on the wall to the viewer's left, where the doorway is
// (the levels fill the walls in front and behind, the Progress button the right).
inline constexpr float kViewerSettingsButtonHeight = 1.75f;
// The panel stands this far from the eye in the button's direction, its middle at eye height.
inline constexpr float kViewerSettingsDistance = 2.0f;
inline constexpr float kViewerSettingsPlateDepth = 0.02f; // the night plate behind the texts
inline constexpr float kViewerSettingsMargin = 0.06f;   // around the rows, inside the plate
inline constexpr float kViewerSettingsRowGap = 0.035f;   // between two rows
inline constexpr float kViewerSettingsLabelWidth = 0.58f; // an option's name, left of its choices
inline constexpr float kViewerSettingsCellWidth = 0.33f; // one choice: its gaze button and its name below it
inline constexpr int kViewerSettingsCells = 3;           // the most choices a row has
inline constexpr float kViewerSettingsButtonSize = 0.12f; // a choice's gaze button
inline constexpr float kViewerSettingsCellGap = 0.015f;   // between a button and its name
// Character sizes (TextMesh units): the title, an option's name, a choice's name, a button's fill.
inline constexpr float kViewerSettingsTitleSize = 0.021f;
inline constexpr float kViewerSettingsLabelSize = 0.0145f;
inline constexpr float kViewerSettingsChoiceSize = 0.013f;
inline constexpr float kViewerSettingsPercentSize = 0.0095f;
inline constexpr float kViewerSettingsGazeSpeed = 50.0f; // percent a second, as the room's buttons
// The page takes no look until the view has turned this far from where it was as the page opened:
// the eyes that opened it (or chose a text size, which builds it again) rest on whatever is there.
inline constexpr float kViewerSettingsFreshLookDegrees = 4.0f;
inline constexpr float kViewerSettingsHoldStep = 0.5f;   // seconds a press of − or + changes the hold to pause

} // namespace scenes::config
