#include "UiFixture.h"

using namespace engine;
using ui_test::UiTest;

TEST(CanvasScale, FollowsTheReferenceResolution) {
    struct Case {
        Vec2 screen;
        float match, expect;
    } cases[] = {
        {{1280, 720}, 0.5f, 1.0f},  {{2560, 1440}, 0.5f, 2.0f}, {{640, 360}, 0.0f, 0.5f},
        {{1280, 1440}, 0.0f, 1.0f}, {{1280, 1440}, 1.0f, 2.0f}, {{1280, 1440}, 0.5f, std::sqrt(2.0f)},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Canvas::ScaleFor(c.screen, {1280, 720}, c.match), c.expect, 1e-4f) << c.screen.x << "x" << c.screen.y;
}

TEST_F(UiTest, AnchorsPivotAndSizeGiveTheRectangle) {
    auto* panel = Element("Panel", {0, 0}, {400, 200});
    // Stretched along the panel's width with 10 units inset, 50 high, pinned to the top.
    auto* bar = Element("Bar", {0, -5}, {-20, 50}, panel, {0, 1}, {1, 1}, {0.5f, 1});
    Vec2 c[4];
    RectOf(*bar).CanvasCorners(c);
    EXPECT_TRUE(math::Approximately(c[0], Vec2(-190, 45)));  // bottom-left
    EXPECT_TRUE(math::Approximately(c[2], Vec2(190, 95)));   // top-right
    // Offsets are the edges relative to the anchors.
    EXPECT_TRUE(math::Approximately(RectOf(*bar).OffsetMin(), Vec2(10, -55)));
    EXPECT_TRUE(math::Approximately(RectOf(*bar).OffsetMax(), Vec2(-10, -5)));
    RectOf(*bar).SetOffsetMax({-30, -5});
    EXPECT_NEAR(RectOf(*bar).Rect().width, 360, 1e-4f);
}

TEST_F(UiTest, AnElementKeepsItsAnchoredPositionWhenItsParentResizesAndFollowsItsTransform) {
    auto* panel = Element("Panel", {0, 0}, {400, 200});
    auto* corner = Element("Corner", {10, 10}, {20, 20}, panel, {0, 0}, {0, 0}, {0, 0});
    EXPECT_NEAR(corner->transform().LocalPosition().x, -190, 1e-4f);
    RectOf(*panel).SetSizeDelta({800, 200});
    Vec2 c[4];
    RectOf(*corner).CanvasCorners(c);
    EXPECT_TRUE(math::Approximately(c[0], Vec2(-390, -90)));
    // A tween or a script moves the Transform: the anchored position follows.
    corner->transform().SetLocalPosition({-380, -90, 0});
    EXPECT_TRUE(math::Approximately(RectOf(*corner).AnchoredPosition(), Vec2(20, 10)));
}

TEST_F(UiTest, AScreenCanvasCoversTheWindowAtAnyScale) {
    ui().SetScreenSize({2560, 1440});
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
    EXPECT_TRUE(math::Approximately(RectOf(*canvasObject).Rect().Size(), Vec2(1280, 720)));
    auto& img = ImageAt("Box", {-640 + 50, 360 - 50}, {100, 100}); // top-left corner, 100 units
    img.color = {1, 0, 0, 1};
    const auto& lists = ui().BuildDrawLists();
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].vertices.size(), 4u);
    // Pixels: origin top-left, y down; 100 units are 200 pixels at scale 2.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const auto& v : lists[0].vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    EXPECT_TRUE(math::Approximately(lo, Vec2(0, 0)));
    EXPECT_TRUE(math::Approximately(hi, Vec2(200, 200)));
}

TEST_F(UiTest, DrawOrderIsSiblingOrderAndTexturesBatch) {
    auto& a = ImageAt("A", {0, 0}, {10, 10});
    auto& b = ImageAt("B", {0, 0}, {10, 10});
    a.color = {1, 0, 0, 1};
    b.color = {0, 0, 1, 1};
    auto lists = ui().BuildDrawLists();
    ASSERT_EQ(lists[0].vertices.size(), 8u);
    EXPECT_EQ(lists[0].vertices[0].color, a.color);
    EXPECT_EQ(lists[0].commands.size(), 1u); // both untextured: one command
    b.transform().SetSiblingIndex(0);
    lists = ui().BuildDrawLists();
    EXPECT_EQ(lists[0].vertices[0].color, b.color);
}

TEST_F(UiTest, FilledImagesDrawTheirShare) {
    auto& img = ImageAt("Gauge", {0, 0}, {100, 40});
    img.type = Image::Type::Filled;
    img.fillAmount = 0.25f;
    auto lists = ui().BuildDrawLists();
    float right = -1e9f;
    for (const auto& v : lists[0].vertices) right = std::max(right, v.position.x);
    EXPECT_NEAR(right, 640 - 50 + 25, 1e-3f);
    img.fillMethod = Image::FillMethod::Radial360;
    img.fillAmount = 0;
    lists = ui().BuildDrawLists();
    EXPECT_TRUE(lists[0].vertices.empty());
}

// The UI keeps rectangles while it lays out a frame; a change of a size within the pass, or of the
// window between two passes, is seen at once by every element below it.
TEST_F(UiTest, RectanglesKeptDuringALayoutPassFollowEveryChange) {
    auto* panel = Element("Panel", {0, 0}, {200, 100});
    auto* filler = Element("Filler", {0, 0}, {0, 0}, panel, {0, 0}, {1, 1});
    auto* half = Element("Half", {0, 0}, {0, 0}, canvasObject, {0, 0}, {0.5f, 1});
    {
        const RectTransform::LayoutPass pass;
        EXPECT_FLOAT_EQ(RectOf(*filler).Rect().width, 200);
        RectOf(*panel).SetSizeDelta({300, 100});
        EXPECT_FLOAT_EQ(RectOf(*filler).Rect().width, 300);
        RectOf(*panel).SetAnchors({0, 0}, {1, 0}); // now as wide as the canvas, and 300 more
        EXPECT_FLOAT_EQ(RectOf(*filler).Rect().width, canvas->Size().x + 300);
    }
    const float before = RectOf(*half).Rect().width;
    {
        const RectTransform::LayoutPass pass;
        EXPECT_FLOAT_EQ(RectOf(*half).Rect().width, before);
    }
    ui().SetScreenSize({640, 720});
    {
        const RectTransform::LayoutPass pass;
        EXPECT_FLOAT_EQ(RectOf(*half).Rect().width, canvas->Size().x * 0.5f);
        EXPECT_NE(RectOf(*half).Rect().width, before);
    }
}
