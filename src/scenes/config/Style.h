#pragma once
// The look every screen shares: the sizes of the text roles (at the canvas' reference resolution),
// the outline of text over the 3D view, the plate behind read-outs and the subtitle band.
#include "engine/core/Math.h"

namespace scenes::config::style {

inline constexpr int kTitleFontSize = 64;
inline constexpr int kHeadingFontSize = 44;
inline constexpr int kBodyFontSize = 34;
inline constexpr int kButtonFontSize = 32;
inline constexpr int kCaptionFontSize = 24;
inline constexpr int kSubtitleFontSize = 36;
inline constexpr int kInViewFontSize = 48;
inline constexpr engine::Color kOutlineColour{0.02f, 0.02f, 0.05f, 0.85f};
inline const engine::Vec2 kOutlineOffset{2, -2};
inline constexpr engine::Color kPlateTint{1, 1, 1, 0.85f};  // the night panel, a little see-through
inline constexpr float kSubtitleBandAlpha = 0.55f;           // the dark band under a shown subtitle
inline const engine::Vec2 kSubtitleBandMargin{60, 0};        // the band reaches past the line's ends
inline const engine::Vec2 kSubtitleBoxPadding{20, 8};        // the solid box's room around its line's text
inline constexpr engine::Color kChosenTint{1.0f, 0.78f, 0.32f, 1}; // a chosen option's face (gold, not greyed)
inline constexpr float kChosenBadgeSize = 30;                // the check-mark badge on its corner
inline constexpr float kWindowMargin = 12;                   // a window keeps this clear of the screen's edges
inline const engine::Vec2 kButtonLabelInset{14, 4};          // a button's label keeps off its edges
inline constexpr float kButtonLabelInsetShare = 0.08f;       // at most this share of a button's width a side

} // namespace scenes::config::style
