// The answer screen: where its parts go on every window shape, the result the level-clear window
// reports in each mode, and the map's viewpoint numbers in the order the player saw them.
#include "ViewingPassSupport.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/gameflow/AnswerMenu.h"
#include "game/gameflow/AnswerState.h"
#include "game/gameflow/CameraLocationSetter.h"
#include "game/gameflow/CameraLocator.h"
#include "game/gameflow/CameraLocatorUI.h"
#include "game/gameflow/LevelResultText.h"
#include "game/gameflow/UILevelClearWindow.h"
#include "game/gameflow/WaitAnswerButton.h"
#include "game/gameflow/WaitAnswerState.h"
#include "game/maze/Cell.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/Grid.h"
#include "game/maze/Map2D.h"
#include "game/maze/MapTile2D.h"
#include "game/maze/Room.h"
#include "scenes/answer/AnswerLayout.h"
#include "scenes/answer/AnswerMapView.h"
#include "scenes/config/Answer.h"
#include "scenes/config/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace viewing_test;
using scenes::answer::AnswerScreenLayout;
using scenes::answer::Area;
using scenes::answer::LayOutAnswerScreen;
using engine::Vec2;

bool Inside(const Area& a, Vec2 canvas) {
    return a.min.x >= 0 && a.min.y >= 0 && a.Max().x <= canvas.x + 1e-3f && a.Max().y <= canvas.y + 1e-3f;
}
bool Overlap(const Area& a, const Area& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

TEST(AnswerScreenLayout, EveryWindowShapeKeepsTheMapClearOfTheDockAndTheSubtitles) {
    struct Case {
        Vec2 pixels;
        bool portrait;
    };
    for (const Case& c : {Case{{800, 480}, false}, Case{{1280, 720}, false}, Case{{1920, 1080}, false},
                          Case{{2560, 1440}, false}, Case{{720, 1280}, true}}) {
        const Vec2 canvas = c.pixels / engine::Canvas::ScaleFor(c.pixels, {1280, 720}, 0.5f);
        SCOPED_TRACE(std::to_string(int(c.pixels.x)) + "x" + std::to_string(int(c.pixels.y)));
        const AnswerScreenLayout l = LayOutAnswerScreen(canvas);
        EXPECT_EQ(l.portrait, c.portrait);
        const Area parts[] = {l.map, l.subtitle, l.cameraImage, l.legend, l.slot};
        for (size_t i = 0; i < std::size(parts); ++i) {
            EXPECT_TRUE(Inside(parts[i], canvas)) << "part " << i;
            for (size_t j = i + 1; j < std::size(parts); ++j) EXPECT_FALSE(Overlap(parts[i], parts[j])) << i << " and " << j;
        }
        // The map has more than half the screen; the picture keeps its shape; the slot holds the
        // level-clear window (a result, a question and a row of buttons).
        EXPECT_GT(l.map.size.x * l.map.size.y, 0.5f * canvas.x * canvas.y);
        EXPECT_NEAR(l.cameraImage.size.x / l.cameraImage.size.y, 16.0f / 9.0f, 1e-3f);
        EXPECT_GE(l.slot.size.x, 320);
        EXPECT_GE(l.slot.size.y, 280);
        // Beside the map on a wide screen, below it on a tall one.
        if (c.portrait)
            EXPECT_GE(l.map.min.y, l.slot.Max().y);
        else
            EXPECT_GE(l.slot.min.x, l.map.Max().x);
    }
}

// In the viewer each eye is drawn whole with the dock and the subtitle band over its lower part:
// the camera is placed so that the map, seen straight down, lies within the layout's map area of the
// eye's view, centred in it, for small and large mazes on every eye's shape.
TEST(AnswerScreenLayout, TheViewerFramesTheMapAboveTheDock) {
    scenes::answer::AnswerMapView view;
    view.fieldOfView = scenes::config::kCameraFieldOfView;
    view.margin = scenes::config::kAnswerMapMargin;
    view.minHeight = scenes::config::kAnswerCameraMinHeight;
    view.maxHeight = scenes::config::kAnswerCameraMaxHeight;
    view.viewerMaxHeight = scenes::config::kAnswerViewerCameraMaxHeight;
    const float halfTan = std::tan(glm::radians(view.fieldOfView * 0.5f));
    // One eye's canvas (units) of a 1920 × 1080 and an 800 × 480 phone, and a wide one's.
    for (Vec2 eye : {Vec2(1007, 1058), Vec2(800, 894), Vec2(1280, 720)})
        for (auto [rows, columns] : {std::pair{3, 3}, std::pair{6, 7}}) {
            SCOPED_TRACE(std::to_string(eye.x) + "x" + std::to_string(eye.y) + " map " + std::to_string(rows) + "x" +
                         std::to_string(columns));
            const Area area = LayOutAnswerScreen(eye).map;
            const auto f = view.FrameInViewer(area, eye, view.HeightFor(rows, columns, area.size.x / area.size.y));
            // The map's edges (the map centred on the origin, its up +z) as fractions of the view.
            const float seenHigh = 2 * f.height * halfTan, seenWide = seenHigh * eye.x / eye.y;
            auto across = [&](float x) { return 0.5f + (x - f.offset.x) / seenWide; };
            auto up = [&](float z) { return 0.5f + (z - f.offset.y) / seenHigh; };
            const Area drawn{{across(-columns * 0.5f) * eye.x, up(-rows * 0.5f) * eye.y},
                             {columns / seenWide * eye.x, rows / seenHigh * eye.y}};
            EXPECT_GE(drawn.min.y, area.min.y) << "above the subtitle band and the dock";
            EXPECT_LE(drawn.Max().y, area.Max().y + 0.5f);
            EXPECT_GE(drawn.min.x, area.min.x - 0.5f);
            EXPECT_LE(drawn.Max().x, area.Max().x + 0.5f);
            EXPECT_NEAR(drawn.Centre().y, area.Centre().y, 0.5f);
        }
}

TEST(LevelResult, EveryModeReportsItsLevelAndWhatWasAchieved) {
    game::AnswerTextTable texts;
    texts.Load("Tables/Text_eg/");
    game::MessageDataTable messages;
    messages.Load("Tables/Text_eg/");
    struct Case {
        game::GameDefine::GameMode mode;
        bool ownMap;
        float secondsLeft;
        const char* heading;
        const char* detail;
    };
    using M = game::GameDefine::GameMode;
    for (const Case& c : {Case{M::Normal, false, 0, "Level 12 \u00b7 Normal", "Viewpoints seen: 7"},
                          Case{M::Reverse, false, 0, "Level 12 \u00b7 Mirror", "Viewpoints seen: 7"},
                          // What is left of a second counts as one, as the timer shows it.
                          Case{M::Time, false, 57.2f, "Level 12 \u00b7 Time trial", "Time left: 58 s"},
                          Case{M::Time, false, -0.5f, "Level 12 \u00b7 Time trial", "Time left: 0 s"},
                          Case{M::Tutorial, false, 0, "Tutorial", "Viewpoints seen: 7"},
                          Case{M::Automatic, false, 0, "Random maze", "Viewpoints seen: 7"},
                          Case{M::Normal, true, 0, "Your own map \u00b7 Normal", "Viewpoints seen: 7"}}) {
        game::LocalData level;
        level.GameMode = c.mode;
        level.SelectedLevel = 12;
        if (c.ownMap) level.PlayMap.Rows = {{"1"}};
        const game::LevelResultText r = game::DescribeLevelResult(level, 7, c.secondsLeft, texts, messages);
        EXPECT_EQ(r.heading, c.heading);
        EXPECT_EQ(r.detail, c.detail);
    }
}

// Level 12 with every viewpoint seen in the rig's (random) order, then the answer until the
// level-clear window has opened.
class AnswerScreen : public ::testing::Test {
protected:
    void SetUp() override {
        level = std::make_unique<Level>(12);
        level->StepUntil([&] { return !level->Processing() && level->Setter()->HasRemovedNull; });
        game::CameraLocationSetter& rig = *level->Setter();
        while (!rig.IsAllLocationUsed()) rig.SetupLocation();
        level->Manager()->ChangeState(States::WaitAnswer);
        level->StepUntil([&] {
            auto* wait = level->Manager()->State<game::WaitAnswerState>();
            return wait && wait->IsReady();
        });
        level->hw.world().FindObjectOfType<game::WaitAnswerButton>()->OnClick();
        level->StepUntil([&] { return Window() && Window()->gameObject().GetComponentInChildren<engine::Button>()->IsInteractable(); });
        ASSERT_TRUE(Window());
    }
    game::UILevelClearWindow* Window() { return level->hw.world().FindObjectOfType<game::UILevelClearWindow>(); }
    std::unique_ptr<Level> level;
};

TEST_F(AnswerScreen, ViewpointsAreNumberedInTheOrderTheyWereSeen) {
    game::CameraLocationSetter& rig = *level->Setter();
    game::Grid& grid = *game::FixedMapGenerator::Find()->GetGrid();
    auto* map = level->hw.world().FindObjectOfType<game::Map2D>();
    std::set<int> shown;
    int labels = 0;
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x) {
            game::MapTile2D* tile = map->GetTile(x, y);
            game::Room* room = grid.GetCell(x, y) ? grid.GetCell(x, y)->GetRoom() : nullptr;
            if (!tile || !tile->LocatorUI || !room) continue;
            const int number = tile->LocatorUI->GetComponent<game::CameraLocatorUI>()->Index;
            EXPECT_EQ(number, rig.VisitNumber(room->CameraLocatorID)) << "room " << x << "," << y;
            shown.insert(number);
            ++labels;
        }
    // One number each, from 1 to the count (a room with a unique object shows that instead).
    EXPECT_EQ(static_cast<int>(shown.size()), labels);
    EXPECT_GE(labels, rig.LocationCount() - 1);
    EXPECT_GE(*shown.begin(), 1);
    EXPECT_LE(*shown.rbegin(), rig.LocationCount());
    // The last viewpoint seen has the last number whatever its place in the map's table.
    auto* last = rig.LastLocationUsed()->gameObject().GetComponent<game::CameraLocator>();
    EXPECT_EQ(rig.VisitNumber(last->ID()), rig.LocationCount());
}

TEST_F(AnswerScreen, TheLevelClearWindowDocksBesideTheMapWhichHasItsOwnPartOfTheScreen) {
    game::AnswerMenu& menu = *level->Manager()->State<game::AnswerState>()->Menu();
    auto* canvas = menu.gameObject().GetComponent<engine::Canvas>();
    const AnswerScreenLayout l = LayOutAnswerScreen(canvas->Size());
    // The main camera draws the map into the layout's map area only.
    const engine::Rect v = engine::Camera::Main()->viewport;
    EXPECT_NEAR(v.x * canvas->Size().x, l.map.min.x, 0.5f);
    EXPECT_NEAR(v.width * canvas->Size().x, l.map.size.x, 0.5f);
    EXPECT_NEAR(v.y * canvas->Size().y, l.map.min.y, 0.5f);
    // The window sits in the slot: its centre is the slot's, and the map area holds none of it.
    const engine::Transform* slot = Window()->transform().Parent();
    ASSERT_TRUE(slot);
    const engine::RectTransform& s = engine::RectOf(slot->gameObject());
    EXPECT_NEAR(s.AnchoredPosition().x, l.slot.Centre().x, 0.5f);
    EXPECT_NEAR(s.SizeDelta().y, l.slot.size.y, 0.5f);
    EXPECT_GE(l.slot.min.x, l.map.Max().x);
}

} // namespace
