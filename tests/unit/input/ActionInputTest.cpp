// Actions read through the player's bindings: a key or a pad button bound to an action reaches it, and
// the one it replaced no longer does; a scripted key press goes the same way; the look follows the
// player's speed and direction.
#include "TestSupport.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// A gamepad whose one button is held from frame `down` to frame `up` (exclusive).
class PadSource : public InputSource {
public:
    PadButton button = PadButton::None;
    int down = 0, up = 0;
    void Poll(InputState& next, int frame, float) override {
        next.padButtons = {};
        next.padButtons[static_cast<size_t>(button)] = frame >= down && frame < up;
    }
};

// Steps the world a frame at a time and says on which frames `action` was newly pressed.
std::vector<int> FramesPressed(testing_support::HeadlessWorld& hw, Action action, int frames) {
    std::vector<int> pressed;
    for (int i = 0; i < frames; ++i) {
        hw.Step();
        if (Input::GetActionDown(action)) pressed.push_back(hw.world().GetTime().frameCount);
    }
    return pressed;
}

TEST(ActionInputTest, ABoundKeyReachesItsActionAndTheOldKeyNoLongerDoes) {
    testing_support::HeadlessWorld hw;
    EXPECT_EQ(Input::CurrentBindings().KeyOf(Action::Confirm), Key::Return);
    Bindings bindings;
    bindings.BindKey(Action::Confirm, Key::K);
    Input::SetBindings(bindings);
    const int now = hw.world().GetTime().frameCount;
    hw.script().KeyPress(now + 2, Key::Return).KeyPress(now + 4, Key::K);
    EXPECT_EQ(FramesPressed(hw, Action::Confirm, 6), std::vector<int>{now + 4});
}

TEST(ActionInputTest, ABoundPadButtonReachesItsActionAndTheOldButtonNoLongerDoes) {
    struct Case {
        bool confirmOnY; // confirm bound to Y (the walk's Y takes A in exchange)
        PadButton pressed;
        bool confirms;
    };
    for (const Case c : {Case{false, PadButton::A, true}, Case{true, PadButton::A, false}, Case{true, PadButton::Y, true}}) {
        testing_support::HeadlessWorld hw;
        auto* input = hw.world().GetModule<InputSystem>();
        Bindings bindings;
        if (c.confirmOnY) bindings.BindPad(Action::Confirm, PadButton::Y);
        input->SetBindings(bindings);
        auto source = std::make_unique<PadSource>();
        source->button = c.pressed;
        source->down = hw.world().GetTime().frameCount + 2;
        source->up = source->down + 3;
        const int down = source->down;
        input->SetSource(std::move(source));
        const std::vector<int> expected = c.confirms ? std::vector<int>{down} : std::vector<int>{};
        EXPECT_EQ(FramesPressed(hw, Action::Confirm, 8), expected) << PadButtonName(c.pressed);
    }
}

// A scripted look (as the stick or the keys would) turns the view by the player's speed, upside down
// where chosen: a second of 30°/s right and 20°/s up.
TEST(ActionInputTest, TheLookTurnsAsFastAndInTheDirectionThePlayerChose) {
    const struct {
        LookSettings look;
        float yaw, pitch; // degrees after the second
    } cases[] = {{{}, 30, 20}, {{2, false, false}, 60, 40}, {{0.5f, true, false}, 15, -10}};
    for (const auto& c : cases) {
        testing_support::HeadlessWorld hw;
        Input::SetLook(c.look);
        const int now = hw.world().GetTime().frameCount;
        const float rate = static_cast<float>(hw.world().TargetFrameRate());
        hw.script().Look(now + 1, {30, 20}).Look(now + 1 + static_cast<int>(rate), {0, 0});
        hw.Step(static_cast<int>(rate) + 1);
        const Vec3 forward = Input::GyroAttitude() * Vec3(0, 0, 1);
        EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), c.yaw, 0.5f) << c.look.sensitivity;
        EXPECT_NEAR(glm::degrees(std::asin(-forward.y)), c.pitch, 0.5f) << c.look.sensitivity;
    }
}

} // namespace
