#pragma once
// Scene-configured values of the settings' accessibility page: its size on a wide and on an upright
// screen, its tabs, its rows and the controls in them (canvas units, from the middle of its panel).
// The heights are for the Normal text size; the page multiplies them by the player's text factor.
#include "engine/core/Math.h"

namespace scenes::config {

inline const engine::Vec2 kAccessibilityWindowSize{1220, 660};        // the least size, on a wide screen
inline const engine::Vec2 kAccessibilityWindowUprightSize{660, 1120}; // on an upright one
inline constexpr float kAccessibilitySideRoom = 24;   // between the panel's rim and its rows
inline constexpr float kAccessibilityColumnGap = 30;  // between the controls' two columns on a wide screen
inline constexpr float kAccessibilityTitleHeight = 56;
inline constexpr float kAccessibilityTabHeight = 50;
inline constexpr float kAccessibilityTabWidth = 300;
inline constexpr float kAccessibilityTabGap = 12;
inline constexpr float kAccessibilityBodyGap = 16;      // between the tabs and the tab's rows
inline constexpr float kAccessibilityBindRowStep = 52;  // one action and its key · button
inline constexpr float kAccessibilityBindButtonHeight = 40;
inline constexpr float kAccessibilityBindButtonWidth = 300;
inline constexpr float kAccessibilityOptionRowStep = 64; // one option and its choices, side by side
inline constexpr float kAccessibilityOptionNameWidth = 420; // an option's name, beside its choices
inline constexpr float kAccessibilityStackedNameHeight = 40; // an option's name above its choices (upright)
inline constexpr float kAccessibilityStackedRowGap = 16;
inline constexpr float kAccessibilityChoiceHeight = 46;
inline constexpr float kAccessibilityChoiceGap = 6;
inline constexpr float kChosenMarkRoom = 24; // a choice's label keeps clear of its chosen mark
inline constexpr float kAccessibilityValueWidth = 90; // a slider's value beside it
inline constexpr float kAccessibilitySliderHeight = 20;
inline const engine::Vec2 kAccessibilityResetSize{320, 50};
inline const engine::Vec2 kAccessibilityButtonSize{300, 52}; // on the settings' first page
inline const engine::Vec2 kBindingBannerSize{620, 220};      // "Press a key or button" and Cancel
inline constexpr int kAccessibilityLabelFontSize = 22;
inline constexpr int kAccessibilityChoiceFontSize = 22;
inline constexpr int kAccessibilityTabFontSize = 26;

} // namespace scenes::config
