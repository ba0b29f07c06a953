// The gaze buttons of the real scene, filled by turning the view: the start button, the exit
// button while viewing (and in the tutorial), and the shortcut.
#include "ViewingPassSupport.h"

#include "engine/app/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/gameflow/StairCursor.h"
#include "game/maze/FixedMapGenerator.h"

#include <gtest/gtest.h>

using namespace viewing_test;
using SE = game::SoundManager::SEType;

namespace {

// A hidden object is not found by name, as the exit button's test relies on, so call this while
// the button is showing.
game::StairCursor* Button(Level& l, const char* name) { return l.Find(name)->GetComponent<game::StairCursor>(); }

TEST(GazeButtons, TheStartButtonActsAfterTwoSecondsOfGazeAndLeavingEarlyEmptiesIt) {
    Level l(1);
    // The fill pauses while rooms are processing, so the gaze is timed from a level that has
    // settled.
    l.StepUntil([&] { return !l.Processing() && l.Setter()->HasRemovedNull; });
    l.Step(20);
    l.LookAt("StartButton");
    l.Step(114); // 1.9 s of gaze
    game::StairCursor* start = Button(l, "StartButton");
    // At 50 % per second, 114 frames of 1/60 s give 95; one frame adds about 0.83, so the
    // tolerance is roughly two frames.
    EXPECT_NEAR(start->Rate(), 95, 2);
    EXPECT_TRUE(l.Playing(SE::SE_FILL));
    l.Look({0, 0, 0});
    l.Step(2); // the view turns in this frame's Update, the cursor leaves in the next physics step
    EXPECT_EQ(start->Rate(), 0);
    EXPECT_EQ(l.Find("StartButton")->GetComponentInChildren<engine::TextMesh>()->Text(), "") << "no 0% on an empty button";
    EXPECT_EQ(l.State(), States::WaitingForInput);
    l.LookAt("StartButton");
    // The full two seconds are needed again. Had the earlier 95 % been kept, the button would act
    // after about 0.1 s.
    EXPECT_NEAR(l.SecondsUntil([&] { return l.State() == States::Fading; }), 2.0f, 0.12f) << "2 s of gaze at 50 % per second";
    EXPECT_TRUE(l.Playing(SE::SE_Start));
}

TEST(GazeButtons, TheFillWaitsWhileTheRoomsAreProcessing) {
    Level l(1);
    l.StepUntil([&] { return !l.Processing() && l.Setter()->HasRemovedNull; });
    l.Step(20);
    l.LookAt("StartButton");
    l.Step(60);
    // Starts the room processing again while the view stays on the button, so a pause is the sole
    // reason for the fill to stop.
    game::FixedMapGenerator::Find()->GetGrid()->DisableUnusedRooms(&l.Setter()->CurrentLocation()->gameObject());
    l.Step();
    // Read one step later, when the pause has taken hold; from here on the rate must not change at
    // all.
    const float held = Button(l, "StartButton")->Rate();
    const int processing = l.StepUntil([&] { return !l.Processing(); });
    // Guards the next check: had processing ended at once, an unchanged rate would prove nothing.
    // Five frames of filling would already add about 4 %.
    EXPECT_GT(processing, 5);
    EXPECT_EQ(Button(l, "StartButton")->Rate(), held) << "paused at its rate";
    // The remaining percentage at 50 % per second: a rate held at 50 leaves 1 s, where a restart
    // from empty would take 2 s.
    const float rest = (100 - held) / 50;
    EXPECT_NEAR(l.SecondsUntil([&] { return l.State() == States::Fading; }), rest, 0.12f) << "then it resumes where it stood";
}

TEST(GazeButtons, TheExitButtonSkipsTheViewpointButNotWhileFading) {
    Level l(1);
    l.Look({-90, 0, 0}); // straight up, where the exit button hangs while viewing
    l.StepUntil([&] { return l.State() == States::WaitingForInput && !l.Processing() && l.Setter()->HasRemovedNull; });
    l.Manager()->Select();
    // Stops in the first frame of Viewing, so the rate can be read before any gaze has counted.
    // The view has been on the button's place since before it appeared.
    l.StepUntil([&] { return l.State() == States::Viewing; });
    EXPECT_TRUE(l.Find("ExitObject")->ActiveInHierarchy());
    EXPECT_EQ(Button(l, "ExitObject")->Rate(), 0) << "its collider was off while fading in";
    EXPECT_NEAR(l.SecondsUntil([&] { return l.State() != States::Viewing; }), 2.0f, 0.05f);
    EXPECT_TRUE(l.Viewing()->WasSkipped);
    EXPECT_FALSE(l.Playing(SE::SE_Start)) << "a skip makes no start sound";
    // Two seconds of gaze leave 58 of the viewing's 60 s, so the viewpoint ended by the skip and
    // not by its timer.
    EXPECT_NEAR(l.Viewing()->RemainingTime(), 58, 0.1f);
    l.StepUntil([&] { return l.State() == States::WaitingForInput; });
    // A skipped viewpoint counts as used, so it is not offered again.
    EXPECT_EQ(l.Setter()->UsedLocationCount(), 1);
    EXPECT_FALSE(l.Find("ExitObject")) << "hidden at the waiting place";
}

TEST(GazeButtons, InTheTutorialTheExitButtonMovesOnToTheNextViewpoint) {
    Level l(0, Mode::Tutorial);
    l.Look({-90, 0, 0});
    l.StartViewing();
    EXPECT_NEAR(l.SecondsUntil([&] { return l.State() != States::Viewing; }), 2.0f, 0.05f)
        << "the tutorial's viewing has no end of its own: the exit ends it";
    l.StepUntil([&] { return l.State() == States::WaitingForInput; });
    EXPECT_EQ(l.Setter()->UsedLocationCount(), 1);
    EXPECT_LT(l.Setter()->UsedLocationCount(), l.Setter()->LocationCount()) << "its next viewpoint waits";
    // The scene is still the game: the exit ended one viewpoint and not the tutorial.
    EXPECT_EQ(l.hw.world().GetActiveScene()->BuildIndex(), static_cast<int>(game::SceneTypes::Game));
}

// The exit button hangs on the viewer rig, which every viewpoint turns by a quarter turn or more;
// its percentage must read upright to a player looking up from any heading at every turn.
TEST(GazeButtons, TheExitPercentageReadsUprightAtEveryTurnOfTheRig) {
    Level l(1);
    l.StepUntil([&] { return l.State() == States::WaitingForInput && !l.Processing() && l.Setter()->HasRemovedNull; });
    l.Manager()->Select();
    l.StepUntil([&] { return l.State() == States::Viewing; });
    // Fetched once viewing has begun, because the exit button is hidden at the waiting place and
    // could not be found there.
    engine::Transform* label = l.Find("ExitObject")->transform().Find("Percent");
    ASSERT_NE(label, nullptr);
    engine::Transform& rig = l.Setter()->transform();
    engine::Transform& camera = engine::Camera::Main()->transform();
    // 130 is no multiple of a quarter turn, so a label that merely follows the rig's turns cannot
    // pass by luck.
    for (float heading : {0.0f, 130.0f})
        for (int turn = 0; turn < 4; ++turn) {
            SCOPED_TRACE("heading " + std::to_string(heading) + ", turn " + std::to_string(turn));
            rig.SetRotation(engine::math::Euler(0, 90.0f * turn, 0));
            // The player looks almost straight up from a world heading of their own.
            const engine::Quat look = engine::math::Euler(-80, heading, 0);
            auto& input = l.hw.world().GetModule<engine::InputSystem>()->Mutable();
            input.gyroSupported = true;
            // The camera hangs under the rig, so its world rotation is the rig's times its own.
            // Taking the rig's turn out first keeps the player's world heading the same at all
            // four turns.
            input.attitude = glm::inverse(rig.Rotation()) * look; // the camera's rotation in the rig
            l.Step(2);
            // Stops here if the camera did not reach the wanted look, since the comparisons below
            // would then say nothing about the label.
            ASSERT_LT(engine::math::Angle(camera.Rotation(), look), 0.5f);
            const engine::Vec3 labelUp = label->Up();
            // 0.95 allows about 18° of tilt, enough for a view 10° short of straight up, while a
            // label a quarter turn off would give about 0.
            EXPECT_GT(glm::dot(labelUp, camera.Up()), 0.95f) << "the label's top is the top of the view";
            EXPECT_GT(glm::dot(label->Forward(), camera.Forward()), 0.9f) << "read from its front, flat on the disc";
        }
}

TEST(GazeButtons, TheShortcutRecordsTheUnseenViewpointsAndGoesStraightToTheAnswer) {
    engine::Device::SetDev(true);
    Level l(1);
    // The flag is needed just while the level is built, when the button is shown or hidden. It is
    // global, so it is cleared at once; the last test counts on it being off.
    engine::Device::SetDev(false);
    l.StepUntil([&] { return !l.Processing() && l.Setter()->HasRemovedNull; });
    l.Step(20);
    l.LookAt("ShortcutButton");
    std::vector<States> seen;
    l.StepUntil([&] {
        // Notes a state when it differs from the last one noted, so the list holds the path taken
        // and not one entry per frame. A single frame of Fading would appear in it.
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
