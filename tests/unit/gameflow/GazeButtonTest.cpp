// The gaze buttons of the real scene, filled by turning the view: the start button, the exit
// button while viewing (and in the tutorial), and the shortcut.
#include "ViewingPassSupport.h"

#include "engine/app/Device.h"
#include "engine/render/TextMesh.h"
#include "game/gameflow/StairCursor.h"
#include "game/maze/FixedMapGenerator.h"

#include <gtest/gtest.h>

using namespace viewing_test;
using SE = game::SoundManager::SEType;

namespace {

game::StairCursor* Button(Level& l, const char* name) { return l.Find(name)->GetComponent<game::StairCursor>(); }

TEST(GazeButtons, TheStartButtonActsAfterTwoSecondsOfGazeAndLeavingEarlyEmptiesIt) {
    Level l(1);
    l.StepUntil([&] { return !l.Processing() && l.Setter()->HasRemovedNull; });
    l.Step(20);
    l.LookAt("StartButton");
    l.Step(114); // 1.9 s of gaze
    game::StairCursor* start = Button(l, "StartButton");
    EXPECT_NEAR(start->Rate(), 95, 2);
    EXPECT_TRUE(l.Playing(SE::SE_FILL));
    l.Look({0, 0, 0});
    l.Step(2); // the view turns in this frame's Update, the cursor leaves in the next physics step
    EXPECT_EQ(start->Rate(), 0);
    EXPECT_EQ(l.Find("StartButton")->GetComponentInChildren<engine::TextMesh>()->Text(), "0%");
    EXPECT_EQ(l.State(), States::WaitingForInput);
    l.LookAt("StartButton");
    EXPECT_NEAR(l.SecondsUntil([&] { return l.State() == States::Fading; }), 2.0f, 0.12f) << "2 s of gaze at 50 % per second";
    EXPECT_TRUE(l.Playing(SE::SE_Start));
}

TEST(GazeButtons, TheFillWaitsWhileTheRoomsAreProcessing) {
    Level l(1);
    l.StepUntil([&] { return !l.Processing() && l.Setter()->HasRemovedNull; });
    l.Step(20);
    l.LookAt("StartButton");
    l.Step(60);
    game::FixedMapGenerator::Find()->GetGrid()->DisableUnusedRooms(&l.Setter()->CurrentLocation()->gameObject());
    l.Step();
    const float held = Button(l, "StartButton")->Rate();
    const int processing = l.StepUntil([&] { return !l.Processing(); });
    EXPECT_GT(processing, 5);
    EXPECT_EQ(Button(l, "StartButton")->Rate(), held) << "paused at its rate";
    const float rest = (100 - held) / 50;
    EXPECT_NEAR(l.SecondsUntil([&] { return l.State() == States::Fading; }), rest, 0.12f) << "then it resumes where it stood";
}

TEST(GazeButtons, TheExitButtonSkipsTheViewpointButNotWhileFading) {
    Level l(1);
    l.Look({-90, 0, 0}); // straight up, where the exit button hangs while viewing
    l.StepUntil([&] { return l.State() == States::WaitingForInput && !l.Processing() && l.Setter()->HasRemovedNull; });
    l.Manager()->Select();
    l.StepUntil([&] { return l.State() == States::Viewing; });
    EXPECT_TRUE(l.Find("ExitObject")->ActiveInHierarchy());
    EXPECT_EQ(Button(l, "ExitObject")->Rate(), 0) << "its collider was off while fading in";
    EXPECT_NEAR(l.SecondsUntil([&] { return l.State() != States::Viewing; }), 2.0f, 0.05f);
    EXPECT_TRUE(l.Viewing()->WasSkipped);
    EXPECT_FALSE(l.Playing(SE::SE_Start)) << "a skip makes no start sound";
    EXPECT_NEAR(l.Viewing()->RemainingTime(), 58, 0.1f);
    l.StepUntil([&] { return l.State() == States::WaitingForInput; });
    EXPECT_EQ(l.Setter()->UsedLocationCount(), 1);
    EXPECT_FALSE(l.Find("ExitObject")) << "hidden at the waiting place";
}

TEST(GazeButtons, InTheTutorialTheExitButtonLeadsBackToTheMainMenu) {
    Level l(0, Mode::Tutorial);
    l.Look({-90, 0, 0});
    l.StartViewing();
    l.StepUntil([&] { return Button(l, "ExitObject")->IsFinished(); });
    EXPECT_EQ(l.State(), States::Viewing) << "the tutorial's viewing has no end of its own";
    EXPECT_NEAR(l.SecondsUntil([&] { return l.hw.world().GetActiveScene()->BuildIndex() == 2; }), 0.65f, 0.05f)
        << "after a fade of 0.65 s";
}

TEST(GazeButtons, TheShortcutRecordsTheUnseenViewpointsAndGoesStraightToTheAnswer) {
    engine::Device::SetDev(true);
    Level l(1);
    engine::Device::SetDev(false);
    l.StepUntil([&] { return !l.Processing() && l.Setter()->HasRemovedNull; });
    l.Step(20);
    l.LookAt("ShortcutButton");
    std::vector<States> seen;
    l.StepUntil([&] {
        if (seen.empty() || seen.back() != l.State()) seen.push_back(l.State());
        return l.State() == States::WaitAnswer;
    });
    EXPECT_EQ(seen, (std::vector<States>{States::WaitingForInput, States::WaitAnswer})) << "without the fading state";
    EXPECT_EQ(l.Local()->BonusPoints, 4);
    EXPECT_FALSE(l.Find("ShortcutButton"));
}

TEST(GazeButtons, TheShortcutIsADevelopersAid) {
    Level l(1);
    EXPECT_FALSE(l.Find("ShortcutButton")) << "hidden unless skip-all is enabled or --dev";
}

} // namespace
