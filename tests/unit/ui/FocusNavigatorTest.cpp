// Keyboard and gamepad navigation: the focus moves between controls by direction, Return presses,
// Escape goes back, an open window keeps the focus, a slider steps, a pointer press hides the frame.
#include "engine/ui/FocusNavigator.h"
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

using namespace engine;
using ui_test::UiTest;

namespace {

class Focus : public UiTest {
protected:
    // Null until Grid() or the test itself adds the navigator. FocusedName() reads it unchecked,
    // so it must be set first.
    FocusNavigator* nav = nullptr;
    // Presses counted by button name. Reading a missing name with [] inserts it with 0, so a check
    // of the map's size has to come before any such read.
    std::map<std::string, int> clicks;

    Button& MakeButton(const char* name, Vec2 pos, SceneObject* parent = nullptr) {
        Image& img = ImageAt(name, pos, {100, 50}, parent);
        auto& b = img.gameObject().AddComponent<Button>();
        // The listener keeps its own copy of the name, and a pointer to the fixture for the
        // counter.
        b.onClick.AddListener([this, n = std::string(name)] { ++clicks[n]; });
        return b;
    }
    // Schedules the press for the coming frame, then runs that frame and one more, so each call is
    // a separate press. The method hides the type of the same name, hence engine::Key in the
    // parameter; Key::Right still works, because a lookup before :: ignores functions.
    void Key(engine::Key k) {
        hw.script().KeyPress(world.GetTime().frameCount + 1, k);
        hw.Step(2);
    }
    std::string FocusedName() const { return nav->Focused() ? nav->Focused()->gameObject().Name() : ""; }
    // A 2 × 2 grid: A B over C D.
    void Grid() {
        MakeButton("A", {-100, 50});
        MakeButton("B", {100, 50});
        MakeButton("C", {-100, -50});
        MakeButton("D", {100, -50});
        // Added once the buttons exist; the step after it lets the navigator start before the
        // first key.
        nav = &canvasObject->AddComponent<FocusNavigator>();
        hw.Step();
    }
};

TEST_F(Focus, ArrowsMoveByDirectionAndReturnPresses) {
    Grid();
    EXPECT_FALSE(nav->IsFocusVisible()) << "no frame until a key is used";
    Key(Key::Right);
    EXPECT_EQ(FocusedName(), "A") << "the first key shows the focus on the first control";
    EXPECT_TRUE(nav->IsFocusVisible());
    ASSERT_NE(world.Find("FocusFrame"), nullptr);
    Key(Key::Right);
    EXPECT_EQ(FocusedName(), "B");
    Key(Key::Right);
    EXPECT_EQ(FocusedName(), "B") << "nothing further right";
    Key(Key::Down);
    EXPECT_EQ(FocusedName(), "D");
    Key(Key::Left);
    EXPECT_EQ(FocusedName(), "C");
    Key(Key::Return);
    EXPECT_EQ(clicks["C"], 1);
    // Only C has an entry, so none of the arrow keys pressed a button on the way.
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Focus, SkipsControlsThatCannotBePressed) {
    Grid();
    world.Find("B")->GetComponent<Button>()->SetInteractable(false);
    // This first key only shows the focus on A and doesn't move it; the next one makes the real
    // move.
    Key(Key::Down);
    Key(Key::Right); // A → past the disabled B, nothing to its right but D lower down
    EXPECT_EQ(FocusedName(), "D");
}

TEST_F(Focus, AnOpenWindowKeepsTheFocusAndEscapePressesItsBackControl) {
    Grid();
    SceneObject* window = Element("Window", {0, 0}, {400, 300});
    auto& scope = window->AddComponent<FocusScope>();
    Button& ok = MakeButton("Ok", {-60, 0}, window);
    Button& close = MakeButton("Close", {60, 0}, window);
    // Close is chosen although Ok was made first, so the test can tell this setting from plain
    // creation order.
    scope.firstSelected = &close;
    scope.backControl = &close;
    hw.Step();
    // The first key only shows the focus, on firstSelected. Had it also moved, Ok would be focused
    // here.
    Key(Key::Left);
    EXPECT_EQ(FocusedName(), "Close");
    Key(Key::Left);
    EXPECT_EQ(FocusedName(), "Ok");
    Key(Key::Left);
    EXPECT_EQ(FocusedName(), "Ok") << "the grid behind the window is out of reach";
    // The focus is on Ok, yet Escape presses Close: the back control is pressed wherever the focus
    // stands.
    Key(Key::Escape);
    EXPECT_EQ(clicks["Close"], 1);
    (void)ok;
    // The scope is a component of the window and goes with it, which frees the focus for the grid
    // again.
    world.Destroy(window);
    hw.Step(2);
    EXPECT_EQ(FocusedName(), "A") << "back on the menu once the window has gone";
}

TEST_F(Focus, LeftAndRightStepAFocusedSlider) {
    Image& track = ImageAt("Track", {0, 0}, {300, 20});
    auto& slider = track.gameObject().AddComponent<Slider>();
    slider.SetValueWithoutNotify(0.5f);
    nav = &canvasObject->AddComponent<FocusNavigator>();
    hw.Step();
    // Shows the focus on the slider without changing its value, so the steps below start from 0.5.
    Key(Key::Down);
    ASSERT_EQ(FocusedName(), "Track");
    // One press is a step of 0.1: 0.5 goes to 0.6, and two presses to the left then bring it to
    // 0.4.
    Key(Key::Right);
    EXPECT_NEAR(slider.Value(), 0.6f, 1e-5f);
    Key(Key::Left);
    Key(Key::Left);
    EXPECT_NEAR(slider.Value(), 0.4f, 1e-5f);
}

TEST_F(Focus, APointerPressHidesTheFrame) {
    Grid();
    Key(Key::Down);
    ASSERT_TRUE(nav->IsFocusVisible());
    // The touch begins in the next frame and ends in the one after; three steps cover both and
    // leave one to spare.
    hw.script().TouchDown(world.GetTime().frameCount + 1, {10, 10}).TouchUp(world.GetTime().frameCount + 2);
    hw.Step(3);
    EXPECT_FALSE(nav->IsFocusVisible());
    EXPECT_FALSE(world.Find("FocusFrame"));
}

} // namespace

namespace {

// The gamepad's A as the SDL input gives it: a touch at the screen's centre marked as the pad's, and
// the button itself, from frame `down` to frame `up`.
class PadSource : public InputSource {
public:
    int down = 0, up = 0;
    // The button is held from `down` up to but not including `up`, while the touch also exists in
    // frame `up`, to report its end. With down = 10 and up = 12 the touch is Began, Stationary,
    // Ended in frames 10, 11, 12, and the button is held in 10 and 11.
    void Poll(InputState& next, int frame, float) override {
        next.touches.clear();
        next.padButtons[static_cast<size_t>(PadButton::A)] = frame >= down && frame < up;
        if (frame >= down && frame <= up) {
            Touch t;
            t.phase = frame == down ? TouchPhase::Began : frame == up ? TouchPhase::Ended : TouchPhase::Stationary;
            t.position = {640, 360};
            t.fromGamepad = true;
            next.touches.push_back(t);
        }
    }
};

TEST_F(Focus, TheGamepadsAPressesTheFocusedControlNotTheOneAtTheCentre) {
    MakeButton("Centre", {0, 0});
    MakeButton("Corner", {400, 250});
    nav = &canvasObject->AddComponent<FocusNavigator>();
    // Lets the UI handle touches itself; otherwise the button at the centre could not be clicked
    // at all and its count of 0 would prove nothing.
    ui().processInput = true;
    hw.Step();
    nav->SetFocus(world.Find("Corner")->GetComponent<Button>());
    auto pad = std::make_unique<PadSource>();
    // Both frames are set before the source is handed over, since the move leaves `pad` empty.
    pad->down = world.GetTime().frameCount + 1;
    pad->up = pad->down + 2;
    world.GetModule<InputSystem>()->SetSource(std::move(pad));
    // Three frames carry the pad's press from start to end, and two more let a late click show up.
    hw.Step(5);
    EXPECT_EQ(clicks["Corner"], 1);
    EXPECT_EQ(clicks["Centre"], 0) << "the pad's touch is not a pointer while a menu is navigated";
}

} // namespace
