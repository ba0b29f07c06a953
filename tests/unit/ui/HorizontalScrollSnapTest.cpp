// The page-snapping strip on a real scroll view: page moves, swipes and snaps, the edges, a single page.
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/LocalData.h"
#include "game/menus/HorizontalScrollSnap.h"

using namespace engine;
using game::HorizontalScrollSnap;
using ui_test::UiTest;

namespace {
// Build makes the strip and must run first in a test, as the other helpers read the objects it
// creates. Positions are local to the view, whose middle is 0, so its left edge is at -200.
class Snap : public UiTest {
protected:
    HorizontalScrollSnap* snap = nullptr;
    ScrollRect* scroll = nullptr;
    SceneObject* content = nullptr;
    SceneObject* bullets = nullptr;
    int pageChanges = 0;

    // A 400-unit view over `pages` pages of 400 units, with a bullet toggle per page.
    void Build(int pages) {
        // The tests feed the pointer by hand through ProcessPointer.
        ui().processInput = false;
        // One frame is 0.1 s, so a page slide of 0.5 s takes five frames.
        world.SetTargetFrameRate(10);
        auto* view = Element("Strip", {0, 0}, {400, 200});
        view->AddComponent<Image>();
        scroll = &view->AddComponent<ScrollRect>();
        scroll->vertical = false;
        scroll->inertia = false;
        // Anchored and pivoted at the view's left edge, the content has local x -200 on the first
        // page and 400 less for each page after it.
        content = Element("Content", {0, 0}, {400.0f * pages, 0}, view, {0, 0}, {0, 1}, {0, 0.5f});
        scroll->content = &RectOf(*content);
        bullets = Element("Bullets", {0, -150}, {100, 20});
        for (int i = 0; i < pages; ++i) {
            Element("Page", {400.0f * i, 0}, {400, 200}, content, {0, 0}, {0, 1}, {0, 0.5f});
            Element("Bullet", {20.0f * i, 0}, {10, 10}, bullets)->AddComponent<Toggle>();
        }
        snap = &view->AddComponent<HorizontalScrollSnap>();
        snap->Pagination = bullets;
        // Listening starts before Setup, so an event sent by the set-up itself would show up in
        // the counts below.
        snap->m_onPageChangeEvent.AddListener([this] { ++pageChanges; });
        snap->Setup(); // before Start: deferred
        world.StepFrames(1);
    }
    float ContentX() const { return content->transform().LocalPosition().x; }
    // Gives the index of the first bullet that is on, or -1 when none is.
    int BulletOn() const {
        for (int i = 0; i < bullets->transform().ChildCount(); ++i)
            if (bullets->transform().GetChild(i)->gameObject().GetComponent<Toggle>()->IsOn()) return i;
        return -1;
    }
    // The content moves by dx once the drag has begun (at the drag threshold).
    void Drag(float dx) {
        // The first 10 units only start the drag and don't move the content, so Drag(-101) takes
        // the pointer to -111. No frame passes between the moves.
        float begin = dx < 0 ? -10.0f : 10.0f;
        ui().ProcessPointer(true, Screen({0, 0}), {}, 0);
        ui().ProcessPointer(true, Screen({begin, 0}), {}, 0);
        ui().ProcessPointer(true, Screen({begin + dx / 2, 0}), {}, 0);
        ui().ProcessPointer(true, Screen({begin + dx, 0}), {}, 0);
        ui().ProcessPointer(false, Screen({begin + dx, 0}), {}, 0);
    }
};
} // namespace

TEST_F(Snap, SetUpFindsOnePositionPerPage) {
    Build(3);
    ASSERT_EQ(snap->Positions().size(), 3u);
    EXPECT_NEAR(snap->Positions()[0].x, -200, 1e-3f);
    // Page 2 lies 2 × 400 units further left than page 0.
    EXPECT_NEAR(snap->Positions()[2].x, -200 - 800, 1e-3f);
    EXPECT_NEAR(ContentX(), -200, 1e-3f);
    EXPECT_EQ(BulletOn(), 0);
}

TEST_F(Snap, PagesMoveWithAnEasedAnimationAndStopAtTheEnds) {
    Build(3);
    // There is no page before the first, so no event may be sent.
    snap->PreviousScreen();
    EXPECT_EQ(pageChanges, 0);
    snap->NextScreen(false);
    EXPECT_EQ(snap->Direction(), 1);
    world.StepFrames(2); // 0.2 of 0.5 s
    // 0.2 / 0.5 = 0.4 of the way in time, which the sine easing turns into about 0.345 of the
    // distance: -200 - 138 = -338.
    float t = 0.4f;
    EXPECT_NEAR(ContentX(), -200 - 400 * (1 - std::cos(3.14159265f * t)) / 2, 0.01f);
    // Frames three to five complete the 0.5 s, and only then does the direction return to 0.
    world.StepFrames(3);
    EXPECT_NEAR(ContentX(), -600, 1e-3f);
    EXPECT_EQ(snap->Direction(), 0);
    EXPECT_EQ(BulletOn(), 1);
    snap->NextScreen(true); // an instant jump
    EXPECT_NEAR(ContentX(), -1000, 1e-3f);
    EXPECT_EQ(snap->Direction(), 0);
    // One change for the eased move and one for the jump; the refused PreviousScreen added none.
    EXPECT_EQ(pageChanges, 2);
    snap->NextScreen(false); // the last page: nothing
    snap->NextScreen(true);
    EXPECT_EQ(pageChanges, 2);
    EXPECT_EQ(snap->CurrentPage(), 2);
}

TEST_F(Snap, WithCalmerMotionThePagesSwitchWithoutSliding) {
    Build(3);
    // The setting appears after the strip was set up, so it has to be looked up when a page is
    // turned and not kept from Build.
    world.CreateObject("Choices")->AddComponent<game::LocalData>().Accessibility.reduceMotion = true;
    snap->NextScreen(false);
    world.StepFrames(1);
    EXPECT_NEAR(ContentX(), -600, 1e-3f) << "the next page at the first frame";
    EXPECT_EQ(snap->Direction(), 0);
    EXPECT_EQ(BulletOn(), 1);
}

TEST_F(Snap, ADragBeyondTheThresholdTurnsAPageAndAShorterOneSnapsBack) {
    Build(3);
    struct Case {
        float drag;
        // The cases share one strip and depend on their order: exactly 100 is not enough and stays
        // on page 0, 101 to the left goes on to page 1, and 101 to the right comes back from
        // there.
        int page;
    } cases[] = {{-100, 0}, {-101, 1}, {101, 0}};
    for (auto c : cases) {
        Drag(c.drag);
        // Six frames are one more than a slide needs, so the content is at rest when it is
        // measured.
        world.StepFrames(6);
        EXPECT_EQ(snap->CurrentPage(), c.page) << "drag " << c.drag;
        EXPECT_NEAR(ContentX(), snap->Positions()[static_cast<size_t>(c.page)].x, 1e-3f) << "drag " << c.drag;
        EXPECT_FALSE(snap->IsBeingDragged());
    }
}

TEST_F(Snap, ASwipeLandsOnThePageAlsoWithTheScrollViewsInertia) {
    Build(3);
    // Build turns inertia off, so it is put back on for this test only.
    scroll->inertia = true;
    ui().ProcessPointer(true, Screen({0, 0}), {}, 0);
    for (int i = 1; i <= 4; ++i) { // a quick flick: the scroll view picks up speed
        ui().ProcessPointer(true, Screen({-40.0f * i, 0}), {}, 0);
        world.StepFrames(1);
    }
    ui().ProcessPointer(false, Screen({-160, 0}), {}, 0);
    // The page is chosen at the release itself, before any frame of the slide has run.
    EXPECT_EQ(snap->CurrentPage(), 1);
    world.StepFrames(8);
    EXPECT_NEAR(ContentX(), snap->Positions()[1].x, 1e-3f);
    // Speed left over from the flick would push the content off the page again after the snap.
    EXPECT_EQ(scroll->velocity, Vec2(0, 0));
}

TEST_F(Snap, TheNextButtonTurnsOnePageEvenAfterASecondSetUp) {
    ui().SetScreenSize({1280, 720});
    auto* next = Element("Next", {300, 0}, {60, 60});
    next->AddComponent<Image>();
    auto& button = next->AddComponent<Button>();
    Build(3);
    // Build has already run one set-up without a button, so it is the calls below that connect it.
    snap->NextButton = next;
    snap->Setup();
    snap->Setup(); // the level select sets the strip up again after making its pages
    button.onClick.Invoke();
    // If every set-up added its own listener, one click would turn two pages and end on page 2.
    EXPECT_EQ(snap->CurrentPage(), 1);
}

TEST_F(Snap, ASinglePageStripStaysPut) {
    Build(1);
    EXPECT_NEAR(ContentX(), -200, 1e-3f);
    ASSERT_EQ(snap->Positions().size(), 1u);
    EXPECT_EQ(snap->CurrentScreen(), 0);
    snap->NextScreen(false);
    snap->PreviousScreen();
    // 150 units are past the threshold of 100, yet there is no neighbour to turn to, so the strip
    // has to return.
    Drag(-150);
    world.StepFrames(10);
    EXPECT_NEAR(ContentX(), -200, 1e-3f);
    EXPECT_EQ(pageChanges, 0);
    EXPECT_FALSE(Log::Contains("error"));
}

TEST(SnapMaths, EaseInOutSineAndClosestPosition) {
    Vec3 a{0, 0, 0}, b{100, 0, 0};
    EXPECT_NEAR(HorizontalScrollSnap::EaseInOutSine(a, b, 0.5f).x, 50, 1e-4f);
    // A time past 1 is held at the end value and doesn't run on or swing back.
    EXPECT_NEAR(HorizontalScrollSnap::EaseInOutSine(a, b, 2).x, 100, 1e-4f);
    std::vector<Vec3> ps{{0, 0, 0}, {10, 0, 0}};
    EXPECT_EQ(HorizontalScrollSnap::FindClosestFrom({5, 0, 0}, ps), Vec3(0, 0, 0)); // a tie: the earlier
    EXPECT_EQ(HorizontalScrollSnap::FindClosestFrom({7, 0, 0}, ps), Vec3(10, 0, 0));
    // With no positions to choose from, the result is the zero vector, not the point passed in.
    EXPECT_EQ(HorizontalScrollSnap::FindClosestFrom({7, 0, 0}, {}), Vec3(0, 0, 0));
}
