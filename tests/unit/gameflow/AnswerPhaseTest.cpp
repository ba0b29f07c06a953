// The answer phase of real levels, headless: the countdown, the walk, the question, the replay,
// what is saved, and what is unloaded when the level is left.
#include "ViewingPassSupport.h"

#include "game/gameflow/Adventurer.h"
#include "game/gameflow/AnswerMenu.h"
#include "game/gameflow/AnswerState.h"
#include "game/gameflow/Subtitle.h"
#include "game/gameflow/UILevelClearWindow.h"
#include "game/gameflow/WaitAnswerState.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/Map2D.h"
#include "game/maze/MapTile2D.h"

#include <gtest/gtest.h>

namespace {

using namespace viewing_test;
using AState = game::AnswerState::States;

class AnswerPhase : public ::testing::Test {
protected:
    void Start(int levelNumber, Mode mode = Mode::Normal) {
        level = std::make_unique<Level>(levelNumber, mode);
        // Straight to the wait for the answer, as the shortcut goes.
        level->Manager()->ChangeState(States::WaitAnswer);
        level->StepUntil([&] {
            auto* wait = dynamic_cast<game::WaitAnswerState*>(level->Manager()->GetState(States::WaitAnswer));
            return wait && wait->IsReady();
        });
        level->Manager()->Select();
        level->Step();
        ASSERT_EQ(level->State(), States::Answer);
    }
    game::AnswerState& Answer() { return *dynamic_cast<game::AnswerState*>(level->Manager()->GetState(States::Answer)); }
    int StepUntilState(AState s, int limit = 20000) {
        return level->StepUntil([&] { return Answer().State() == s; }, limit);
    }
    std::unique_ptr<Level> level;
};

TEST(AnswerScriptDebug, Yes) {
    Level level(1, Mode::Normal, true);
    int f = level.hw.world().GetTime().frameCount;
    level.hw.script().Press(f + 2, "WaitAnswerButton").Press(f + 3, "YesButton").Press(f + 4, "ReturnButton");
    int last = -1;
    for (int i = 0; i < 60000; ++i) {
        level.Step();
        if (level.State() == States::Answer) {
            auto* a = dynamic_cast<game::AnswerState*>(level.Manager()->GetState(States::Answer));
            if ((int)a->State() != last) { last = (int)a->State(); printf("frame %d answer state %d\n", i, last); }
        }
        if (level.hw.world().GetActiveScene()->BuildIndex() != 3) { printf("left at %d\n", i); break; }
    }
    printf("unfinished %s\n", level.hw.script().Unfinished().c_str());
}

TEST_F(AnswerPhase, ThePlaybackIsOnlyInTheDataNowDebug) {
    Start(1);
    StepUntilState(AState::Max);
    printf("state %d voices %zu\n", (int)Answer().State(), level->voices.size());
    auto* window = level->hw.world().FindObjectOfType<game::UILevelClearWindow>();
    printf("window %p\n", (void*)window);
    int f = level->hw.world().GetTime().frameCount;
    level->hw.script().Press(f + 2, "YesButton");
    level->Step(200);
    printf("state %d unfinished %s\n", (int)Answer().State(), level->hw.script().Unfinished().c_str());
    for (auto& l : engine::Log::Captured()) if (l.text.find("Save") != std::string::npos || l.level >= engine::LogLevel::Warning) printf("%s\n", l.text.c_str());
}

} // namespace
