/*
 * Tests the interface system from hit testing up to whole controls. Most tests build a few
 * elements on the fixture's canvas, feed pointer states straight into ProcessPointer with a
 * position, a wheel step and a time, and then look at the control or at a journal of events. Tests
 * of typing and of the viewer instead script the input and step the world, so that the input
 * passes through the frame loop. The last tests cover the layout for two eyes, the layout in a
 * headless frame, and which keys end a text edit.
 */
#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragForwarder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>
#include <vector>

using namespace engine;
using ui_test::UiTest;

namespace {
// Writes every event it receives into a shared journal.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Holds a pointer to the caller's journal, which must outlive the component. Recorders that
    // share a journal show the order of events across objects.
    Recorder(std::string n, std::vector<std::string>& j) : name(std::move(n)), journal(&j) {}
    std::string name;
    std::vector<std::string>* journal;
    Vec2 dragged{0, 0};
    void Log(const char* e) { journal->push_back(name + ":" + e); }
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnBeginDrag(PointerEventData&) override { Log("begin"); }
    // Sums the deltas so that a test can compare the whole drag with the distance the pointer
    // moved.
    void OnDrag(PointerEventData& e) override {
        dragged += e.delta;
        Log("drag");
    }
    void OnEndDrag(PointerEventData&) override { Log("end"); }
};
} // namespace

// Back covers x from -100 to 100 and Front, created later, from 0 to 100. The point at 60 lies in
// both and goes to Front, while -60 lies in Back alone.
TEST_F(UiTest, HitTestsFindTheTopmostRaycastTarget) {
    auto& back = ImageAt("Back", {0, 0}, {200, 200});
    auto& front = ImageAt("Front", {50, 0}, {100, 100});
    EXPECT_EQ(ui().Raycast(Screen({60, 0})), &front);
    EXPECT_EQ(ui().Raycast(Screen({-60, 0})), &back);
    // An image that is no raycast target lets the hit through to whatever lies behind it.
    front.raycastTarget = false;
    EXPECT_EQ(ui().Raycast(Screen({60, 0})), &back);
    front.gameObject().SetActive(false);
    EXPECT_EQ(ui().Raycast(Screen({300, 0})), nullptr);
    // A second canvas with a higher sorting order is tested first.
    auto* top = world.CreateObject("Top");
    top->AddComponent<Canvas>().sortingOrder = 5;
    auto* o = world.CreateObject("Cover", &top->transform());
    // Anchors at opposite corners with zero offset and size stretch the cover over its whole
    // canvas.
    RectOf(*o).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& cover = o->AddComponent<Image>();
    EXPECT_EQ(ui().Raycast(Screen({-60, 0})), &cover);
}

// The view ends at x = 50 and the item covers 30 to 130. The point at 40 is in both; 110 is on the
// item but outside the mask, so it hits nothing.
TEST_F(UiTest, ClippedPartsOfAScrollViewCatchNothing) {
    auto* view = Element("View", {0, 0}, {100, 100});
    view->AddComponent<RectMask>();
    auto& inside = ImageAt("Item", {80, 0}, {100, 100}, view); // half outside the view
    EXPECT_EQ(ui().Raycast(Screen({40, 0})), &inside);
    EXPECT_EQ(ui().Raycast(Screen({110, 0})), nullptr);
}

TEST_F(UiTest, APressAndReleaseClicksAndEventsGoUpToTheHandler) {
    std::vector<std::string> j;
    auto* button = Element("Button", {0, 0}, {200, 100});
    button->AddComponent<Image>();
    button->AddComponent<Recorder>("button", j);
    // The icon lies on top and is what the pointer hits. With no handler on it, the events climb
    // to the button, the nearest parent that has one.
    auto& label = ImageAt("Icon", {0, 0}, {50, 50}, button); // no handler of its own
    (void)label;
    ui().ProcessPointer(false, Screen({0, 0}), {}, 0);
    ui().ProcessPointer(true, Screen({0, 0}), {}, 0.1f);
    // The recorder handles drags too, so a begin event in the journal would show that this small
    // move had wrongly been taken for a drag.
    ui().ProcessPointer(true, Screen({3, 0}), {}, 0.2f); // below the drag threshold
    ui().ProcessPointer(false, Screen({3, 0}), {}, 0.3f);
    ui().ProcessPointer(false, Screen({400, 0}), {}, 0.4f);
    EXPECT_EQ(j, (std::vector<std::string>{"button:enter", "button:down", "button:up", "button:click", "button:exit"}));
}

// The release is still reported to the object that was pressed, so it can leave its pressed state,
// but a click needs the pointer to come up over that same object. Only these two events are
// counted; others may be in the journal.
TEST_F(UiTest, ReleasingElsewhereDoesNotClick) {
    std::vector<std::string> j;
    auto* a = Element("A", {-200, 0}, {100, 100});
    a->AddComponent<Image>();
    a->AddComponent<Recorder>("a", j);
    ui().ProcessPointer(true, Screen({-200, 0}), {}, 0);
    ui().ProcessPointer(false, Screen({200, 0}), {}, 0.1f); // no drag handler: moving is no drag
    EXPECT_EQ(std::count(j.begin(), j.end(), "a:click"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "a:up"), 1);
}

// The button takes the press, so the strip gets an enter as a parent of the hit object but no
// down. Its drag events arrive only through the forwarder. Once a drag has begun, the release no
// longer counts as a click.
TEST_F(UiTest, ADragFromAButtonIsForwardedAndCancelsTheClick) {
    std::vector<std::string> j;
    auto* strip = Element("Strip", {0, 0}, {600, 200});
    strip->AddComponent<Image>();
    auto& stripRec = strip->AddComponent<Recorder>("strip", j);
    auto* b = Element("Button", {0, 0}, {100, 100}, strip);
    b->AddComponent<Image>();
    auto& button = b->AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    b->AddComponent<DragForwarder>().AddTarget(&stripRec);
    ui().ProcessPointer(true, Screen({0, 0}), {}, 0);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed);
    // This move passes the threshold, and the same call sends both begin and drag. Two moves
    // therefore give one begin and two drags.
    ui().ProcessPointer(true, Screen({-30, 0}), {}, 0.1f);
    ui().ProcessPointer(true, Screen({-50, 0}), {}, 0.2f);
    ui().ProcessPointer(false, Screen({-50, 0}), {}, 0.3f);
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(button.CurrentState(), Selectable::State::Pressed);
    EXPECT_EQ(j, (std::vector<std::string>{"strip:enter", "strip:begin", "strip:drag", "strip:drag", "strip:end"}));
    // The deltas are -30 and -20, so the distance covered before the drag was recognised is not
    // lost.
    EXPECT_TRUE(math::Approximately(stripRec.dragged, Vec2(-50, 0)));
}

TEST_F(UiTest, ButtonsClickOnlyWhileInteractable) {
    auto* b = Element("Button", {0, 0}, {100, 100});
    auto& img = b->AddComponent<Image>();
    auto& button = b->AddComponent<Button>();
    world.StepFrames(1);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // Press and release at the same point, which is enough for a click.
    auto click = [&] {
        ui().ProcessPointer(true, Screen({0, 0}), {}, 0);
        ui().ProcessPointer(false, Screen({0, 0}), {}, 0);
    };
    click();
    button.SetInteractable(false);
    click();
    EXPECT_EQ(clicks, 1);
    // The state is shown through the tint, while the image's own colour is left for other code to
    // set.
    EXPECT_EQ(img.tint, button.colors.disabledColor);
    img.color = {1, 1, 1, 0.5f}; // a fade sets the colour; the state's tint stays apart
    // The drawn colour is the product of the two: an alpha of 0.5 from the fade times 0.5 from the
    // disabled tint gives 0.25.
    EXPECT_EQ(img.DrawColor(), (Color{0.78f, 0.78f, 0.78f, 0.25f}));
}

TEST_F(UiTest, TogglesFlipOnClickAndShowTheirGraphic) {
    auto* t = Element("Toggle", {0, 0}, {40, 40});
    t->AddComponent<Image>();
    auto& toggle = t->AddComponent<Toggle>();
    auto& mark = ImageAt("Mark", {0, 0}, {20, 20}, t);
    // Keeps the mark out of hit testing, so the click lands on the toggle's own image.
    mark.raycastTarget = false;
    toggle.graphic = &mark;
    world.StepFrames(1);
    std::vector<bool> seen;
    toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    // The toggle starts off, and after one frame its graphic is disabled to match.
    EXPECT_FALSE(mark.Enabled());
    ui().ProcessPointer(true, Screen({0, 0}), {}, 0);
    ui().ProcessPointer(false, Screen({0, 0}), {}, 0);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.Enabled());
    // Changes the value without calling the listeners, so the list below still holds just the one
    // entry from the click.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST_F(UiTest, SlidersFollowThePointer) {
    auto* s = Element("Slider", {0, 0}, {200, 20});
    s->AddComponent<Image>();
    auto& slider = s->AddComponent<Slider>();
    slider.minValue = 10;
    slider.maxValue = 60;
    slider.wholeNumbers = true;
    // The track runs from -100 to 100, so this point is 40 / 200 = 0.2 along and the value is 10 +
    // 0.2 × 50 = 20.
    ui().ProcessPointer(true, Screen({-100 + 40, 0}), {}, 0); // a fifth along
    EXPECT_FLOAT_EQ(slider.Value(), 20.0f);
    // The pointer is far off the track, but the slider was pressed and keeps following it. The
    // position is clamped to the end, giving the maximum of 60.
    ui().ProcessPointer(true, Screen({500, 0}), {}, 0.1f);
    ui().ProcessPointer(true, Screen({500, 5}), {}, 0.2f);
    EXPECT_FLOAT_EQ(slider.Value(), 60.0f);
}

// Characters are filtered one by one against what the field already holds. In "x-1" the x is
// dropped, so the minus still comes first and stays; in "5-" it comes second and is refused. The
// limit of 4 cuts "987654" to "9876", and a digit that is not ASCII is refused.
TEST_F(UiTest, IntegerInputFieldsTakeDigitsAndALeadingMinusOnly) {
    auto* f = Element("Field", {0, 0}, {200, 40});
    f->AddComponent<Image>();
    auto& field = f->AddComponent<InputField>();
    auto* label = Element("Text", {0, 0}, {200, 40}, f);
    auto& text = label->AddComponent<Text>();
    field.textComponent = &text;
    field.contentType = InputField::ContentType::IntegerNumber;
    field.characterLimit = 4;
    struct Case {
        const char* typed;
        const char* expect;
    } cases[] = {{"12a3", "123"}, {"-5", "-5"}, {"5-", "5"}, {"x-1", "-1"}, {"987654", "9876"}, {"٣", ""}};
    for (const auto& c : cases) {
        // Append adds to the present text, so each case has to start from an empty field.
        field.SetText("");
        field.Append(c.typed);
        EXPECT_EQ(field.text(), c.expect) << c.typed;
    }
    // Text set by code goes through the same filter as typed text.
    field.SetText("-42x");
    EXPECT_EQ(field.text(), "-42");
}

TEST_F(UiTest, AnInputFieldTakesTypedTextAndEndsItsEditOnReturn) {
    auto* f = Element("Field", {0, 0}, {200, 40});
    f->AddComponent<Image>();
    auto& field = f->AddComponent<InputField>();
    std::vector<std::string> changes, ends;
    field.onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field.onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    // A tap on the field focuses it; the scripted input carries the typing.
    hw.script().TouchDown(2, Screen({0, 0})).TouchUp(3).Text(5, "Ra").Text(6, "").KeyPress(7, Key::Backspace)
        .Text(8, "é").KeyPress(10, Key::Return);
    // Runs past frame 10, where Return is scripted, so the edit has ended when the checks begin.
    world.StepFrames(12);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(field.text(), "Ré");
    // Each real change is reported once; the empty text on frame 6 reports nothing. Backspace
    // takes away the "a" alone, and "é" arrives as one change although it is two bytes in UTF-8.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ra", "R", "Ré"}));
    EXPECT_EQ(ends, std::vector<std::string>{"Ré"});
}

// The content is 1200 wide in a view of 400, so it can travel 800. The normalised position maps 0
// to the content's left edge meeting the view's and 1 to its being moved 800 to the left.
TEST_F(UiTest, ScrollViewsMapTheirNormalisedPositionAndCoast) {
    auto* view = Element("Scroll", {0, 0}, {400, 200});
    view->AddComponent<Image>();
    view->AddComponent<RectMask>();
    auto& scroll = view->AddComponent<ScrollRect>();
    scroll.vertical = false;
    auto* content = Element("Content", {0, 0}, {1200, 200}, view, {0, 0}, {0, 1}, {0, 0.5f});
    scroll.content = &RectOf(*content);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0, 1e-4f);
    scroll.SetHorizontalNormalizedPosition(1);
    // The local position is measured from the view's centre. The left edge rests at -200, and the
    // full travel takes it to -1000.
    EXPECT_NEAR(content->transform().LocalPosition().x, -200 - 800, 1e-3f);
    scroll.SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0.5f, 1e-4f);
    // A quick drag to the left leaves the content coasting; StopMovement halts it.
    ui().processInput = false; // the pointer is fed by hand between frames
    ui().ProcessPointer(true, Screen({0, 0}), {}, 0);
    // A frame is stepped after each move because the scroll view works out its velocity from how
    // far the content moves per frame. Without the steps there would be nothing to coast on.
    for (int i = 1; i <= 5; ++i) {
        ui().ProcessPointer(true, Screen({-20.0f * i, 0}), {}, 0);
        world.StepFrames(1);
    }
    ui().ProcessPointer(false, Screen({-100, 0}), {}, 0);
    // The release keeps the velocity, and a negative x means the content is moving left.
    EXPECT_LT(scroll.velocity.x, -100);
    float before = content->transform().LocalPosition().x;
    world.StepFrames(3);
    EXPECT_LT(content->transform().LocalPosition().x, before);
    // Without this the content would go on moving in the next three frames.
    scroll.StopMovement();
    before = content->transform().LocalPosition().x;
    world.StepFrames(3);
    EXPECT_NEAR(content->transform().LocalPosition().x, before, 1e-4f);
}

// The content starts with its left edge at the view's, so pulling it to the right goes past the
// end of its range. The movement type is left at its default, which stretches and springs back,
// unlike the Clamped list in the wheel test.
TEST_F(UiTest, AnOverdraggedScrollViewSpringsBack) {
    auto* view = Element("Scroll", {0, 0}, {400, 200});
    view->AddComponent<Image>();
    auto& scroll = view->AddComponent<ScrollRect>();
    scroll.vertical = false;
    auto* content = Element("Content", {0, 0}, {800, 200}, view, {0, 0}, {0, 1}, {0, 0.5f});
    scroll.content = &RectOf(*content);
    ui().processInput = false;
    ui().ProcessPointer(true, Screen({0, 0}), {}, 0);
    ui().ProcessPointer(true, Screen({10, 0}), {}, 0); // the drag begins
    ui().ProcessPointer(true, Screen({160, 0}), {}, 0);
    float pulled = RectOf(*content).AnchoredPosition().x;
    EXPECT_GT(pulled, 0);
    EXPECT_LT(pulled, 150); // the rubber band gives less than the finger moved
    ui().ProcessPointer(false, Screen({150, 0}), {}, 0);
    // Gives the spring plenty of frames to settle, since it nears the edge gradually. The half
    // unit of tolerance allows for what is left.
    world.StepFrames(120);
    EXPECT_NEAR(RectOf(*content).AnchoredPosition().x, 0, 0.5f);
}

// The content is 600 high in a view of 200, so 400 can be scrolled. Vertical positions count from
// the bottom, which makes 1 the top. The pointer stays up throughout, as the wheel needs no press.
TEST_F(UiTest, TheWheelScrollsTheViewUnderThePointer) {
    auto* view = Element("List", {0, 0}, {200, 200});
    view->AddComponent<Image>();
    auto& scroll = view->AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    auto* content = Element("Content", {0, 0}, {0, 600}, view, {0, 1}, {1, 1}, {0.5f, 1});
    scroll.content = &RectOf(*content);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-4f); // at the top
    ui().ProcessPointer(false, Screen({0, 0}), {0, -2}, 0);     // two steps down
    // Two wheel steps move the content up by 40, which is 20 units a step.
    EXPECT_NEAR(RectOf(*content).AnchoredPosition().y, 40, 1e-3f);
    ui().ProcessPointer(false, Screen({0, 0}), {0, 50}, 0); // far up: clamped at the top
    EXPECT_NEAR(RectOf(*content).AnchoredPosition().y, 0, 1e-3f);
    ui().ProcessPointer(false, Screen({300, 0}), {0, -2}, 0); // not over the view: nothing
    EXPECT_NEAR(RectOf(*content).AnchoredPosition().y, 0, 1e-3f);
}

// In the head-mounted viewer the screen canvases are drawn once per eye, side by side: a tap on
// either copy of a control presses it, at the copy's own place; a tap between the copies misses.
TEST_F(UiTest, InTheViewerATapOnEitherEyesCopyPressesTheControl) {
    hw.renderer().SetStereo(true); // the overlay pass lays the UI out for one eye and draws it twice
    auto* cam = world.CreateObject("Cam");
    cam->SetTag(engine::Camera::kMainTag);
    cam->AddComponent<engine::Camera>();
    auto* b = Element("Button", {0, 0}, {100, 100});
    b->AddComponent<Image>();
    auto& button = b->AddComponent<Button>();
    // The copies are known only after a frame has been drawn in stereo, so a frame has to run
    // before they are read.
    world.StepFrames(1);
    ASSERT_TRUE(ui().GetEyeCopies());
    const UISystem::EyeCopies copies = *ui().GetEyeCopies();
    ASSERT_GT(copies.leftShift, 0.0f); // each copy moved towards the nose
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // Scripts the touch on the next frame and the release on the one after, counted from the
    // current frame so that taps can follow each other. Three steps take the world past both. The
    // position is in window pixels, not layout units.
    auto tap = [&](float windowX) {
        const int f = world.GetTime().frameCount + 1;
        hw.script().TouchDown(f, {windowX, 360}).TouchUp(f + 1);
        hw.Step(3);
    };
    // The middle and half the width of the button as laid out for one eye, in pixels. Adding a
    // copy's shift gives its place in the window.
    const float centre = canvas->CanvasToScreen({0, 0}).x, half = 50 * canvas->ScaleFactor();
    tap(centre + copies.leftShift); // the left copy's middle
    EXPECT_EQ(clicks, 1);
    // Three pixels inside the right edge still hits. The two taps after it are three pixels
    // outside a copy and must leave the count at 2.
    tap(centre + copies.rightShift + half - 3); // the right copy, near its right edge
    EXPECT_EQ(clicks, 2);
    tap(centre + copies.rightShift + half + 3); // just beyond it
    tap(centre + copies.leftShift - half - 3);  // just left of the left copy
    EXPECT_EQ(clicks, 2);
    // A layout point is mapped to its place in the left copy, so a script that aims at a control
    // presses that one.
    EXPECT_EQ(ui().LayoutToWindow({320, 360}), Vec2(320 + copies.leftShift, 360)); // where scripts press
}

// The overlay pass tells the UI where it draws the copies: a viewer's window is split in two.
TEST(ViewerUi, TheOverlayPassSplitsTheWindowIntoTwoCopies) {
    testing_support::HeadlessWorld hw;
    auto& renderer = hw.renderer();
    renderer.SetFrameSize(1280, 720);
    auto* cam = hw.world().CreateObject("Cam");
    cam->SetTag(engine::Camera::kMainTag);
    cam->AddComponent<engine::Camera>();
    auto& ui = UISystem::Get(hw.world());
    // The interface learns of the layout from the overlay pass, so each change of the renderer
    // needs a frame before it can be checked. Without stereo, window and layout points are the
    // same.
    hw.Step();
    EXPECT_EQ(ui.WindowToLayout({900, 10}), Vec2(900, 10));
    renderer.SetStereo(true);
    hw.Step();
    // Each eye gets half of the 1280 pixels, and the interface is laid out for that half.
    EXPECT_EQ(ui.ScreenSize(), Vec2(640, 720));
    // The same spot in both halves of the window. If the copies are moved by s, these give 300 − s
    // and 300 + s, so their sum is 600 whatever s is.
    const Vec2 left = ui.WindowToLayout({300, 10}), right = ui.WindowToLayout({300 + 640, 10});
    EXPECT_LT(left.x, 300.0f);            // the left copy sits right of the layout (towards the nose)
    EXPECT_GT(right.x, 300.0f);           // the right one left of its half's start
    EXPECT_NEAR(left.x + right.x, 600.0f, 0.01f); // by the same amount
    // The two mappings undo each other for a point taken through the left copy.
    EXPECT_EQ(ui.WindowToLayout(ui.LayoutToWindow({123, 45})), Vec2(123, 45));
}

// A headless frame makes no triangles, but the interface is still laid out: an element anchored to
// a world canvas's edge follows the canvas's new size (a world canvas has no hit test to do it).
TEST(HeadlessUi, AFrameThatDrawsNothingStillLaysTheInterfaceOut) {
    testing_support::HeadlessWorld hw; // the null renderer, as --headless has it
    hw.renderer().SetFrameSize(1280, 720);
    auto* sign = hw.world().CreateObject("Sign");
    sign->AddComponent<engine::Canvas>().renderMode = engine::Canvas::RenderMode::WorldSpace;
    engine::RectOf(*sign).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto* edge = hw.world().CreateObject("Edge", &sign->transform());
    // Anchored to the middle of the right edge and set 10 inwards. With the sign 200 wide the edge
    // is at 100, so x is 90; at a width of 400 it is 190.
    engine::RectOf(*edge).Set({1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-10, 0}, {20, 20});
    edge->AddComponent<engine::Image>();
    hw.Step();
    EXPECT_NEAR(edge->transform().LocalPosition().x, 90, 1e-4f);
    engine::RectOf(*sign).SetSizeDelta({400, 100});
    hw.Step();
    EXPECT_NEAR(edge->transform().LocalPosition().x, 190, 1e-4f);
}

namespace {
// One key (or gamepad button) pressed on one frame, with the text it types.
class OnePress : public InputSource {
public:
    // The number of the frame on which the press happens. It has to be later than the current
    // frame when the source is installed, or the press never comes.
    int at = 0;
    Key key = Key::Unknown;
    PadButton pad = PadButton::None;
    std::string typed;
    // The state is cleared on every poll, so the key is down for one frame only and its text is
    // typed once.
    void Poll(InputState& next, int frame, float) override {
        next.keys.fill(false);
        next.padButtons.fill(false);
        next.textInput.clear();
        if (frame != at) return;
        if (key != Key::Unknown) next.keys[static_cast<size_t>(key)] = true;
        if (pad != PadButton::None) next.padButtons[static_cast<size_t>(pad)] = true;
        next.textInput = typed;
    }
};
} // namespace

// Return and Escape end an edit as in every text entry; the player's confirm and back do too where
// they are gamepad buttons or keys that type nothing, while a letter bound to confirm types.
TEST_F(UiTest, AnEditEndsOnTheBoundConfirmAndBackUnlessTheirKeyTypes) {
    auto* f = Element("Field", {0, 0}, {200, 40});
    f->AddComponent<Image>();
    auto& field = f->AddComponent<InputField>();
    // Action::Count in the rebound field means that the default bindings are kept. The text column
    // shows whether the key typed: "abk" means the letter went into the field instead of ending
    // the edit.
    const struct {
        const char* what;
        Action rebound;
        Key boundKey;
        Key key;
        PadButton pad;
        const char* typed;
        bool ends;
        const char* text;
    } cases[] = {
        {"Return", Action::Count, Key::Unknown, Key::Return, PadButton::None, "", true, "ab"},
        {"Escape", Action::Count, Key::Unknown, Key::Escape, PadButton::None, "", true, "ab"},
        {"the pad's A (confirm)", Action::Count, Key::Unknown, Key::Unknown, PadButton::A, "", true, "ab"},
        {"the pad's B (back)", Action::Count, Key::Unknown, Key::Unknown, PadButton::B, "", true, "ab"},
        {"confirm on K types k", Action::Confirm, Key::K, Key::K, PadButton::None, "k", false, "abk"},
        {"back on Space types a space", Action::Back, Key::Space, Key::Space, PadButton::None, " ", false, "ab "},
        {"confirm on F2", Action::Confirm, Key::F2, Key::F2, PadButton::None, "", true, "ab"},
        {"back on Tab", Action::Back, Key::Tab, Key::Tab, PadButton::None, "", true, "ab"},
        {"Return with confirm on K", Action::Confirm, Key::K, Key::Return, PadButton::None, "", true, "ab"},
        {"an unbound F3", Action::Count, Key::Unknown, Key::F3, PadButton::None, "", false, "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from the default bindings in each case, so the key bound by one case doesn't
        // carry over to the next.
        Bindings bindings;
        if (c.rebound != Action::Count) bindings.BindKey(c.rebound, c.boundKey);
        Input::SetBindings(bindings);
        field.SetText("ab");
        field.ActivateInputField();
        auto press = std::make_unique<OnePress>();
        // The press falls on the next frame, after the field has been activated here. The source
        // is handed over with std::move, so it has to be filled in first.
        press->at = world.GetTime().frameCount + 1;
        press->key = c.key;
        press->pad = c.pad;
        press->typed = c.typed;
        world.GetModule<InputSystem>()->SetSource(std::move(press));
        hw.Step(3);
        EXPECT_EQ(field.IsFocused(), !c.ends);
        EXPECT_EQ(field.text(), c.text);
        // In the cases where the key doesn't end the edit the field is still focused, so it is
        // closed before the next case sets its text.
        field.DeactivateInputField();
    }
    // The bindings are set on Input itself and not on this test's world, so the defaults are put
    // back for the tests that follow.
    Input::SetBindings(Bindings());
}
