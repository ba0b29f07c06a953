/*
 * Checks when Log formats a line and what its capture keeps. A probe argument raises a shared
 * counter whenever fmt formats it, which tells a line that was skipped from one that was merely
 * not shown. Log's settings are shared by the whole process, so the fixture clears the counter
 * before each test and puts capture and console back afterwards.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

// An argument that counts how often it is formatted.
int g_formatted = 0;
struct Probe {};

} // namespace

// Stands outside the unnamed namespace because a specialization of an fmt template can't be
// declared inside it. The base supplies parse().
template <> struct fmt::formatter<Probe> : fmt::formatter<std::string_view> {
    template <class Context> auto format(const Probe&, Context& ctx) const {
        ++g_formatted;
        return fmt::formatter<std::string_view>::format("probe", ctx);
    }
};

namespace {

using engine::Log;
using engine::LogLevel;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { g_formatted = 0; }
    // Runs after a failed assertion too, so a silenced console doesn't carry over into the next
    // test.
    void TearDown() override {
        Log::StopCapture();
        Log::ClearCaptured();
        Log::SetConsoleEnabled(true);
        Log::SetConsoleLevel(LogLevel::Info);
    }
};

TEST_F(LogTest, ALineIsFormattedOnlyWhenTheConsoleOrTheCaptureReceivesIt) {
    struct Case {
        bool console;
        LogLevel consoleLevel;
        bool capturing;
        bool formatted;
    };
    const Case cases[] = {
        {false, LogLevel::Info, false, false}, // silenced console, nothing captures
        {true, LogLevel::Error, false, false}, // below the console's level
        {false, LogLevel::Info, true, true},   // the capture still gets every line
        {true, LogLevel::Error, true, true},
        {true, LogLevel::Warning, false, true},
    };
    for (const Case& c : cases) {
        // SetUp clears the counter once per test, not once per row.
        g_formatted = 0;
        Log::SetConsoleEnabled(c.console);
        Log::SetConsoleLevel(c.consoleLevel);
        if (c.capturing) Log::StartCapture();
        Log::Warning("cell {} refused", Probe{});
        Log::StopCapture();
        EXPECT_EQ(g_formatted, c.formatted ? 1 : 0)
            << "console " << c.console << ", level " << static_cast<int>(c.consoleLevel) << ", capture "
            << c.capturing;
        // Asked after StopCapture, so the console alone decides: the third row was formatted for
        // the capture, yet expects false here.
        EXPECT_EQ(Log::WouldWrite(LogLevel::Warning), c.console && c.consoleLevel <= LogLevel::Warning);
    }
}

TEST_F(LogTest, TheCaptureKeepsEveryLevelWithItsTextWhileTheConsoleIsSilenced) {
    Log::SetConsoleEnabled(false);
    Log::StartCapture();
    Log::Info("room {} of {}", 3, Probe{});
    Log::Error("table \"{}\" refused", "Item3");
    Log::StopCapture();
    Log::Error("after the capture");
    // Stops the test on a wrong size, since the lines below index both entries.
    ASSERT_EQ(Log::Captured().size(), 2u);
    EXPECT_EQ(Log::Captured()[0].level, LogLevel::Info);
    EXPECT_EQ(Log::Captured()[0].text, "room 3 of probe");
    EXPECT_EQ(Log::Captured()[1].level, LogLevel::Error);
    EXPECT_EQ(Log::Captured()[1].text, "table \"Item3\" refused");
    EXPECT_EQ(g_formatted, 1);
}

} // namespace
