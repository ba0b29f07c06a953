// The Progress window as a player sees it, from the game program with a script and --screenshot:
// level 3 walked five times (its chart's line and five points) and a drawn map only told, level
// 3's row expanded to its attempts; in English on a large screen, in German on the smallest and in
// French upright. The runs are played at once; the pictures stay in the artifacts.
#include "TestSupport.h"
#include "VisualSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <string>

#ifdef WAYMARK_GAME
namespace {

constexpr const char* kHistory =
    "date_time,level,mode,check,view_time,route_moves,moves_taken,wrong_turns,first_wrong_step,seconds_walked,score,answer\n"
    "2026-12-20T10:00:00,3,normal,walk,30,10,14,2,4,41.5,400,\n"
    "2026-12-21T10:00:00,3,normal,walk,30,10,16,1,6,38,625,\n"
    "2026-12-22T10:00:00,3,reverse,walk,30,10,12,1,8,30.5,833,\n"
    "2026-12-23T10:00:00,3,normal,walk,30,10,11,0,9,25,909,\n"
    "2026-12-24T10:00:00,3,time,walk,60,10,10,0,,21.5,1000,\n"
    "2026-12-24T12:30:00,Atrium,normal,tell,30,4,,,,,,yes\n";

struct ProgressRun {
    const char* name;
    const char* window;
    const char* language;
};
const ProgressRun kRuns[] = {
    {"progress-en-1920x1080", "1920x1080", "en"},
    {"progress-de-800x480", "800x480", "de"},
    {"progress-fr-720x1280", "720x1280", "fr"},
};

std::map<std::string, visual::Frame>& Frames() {
    static std::map<std::string, visual::Frame> frames;
    return frames;
}

visual::Frame Play(const ProgressRun& run, const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    std::ofstream(data / "History.csv") << kHistory;
    const std::string png = visual::ArtifactPath(run.name);
    std::filesystem::remove(png);
    const std::string cmd = std::string(WAYMARK_RUN_PREFIX) + WAYMARK_GAME + " --fixed-step --window " + run.window +
                            " --lang " + run.language + " --data-dir " + data.string() +
                            " --scene menu --level 3 --frames 3000 --script " + WAYMARK_SOURCE_DIR +
                            "/tests/data/scripts/progress-look.txt --screenshot " + png + " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return {};
    return visual::LoadPng(png);
}

class ProgressLook : public testing::Test {
protected:
    static void SetUpTestSuite() {
        testing_support::TempDir data;
        std::map<std::string, std::future<visual::Frame>> runs;
        for (const ProgressRun& run : kRuns)
            runs[run.name] = std::async(std::launch::async, Play, run, data.path() / run.name);
        for (auto& [name, frame] : runs) Frames()[name] = frame.get();
    }
    static const visual::Frame& Frame(const std::string& name) { return Frames()[name]; }
};

// Pixels in [x0, x1) × [y0, y1) given as shares of the frame's width and height.
int Count(const visual::Frame& f, float x0, float y0, float x1, float y1, bool (*match)(const engine::Color&)) {
    int n = 0;
    for (int y = static_cast<int>(y0 * f.height); y < static_cast<int>(y1 * f.height); ++y)
        for (int x = static_cast<int>(x0 * f.width); x < static_cast<int>(x1 * f.width); ++x) n += match(f.At(x, y));
    return n;
}

bool Lapis(const engine::Color& c) { return c.b > c.r + 0.25f && c.b > 0.45f; }
bool Sand(const engine::Color& c) { return c.r > 0.8f && c.g > 0.65f && c.b > 0.4f; }
bool Pale(const engine::Color& c) { return c.r > 0.8f && c.g > 0.75f && c.b > 0.5f; }
bool Night(const engine::Color& c) { return c.b > c.r && c.r < 0.15f; }

struct Places {
    const char* run;
    float chart[4];    // level 3's chart: its line and points
    float figures[4];  // level 3's figures, left of the chart: sand, no lapis
    float attempts[4]; // the expanded attempts on the night panel
    int points;        // lapis pixels the line and five points make at least
};
const Places kPlaces[] = {
    {"progress-en-1920x1080", {0.62f, 0.34f, 0.85f, 0.43f}, {0.33f, 0.35f, 0.58f, 0.43f}, {0.15f, 0.52f, 0.85f, 0.75f}, 400},
    {"progress-de-800x480", {0.62f, 0.34f, 0.88f, 0.43f}, {0.33f, 0.34f, 0.58f, 0.43f}, {0.15f, 0.50f, 0.85f, 0.75f}, 120},
    {"progress-fr-720x1280", {0.13f, 0.26f, 0.92f, 0.32f}, {0.45f, 0.23f, 0.9f, 0.26f}, {0.1f, 0.35f, 0.9f, 0.5f}, 250},
};

TEST_F(ProgressLook, TheChartShowsItsLineAndPointsBesideTheFiguresAndTheAttemptsBelow) {
    for (const Places& p : kPlaces) {
        SCOPED_TRACE(p.run);
        const visual::Frame& f = Frame(p.run);
        ASSERT_GT(f.width, 0) << "the run did not end with its screenshot";
        EXPECT_GT(Count(f, p.chart[0], p.chart[1], p.chart[2], p.chart[3], Lapis), p.points) << "the chart";
        EXPECT_GT(Count(f, p.figures[0], p.figures[1], p.figures[2], p.figures[3], Sand), 1000) << "the row's face";
        EXPECT_LT(Count(f, p.figures[0], p.figures[1], p.figures[2], p.figures[3], Lapis), 5) << "no line off the chart";
        const int pale = Count(f, p.attempts[0], p.attempts[1], p.attempts[2], p.attempts[3], Pale);
        const int night = Count(f, p.attempts[0], p.attempts[1], p.attempts[2], p.attempts[3], Night);
        EXPECT_GT(pale, 500) << "the attempts' lines";
        EXPECT_GT(night, 10 * pale) << "on the night panel";
    }
}

} // namespace
#endif
