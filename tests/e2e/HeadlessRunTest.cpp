// Whole headless runs of the real scenes.
#include "TestSupport.h"

#include "engine/core/Random.h"
#include "game/gameflow/GameStateManager.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

namespace {

// Boots the real scenes into level 1, steps a fixed number of frames and returns the captured log
// as plain lines, which the tests compare between runs or search for exact messages. The seed is
// set before the world exists, so draws made during setup follow it too.
std::vector<std::string> RunGame(uint64_t seed, int frames) {
    engine::Random::Seed(seed);
    testing_support::HeadlessWorld hw;
    scenes::Launch launch;
    launch.startScene = game::SceneTypes::Game;
    launch.level = 1;
    scenes::RegisterScenes(hw.world(), launch);
    hw.world().LoadSceneNow(static_cast<int>(game::SceneTypes::Boot));
    hw.Step(frames);
    std::vector<std::string> lines;
    // The data folder is a fresh temporary one per run; compare what the game said, not where.
    const std::string dir = hw.dataDir().string();
    for (const auto& l : engine::Log::Captured()) {
        std::string text = l.text;
        for (size_t at; (at = text.find(dir)) != std::string::npos;) text.replace(at, dir.size(), "<data>");
        lines.push_back(text);
    }
    // One more draw shows whether two runs used up the random sequence differently even where
    // their logs agree.
    lines.push_back("random after run: " + std::to_string(engine::Random::Value()));
    return lines;
}

TEST(HeadlessRun, SameSeedGivesTheSameLog) {
    auto a = RunGame(42, 120);
    auto b = RunGame(42, 120);
    EXPECT_EQ(a, b);
    // Two empty logs would also be equal; the closing random line alone counts as one.
    EXPECT_GT(a.size(), 2u);
}

TEST(HeadlessRun, BootReachesTheGameAndItsFirstState) {
    auto lines = RunGame(1, 30);
    auto has = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) != lines.end(); };
    EXPECT_TRUE(has("Loading scene Game (3)"));
    EXPECT_TRUE(has("Wait Input State"));
}

} // namespace
