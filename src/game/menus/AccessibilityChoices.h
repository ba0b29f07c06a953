#pragma once
// The accessibility options a page offers as a few choices or a switch, each with its control's
// name (the same on every page), its label and what choosing it does to the options. The settings
// window's page and the head-mounted viewer's page both build their controls from these lists, so
// they name, show and keep the same values.
#include "game/foundation/AccessibilityOptions.h"
#include "game/menus/AccessibilityTextTable.h"

#include <span>
#include <string>

namespace game {

struct AccessibilityChoice {
    const char* name;
    AccessibilityTextTable::Row label;
    bool (*chosen)(const AccessibilityOptions&);
    void (*choose)(AccessibilityOptions&);
};

struct AccessibilitySwitch {
    const char* name;
    AccessibilityTextTable::Row label;
    bool AccessibilityOptions::*field;
};

// Normal, Large, Largest.
std::span<const AccessibilityChoice> TextSizeChoices();
// None, band, box.
std::span<const AccessibilityChoice> SubtitleBackgroundChoices();
// The right mouse button holds or toggles the look.
std::span<const AccessibilityChoice> LookButtonChoices();
// Subtitles, reduce motion.
const AccessibilitySwitch& SubtitlesSwitch();
const AccessibilitySwitch& ReduceMotionSwitch();

// "On" or "Off" in the player's language.
const std::string& SwitchText(bool on);
// "3.0 s": the hold to pause as a page shows it.
std::string HoldToPauseText(float seconds);
// The hold to pause moved by `step` seconds, kept within its limits.
float SteppedHoldToPause(float seconds, float step);

} // namespace game
