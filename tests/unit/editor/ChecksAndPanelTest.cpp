// The checks before a save, the property panel and the room counts.
#include "EditorFixture.h"

#include "engine/app/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/editor/UIEditorErrorChecker.h"
#include "game/editor/UIPropertyMenu.h"
#include "game/editor/UIUsedTileText.h"
#include "game/persistence/TableManager.h"
#include "scenes/config/Editor.h"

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
    EXPECT_EQ(Message(), "Not ready yet:\n- Mark one start room.\n- Mark one goal room.\n- Mark at least one viewpoint room.");
}

TEST_F(CheckerTest, EveryCheckAddsItsLineInOrder) {
    At(0, 0).IsStart = true;
    At(1, 0).IsStart = true;
    At(2, 0).IsGoal = true;
    At(2, 0).ViewID = 1;
    At(3, 0).ViewID = 1;
    At(4, 0).GhostID = 3;
    // Numbers read as the panel shows them, from 1.
    EXPECT_EQ(Message(), "Not ready yet:\n- Mark at least two ghost rooms or none.\n"
                         "- Mark only one start room (2 are marked).\n- The goal room cannot be a viewpoint.\n"
                         "- Viewpoint numbers used more than once: 2");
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
    EXPECT_EQ(m, "\n- Ghost numbers used more than once: 5");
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
    EXPECT_EQ(m, "\n- Mark at most 3 item rooms.");

    // A goal with a view is reported once, however many goals there are.
    At(3, 4).IsGoal = true;
    At(3, 4).ViewID = 7;
    At(4, 4).ViewID = 8;
    m.clear();
    EXPECT_TRUE(UIEditorErrorChecker(Grid()).HasGoalError(m));
    EXPECT_EQ(m, "\n- The goal room cannot be a viewpoint.");

    // Views need not be consecutive; duplicates are listed in order of first occurrence.
    std::vector<int> dup;
    EXPECT_TRUE(UIEditorErrorChecker::HasInvalidID({5, 2, 5, 2, 9}, dup));
    EXPECT_EQ(dup, (std::vector<int>{5, 2}));
    EXPECT_EQ(UIEditorErrorChecker::CreateDuplicatedMessage(game::editor_text::Row::ViewTwice, dup),
              "Viewpoint numbers used more than once: 6, 3");
}

TEST_F(EditorTest, ASaveWithErrorsShowsTheMessageAndWritesNothing) {
    Press("SaveButton");
    ASSERT_NE(world.Find("MessageWindow"), nullptr);
    EXPECT_EQ(Get<game::UIMessageWindow>("MessageWindow").Message(),
              "Not ready yet:\n- Mark one start room.\n- Mark one goal room.\n- Mark at least one viewpoint room.");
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
    // The node and the panel count views from 1, as players do.
    EXPECT_EQ(Node(1, 1).gameObject().GetComponentInChildren<engine::Text>()->text(), "Start\nView 1");
    EXPECT_EQ(Get<engine::InputField>("ViewField").text(), "1");

    // Another node: its data fill the panel, the first node keeps its own.
    Press("Node2_1");
    EXPECT_FALSE(Get<engine::Toggle>("StartToggle").IsOn());
    EXPECT_EQ(Node(1, 1).ConvertToData(), "15_s_v0");
    Press("ViewToggle");
    Press("GhostToggle");
    Press("UniqueToggle");
    EXPECT_EQ(Node(2, 1).ConvertToData(), "15_v1_u0_m0");

    EXPECT_EQ(Node(2, 1).gameObject().GetComponentInChildren<engine::Text>()->text(), "View 2\nItem\nGhost 1");

    // A typed number stays; a cleared field (or 0) takes the mark off.
    Type("ViewField", "7");
    EXPECT_EQ(Node(2, 1).Data().ViewID, 6);
    Type("GhostField", "");
    EXPECT_EQ(Node(2, 1).Data().GhostID, -1);
    EXPECT_FALSE(Get<engine::Toggle>("GhostToggle").IsOn());
    EXPECT_EQ(world.Find("GhostField"), nullptr);

    // Turning the view off writes -1, hides the field and gives the normal colour.
    Press("ViewToggle");
    EXPECT_EQ(world.Find("ViewField"), nullptr);
    EXPECT_EQ(Node(2, 1).Data().ViewID, -1);
    EXPECT_EQ(Node(2, 1).gameObject().GetComponent<engine::Image>()->color, Node(2, 1).m_normalColour);

    Press("PanelCloseButton");
    EXPECT_EQ(world.Find("PropertyPanel"), nullptr);
}

TEST_F(EditorTest, UsedTilesCountTheShapesAfterEveryEdit) {
    auto counts = [&] { return Get<engine::Text>("UsedTiles").text(); };
    EXPECT_EQ(counts(), "Straight (I): 0\nCorner (L): 0\nFork (T): 0\nDead end: 0");
    Drag({"Node0_0", "Node2_0", "Node2_2", "Node0_2"}); // a U: two ends, two corners, three straights
    Drag({"Node1_0", "Node1_1"});                       // the top straight becomes a T, and one more end
    EXPECT_EQ(counts(), "Straight (I): 2\nCorner (L): 2\nFork (T): 1\nDead end: 3"); // no save needed
    // A click on a passage removes it: the T is a straight again, the lone node no end.
    PressAt((CentreOf("Node1_0") + CentreOf("Node1_1")) * 0.5f);
    EXPECT_EQ(counts(), "Straight (I): 3\nCorner (L): 2\nFork (T): 0\nDead end: 2");
}

} // namespace

namespace {

TEST_F(EditorTest, AnArrowStepsOnAClickAndMovesWhileHeld) {
    engine::Transform& camera = world.FindWithTag(engine::Camera::kMainTag)->transform();
    const engine::Vec3 start = camera.Position();
    // A click: one step at once, nothing more after it.
    Press("ArrowRight");
    const engine::Vec3 clicked = camera.Position();
    EXPECT_NEAR(clicked.x - start.x, scenes::config::kEditorCameraStep, 0.01f);
    Step(20);
    EXPECT_FLOAT_EQ(camera.Position().x, clicked.x);

    // Held for half a second: the step, then moving at the configured speed, and still once let go.
    const int f = NextFrame();
    hw.script().TouchDown(f, CentreOf("ArrowRight")).TouchUp(f + 30);
    Step(40);
    const engine::Vec3 held = camera.Position();
    EXPECT_GT(held.x, clicked.x + scenes::config::kEditorCameraStep + 1.0f);
    EXPECT_FLOAT_EQ(held.z, start.z);
    Step(10);
    EXPECT_FLOAT_EQ(camera.Position().x, held.x);

    // The arrow key does the same.
    hw.script().KeyPress(NextFrame(), engine::Key::Up);
    Step(20);
    EXPECT_NEAR(camera.Position().z - held.z, scenes::config::kEditorCameraStep, 0.01f);
    const float before = camera.Position().z;
    hw.script().KeyDown(NextFrame(), engine::Key::Up).KeyUp(NextFrame() + 30, engine::Key::Up);
    Step(40);
    EXPECT_GT(camera.Position().z, before + scenes::config::kEditorCameraStep + 1.0f);
}

} // namespace

namespace {

// The editor in the player's language, its texts loaded only while it runs.
class GermanEditor : public EditorTest {
protected:
    void SetUp() override {
        engine::Device::SetLanguageOverride(engine::SystemLanguage::German);
        EditorTest::SetUp();
    }
    void TearDown() override { engine::Device::SetLanguageOverride(std::nullopt); }
};

TEST_F(GermanEditor, SpeaksGermanAndDropsItsTextsWhenLeft) {
    EXPECT_EQ(Get<engine::Text>("Title").text(), "Karteneditor");
    EXPECT_EQ(Get<engine::Text>("FileName").text(), "Keine Karte geladen");
    EXPECT_EQ(Object("SaveButton")->GetComponentInChildren<engine::Text>()->text(), "Speichern");
    Press("Node1_1");
    Press("ViewToggle");
    EXPECT_EQ(Node(1, 1).gameObject().GetComponentInChildren<engine::Text>()->text(), "Blick 1");
    Press("PanelCloseButton");
    Press("SaveButton");
    EXPECT_EQ(Get<game::UIMessageWindow>("MessageWindow").Message(),
              "Noch nicht fertig:\n- Markiere einen Startraum.\n- Markiere einen Zielraum.");
    Press("CloseButton");
    ASSERT_NE(game::TableManager::Instance()->EditorTextTable(), nullptr);
    Press("MenuButton");
    Step(60);
    EXPECT_NE(world.GetActiveScene()->BuildIndex(), static_cast<int>(game::SceneTypes::Editor));
    EXPECT_EQ(game::TableManager::Instance()->EditorTextTable(), nullptr);
}

} // namespace
