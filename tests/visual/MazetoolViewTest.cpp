// mazetool view, run as a level designer runs it: a picture of a moment, and clear refusals.
#include "VisualSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>
#include <cmath>

#ifdef WAYMARK_MAZETOOL
namespace {

// Runs the built tool through the shell and judges it by exit code and by the PNG it leaves. View
// turns a command line into an exit code; one test loads the pictures back and checks their size,
// tone and mirroring, the other expects a particular non-zero code for each bad command line.
const std::string kLevel = std::string(WAYMARK_SOURCE_DIR) + "/assets/Tables/Map/Level3.csv";

int View(const std::string& args) {
    // The prefix is joined without a space, so a non-empty one must end with its own.
    const std::string cmd = std::string(WAYMARK_RUN_PREFIX) + WAYMARK_MAZETOOL + " view " + args + " 2>/dev/null";
    const int status = std::system(cmd.c_str());
    // A run that did not exit normally gives -1, which matches no expected code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MazetoolView, WritesAPictureFromAViewpointAndFromAbove) {
    const std::pair<std::string, std::string> runs[] = {
        {"--from 0", "mazetool-from0"}, {"--above", "mazetool-above"}, {"--above --reverse", "mazetool-above-reverse"}};
    std::vector<visual::Frame> frames;
    for (const auto& [how, name] : runs) {
        const std::string png = visual::ArtifactPath(name);
        // Without this, a picture left by an earlier run could pass for this one's.
        std::filesystem::remove(png);
        EXPECT_EQ(View(kLevel + " " + how + " --screenshot " + png), 0) << how;
        frames.push_back(visual::LoadPng(png));
        const visual::Frame& f = frames.back();
        ASSERT_EQ(f.width, 1280) << how;
        ASSERT_EQ(f.height, 720) << how;
        // The lit temple: warm sandstone, many shades, not a black or a flat picture.
        const engine::Color mean = f.Mean(0, 0, f.width, f.height);
        EXPECT_GT(mean.r, mean.b) << how << ": warm stone";
        EXPECT_LT(f.DarkShare(0.05f), 0.9f) << how;
        EXPECT_GT(f.DistinctColours(), 100) << how;
    }
    // Mirrored, the maze seen from above is the other way round.
    ASSERT_EQ(frames.size(), 3u);
    const visual::Frame &above = frames[1], &mirrored = frames[2];
    double same = 0, flipped = 0;
    for (int y = 0; y < above.height; y += 8)
        for (int x = 0; x < above.width; x += 8) {
            // Every eighth pixel is sampled; at width 1280, x = 0 is paired with 1279 for the
            // flipped reading.
            const auto a = above.At(x, y), m = mirrored.At(x, y), f = mirrored.At(above.width - 1 - x, y);
            same += std::abs(a.r - m.r) + std::abs(a.g - m.g) + std::abs(a.b - m.b);
            flipped += std::abs(a.r - f.r) + std::abs(a.g - f.g) + std::abs(a.b - f.b);
        }
    EXPECT_LT(flipped, same) << "the reverse view should look like the plan turned left to right";
}

TEST(MazetoolView, RefusesWhatItCannotShow) {
    struct Case {
        std::string args;
        int code;
    };
    // Bad or missing arguments give 2; a well-formed command whose map does not exist gives 1.
    for (const Case& c : {Case{kLevel + " --from 99", 2}, Case{kLevel + " --from two", 2}, Case{kLevel + " --from 0 --above", 2},
                          Case{"", 2}, Case{kLevel + " --sideways", 2}, Case{"/no/such/map.csv", 1}})
        EXPECT_EQ(View(c.args + " --screenshot /dev/null"), c.code) << c.args;
}

} // namespace
#endif
