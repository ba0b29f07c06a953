#pragma once
// The menus' values: title, main menu, loading countdown, the windows, the pause menu, the viewer's menu room.
#include "engine/core/Math.h"
#include "game/persistence/SoundManager.h"
#include "game/persistence/VoiceLoader.h"

#include <string_view>
#include <vector>

namespace scenes::config {

inline constexpr float kTitleStartEntrySeconds = 0.8f;                  // the start mark fades in ...
inline constexpr float kTitleStartEntryWait = 0.4f;                     // ... after this wait
inline constexpr float kLevelPageWidth = 1280;                          // one page of the strip (until laid out)
// The main menu's arrangement, in canvas units (MenuLayout): the plate at the top, the bar at the
// bottom, the pages between them with an arrow at each side.
inline constexpr float kMenuMargin = 14;                                // from the screen's edges
inline constexpr float kMenuGap = 10;                                   // between plate, pages, arrows and bar
inline const engine::Vec2 kTitlePlateSize{560, 84};
inline const engine::Vec2 kBarButtonSize{144, 62};                      // eight in a row from 800×480 up
inline constexpr float kBarButtonGap = 8;
inline const engine::Vec2 kPageArrowSize{54, 120};
inline const engine::Vec2 kLevelButtonSize{262, 186};
inline constexpr float kLevelIconsY = -42;                              // the mode icons, from the button's centre
inline const engine::Vec2 kLevelCell{282, 206};                         // a level button and its share of the gaps
inline constexpr float kLevelPageMoveSeconds = 1.0f;                    // background cross-fade per page
inline constexpr float kPageScrollSeconds = 0.5f;                       // a swipe's page animation
inline constexpr int kPageFastSwipeThreshold = 100;                     // drag length that turns a page
inline constexpr float kWindowCloseSeconds = 0.25f;                     // a window's fade-out
inline constexpr float kWindowOpenSeconds = 0.25f;                      // a window grows into place
inline constexpr float kWindowOpenScale = 0.8f;                         // from this much of its size
inline const engine::Vec2 kSettingsWindowSize{960, 680};
inline const engine::Vec2 kSettingsWindowUprightSize{660, 900};        // its parts stacked on an upright screen
inline const engine::Vec2 kQuitWindowSize{620, 280};
inline const engine::Vec2 kWindowRoom{30, 20};                         // around a window's panel; less shrinks it
// The temples' backdrops keep this point (the moon's side of the temple) in view on a tall screen.
inline const engine::Vec2 kBackdropFocus{0.7f, 0.5f};
// The notices about the player's files (a result not saved, a damaged file set aside, ...).
inline constexpr int kNoticeCanvasOrder = 200;                          // above every scene's fader
inline constexpr int kSpokenSubtitleCanvasOrder = 190;                  // the spoken lines' strip: above the faders too
inline constexpr float kSpokenSubtitleBottom = 60;                      // its line above the screen's lower edge
inline const engine::Vec2 kSpokenSubtitleSize{1100, 110};
inline const engine::Vec2 kNoticeSize{720, 170};
inline constexpr float kNoticeMargin = 20;                              // below the top of the screen
inline constexpr float kNoticeSeconds = 10;                             // shown this long unless closed
inline constexpr float kLoadCountdownSeconds = 3.0f;
inline constexpr int kLoadCountdownMaxDisplay = 3;
inline constexpr int kStartVoiceTypeCount = 3;                          // StartGame*_0 .. _2
// The viewing-time choices of the settings, in seconds; -1 is "no limit".
inline const std::vector<int> kViewTimeChoices = {15, 30, 60, 90, -1};
inline constexpr const char* kNoLimitText = "\u221E";                  // ∞ reads in every language
// The game's web page for the menu's web button; empty: there is no web button.
inline constexpr std::string_view kWebAddress = "";
// The tutorial's pauses before each of its five subtitles, in seconds.
inline const std::vector<float> kTutorialSubtitlePauses = {1.0f, 2.0f, 2.0f, 2.0f, 3.0f};
inline constexpr float kTutorialSubtitleFadeSeconds = 0.6f;
inline constexpr float kTutorialSubtitleDisplaySeconds = 1.5f;
// The viewer's menu room: level buttons on a ring around the viewer, filled by a steady gaze.
inline constexpr float kViewerMenuRoomSize = 9.0f;
inline constexpr float kViewerMenuRadius = 3.2f;
// The temple's name, seen from the eye just above the glyph band (this far over the sightline to the
// band's top) and small enough to fit between it and the top of a level view.
inline constexpr float kViewerMenuNameGap = 0.02f;
inline constexpr float kViewerMenuNameSize = 0.038f;
inline constexpr float kViewerMenuButtonSize = 0.55f;
inline constexpr float kViewerMenuGazeSpeed = 50.0f; // percent a second: two seconds of gaze

// Voice loaders. Every scene that loads voices removes them when it goes away (m_isRemoveVoiceOnDestroy):
// the voice folder follows the language, which the menus can change, and loading a voice that is
// still loaded is an error, so nothing may outlive the scene that loaded it.
using VoiceType = game::SoundManager::VoiceType;
using VoiceEntry = game::VoiceLoader::LoadData;
// The loading countdown's voices: Prepare0 in the loading scene; the start voices of the mode
// buttons, which play as the main menu fades out and must outlive it, stay loaded for the run once
// the main menu has loaded them (the language menu loads them again from the new language's folder).
inline const std::vector<VoiceEntry> kLoadingVoices = {
    {"1000", VoiceType::Prepare0, {}},     {"1100", VoiceType::StartGame0_0, {}}, {"1101", VoiceType::StartGame0_1, {}},
    {"1102", VoiceType::StartGame0_2, {}}, {"1200", VoiceType::StartGame1_0, {}}, {"1201", VoiceType::StartGame1_1, {}},
    {"1202", VoiceType::StartGame1_2, {}}};
inline const std::vector<VoiceEntry> kPrepareVoices(kLoadingVoices.begin(), kLoadingVoices.begin() + 1);
inline const std::vector<VoiceEntry> kStartVoices(kLoadingVoices.begin() + 1, kLoadingVoices.end());

} // namespace scenes::config
