#include "engine/core/LocalTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// In a time zone fixed for the test, a moment reads as each format says; a text longer than a
// first guess of its length comes whole.
TEST(LocalTime, FormatsAMomentInTheLocalZone) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const std::time_t moment = 1766664245; // 2025-12-25 12:04:05 UTC
    const struct {
        const char* format;
        std::string text;
    } cases[] = {
        {"%Y-%m-%dT%H:%M:%S", "2025-12-25T12:04:05"},
        {"%Y%m%d_%H%M%S", "20251225_120405"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::FormatLocalTime(moment, c.format), c.text) << c.format;
    const std::string longFormat(100, 'x');
    EXPECT_EQ(engine::FormatLocalTime(moment, (longFormat + "%Y").c_str()), longFormat + "2025");
    ::setenv("TZ", "UTC-2", 1); // two hours east
    ::tzset();
    EXPECT_EQ(engine::FormatLocalTime(moment, "%H:%M"), "14:04");
    ::unsetenv("TZ");
    ::tzset();
}

} // namespace
