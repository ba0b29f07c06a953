// Whole viewing passes of the real game, headless, driven only by scripted input as a player's
// automation would drive them: by the names of the things to look at and press.
#include "TestSupport.h"

#include "engine/app/WorldTargets.h"
#include "engine/core/Random.h"
#include "game/foundation/LocalData.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/ViewingState.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SoundManager.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

namespace {

using States = game::GameStateManager::States;
using Mode = game::GameDefine::GameMode;

class ScriptedLevel {
public:
    ScriptedLevel(int level, Mode mode, bool autoView, const std::string& script) {
        engine::Random::Seed(12);
        auto input = std::make_unique<engine::ScriptedInput>(engine::ScriptedInput::Parse(script, "level.txt"));
        input->SetTargets(std::make_unique<engine::WorldTargets>(hw.world()));
        m_script = input.get();
        hw.world().GetModule<engine::InputSystem>()->SetSource(std::move(input));
        testing_support::BootLevel(hw.world(), level, mode, autoView);
    }
    // Runs until `done` or `limit` frames; the script must not have given up on an event.
    int RunUntil(const std::function<bool()>& done, int limit) {
        int n = 0;
        for (; n < limit && !done(); ++n) {
            hw.Step();
            if (auto* s = game::SoundManager::Instance()) {
                const bool gameover = s->IsPlayingVoice(game::SoundManager::VoiceType::Gameover);
                if (gameover && !m_gameoverVoice) ++gameoverVoices;
                m_gameoverVoice = gameover;
            }
            EXPECT_FALSE(m_script->Failed()) << m_script->Unfinished();
            if (m_script->Failed()) break;
        }
        return n;
    }
    game::GameStateManager* Manager() { return hw.world().FindObjectOfType<game::GameStateManager>(true); }
    bool In(States s) { return Manager() && Manager()->CurrentState() == s; }
    int Scene() { return hw.world().GetActiveScene()->BuildIndex(); }
    game::ViewingState* Viewing() { return Manager()->State<game::ViewingState>(); }
    int Count(const std::string& line) {
        int n = 0;
        for (const auto& l : engine::Log::Captured()) n += l.text == line;
        return n;
    }
    std::string Unfinished() const { return m_script->Unfinished(); }

    testing_support::HeadlessWorld hw;
    int gameoverVoices = 0;

private:
    engine::ScriptedInput* m_script;
    bool m_gameoverVoice = false;
};

// Asks for the answer: the first press may come while the answer is still being prepared, the
// second is then taken.
const char* kAskForTheAnswer = "press WaitAnswerButton\n";

TEST(ViewingPass, Level1InAutoModeReachesTheAnswerAfterItsFourViewpoints) {
    ScriptedLevel l(1, Mode::Normal, true, std::string("1 ") + kAskForTheAnswer + "20 " + kAskForTheAnswer);
    const int frames = l.RunUntil([&] { return l.In(States::Answer); }, 4 * 62 * 60);
    EXPECT_TRUE(l.In(States::Answer)) << l.Unfinished();
    EXPECT_EQ(l.Count("Viewing State"), 4);
    EXPECT_EQ(l.Count("Wait Answer State"), 1);
    EXPECT_EQ(l.Count("Used camera Locations : 4 out of 4 locations are used"), 1);
    EXPECT_GT(frames, 4 * 60 * 60) << "four whole minutes of viewing";
    EXPECT_EQ(l.Unfinished(), "");
}

TEST(ViewingPass, ReverseViewsFourViewpointsOfThirtySeconds) {
    ScriptedLevel l(1, Mode::Reverse, true, "");
    const int frames = l.RunUntil([&] { return l.In(States::WaitAnswer); }, 4 * 62 * 60);
    EXPECT_TRUE(l.In(States::WaitAnswer));
    EXPECT_EQ(l.Count("Viewing State"), 4);
    EXPECT_GT(frames, 4 * 30 * 60);
    EXPECT_LT(frames, 4 * 32 * 60);
}

TEST(ViewingPass, ATimeTrialThatLooksAtNothingRunsOutAndReturnsToTheMenu) {
    // Starts the first viewpoint, then looks straight ahead until the budget is spent; the game
    // over then waits for its "Back to menu".
    ScriptedLevel l(5, Mode::Time, false, "1 gaze StartButton\n400 attitude 0 0 0\n401 press GameOverMenuButton\n");
    l.RunUntil([&] { return l.Scene() == static_cast<int>(game::SceneTypes::MainMenu); }, 7 * 62 * 60);
    EXPECT_EQ(l.Scene(), static_cast<int>(game::SceneTypes::MainMenu));
    EXPECT_EQ(l.Count("Viewing State"), 1) << "one budget for the whole level, spent at the first viewpoint";
    EXPECT_EQ(l.Count("Game Over State"), 1);
    EXPECT_EQ(l.gameoverVoices, 1);
    EXPECT_TRUE(game::GameData::CurrentLocalData()->IsGameOver);
}

TEST(ViewingPass, ATimeTrialSkippingEveryViewpointReachesTheAnswerWithTimeLeft) {
    // Level 5 has seven viewpoints: start each, look up at the exit button, and back to the start.
    std::string script = "1 gaze StartButton\n";
    for (int i = 0; i < 7; ++i) {
        script += std::to_string(10 + i * 300) + " gaze ExitObject\n";
        if (i < 6) script += std::to_string(210 + i * 300) + " gaze StartButton\n";
    }
    script += std::to_string(7 * 300 + 100) + " " + kAskForTheAnswer + std::to_string(7 * 300 + 120) + " " + kAskForTheAnswer;
    ScriptedLevel l(5, Mode::Time, false, script);
    l.RunUntil([&] { return l.In(States::Answer); }, 7 * 62 * 60);
    EXPECT_TRUE(l.In(States::Answer)) << l.Unfinished();
    EXPECT_EQ(l.Count("Viewing State"), 7);
    EXPECT_FALSE(game::GameData::CurrentLocalData()->IsGameOver);
    EXPECT_GT(l.Viewing()->RemainingTime(), 7 * 60 - 7 * 5) << "each skip took about two seconds of gaze";
}

TEST(ViewingPass, TheTutorialTeachesTheWholeLoopThenReturnsToTheMenu) {
    // Every viewpoint (the tutorial's viewing has no time limit: its exit moves on), the route's
    // replay, the answer, and back to the menu, as a new player goes through it.
    ScriptedLevel l(0, Mode::Tutorial, false,
                    "1 gaze StartButton\n2 gaze ExitObject\n3 gaze StartButton\n4 gaze ExitObject\n"
                    "5 press WaitAnswerButton\n6 press YesButton\n7 press ReturnButton\n8 wait SettingsButton\n");
    l.RunUntil([&] { return l.Scene() == static_cast<int>(game::SceneTypes::MainMenu); }, 20000);
    EXPECT_EQ(l.Scene(), static_cast<int>(game::SceneTypes::MainMenu)) << l.Unfinished();
    EXPECT_EQ(l.Count("Viewing State"), 2) << "both of the tutorial's viewpoints";
    EXPECT_EQ(l.Count("Used camera Locations : 2 out of 2 locations are used"), 1);
    EXPECT_EQ(l.Count("Wait Answer State"), 1);
    EXPECT_EQ(l.Count("Answer State"), 1) << "the route was played back and answered";
    l.RunUntil([&] { return l.Unfinished().empty(); }, 120);
    EXPECT_EQ(l.Unfinished(), "");
}

} // namespace
