// The viewing pass as a player sees it, from the game program run with a script: the waiting
// place with its message on the wall, and a viewpoint with the timer and the exit button above.
#include "VisualSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#ifdef WAYMARK_GAME
namespace {

visual::Frame Play(const std::string& name, const std::string& args) {
    const std::string png = visual::ArtifactPath(name);
    std::filesystem::remove(png);
    const std::string cmd = std::string(WAYMARK_RUN_PREFIX) + WAYMARK_GAME + " --fixed-step --data-dir " + std::filesystem::temp_directory_path().string() +
                            "/waymark-visual-viewing --scene game " + args + " --screenshot " + png + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return visual::LoadPng(png);
}

int Count(const visual::Frame& f, int x0, int y0, int x1, int y1, bool (*match)(const engine::Color&)) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += match(f.At(x, y));
    return n;
}

bool Ink(const engine::Color& c) { return c.r < 0.3f && c.g < 0.25f; }
bool Gold(const engine::Color& c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.5f; }
bool Pale(const engine::Color& c) { return c.r > 0.85f && c.g > 0.8f && c.b > 0.55f; }
bool Night(const engine::Color& c) { return c.b > c.r && c.r < 0.15f; }

TEST(ViewingPassLook, TheWaitingPlaceShowsItsMessageOnTheLitWall) {
    const visual::Frame f = Play("waiting-place", "--level 5 --mode time --frames 150");
    ASSERT_EQ(f.width, 1280);
    const engine::Color wall = f.Mean(200, 450, 1080, 700);
    EXPECT_GT(wall.r, 0.45f) << "a lit sandstone wall";
    EXPECT_GT(wall.r, wall.b + 0.15f);
    // The message's lines of dark ink across the middle of the wall, the controls line in smaller
    // ink below them, and nothing lower.
    EXPECT_GT(Count(f, 300, 230, 980, 390, Ink), 2000);
    EXPECT_GT(Count(f, 300, 410, 980, 485, Ink), 500) << "the controls line";
    EXPECT_LT(Count(f, 300, 500, 980, 700, Ink), 200);
}

TEST(ViewingPassLook, AViewpointShowsTheTimerAndTheExitButtonAbove) {
    const visual::Frame f =
        Play("viewpoint-exit", "--level 3 --frames 520 --script " + std::string(WAYMARK_SOURCE_DIR) +
                                   "/tests/data/scripts/look-up-while-viewing.txt");
    ASSERT_EQ(f.width, 1280);
    EXPECT_GT(Count(f, 400, 0, 880, 300, Gold), 3000) << "the exit button's glowing ring overhead";
    EXPECT_GT(Count(f, 580, 535, 700, 595, Pale), 80) << "the timer low in the view";
    EXPECT_GT(Count(f, 580, 535, 700, 595, Night), 3000) << "on its night plate";
}

} // namespace
#endif
