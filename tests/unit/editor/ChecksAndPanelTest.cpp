// The checks before a save, the property panel and the room counts.
#include "EditorFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/editor/UIEditorErrorChecker.h"
#include "game/editor/UIPropertyMenu.h"
#include "game/editor/UIUsedTileText.h"

using editor_test::EditorTest;
using game::UIEditorErrorChecker;

namespace {

class CheckerTest : public EditorTest {
protected:
    std::string Message() {
        std::string m;
        UIEditorErrorChecker(Grid()).CheckAllErrors(m);
        return m;
    }
    game::UINodeData& At(int x, int y) { return Node(x, y).Data(); }
};

TEST_F(CheckerTest, AnEmptyGridListsStartGoalAndViews) {
    EXPECT_EQ(Message(), "Error! \n- There are 0 Start \n- There are 0 Goals \n- There are NO view!! \n");
}

TEST_F(CheckerTest, EveryCheckAddsItsLineInOrder) {
    At(0, 0).IsStart = true;
    At(1, 0).IsStart = true;
    At(2, 0).IsGoal = true;
    At(2, 0).ViewID = 1;
    At(3, 0).ViewID = 1;
    At(4, 0).GhostID = 3;
    EXPECT_EQ(Message(),
              "Error! \n- Only one ghost ID was found! \n- There are 2 Start \n- Goal Contains View! \n"
              "- Duplicate in View ID! : 1, \n");
}

TEST_F(CheckerTest, SingleChecks) {
    At(0, 0).IsStart = true;
    At(4, 4).IsGoal = true;
    At(1, 1).ViewID = 2;
    std::string m;
    EXPECT_FALSE(UIEditorErrorChecker(Grid()).CheckAllErrors(m)) << m;

    // Ghosts 4, 4, 4: one duplicate line naming 4 once.
    for (int x = 0; x < 3; ++x)
        At(x, 2).GhostID = 4;
    m.clear();
    EXPECT_TRUE(UIEditorErrorChecker(Grid()).HasGhostError(m));
    EXPECT_EQ(m, "- Duplicate in Ghost ID! : 4, \n");
    At(1, 2).GhostID = 5;
    At(2, 2).GhostID = 6;
    m.clear();
    EXPECT_FALSE(UIEditorErrorChecker(Grid()).HasGhostError(m));

    // Three unique marks pass, a fourth fails.
    for (int x = 0; x < 3; ++x)
        At(x, 3).UniqueID = 0;
    m.clear();
    EXPECT_FALSE(UIEditorErrorChecker(Grid()).HasUniqueError(m));
    At(3, 3).UniqueID = 0;
    EXPECT_TRUE(UIEditorErrorChecker(Grid()).HasUniqueError(m));
    EXPECT_EQ(m, "- There are more than 3 Unique! \n");

    // A goal with a view is reported once, however many goals there are.
    At(3, 4).IsGoal = true;
    At(3, 4).ViewID = 7;
    At(4, 4).ViewID = 8;
    m.clear();
    EXPECT_TRUE(UIEditorErrorChecker(Grid()).HasGoalError(m));
    EXPECT_EQ(m, "- Goal Contains View! \n");

    // Views need not be consecutive; duplicates are listed in order of first occurrence.
    std::vector<int> dup;
    EXPECT_TRUE(UIEditorErrorChecker::HasInvalidID({5, 2, 5, 2, 9}, dup));
    EXPECT_EQ(dup, (std::vector<int>{5, 2}));
    EXPECT_EQ(UIEditorErrorChecker::CreateDuplicatedMessage("View", dup),
              "- Duplicate in View ID! : 5, 2, \n");
}

TEST_F(EditorTest, ASaveWithErrorsShowsTheMessageAndWritesNothing) {
    Press("SaveButton");
    ASSERT_NE(world.Find("MessageWindow"), nullptr);
    EXPECT_EQ(Get<game::UIMessageWindow>("MessageWindow").Message(),
              "Error! \n- There are 0 Start \n- There are 0 Goals \n- There are NO view!! \n");
    EXPECT_FALSE(std::filesystem::exists(hw.dataDir() / "Tables" / "Map" / "Maze.csv"));
    Press("CloseButton");
    EXPECT_EQ(world.Find("MessageWindow"), nullptr);
}

TEST_F(EditorTest, ThePanelWritesTheClickedNodeOnly) {
    EXPECT_EQ(world.Find("PropertyPanel"), nullptr); // hidden once the editor has started
    Press("Node1_1");
    ASSERT_NE(world.Find("PropertyPanel"), nullptr);
    Press("StartToggle");
    Press("ViewToggle");
    EXPECT_EQ(Node(1, 1).ConvertToData(), "15_s_v0"); // the first free view number, at one click
    EXPECT_EQ(Node(1, 1).gameObject().GetComponent<engine::Image>()->color, Node(1, 1).m_viewColour);

    // Another node: its data fill the panel, the first node keeps its own.
    Press("Node2_1");
    EXPECT_FALSE(Get<engine::Toggle>("StartToggle").IsOn());
    EXPECT_EQ(Node(1, 1).ConvertToData(), "15_s_v0");
    Press("ViewToggle");
    Press("GhostToggle");
    Press("UniqueToggle");
    EXPECT_EQ(Node(2, 1).ConvertToData(), "15_v1_u0_m0");

    // A typed number stays; a cleared field counts as none and shows it.
    Type("ViewField", "7");
    EXPECT_EQ(Node(2, 1).Data().ViewID, 7);
    Type("GhostField", "");
    EXPECT_EQ(Node(2, 1).Data().GhostID, -1);
    EXPECT_EQ(Get<engine::InputField>("GhostField").text(), "-1");

    // Turning the view off writes -1, hides the field and gives the normal colour.
    Press("ViewToggle");
    EXPECT_EQ(world.Find("ViewField"), nullptr);
    EXPECT_EQ(Node(2, 1).Data().ViewID, -1);
    EXPECT_EQ(Node(2, 1).gameObject().GetComponent<engine::Image>()->color, Node(2, 1).m_normalColour);

    Press("PanelCloseButton");
    EXPECT_EQ(world.Find("PropertyPanel"), nullptr);
}

TEST_F(EditorTest, UsedTilesCountTheShapes) {
    Drag({"Node0_0", "Node2_0", "Node2_2", "Node0_2"}); // a U: two ends, two corners, three straights
    Drag({"Node1_0", "Node1_1"});                       // the top straight becomes a T, and one more end
    EXPECT_EQ(game::UIUsedTileText::CreateText(Grid()), "I = 2\nL = 2\nT = 1\nEnd = 3");
}

} // namespace

namespace {

TEST_F(EditorTest, AHeldArrowMovesTheMainCameraAndStops) {
    engine::Transform& camera = world.FindWithTag(engine::Camera::kMainTag)->transform();
    const engine::Vec3 before = camera.Position();
    const engine::Vec2 arrow = CentreOf("ArrowRight");
    const int f = NextFrame();
    hw.script().TouchDown(f, arrow).TouchUp(f + 30);
    Step(40);
    const engine::Vec3 after = camera.Position();
    EXPECT_GT(after.x, before.x + 3.0f); // half a second at the configured speed
    EXPECT_FLOAT_EQ(after.z, before.z);
    Step(10);
    EXPECT_FLOAT_EQ(camera.Position().x, after.x);
    // The arrow key does the same.
    hw.script().KeyDown(NextFrame(), engine::Key::Up).KeyUp(NextFrame() + 30, engine::Key::Up);
    Step(40);
    EXPECT_GT(camera.Position().z, after.z + 3.0f);
}

} // namespace
