/*
 * Translates the options from and to the "key,value" rows of the settings. The word tables serve
 * both directions: Read finds the value for a word, Format the word for a value, while the number
 * keys go through a range check. A key has to be handled in both methods with the same table, or a
 * written choice would not be read back.
 */
#include "game/foundation/AccessibilityOptions.h"

#include "game/foundation/CSVReader.h"

#include <sstream>

namespace game {
namespace {

// The words each choice is kept as, first the default's. The table is the one place a key's words live.
template <class E> struct Word {
    E value;
    const char* text;
};
constexpr Word<TextSize> kTextSizes[] = {{TextSize::Normal, "normal"}, {TextSize::Large, "large"}, {TextSize::Largest, "largest"}};
// The order differs from the enum's because the first entry is the default; lookups compare values
// and do not use the position.
constexpr Word<SubtitleBackground> kBackgrounds[] = {
    {SubtitleBackground::Band, "band"}, {SubtitleBackground::None, "none"}, {SubtitleBackground::Box, "box"}};
constexpr Word<bool> kOnOff[] = {{true, "on"}, {false, "off"}};
constexpr Word<bool> kLookButton[] = {{false, "hold"}, {true, "toggle"}};

template <class E, std::size_t N> const char* WordOf(const Word<E> (&words)[N], E value) {
    for (const auto& w : words)
        if (w.value == value) return w.text;
    // A value that is in no entry is written as the default's word.
    return words[0].text;
}

template <class E, std::size_t N>
void ReadWord(const Word<E> (&words)[N], std::string_view key, std::string_view value, E& into,
              std::optional<std::string>& problem) {
    // The match is exact, so "Large" or a word with a space beside it is refused. On failure
    // `into` keeps what it had.
    for (const auto& w : words)
        if (value == w.text) {
            into = w.value;
            return;
        }
    std::string expected;
    // For "huge" the message becomes: text_size is normal or large or largest, not 'huge'.
    for (const auto& w : words) expected += (expected.empty() ? "" : " or ") + std::string(w.text);
    problem = std::string(key) + " is " + expected + ", not '" + std::string(value) + "'";
}

void ReadRange(std::string_view key, std::string_view value, float lo, float hi, float& into,
               std::optional<std::string>& problem) {
    float v = 0;
    // Parsing into a local keeps a refused number out of the option. Both limits count as valid:
    // for hold_to_pause, 1 and 5 pass and 5.5 is reported.
    if (CSVReader::TryParseFloat(std::string(value), v) && v >= lo && v <= hi) {
        into = v;
        return;
    }
    std::ostringstream expected;
    expected << key << " is a number from " << lo << " to " << hi << ", not '" << value << "'";
    problem = expected.str();
}

} // namespace

float AccessibilityOptions::TextScale() const {
    switch (textSize) {
    case TextSize::Large:
        return 1.25f;
    case TextSize::Largest:
        return 1.5f;
    default:
        return 1;
    }
}

bool AccessibilityOptions::Read(std::string_view key, std::string_view value, std::optional<std::string>& problem) {
    // Cleared first, so that a problem from an earlier row is not taken for this one's.
    problem.reset();
    if (key == "text_size") ReadWord(kTextSizes, key, value, textSize, problem);
    else if (key == "subtitles") ReadWord(kOnOff, key, value, subtitles, problem);
    else if (key == "subtitle_background") ReadWord(kBackgrounds, key, value, subtitleBackground, problem);
    else if (key == "reduce_motion") ReadWord(kOnOff, key, value, reduceMotion, problem);
    else if (key == "invert_look") ReadWord(kOnOff, key, value, invertLook, problem);
    else if (key == "look_button") ReadWord(kLookButton, key, value, toggleLook, problem);
    else if (key == "look_sensitivity")
        ReadRange(key, value, MIN_LOOK_SENSITIVITY, MAX_LOOK_SENSITIVITY, lookSensitivity, problem);
    else if (key == "hold_to_pause")
        ReadRange(key, value, MIN_HOLD_TO_PAUSE, MAX_HOLD_TO_PAUSE, holdToPause, problem);
    else return false;
    // Also true for a bad value, since the key was known; the caller learns of that through
    // `problem`.
    return true;
}

std::string AccessibilityOptions::Format() const {
    std::ostringstream out;
    out << "text_size," << WordOf(kTextSizes, textSize) << '\n';
    out << "subtitles," << WordOf(kOnOff, subtitles) << '\n';
    out << "subtitle_background," << WordOf(kBackgrounds, subtitleBackground) << '\n';
    out << "reduce_motion," << WordOf(kOnOff, reduceMotion) << '\n';
    // The stream writes at most six significant digits, so 1.2345678 would come back as 1.23457.
    out << "look_sensitivity," << lookSensitivity << '\n';
    out << "invert_look," << WordOf(kOnOff, invertLook) << '\n';
    out << "hold_to_pause," << holdToPause << '\n';
    out << "look_button," << WordOf(kLookButton, toggleLook) << '\n';
    return out.str();
}

} // namespace game
