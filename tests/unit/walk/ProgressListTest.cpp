// The Progress window's list: rows stacked from the top of the scroll view's content, an expanded
// row's attempts between it and the next, and the row the keys' focus moves to scrolled into view.
#include "game/walk/ProgressList.h"

#include "../ui/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectMask.h"

using namespace engine;

namespace {

constexpr int kRows = 5;
// A row and its gap take 70, so the five rows need 5 × 60 + 4 × 10 = 340. That is more than the
// view's 200, which leaves 140 to scroll.
constexpr float kRow = 60, kDetails = 100, kGap = 10, kView = 200;

class ProgressListTest : public ui_test::UiTest {
protected:
    game::ProgressList* list = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        canvasObject->AddComponent<FocusNavigator>();
        SceneObject* view = Element("View", {0, 0}, {400, kView});
        view->AddComponent<Image>();
        view->AddComponent<RectMask>();
        auto& scroll = view->AddComponent<ScrollRect>();
        scroll.horizontal = false;
        content = &RectOf(*world.CreateObject("Content", &view->transform()));
        scroll.content = content;
        list = &view->AddComponent<game::ProgressList>();
        list->m_content = content;
        list->m_scroll = &scroll;
        list->m_gap = kGap;
        for (int i = 0; i < kRows; ++i) {
            // Row and details are both children of the content, not one of the other, so the list
            // has to place each of them itself. All start at {0, 0}.
            SceneObject* row = Element(("Row" + std::to_string(i)).c_str(), {0, 0}, {380, kRow}, &content->gameObject());
            row->AddComponent<Image>();
            row->AddComponent<Button>();
            SceneObject* details = Element("Details", {0, 0}, {380, kDetails}, &content->gameObject());
            details->SetActive(false);
            list->m_entries.push_back({&RectOf(*row), &RectOf(*details)});
        }
        // Runs the world once the entries are filled in, so the tests read positions the list has
        // set.
        hw.Step();
    }
    // Anchored y grows upwards, so a row below the top has a negative one; negated, it is the
    // distance from the content's top.
    float Top(int i) const { return -list->m_entries[i].row->AnchoredPosition().y; }
    // The press is scripted for the coming frame, so it must be set before the step. The second
    // step leaves a frame for the scrolling to follow the focus.
    void Key(engine::Key k) {
        hw.script().KeyPress(world.GetTime().frameCount + 1, k);
        hw.Step(2);
    }
};

TEST_F(ProgressListTest, RowsAreStackedFromTheTopAndTheContentHoldsThem) {
    for (int i = 0; i < kRows; ++i) EXPECT_FLOAT_EQ(Top(i), i * (kRow + kGap)) << i;
    // The gaps lie only between rows, with none after the last.
    EXPECT_FLOAT_EQ(content->SizeDelta().y, kRows * kRow + (kRows - 1) * kGap);
}

TEST_F(ProgressListTest, AnExpandedRowsAttemptsPushTheNextRowsDownUntilItFolds) {
    // No step follows, so Toggle has to lay the rows out again before it returns.
    list->Toggle(1);
    EXPECT_TRUE(list->IsExpanded(1));
    // The details begin right under their row without a gap, at 70 + 60 = 130. The gap comes after
    // them: 130 + 100 + 10 = 240 is the top of row 2.
    EXPECT_FLOAT_EQ(-list->m_entries[1].details->AnchoredPosition().y, Top(1) + kRow);
    EXPECT_FLOAT_EQ(Top(2), 2 * (kRow + kGap) + kDetails);
    EXPECT_FLOAT_EQ(content->SizeDelta().y, kRows * kRow + (kRows - 1) * kGap + kDetails);
    list->Toggle(1);
    EXPECT_FALSE(list->IsExpanded(1));
    EXPECT_FLOAT_EQ(Top(2), 2 * (kRow + kGap));
}

TEST_F(ProgressListTest, TheRowTheFocusMovesToIsScrolledIntoView) {
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    Key(Key::Down); // shows the focus on the first row
    // Four more presses reach row 4, whose bottom is at 340. With a view of 200 the content has to
    // move up by 340 - 200 = 140.
    for (int i = 1; i < kRows; ++i) Key(Key::Down);
    // The last row's bottom at the view's bottom.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, kRows * kRow + (kRows - 1) * kGap - kView);
    for (int i = 1; i < kRows; ++i) Key(Key::Up);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0) << "back at the top with the first row";
}

} // namespace
