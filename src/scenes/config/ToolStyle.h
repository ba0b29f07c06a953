#pragma once
// The look of a tool screen (the map editor): text sizes a step below the menus' roles (at the
// canvas' reference resolution), so a whole form fits one screen, and the sizes of its controls.
namespace scenes::config::style {

inline constexpr int kToolTitleFontSize = 30;
inline constexpr int kToolHeadingFontSize = 20;
inline constexpr int kToolLabelFontSize = 18;
inline constexpr int kToolSmallFontSize = 14;
inline constexpr int kToolButtonFontSize = 20;
inline constexpr float kToolButtonPadding = 16;  // canvas units beside a button's label
inline constexpr float kToolCheckBoxSize = 28;
inline constexpr float kToolPanelCorner = 6;     // the night panel's round corner, in canvas units

} // namespace scenes::config::style
