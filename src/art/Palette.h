#pragma once
// The temple's colours: warm sandstone lit by torches against a night-blue dark, gold for what
// matters (treasure, the goal), a cool turquoise for the start.
#include "engine/core/Math.h"

namespace art::palette {

using engine::Color;

inline constexpr Color Sandstone{0.86f, 0.68f, 0.46f};
inline constexpr Color SandstoneDark{0.62f, 0.46f, 0.30f};
inline constexpr Color Mortar{0.45f, 0.34f, 0.24f};
inline constexpr Color FloorStone{0.66f, 0.56f, 0.43f};
inline constexpr Color Ceiling{0.20f, 0.16f, 0.13f};
inline constexpr Color Bronze{0.30f, 0.20f, 0.12f};
inline constexpr Color Flame{1.0f, 0.62f, 0.22f};
inline constexpr Color TorchLight{1.0f, 0.76f, 0.52f};
inline constexpr Color Gold{1.0f, 0.78f, 0.25f};
inline constexpr Color Turquoise{0.25f, 0.85f, 0.80f};
inline constexpr Color Lapis{0.16f, 0.28f, 0.70f};
inline constexpr Color Terracotta{0.72f, 0.32f, 0.20f};
inline constexpr Color NightBlue{0.04f, 0.06f, 0.15f}; // the night sky, the menus, the frame behind every view
inline constexpr Color Fog{0.05f, 0.035f, 0.03f};
inline constexpr Color Ambient{0.13f, 0.11f, 0.12f};
inline constexpr Color Papyrus{0.93f, 0.86f, 0.66f};
inline constexpr Color Ink{0.25f, 0.16f, 0.10f};
inline constexpr Color Ghost{0.70f, 0.85f, 1.0f, 0.45f};

// The menus and the texts over the temple: deep night-blue with sand and gold.
inline constexpr Color MenuNight = NightBlue;
inline constexpr Color MenuNightPanel{0.09f, 0.12f, 0.25f, 0.96f};
inline constexpr Color Sand{0.93f, 0.84f, 0.62f, 1};
inline constexpr Color MenuGold{0.95f, 0.72f, 0.2f, 1};
inline constexpr Color SliderTrack{0.18f, 0.2f, 0.34f, 1}; // under a slider's gold fill
inline constexpr Color MenuInk{0.22f, 0.14f, 0.06f, 1};     // text on sand
inline constexpr Color CarvedInk{0.16f, 0.09f, 0.04f, 1};   // text on sandstone walls
inline constexpr Color PaleText{0.96f, 0.88f, 0.66f, 1};    // text floating over the dark maze
inline constexpr Color GoldGlow{1.0f, 0.8f, 0.35f, 1};
inline constexpr Color FocusFrame{1.0f, 0.96f, 0.78f, 1};   // brighter than the gold rims it surrounds
inline constexpr Color Vermilion{0.92f, 0.3f, 0.22f, 1};
inline constexpr Color Warning{1.0f, 0.42f, 0.16f, 1};   // urgent: a vivid red-orange, bright on the night plates
inline constexpr Color PauseDim{0.02f, 0.03f, 0.08f, 0.7f}; // over the paused game
inline constexpr Color WindowDim{0.0f, 0.0f, 0.03f, 0.6f};  // behind an open window

} // namespace art::palette
