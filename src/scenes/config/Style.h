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

} // namespace scenes::config::style
