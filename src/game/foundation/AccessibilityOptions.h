#pragma once
// The comfort and accessibility choices of the player: the size of every text, the subtitles and their
// background, calmer motion, the look's speed and direction, how long a hold pauses, and whether the
// right mouse button holds or toggles the look. Kept in Settings.csv by PlayerSettings under the keys
// below; the screens read them from the player's current choices (LocalData::Accessibility).
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class TextSize { Normal, Large, Largest };
enum class SubtitleBackground { None, Band, Box };

struct AccessibilityOptions {
    static constexpr float MIN_LOOK_SENSITIVITY = 0.25f, MAX_LOOK_SENSITIVITY = 4;
    static constexpr float MIN_HOLD_TO_PAUSE = 1, MAX_HOLD_TO_PAUSE = 5; // seconds
    static constexpr float REDUCED_FADE_SECONDS = 0.15f; // the longest fade with calmer motion on

    TextSize textSize = TextSize::Normal;
    bool subtitles = true;
    SubtitleBackground subtitleBackground = SubtitleBackground::Band;
    bool reduceMotion = false;
    float lookSensitivity = 1; // a factor on mouse, stick and key look
    bool invertLook = false;   // vertical look upside down
    float holdToPause = 3;     // seconds a hold of the screen (or the pause key) takes to pause
    bool toggleLook = false;   // the right mouse button toggles the look instead of holding it

    // The factor on every UI text: 1, 1.25 or 1.5.
    float TextScale() const;
    // How long a fade of `seconds` takes: with calmer motion never longer than REDUCED_FADE_SECONDS.
    float FadeSeconds(float seconds) const { return reduceMotion && seconds > REDUCED_FADE_SECONDS ? REDUCED_FADE_SECONDS : seconds; }
    // How long a move or a grow the game makes by itself takes: with calmer motion none, it is there at once.
    float MotionSeconds(float seconds) const { return reduceMotion ? 0 : seconds; }

    // Reads one Settings.csv row into these options. False when the key is not one of them; a bad
    // value keeps the default and is described in `problem`.
    bool Read(std::string_view key, std::string_view value, std::optional<std::string>& problem);
    // The rows of these options, "key,value" a line, in a fixed order.
    std::string Format() const;

    bool operator==(const AccessibilityOptions&) const = default;
};

} // namespace game
