#pragma once
// Scene-configured values of the walk (the check "walk" of the game scene) and of its result.
#include "art/Palette.h"
#include "engine/core/Math.h"
#include "game/maze/RoomGeometry.h"
#include "game/persistence/VoiceLoader.h"

#include <vector>

namespace scenes::config {

inline constexpr float kWalkMoveSeconds = 0.5f;    // one room to the next
inline constexpr float kWalkDwellSeconds = 1.5f;   // the viewer's gaze on a doorway until it walks
inline constexpr float kWalkPromptSeconds = 4.0f;  // the subtitle of the prompt stays this long
inline constexpr float kWalkFacingDegrees = 40.0f; // a doorway this close to the view's heading is faced
// The doorway's glow: in the doorway's plane, a little smaller than the opening.
inline constexpr float kWalkGlowWidth = game::room::kDoorWidth * 0.9f;
inline constexpr float kWalkGlowHeight = game::room::kDoorHeight * 0.9f;
inline constexpr float kWalkGlowFrame = 0.07f;                         // the frame's width
inline constexpr engine::Color kWalkGlowColour{0.9f, 0.65f, 0.2f, 1};  // added light: the frame
inline constexpr engine::Color kWalkVeilColour{0.22f, 0.15f, 0.04f, 1}; // and the veil in the opening
// The viewer's dwell ring round the reticle.
inline constexpr int kWalkRingSegments = 24;
inline constexpr float kWalkRingRadius = 0.075f;
inline constexpr float kWalkRingDistance = 1.4f;
inline constexpr engine::Color kWalkRingColour = art::palette::GoldGlow;
// The prompt's subtitle, below the middle of the view.
inline constexpr engine::Vec3 kWalkPromptOffset{0.0f, -0.3f, 1.5f};
inline constexpr int kWalkPromptFontSize = 48;
inline constexpr float kWalkPromptCharacterSize = 0.018f;
inline const engine::Vec2 kWalkPromptBand{2.1f, 0.11f}; // wide enough for the longest language in the viewer
inline constexpr engine::Color kWalkPromptBandColour{0.02f, 0.02f, 0.05f, 0.6f};
inline constexpr int kWalkPromptQueue = 1001; // over the screen fader's

// The result in the level-clear window (positions from the middle of its panel).
inline constexpr float kWalkResultLineSpacing = 1.25f;
inline constexpr int kWalkResultFontSize = 30;
inline constexpr float kWalkResultButtonWidth = 300; // Continue, centred in the row of Yes and No

// The pause menu's "Give up" (in its box of buttons, below "Back to menu").
inline constexpr float kGiveUpRowHeight = 96;
inline const engine::Vec2 kGiveUpButtonPosition{0, -145};
inline const engine::Vec2 kGiveUpButtonSize{400, 76};

// The settings window's row "Check my route" (label right-aligned before its two buttons; the
// window's layout places them).
inline constexpr float kCheckLabelHeight = 44;
inline constexpr int kCheckLabelFontSize = 28;
inline const engine::Vec2 kCheckButtonSize{156, 52};

// The walk on the answer's map (a tile is one unit): the route solid in gold, the player's path
// dashed in lapis beside it, a vermilion cross where a move left the route.
inline constexpr engine::Color kMapRouteColour = art::palette::GoldGlow;
inline constexpr engine::Color kMapWalkColour = art::palette::Lapis;
inline constexpr engine::Color kMapWrongMoveColour = art::palette::Vermilion;
inline constexpr float kMapLineWidth = 0.07f;
inline constexpr float kMapLineOffset = 0.09f;
inline constexpr float kMapDash = 0.14f;
inline constexpr float kMapGap = 0.09f;
inline constexpr float kMapCross = 0.32f;

inline const std::vector<game::VoiceLoader::LoadData> kWalkVoices = {
    {"300", game::SoundManager::VoiceType::WalkPrompt, {}}, {"301", game::SoundManager::VoiceType::OutOfMoves, {}}};

} // namespace scenes::config
