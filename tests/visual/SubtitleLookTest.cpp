// The tutorial's first spoken hint over the bright sandstone of its first viewpoint, on each
// background a player can choose for subtitles, and with subtitles off: the game run as a player's
// automation runs it (--script, --screenshot), with a Settings.csv the test writes into its own data
// folder. The letters must stand out from what is behind them by at least 4.5 : 1 (WCAG 2's
// contrast of relative luminances), read back from the rendered pixels.
#include "TestSupport.h"
#include "VisualSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using visual::Frame;

// Relative luminance of a screen colour.
float Luminance(const engine::Color& c) {
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

// The tutorial a few seconds in: its first hint shown in full, at the bottom of a 1280 × 720 window.
Frame TutorialHint(const std::string& name, const std::string& settings) {
    testing_support::TempDir data;
    std::ofstream(data.path() / "Settings.csv") << settings;
    std::ofstream(data.path() / "start.txt") << "1 gaze StartButton\n";
    const std::string png = visual::ArtifactPath("subtitle-" + name);
    std::filesystem::remove(png);
    const std::string cmd = std::string(WAYMARK_RUN_PREFIX) + WAYMARK_GAME +
                            " --fixed-step --lang en --scene game --level 0 --mode tutorial --frames 370 --data-dir " +
                            data.path().string() + " --script " + (data.path() / "start.txt").string() + " --screenshot " +
                            png;
    EXPECT_EQ(std::system((cmd + " > /dev/null 2>&1").c_str()), 0) << cmd;
    return visual::LoadPng(png);
}

// The luminances of the middle of the line, darkest first.
std::vector<float> LineMiddle(const Frame& f) {
    std::vector<float> l;
    for (int y = 590; y < 620; ++y)
        for (int x = 580; x < 700; ++x) l.push_back(Luminance(f.At(x, y)));
    std::ranges::sort(l);
    return l;
}

class SubtitleLook : public ::testing::TestWithParam<const char*> {};

TEST_P(SubtitleLook, TheLineReadsAtLeastFourAndAHalfToOneOnWhatIsBehindIt) {
    const std::string background = GetParam();
    const Frame f = TutorialHint(background, "subtitle_background," + background + "\n");
    ASSERT_GT(f.width, 0);
    // The brightest pixels are the letters; the band or the box behind them is the median (the
    // letters are the lesser part); with no background the letters stand on their outline, the darkest.
    const std::vector<float> l = LineMiddle(f);
    const float letters = l[l.size() * 98 / 100];
    const float behind = background == "none" ? l[l.size() * 2 / 100] : l[l.size() / 2];
    const float contrast = (letters + 0.05f) / (behind + 0.05f);
    EXPECT_GT(letters, 0.8f) << "the line shows";
    EXPECT_GE(contrast, 4.5f) << "letters " << letters << ", behind " << behind;
    RecordProperty("contrast", std::to_string(contrast));
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, SubtitleLook, ::testing::Values("none", "band", "box"));

TEST(SubtitleLookOff, NoLineShowsWithSubtitlesOff) {
    const Frame f = TutorialHint("off", "subtitles,off\n");
    ASSERT_GT(f.width, 0);
    EXPECT_LT(LineMiddle(f).back(), 0.6f) << "no white letters where the hint would be";
}

} // namespace
