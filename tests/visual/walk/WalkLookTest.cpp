// The walk as a player sees it, from the game program with a script and --screenshot: the faced
// doorway's glow and the prompt on its band (on a flat screen in English, in the viewer's two eyes
// in German), the result in the level-clear window (German), and the answer's map with the route,
// the player's dashed path and the cross where it left the route (English). The runs are played
// at once, each in a 640 × 360 window of its own; the pictures stay in the artifacts.
#include "TestSupport.h"
#include "VisualSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <string>

#ifdef WAYMARK_GAME
namespace {

struct WalkRun {
    const char* name;
    const char* script;
    const char* args;
    const char* window = "640x360";
};
const WalkRun kRuns[] = {
    {"walk-doorway", "walk-doorway.txt", "--lang en"},
    {"walk-viewer-de", "walk-doorway.txt", "--lang de --viewer"},
    // The result's lines are small print: shown at a size players have.
    {"walk-result-de", "walk-detour-result.txt", "--lang de", "1280x720"},
    {"walk-map", "walk-detour-map.txt", "--lang en"},
};

std::map<std::string, visual::Frame>& Frames() {
    static std::map<std::string, visual::Frame> frames;
    return frames;
}

visual::Frame Play(const WalkRun& run, const std::filesystem::path& data) {
    const std::string png = visual::ArtifactPath(run.name);
    std::filesystem::remove(png);
    const std::string cmd = std::string(WAYMARK_RUN_PREFIX) + WAYMARK_GAME + " --fixed-step --window " + run.window + " --data-dir " +
                            data.string() + " --scene game --level 3 --check walk --auto --frames 20000 --script " +
                            WAYMARK_SOURCE_DIR + "/tests/data/scripts/" + run.script + " " + run.args +
                            " --screenshot " + png + " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return {};
    return visual::LoadPng(png);
}

class WalkLook : public testing::Test {
protected:
    static void SetUpTestSuite() {
        testing_support::TempDir data;
        std::map<std::string, std::future<visual::Frame>> runs;
        for (const WalkRun& run : kRuns)
            runs[run.name] = std::async(std::launch::async, Play, run, data.path() / run.name);
        for (auto& [name, frame] : runs) Frames()[name] = frame.get();
    }
    static const visual::Frame& Frame(const std::string& name) { return Frames()[name]; }
};

int Count(const visual::Frame& f, int x0, int y0, int x1, int y1, bool (*match)(const engine::Color&)) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += match(f.At(x, y));
    return n;
}

bool Glow(const engine::Color& c) { return c.r > 0.9f && c.g > 0.85f && c.b < 0.45f; }
bool Gold(const engine::Color& c) { return c.r > 0.85f && c.g > 0.6f && c.b < 0.5f; }
bool Lapis(const engine::Color& c) { return c.b > c.r + 0.25f && c.b > 0.45f; }
bool Vermilion(const engine::Color& c) { return c.r > 0.8f && c.g < 0.45f && c.b < 0.4f; }
bool Night(const engine::Color& c) { return c.b > c.r && c.r < 0.15f; }
bool Sand(const engine::Color& c) { return c.r > 0.8f && c.g > 0.7f && c.b > 0.45f; }

TEST_F(WalkLook, TheDoorwayFacedGlowsAndThePromptSitsOnItsBand) {
    const visual::Frame& f = Frame("walk-doorway");
    ASSERT_EQ(f.width, 640) << "the run did not end with its screenshot";
    // The glowing frame up both sides of the doorway ahead, none off to the sides.
    EXPECT_GT(Count(f, 210, 50, 260, 300, Glow), 350);
    EXPECT_GT(Count(f, 380, 50, 430, 300, Glow), 350);
    EXPECT_LT(Count(f, 0, 0, 150, 360, Glow), 20);
    // The prompt: pale letters on the dark band below the middle.
    EXPECT_LT(f.Mean(195, 224, 205, 238).r, 0.45f) << "the band";
    EXPECT_GT(Count(f, 210, 224, 430, 238, Sand), 80);
}

TEST_F(WalkLook, TheViewerShowsTheGlowAndThePromptToBothEyes) {
    const visual::Frame& f = Frame("walk-viewer-de");
    ASSERT_EQ(f.width, 640) << "the run did not end with its screenshot";
    for (int eye = 0; eye < 2; ++eye) {
        SCOPED_TRACE(eye ? "right eye" : "left eye");
        EXPECT_GT(Count(f, eye * 320, 0, eye * 320 + 320, 360, Glow), 200);
        EXPECT_GT(Count(f, eye * 320, 200, eye * 320 + 320, 260, Sand), 40);
    }
}

TEST_F(WalkLook, TheLevelClearWindowShowsTheResultInPlaceOfTheQuestion) {
    const visual::Frame& f = Frame("walk-result-de");
    ASSERT_EQ(f.width, 1280) << "the run did not end with its screenshot";
    // The window docked beside the map: a night-blue panel, the result's three lines where the
    // question was and the sand Continue button where Yes and No were, all within the panel.
    EXPECT_GT(Count(f, 870, 268, 1256, 544, Night), 50000);
    EXPECT_GT(Count(f, 880, 370, 1245, 442, Sand), 300) << "the result's lines";
    EXPECT_GT(Count(f, 920, 480, 1205, 528, Sand), 8000) << "the button";
    EXPECT_LT(Count(f, 870, 370, 880, 442, Sand) + Count(f, 1247, 370, 1257, 442, Sand), 10)
        << "no line reaches the panel's edge";
}

TEST_F(WalkLook, TheMapShowsTheRouteThePathAndTheWrongMove) {
    const visual::Frame& f = Frame("walk-map");
    ASSERT_EQ(f.width, 640) << "the run did not end with its screenshot";
    EXPECT_GT(Count(f, 115, 70, 335, 290, Lapis), 300) << "the dashed path";
    EXPECT_GT(Count(f, 115, 70, 335, 290, Gold), 400) << "the route";
    EXPECT_GT(Count(f, 180, 245, 215, 275, Vermilion), 60) << "the cross on (1,3)";
}

} // namespace
#endif
