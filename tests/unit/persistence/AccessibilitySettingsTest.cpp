// The accessibility options in Settings.csv: every key read into its own field and written back, a file
// without them gives the defaults, and a bad value costs only itself.
#include "engine/core/Log.h"
#include "game/persistence/PlayerSettings.h"

#include <gtest/gtest.h>

using game::AccessibilityOptions;
using game::PlayerSettings;
using game::SubtitleBackground;
using game::TextSize;

// The reader is called directly, without a world. Each value differs from its default, so a key
// that is ignored or lands in another field shows up.
TEST(AccessibilitySettings, EveryKeyAwayFromItsDefaultIsReadAndKept) {
    const auto v = PlayerSettings::Parse("text_size,largest\nsubtitles,off\nsubtitle_background,box\nreduce_motion,on\n"
                                         "look_sensitivity,2.5\ninvert_look,on\nhold_to_pause,1.5\nlook_button,toggle\n")
                       .accessibility;
    EXPECT_EQ(v.textSize, TextSize::Largest);
    // The scale is derived from the size and not stored: Largest gives 1.5.
    EXPECT_FLOAT_EQ(v.TextScale(), 1.5f);
    EXPECT_FALSE(v.subtitles);
    EXPECT_EQ(v.subtitleBackground, SubtitleBackground::Box);
    EXPECT_TRUE(v.reduceMotion);
    EXPECT_FLOAT_EQ(v.lookSensitivity, 2.5f);
    EXPECT_TRUE(v.invertLook);
    EXPECT_FLOAT_EQ(v.holdToPause, 1.5f);
    EXPECT_TRUE(v.toggleLook);
    PlayerSettings::Values all;
    all.accessibility = v;
    // Compares the whole struct after writing and reading. An option missing from Format would
    // return as its default and break the equality.
    EXPECT_EQ(PlayerSettings::Parse(PlayerSettings::Format(all)).accessibility, v);
}

TEST(AccessibilitySettings, AFileWithoutTheKeysGivesTodaysBehaviour) {
    const auto v = PlayerSettings::Parse("Language,de\nViewDuration,15\n").accessibility;
    // Equality alone would still hold if a default were changed, so the values below pin down what
    // the defaults are.
    EXPECT_EQ(v, AccessibilityOptions{});
    EXPECT_EQ(v.textSize, TextSize::Normal);
    EXPECT_TRUE(v.subtitles);
    EXPECT_FALSE(v.reduceMotion);
    EXPECT_FLOAT_EQ(v.lookSensitivity, 1);
    EXPECT_FLOAT_EQ(v.holdToPause, 3);
}

// A bad language or volume makes Parse throw; a bad accessibility value only logs a warning, and
// reading goes on.
TEST(AccessibilitySettings, ABadValueIsReportedAndKeepsItsDefaultWhileTheOthersAreRead) {
    struct Case {
        const char* row;
        const char* warning;
    };
    // The numbers lie just outside their ranges, 5 above 4 and 0.5 below 1, and nan gets the same
    // message as a number out of range.
    const Case cases[] = {
        {"text_size,huge", "Settings row 1: text_size is normal or large or largest, not 'huge'; the default is used"},
        {"subtitles,yes", "Settings row 1: subtitles is on or off, not 'yes'; the default is used"},
        {"subtitle_background,dark", "Settings row 1: subtitle_background is band or none or box, not 'dark'; the default is used"},
        {"look_sensitivity,5", "Settings row 1: look_sensitivity is a number from 0.25 to 4, not '5'; the default is used"},
        {"look_sensitivity,nan", "Settings row 1: look_sensitivity is a number from 0.25 to 4, not 'nan'; the default is used"},
        {"hold_to_pause,0.5", "Settings row 1: hold_to_pause is a number from 1 to 5, not '0.5'; the default is used"},
        {"look_button,press", "Settings row 1: look_button is hold or toggle, not 'press'; the default is used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        engine::Log::StartCapture();
        // The bad row comes first, so the two good rows after it show that reading did not stop
        // there.
        const auto v = PlayerSettings::Parse(std::string(c.row) + "\nLanguage,de\nreduce_motion,on\n");
        EXPECT_EQ(v.language, game::GameDefine::Languages::German);
        EXPECT_TRUE(v.accessibility.reduceMotion);
        // All defaults except the one good option: the comparison shows both that the bad value
        // fell back to its default and that it touched no other option.
        AccessibilityOptions expected;
        expected.reduceMotion = true;
        EXPECT_EQ(v.accessibility, expected);
        bool warned = false;
        for (const auto& l : engine::Log::Captured())
            warned |= l.level == engine::LogLevel::Warning && l.text == c.warning;
        EXPECT_TRUE(warned);
        engine::Log::StopCapture();
    }
}
