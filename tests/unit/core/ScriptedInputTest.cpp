// Scripted input: raw events by frame, and the events that find their target by name.
#include "../ui/UiFixture.h"

#include "engine/app/WorldTargets.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/devicecamera/GyroCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Plays scripted input into a headless world and checks what the input, the UI and the camera make
// of it. A script is a timeline of frames: an event whose target cannot be reached yet holds back
// those after it, and they keep their distance from it once it happens. Many tests therefore block
// an event, step some frames, lift the block and compare frame numbers. Unfinished() gives the
// reason for the present wait and is empty when the script is through. Names are looked up through
// targets, which the plain tests set themselves.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ScriptedInputTest, TouchPhasesFollowTheScript) {
    testing_support::HeadlessWorld hw;
    // The calls need not be in frame order: the key press of frame 2 is added last.
    hw.script().TouchDown(1, {10, 20}).TouchMove(3, {15, 20}).TouchUp(4).KeyPress(2, Key::Escape);
    std::vector<TouchPhase> phases;
    std::vector<bool> escape;
    for (int f = 0; f < 5; ++f) {
        hw.Step();
        // Canceled stands here for no finger at all. The touch still counts in frame 4, where it
        // has ended, and is gone in frame 5.
        phases.push_back(Input::TouchCount() ? Input::GetTouch(0).phase : TouchPhase::Canceled);
        escape.push_back(Input::GetKeyDown(Key::Escape));
    }
    // Frame 2 has no touch event, so a finger that is down without moving reports Stationary.
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                               TouchPhase::Ended, TouchPhase::Canceled}));
    EXPECT_EQ(escape, (std::vector<bool>{false, true, false, false, false}));
}

TEST(ScriptedInputTest, ParseErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : {Case{"5 touch-down 1\n", "script:1: expected y"}, Case{"# ok\nx key-down A\n", "script:2"},
                          Case{"3 key-down Bogus\n", "unknown key 'Bogus'"}, Case{"0 touch-up\n", "start at 1"},
                          Case{"4 dance\n", "unknown event 'dance'"},
                          Case{"1 mouse 3 4\n2 press   # no name\n", "script:2: expected the name of a scene object"},
                          Case{"\n\n7 gaze\n", "script:3: expected the name"},
                          Case{"9 drag Node0_0\n", "script:1: a drag needs at least two names"},
                          Case{"2 wait\n", "script:1: expected the name"},
                          Case{"8 quit now\n", "script:1: quit takes nothing after it"},
                          Case{"3 check-layout menu\n", "script:1: check-layout takes nothing after it"},
                          Case{"1 hand-over now\n", "script:1: hand-over takes nothing after it"},
                          Case{"4 hand-over\n4 press Level3\n", "script:2: only wait, check-layout and quit may follow a hand-over"},
                          Case{"9 key-press A\n4 hand-over\n", "script:2: only wait, check-layout and quit may follow a hand-over"},
                          Case{"1 hand-over\n7 hand-over\n", "script:2: a script hands over only once"}}) {
        try {
            ScriptedInput::Parse(c.text);
            // Adds a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ScriptError& e) {
            EXPECT_TRUE(Contains(e.what(), c.error)) << e.what();
        }
    }
    // Names may contain spaces, as in Start Button, and a # after the event starts a comment that
    // is not part of the name.
    EXPECT_NO_THROW(ScriptedInput::Parse("# comment only\n\n10 attitude 0 90 0\n12 text hello\n13 press Start Button\n"
                                         "14 gaze ExitObject # look\n15 drag Node0_0 Node1_0 Node1_1\n"
                                         "16 wait Main Menu\n17 check-layout\n18 quit # done\n"));
    // Input may come in the hand-over's own frame before it; waits, layout checks and the quit after it.
    EXPECT_NO_THROW(ScriptedInput::Parse("4 key-press A\n4 hand-over\n4 wait Map\n5 check-layout\n6 quit\n"));
}

// A named event that never finds its target says where it is in the script and why it waited.
TEST(ScriptedInputTest, AnEventThatNeverHappensNamesItsLineAndReason) {
    testing_support::HeadlessWorld hw;
    hw.script() = ScriptedInput::Parse("# waits for ever\n2 press Nowhere\n", "level.script");
    // Set after the assignment above, which replaces the whole script object. The same goes for
    // the wait limit.
    hw.script().SetTargets(std::make_unique<WorldTargets>(hw.world()));
    hw.script().maxWaitFrames = 10;
    // The press is due in frame 2, so by frame 5 it has waited far less than the 10 frames
    // allowed: it is unfinished but not failed.
    hw.Step(5);
    EXPECT_FALSE(hw.script().Failed());
    EXPECT_EQ(hw.script().Unfinished(), "level.script:2: press Nowhere: no interactable object named Nowhere was "
                                        "reached before the run ended (there is no active object named Nowhere)");
    // Now at frame 15, beyond the 10 frames counted from frame 2. The message changes from the run
    // having ended to the limit being used up.
    hw.Step(10);
    EXPECT_TRUE(hw.script().Failed());
    EXPECT_TRUE(Contains(hw.script().Unfinished(), "level.script:2: press Nowhere: no interactable object named "
                                                   "Nowhere was reached in 10 frames"))
        << hw.script().Unfinished();
}

// `wait` holds the timeline until its object exists; `quit` comes after it and nothing after `quit` happens.
TEST(ScriptedInputTest, QuitEndsTheScriptOnceTheWaitBeforeItIsOver) {
    testing_support::HeadlessWorld hw;
    hw.script() = ScriptedInput::Parse("2 wait Door\n3 key-press A\n5 quit\n5 key-press B\n6 key-press B\n", "s");
    hw.script().SetTargets(std::make_unique<WorldTargets>(hw.world()));
    std::vector<int> aFrames, bFrames;
    // Keeps the frame number of each key press, so the tests below can check when a key came as
    // well as whether it came.
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            hw.Step();
            if (Input::GetKeyDown(Key::A)) aFrames.push_back(hw.world().GetTime().frameCount);
            if (Input::GetKeyDown(Key::B)) bFrames.push_back(hw.world().GetTime().frameCount);
        }
    };
    // Without a Door the timeline stands still at its frame 2, so neither the key of frame 3 nor
    // the quit can happen.
    run(10);
    EXPECT_TRUE(aFrames.empty());
    EXPECT_FALSE(hw.script().QuitReached());
    EXPECT_EQ(hw.script().Unfinished(), "s:1: wait Door: no object named Door was reached before the run ended "
                                         "(there is no active object named Door)");
    hw.world().CreateObject("Door");
    // Ten frames have passed, so frame 11 is the first that can see the door. The key is written
    // one frame after the wait and so comes in frame 12.
    const int doorFrame = hw.world().GetTime().frameCount + 1;
    run(10);
    EXPECT_EQ(aFrames, std::vector<int>{doorFrame + 1});
    EXPECT_TRUE(hw.script().QuitReached());
    // The first B shares frame 5 with the quit but is written after it, so it is dropped along
    // with the one in frame 6.
    EXPECT_TRUE(bFrames.empty()) << "nothing after the quit happens";
    EXPECT_EQ(hw.script().Unfinished(), "");
}

class ScriptedPointerTest : public ui_test::UiTest {
protected:
    ScriptedInput& script() { return hw.script(); }
    // The frame numbers at which finger 0 went down and at which `key` went down, over `frames` frames.
    void Run(int frames, Key key = Key::A) {
        for (int i = 0; i < frames; ++i) {
            hw.Step();
            int frame = world.GetTime().frameCount;
            // The count is checked first, because there is no touch 0 to ask for while no finger
            // is down.
            if (Input::TouchCount() && Input::GetTouch(0).phase == TouchPhase::Began) downFrames.push_back(frame);
            if (Input::GetKeyDown(key)) keyFrames.push_back(frame);
        }
    }
    // These grow over all calls of Run in a test and are not cleared between them.
    std::vector<int> downFrames, keyFrames;
};

TEST_F(ScriptedPointerTest, PressWaitsUntilTheButtonCanTakeItThenClicksOnce) {
    auto* b = Element("StartButton", {200, -100}, {160, 60});
    b->AddComponent<Image>();
    auto& button = b->AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    auto& fade = ImageAt("Fade", {0, 0}, {1280, 720}); // drawn over everything
    // Written two frames apart. Both are delayed together, since the press is blocked at first.
    script().Press(2, "StartButton").KeyPress(4, Key::A);

    // Frames 1 to 6: the press is due from frame 2 on but the fade lies over the button.
    Run(6);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(downFrames.empty());
    EXPECT_TRUE(Contains(script().Unfinished(), "StartButton is covered by Fade")) << script().Unfinished();

    fade.gameObject().SetActive(false);
    // One obstacle is exchanged for another, so the reason given must follow the present state and
    // not the first one found.
    button.SetInteractable(false);
    Run(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Contains(script().Unfinished(), "StartButton is not interactable")) << script().Unfinished();

    button.SetInteractable(true);
    // Starts at frame 10, the first in which nothing stands in the way.
    Run(6);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(downFrames.size(), 1u);
    // Due in frame 2 and done in frame 10, which is the delay of 8 checked below. The key of frame
    // 4 moves by the same 8 to frame 12.
    EXPECT_EQ(downFrames[0], 10);
    // The key two frames after the press in the script comes two frames after the press happened.
    EXPECT_EQ(keyFrames, std::vector<int>{12});
    EXPECT_EQ(script().Unfinished(), "");
    EXPECT_EQ(script().Delay(), 8);
}

TEST_F(ScriptedPointerTest, PressReachesAControlThroughItsChildrenOnAScaledCanvas) {
    hw.renderer().SetFrameSize(1920, 1080); // the window: the canvas scales by 1.5 once a frame is drawn
    // The last argument puts the pivot at the lower left corner, so the button spans -300 to -100
    // across and 200 to 280 up. That makes its centre (-200, 240), clearly apart from the pivot.
    auto* b = Element("SaveButton", {-300, 200}, {200, 80}, nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    b->AddComponent<Image>();
    auto& button = b->AddComponent<Button>();
    // The topmost thing under the pointer is now the label, a child of the button. Being hit
    // through a child must count as reaching the button, not as being covered.
    ImageAt("Label", {0, 0}, {200, 80}, b); // covers the button's face, as a label does
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // Due in frame 2, so that one frame has been drawn and the canvas scale is in place before the
    // position is worked out.
    script().Press(2, "SaveButton");
    Run(4);
    EXPECT_EQ(clicks, 1);
    // The rectangle's centre, not its pivot: canvas (-200, 240) at scale 1.5 from the screen's centre.
    EXPECT_EQ(ui().Pointer().pressPosition, Vec2(960 - 300, 540 + 360));
}

TEST_F(ScriptedPointerTest, PressesOnFollowingFramesAreEachAClick) {
    auto* b = Element("Node0_0", {0, 0}, {40, 40});
    b->AddComponent<Image>();
    int clicks = 0;
    b->AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    // A click needs one frame down and one up. The second press cannot start in frame 2, where the
    // first lifts, so it goes down in 3 and the third in 5.
    script().Press(1, "Node0_0").Press(2, "Node0_0").Press(2, "Node0_0");
    Run(8);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(downFrames, (std::vector<int>{1, 3, 5})) << "each waits for the pointer to lift";
}

// Records what the UI hands a drag handler.
struct StrokeRecorder : Component, IPointerDownHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::vector<Vec2> drags;
    // Optional, so that a stroke still under way can be told from one that ended at (0, 0).
    std::optional<Vec2> down, end;
    void OnPointerDown(PointerEventData& p) override { down = p.position; }
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& p) override { drags.push_back(p.position); }
    void OnEndDrag(PointerEventData& p) override { end = p.position; }
};

TEST_F(ScriptedPointerTest, DragIsOneStrokeInSmallStepsThroughTheNamedElements) {
    auto* board = Element("Board", {0, 0}, {800, 600});
    board->AddComponent<Image>();
    // The nodes have no handlers of their own; the events on them reach the recorder on their
    // parent.
    auto& recorder = board->AddComponent<StrokeRecorder>();
    // The path turns a corner: 100 pixels up from a to b, then 200 across to c, 300 in all.
    const Vec2 a{-200, 0}, b{-200, 100}, c{0, 100};
    ImageAt("Node0_0", a, {40, 40}, board);
    ImageAt("Node0_1", b, {40, 40}, board);
    ImageAt("Node1_1", c, {40, 40}, board);
    auto& cover = ImageAt("Popup", c, {60, 60}); // over the last node until it goes away
    // The key is written one frame after the drag starts, yet must wait until the whole stroke is
    // over.
    script().Drag(2, {"Node0_0", "Node0_1", "Node1_1"}).KeyPress(3, Key::A);

    // More frames than a stroke of 300 pixels needs at 6 a frame, so what still holds it up is the
    // cover and not its length.
    Run(80);
    ASSERT_TRUE(recorder.down);
    EXPECT_EQ(*recorder.down, Screen(a));
    // No end recorded means the finger is still down while the script waits for the last node.
    EXPECT_FALSE(recorder.end) << "the stroke ended before reaching a covered element";
    EXPECT_TRUE(Contains(script().Unfinished(), "drag Node0_0 Node0_1 Node1_1: no interactable object named Node1_1"))
        << script().Unfinished();
    EXPECT_TRUE(Contains(script().Unfinished(), "Node1_1 is covered by Popup")) << script().Unfinished();
    EXPECT_TRUE(keyFrames.empty()) << "events after a drag wait for its end";

    cover.gameObject().SetActive(false);
    Run(5);
    ASSERT_TRUE(recorder.end);
    EXPECT_EQ(*recorder.end, Screen(c));
    EXPECT_EQ(script().Unfinished(), "");
    ASSERT_EQ(downFrames.size(), 1u);
    EXPECT_EQ(downFrames[0], 2);
    ASSERT_EQ(keyFrames.size(), 1u);
    // Looks for the exact centre of b, which a stroke that cut the corner or stepped over it would
    // not contain.
    EXPECT_NE(std::find(recorder.drags.begin(), recorder.drags.end(), Screen(b)), recorder.drags.end())
        << "the stroke passes through the centre of the middle element";
    // Compares each position with the one before it. The small addition allows for rounding in the
    // length.
    for (size_t i = 1; i < recorder.drags.size(); ++i)
        EXPECT_LE(glm::length(recorder.drags[i] - recorder.drags[i - 1]), script().dragStepPixels + 1e-3f);
    // 300 pixels in steps of 6 are 50 positions, with 2 fewer allowed at the ends.
    EXPECT_GE(recorder.drags.size(), size_t(300 / 6) - 2) << "a hand's pace, not a jump";
}

// The camera turns with the input's attitude as its local rotation, under a moving rig.
class GazeTest : public ::testing::Test {
protected:
    testing_support::HeadlessWorld hw;
    World& world = hw.world();
    SceneObject* rig = world.CreateObject("Rig");
    // A child of the rig, so looking at a point in the world means taking the rig's own rotation
    // into account.
    SceneObject* cam = world.CreateObject("Camera", &rig->transform());

    void SetUp() override {
        cam->SetTag(Camera::kMainTag);
        cam->AddComponent<Camera>();
        cam->AddComponent<game::GyroCamera>().m_isDisableAfterStart = false; // as the game scene has it
        cam->transform().SetLocalPosition({0, 1.6f, 0});
        rig->transform().SetPosition({3, 0, -2});
        // Turned about all three axes, so that local and world rotation differ. With an unturned
        // rig, an attitude worked out without the rig would pass too.
        rig->transform().SetRotation(math::Euler(10, 70, 5));
    }
    // The angle between where the camera looks and the straight line from it to the target, in
    // degrees.
    float DegreesOffTarget(const Vec3& target) const {
        Vec3 want = glm::normalize(target - cam->transform().Position());
        // Rounding can bring the dot product of two unit vectors slightly above 1, where acos
        // gives no number; the clamp prevents it.
        return glm::degrees(std::acos(std::clamp(glm::dot(cam->transform().Forward(), want), -1.0f, 1.0f)));
    }
};

TEST_F(GazeTest, TheViewTurnsToTheTargetAndStaysOnItWhileTheRigMoves) {
    // The gaze looks for an object that does not exist yet, and the attitude waits behind it.
    hw.script().Gaze(2, "Torch").Attitude(40, {0, 0, 0});
    hw.Step(5);
    EXPECT_FALSE(Input::GyroSupported()) << "nothing to look at yet";
    auto* torch = world.CreateObject("Torch");
    torch->transform().SetPosition({-4, 2.5f, 6});
    // Frame 6 finds the torch. The gaze was due in frame 2, hence the 4 frames by which the
    // attitude is late: it comes in frame 44.
    hw.Step(1);
    EXPECT_TRUE(Input::GyroSupported());
    EXPECT_LT(DegreesOffTarget(torch->transform().Position()), 0.5f);
    EXPECT_EQ(hw.script().Unfinished(), "");

    // The rig goes to another viewpoint: the view follows on the next frame.
    rig->transform().SetPosition({10, 0, 12});
    rig->transform().SetRotation(math::Euler(-20, 200, 0));
    hw.Step(2);
    EXPECT_LT(DegreesOffTarget(torch->transform().Position()), 0.5f);

    // An attitude event ends the gaze (frame 40 of the script, 4 frames later than written).
    hw.Step(40);
    // 48 frames have passed by now, 4 more than the attitude needs. It sets the local rotation, so
    // the rig's own turn does not show in this comparison.
    EXPECT_LT(math::Angle(cam->transform().LocalRotation(), math::Identity()), 0.01f);
}

TEST_F(GazeTest, AWorldCanvasElementIsLookedAtByItsRectangleCentre) {
    auto* canvas = world.CreateObject("Sign");
    canvas->AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    canvas->transform().SetPosition({0, 2, 8});
    // One canvas unit is a hundredth of a world unit, so the element below, 200 by 100, is 2 by 1
    // in the world.
    canvas->transform().SetLocalScale(Vec3(0.01f));
    auto* exit = world.CreateObject("ExitObject", &canvas->transform());
    // From the pivot at (100, 0) the centre lies half the size further, at (200, 50). Scaled by
    // 0.01 and moved by the canvas position (0, 2, 8), it becomes (2, 2.5, 8), the point checked
    // below.
    RectOf(*exit).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 0}, {200, 100}); // pivot at a corner
    hw.script().Gaze(1, "ExitObject");
    hw.Step(2);
    EXPECT_LT(DegreesOffTarget({2, 2.5f, 8}), 0.5f);
}

TEST_F(GazeTest, ALookRateTurnsTheViewAsHeldArrowKeysDoUntilTheNextLook) {
    const float fps = 1.0f / hw.world().GetTime().FixedDelta();
    // A quarter turn to the right in one second, then a stop, then a look far down that stops short
    // of straight down.
    const int second = static_cast<int>(std::lround(fps));
    // The rates are degrees per second, pitch first and yaw second.
    hw.script().Look(1, {90, 0}).Look(1 + second, {0, 0}).Look(1 + 2 * second, {0, 120});
    // The rate of 90 acts for one second's worth of frames, from the first up to the one where the
    // stop is due, which makes the quarter turn.
    hw.Step(1 + second);
    const Vec3 forward = cam->transform().LocalRotation() * Vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1, 1e-3f) << "a positive yaw rate turns clockwise seen from above";
    EXPECT_NEAR(forward.y, 0, 1e-3f);
    hw.Step(second - 2); // up to the frame before the look down
    EXPECT_LT(math::Angle(cam->transform().LocalRotation(), math::Euler(0, 90, 0)), 0.5f) << "look 0 0 stops it";
    // Nearly three seconds at 120 degrees each would be several times the way to straight down, so
    // without a stop there the view would tip over.
    hw.Step(3 * second);
    const Vec3 down = cam->transform().LocalRotation() * Vec3(0, 0, 1);
    EXPECT_LT(down.y, -0.99f) << "a positive pitch rate looks down";
    // The earlier turn left the view facing along +x. A small positive x shows it still leans that
    // way and has not flipped to the other side.
    EXPECT_GT(down.x, 0.01f) << "never past straight down: the heading is kept";
}

} // namespace
