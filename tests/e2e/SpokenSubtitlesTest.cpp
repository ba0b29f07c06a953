// The spoken lines no screen writes itself, written by the strip of spoken lines as they are heard:
// a time trial left to run out, headless, with subtitles on and (a Settings.csv the test writes into
// its own data folder) off.
#include "TestSupport.h"

#include "engine/app/WorldTargets.h"
#include "engine/core/Random.h"
#include "game/gameflow/SpokenSubtitles.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Every line the strip showed, in order, until game over was written (or the time ran out).
std::vector<std::string> LinesOfATimeTrialRunningOut(bool subtitles) {
    testing_support::HeadlessWorld hw;
    std::ofstream(hw.dataDir() / "Settings.csv") << "subtitles," << (subtitles ? "on" : "off") << "\n";
    engine::Random::Seed(12);
    auto input = std::make_unique<engine::ScriptedInput>(
        engine::ScriptedInput::Parse("1 gaze StartButton\n400 attitude 0 0 0\n", "trial.txt"));
    input->SetTargets(std::make_unique<engine::WorldTargets>(hw.world()));
    hw.world().GetModule<engine::InputSystem>()->SetSource(std::move(input));
    testing_support::BootLevel(hw.world(), 5, game::GameDefine::GameMode::Time, false);
    std::vector<std::string> shown;
    // The whole budget of level 5 and a few seconds for the game over's fade.
    for (int n = 0; n < 7 * 62 * 60; ++n) {
        hw.Step();
        auto* strip = game::SpokenSubtitles::Instance();
        const std::string line = strip ? strip->Shown() : "";
        if (!line.empty() && (shown.empty() || shown.back() != line)) shown.push_back(line);
        if (line == "Time is up. Game over.") break;
    }
    return shown;
}

TEST(SpokenSubtitles, TheCountdownAndGameOverAreWrittenAsTheyAreSpoken) {
    const std::vector<std::string> expected = {"Thirty seconds left", "Ten seconds left", "Five", "Four", "Three",
                                               "Two",   "One", "Time is up. Game over."};
    std::vector<std::string> shown = LinesOfATimeTrialRunningOut(true);
    // The run starts in the game itself: there is no loading call before it.
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(LinesOfATimeTrialRunningOut(false).empty()) << "nothing with subtitles off";
}

} // namespace
