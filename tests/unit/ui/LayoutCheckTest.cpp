// The layout check: controls off the screen or cut by their scroll view, controls that overlap, texts
// past their rectangle; the layer on top is what is checked; and the script's check-layout event.
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Elements are placed by their centre, measured from the middle of the canvas with y up. The check
// reports the top-left corner in screen pixels with y down, so on the 1280×720 screen a centre at
// (x, y) becomes (640 + x, 360 - y), less half the size.
class LayoutCheckTest : public ui_test::UiTest {
protected:
    SceneObject* ButtonAt(const char* name, Vec2 pos, Vec2 size, SceneObject* parent = nullptr) {
        auto* o = Element(name, pos, size, parent);
        o->AddComponent<Image>();
        o->AddComponent<Button>();
        return o;
    }
    Text& TextAt(const char* name, const char* text, Vec2 size, SceneObject* parent) {
        auto& t = Element(name, {0, 0}, size, parent)->AddComponent<Text>();
        t.SetText(text);
        t.fontSize = 24;
        t.alignment = TextAnchor::MiddleCenter;
        return t;
    }
    // Runs the check afresh and joins its findings, one to a line, for the failure messages.
    std::string Problems() {
        std::string all;
        for (const auto& p : CheckLayout(world).problems) all += p + "\n";
        return all;
    }
};

TEST_F(LayoutCheckTest, NamesEveryControlOffTheScreenOverlappingOrWithTextPastItsRectangle) {
    auto* play = ButtonAt("PlayButton", {-300, 0}, {200, 80});
    TextAt("PlayLabel", "Play", {180, 60}, play);
    ButtonAt("SettingsButton", {300, 0}, {200, 80});
    // The fitting screen has to pass first, so that the three problems found later can only come
    // from what is added below.
    EXPECT_TRUE(CheckLayout(world).Passed()) << Problems();

    ButtonAt("NextPage", {620, 0}, {80, 80});     // its right half past the 1280-wide screen
    ButtonAt("QuitButton", {-200, 20}, {200, 80}); // on top of PlayButton's right half
    auto* help = ButtonAt("HelpButton", {0, -250}, {120, 60});
    TextAt("HelpLabel", "Beschreibungen", {110, 50}, help); // one word wider than its box
    // This button can't be pressed and the next one is inactive. They share one rectangle, so
    // counting both would report an overlap.
    ButtonAt("HiddenButton", {0, 250}, {120, 60})->GetComponent<Button>()->SetInteractable(false);
    ButtonAt("HiddenButton2", {0, 250}, {120, 60})->SetActive(false);

    const auto problems = CheckLayout(world).problems;
    // The order is fixed too: controls off the screen, then overlaps, then texts.
    ASSERT_EQ(problems.size(), 3u) << Problems();
    // The left edge is 640 + 620 - 40 = 1220, so the right edge is at 1300, 20 pixels past the
    // screen.
    EXPECT_TRUE(Contains(problems[0], "NextPage (at 1220,320 size 80×80) is not fully on the 1280×720 screen"))
        << problems[0];
    // PlayButton spans x 240 to 440 and y 320 to 400, QuitButton x 340 to 540 and y 300 to 380.
    // What they share starts at 340,320 and is 100×60.
    EXPECT_TRUE(Contains(problems[1], "PlayButton and QuitButton overlap (at 340,320 size 100×60)")) << problems[1];
    EXPECT_TRUE(Contains(problems[2], "text \"Beschreibungen\" of HelpLabel overflows its 110×50 rectangle"))
        << problems[2];
}

TEST_F(LayoutCheckTest, AControlInsideAnotherIsNoOverlapAndSharedNamesSayWhereTheyAre) {
    auto* window = Element("Window", {0, 0}, {600, 400});
    auto* slider = ButtonAt("Slider", {0, 0}, {400, 40}, window);
    // The handle lies wholly on the slider but is its child, and a control within its own parent
    // control is meant to overlap it.
    ButtonAt("Handle", {0, 0}, {40, 40}, slider);
    ButtonAt("CloseButton", {280, 180}, {40, 40}, window);
    auto* other = Element("OtherWindow", {0, 0}, {10, 10});
    // Its centre is only 10 units away from the first CloseButton on each axis, and the two have
    // different parents, so this is a real overlap. As the names are equal, the report adds the
    // parent of each.
    ButtonAt("CloseButton", {270, 170}, {40, 40}, other);
    const auto problems = CheckLayout(world).problems;
    ASSERT_EQ(problems.size(), 1u) << Problems();
    EXPECT_TRUE(Contains(problems[0], "CloseButton (in Window) and CloseButton (in OtherWindow) overlap")) << problems[0];
}

TEST_F(LayoutCheckTest, TheLayerOnTopIsCheckedAndAFadeOverTheControlsHoldsTheCheck) {
    ButtonAt("Level3", {700, 0}, {200, 80}); // off the screen, but under the window's dim layer
    // Creation order is drawing order among siblings: Dim covers Level3, and the window made after
    // it stays on top. Moving this line would change what is checked.
    ImageAt("Dim", {0, 0}, {1280, 720});
    auto* window = Element("SettingsWindow", {0, 0}, {600, 400});
    ButtonAt("CloseButton", {250, 150}, {60, 60}, window);
    EXPECT_TRUE(CheckLayout(world).Passed()) << Problems();

    auto& fade = ImageAt("Fade", {0, 0}, {1280, 720});
    // With the fade over everything no control can be reached, so the result names the cover and
    // is not a pass.
    EXPECT_EQ(CheckLayout(world).coveredBy, "Fade");
    fade.raycastTarget = false; // a finished fade lets the pointer through
    EXPECT_TRUE(CheckLayout(world).Passed()) << Problems();
}

TEST_F(LayoutCheckTest, AControlScrolledOutOfItsViewIsNotOnTheScreenOneHalfInItIsCut) {
    auto* view = Element("Viewport", {0, 0}, {600, 200});
    view->AddComponent<RectMask>();
    auto* strip = Element("Content", {0, 0}, {1800, 200}, view);
    ButtonAt("Level1", {-150, 0}, {200, 150}, strip); // shown
    ButtonAt("Level5", {250, 0}, {200, 150}, strip);  // a quarter past the view's right edge
    ButtonAt("Level9", {600, 0}, {200, 150}, strip);  // on the next page
    // The view shows x 340 to 940. Level1 ends at 590 and fits, Level9 starts at 1140 and is
    // wholly out of sight, and Level5 runs from 790 to 990, so 150 of its 200 units show.
    const auto problems = CheckLayout(world).problems;
    ASSERT_EQ(problems.size(), 1u) << Problems();
    EXPECT_TRUE(Contains(problems[0], "Level5 (at 790,285 size 200×150) is cut by the view it scrolls in: 150×150 of it show"))
        << problems[0];
}

TEST_F(LayoutCheckTest, TheScriptEventWaitsWhileCoveredThenFailsWithTheList) {
    ButtonAt("PlayButton", {0, 0}, {200, 80});
    ButtonAt("QuitButton", {50, 0}, {200, 80});
    auto& fade = ImageAt("Fade", {0, 0}, {1280, 720});
    hw.script().CheckLayout(2).Quit(3);
    // Five steps go past the point where the check is due. A covered screen keeps the event
    // waiting, with the reason in Unfinished, and doesn't fail the run.
    hw.Step(5);
    EXPECT_FALSE(hw.script().Failed());
    EXPECT_TRUE(Contains(hw.script().Unfinished(), "check-layout: the screen was not free to check before the run "
                                                   "ended (the screen's controls are covered by Fade)"))
        << hw.script().Unfinished();

    // Without the fade the waiting check can run, and finds the buttons sharing x 590 to 740.
    fade.gameObject().SetActive(false);
    hw.Step(3);
    EXPECT_TRUE(hw.script().Failed());
    EXPECT_FALSE(hw.script().QuitReached()) << "nothing after a failed check happens";
    EXPECT_TRUE(Contains(hw.script().Unfinished(), "check-layout: the layout does not hold (1 fault):\n  PlayButton and "
                                                   "QuitButton overlap"))
        << hw.script().Unfinished();
}

TEST_F(LayoutCheckTest, TheScriptEventPassesAFittingScreenOn) {
    ButtonAt("PlayButton", {0, 0}, {200, 80});
    hw.script().CheckLayout(2).Quit(3);
    hw.Step(4);
    EXPECT_TRUE(hw.script().QuitReached());
    // An empty text means that no event is left waiting and none has failed.
    EXPECT_EQ(hw.script().Unfinished(), "");
}

} // namespace
