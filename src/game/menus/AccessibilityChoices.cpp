/*
 * Holds the fixed tables from which the option pages build their controls, and the small texts and
 * steps those pages share. A choice pairs a control name and a label row with two functions, one
 * that tests an options object for the value and one that sets it. A switch instead points at a
 * bool inside the options. Nothing here stores or saves options: the functions work on the object
 * the caller passes in.
 */
#include "game/menus/AccessibilityChoices.h"

#include <algorithm>
#include <cstdio>

namespace game {
namespace {

using Row = AccessibilityTextTable::Row;

// The tables hold plain function pointers, which cannot carry a captured value, so each option
// value gets its own test and setter as a template instance.
template <TextSize S> bool IsTextSize(const AccessibilityOptions& o) { return o.textSize == S; }
template <TextSize S> void SetTextSize(AccessibilityOptions& o) { o.textSize = S; }
template <SubtitleBackground B> bool IsBackground(const AccessibilityOptions& o) { return o.subtitleBackground == B; }
template <SubtitleBackground B> void SetBackground(AccessibilityOptions& o) { o.subtitleBackground = B; }
template <bool Toggle> bool IsLookButton(const AccessibilityOptions& o) { return o.toggleLook == Toggle; }
template <bool Toggle> void SetLookButton(AccessibilityOptions& o) { o.toggleLook = Toggle; }

// These arrays live for the whole run, so the spans handed out below stay valid.
constexpr AccessibilityChoice kTextSizes[] = {
    {"TextSizeNormal", Row::Normal, IsTextSize<TextSize::Normal>, SetTextSize<TextSize::Normal>},
    {"TextSizeLarge", Row::Large, IsTextSize<TextSize::Large>, SetTextSize<TextSize::Large>},
    {"TextSizeLargest", Row::Largest, IsTextSize<TextSize::Largest>, SetTextSize<TextSize::Largest>},
};
constexpr AccessibilityChoice kBackgrounds[] = {
    {"SubtitleBackgroundNone", Row::None, IsBackground<SubtitleBackground::None>, SetBackground<SubtitleBackground::None>},
    {"SubtitleBackgroundBand", Row::Band, IsBackground<SubtitleBackground::Band>, SetBackground<SubtitleBackground::Band>},
    {"SubtitleBackgroundBox", Row::Box, IsBackground<SubtitleBackground::Box>, SetBackground<SubtitleBackground::Box>},
};
constexpr AccessibilityChoice kLookButtons[] = {
    {"LookButtonHold", Row::Hold, IsLookButton<false>, SetLookButton<false>},
    {"LookButtonToggle", Row::Toggle, IsLookButton<true>, SetLookButton<true>},
};
// The member pointer picks the bool on whatever options object a page holds, read as
// options.*field.
constexpr AccessibilitySwitch kSubtitles{"SubtitlesToggle", Row::Subtitles, &AccessibilityOptions::subtitles};
constexpr AccessibilitySwitch kReduceMotion{"ReduceMotion", Row::ReduceMotion, &AccessibilityOptions::reduceMotion};

} // namespace

std::span<const AccessibilityChoice> TextSizeChoices() { return kTextSizes; }
std::span<const AccessibilityChoice> SubtitleBackgroundChoices() { return kBackgrounds; }
std::span<const AccessibilityChoice> LookButtonChoices() { return kLookButtons; }
const AccessibilitySwitch& SubtitlesSwitch() { return kSubtitles; }
const AccessibilitySwitch& ReduceMotionSwitch() { return kReduceMotion; }

const std::string& SwitchText(bool on) { return AccessibilityTextTable::Text(on ? Row::On : Row::Off); }

// The trailing space in the format separates number and unit: 3 gives "3.0 " followed by the
// translated Seconds text.
std::string HoldToPauseText(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ", static_cast<double>(seconds));
    return text + AccessibilityTextTable::Text(Row::Seconds);
}

// A negative step shortens the hold. A step that would pass a limit lands on it, so the value may
// move by less than the step.
float SteppedHoldToPause(float seconds, float step) {
    return std::clamp(seconds + step, AccessibilityOptions::MIN_HOLD_TO_PAUSE, AccessibilityOptions::MAX_HOLD_TO_PAUSE);
}

} // namespace game
