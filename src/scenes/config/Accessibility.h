#pragma once
// Scene-configured values of the settings' accessibility page: its size on a wide and on an upright
// screen, its rows and the controls in them (canvas units, from the middle of its panel).
#include "engine/core/Math.h"

namespace scenes::config {

inline const engine::Vec2 kAccessibilityWindowSize{1220, 660};       // two columns side by side
inline const engine::Vec2 kAccessibilityWindowUprightSize{660, 1120}; // one column
inline constexpr float kAccessibilityBindColumnWidth = 520;   // an action, its key · button
inline constexpr float kAccessibilityOptionColumnWidth = 620; // an option, up to three choices
inline constexpr float kAccessibilityColumnGap = 30;
inline constexpr float kAccessibilityTitleHeight = 56;
inline constexpr float kAccessibilityHeadingHeight = 40;
inline constexpr float kAccessibilityBindRowStep = 44;   // one action and its key · button
inline constexpr float kAccessibilityOptionRowStep = 56; // one option and its choices
inline constexpr float kAccessibilityLabelWidth = 240;   // an action's or option's name, before its controls
inline const engine::Vec2 kAccessibilityBindButtonSize{280, 40};
inline constexpr float kAccessibilityChoiceHeight = 46;
inline constexpr float kAccessibilityChoiceGap = 6;
inline constexpr float kChosenMarkRoom = 24; // a choice's label keeps clear of its chosen mark
inline constexpr float kAccessibilityValueWidth = 86; // a slider's value beside it
inline constexpr float kAccessibilitySliderHeight = 20;
inline const engine::Vec2 kAccessibilityResetSize{320, 50};
inline const engine::Vec2 kAccessibilityButtonSize{300, 52}; // on the settings' first page
inline const engine::Vec2 kBindingBannerSize{620, 220};      // "Press a key or button" and Cancel
inline constexpr int kAccessibilityLabelFontSize = 22;
inline constexpr int kAccessibilityChoiceFontSize = 22;

} // namespace scenes::config
