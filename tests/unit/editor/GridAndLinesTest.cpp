// The node grid and line strokes, through the real editor scene and the pointer.
#include "EditorFixture.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/editor/UINodeData.h"

using editor_test::EditorTest;
using game::Directions;
using game::UINodeData;

namespace {

UINodeData Marks(bool start, bool goal, int view, int unique, int ghost) {
    UINodeData d;
    d.IsStart = start;
    d.IsGoal = goal;
    d.ViewID = view;
    d.UniqueID = unique;
    d.GhostID = ghost;
    return d;
}

TEST(UINodeDataTest, TagSuffixFollowsTheMapFormat) {
    struct Case {
        UINodeData data;
        const char* suffix;
    } cases[] = {
        {Marks(false, false, -1, -1, -1), ""},
        {Marks(true, false, 0, -1, -1), "_s_v0"},
        {Marks(false, false, 2, 0, 1), "_v2_u0_m1"},
        {Marks(true, true, 3, -1, -1), "_s_v3"}, // start and goal: the start wins
        {Marks(false, true, 4, 0, 2), "_g"},     // a goal writes nothing else
        {Marks(true, false, -1, 0, 5), "_s_u0_m5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.data.ToString(), c.suffix);
}

TEST_F(EditorTest, StartsWithABlankGridOfTheConfiguredSize) {
    EXPECT_EQ(Grid().ColumnCount(), 5);
    EXPECT_EQ(Grid().RowCount(), 5);
    EXPECT_EQ(Rows()[0], "15,15,15,15,15");
    EXPECT_EQ(Node(0, 0).gameObject().GetComponentInChildren<engine::Text>()->text(), ""); // a plain room has no marks
    EXPECT_EQ(Get<engine::InputField>("WidthField").text(), "5");
}

TEST_F(EditorTest, AStraightStrokePlacesThreeLinesAndLeavesNothingBehind) {
    Drag({"Node0_0", "Node3_0"});
    EXPECT_EQ(Rows()[0], "4,5,5,2,15");
    ASSERT_EQ(Lines().size(), 3u);
    for (game::UILineDrawer* line : Lines()) {
        EXPECT_TRUE(line->IsPlaced());
        // A placed bar spans the gap between its nodes' edges, so no node is covered.
        const float nodeSize = engine::RectOf(Node(0, 0).gameObject()).SizeDelta().x;
        EXPECT_FLOAT_EQ(engine::RectOf(line->gameObject()).SizeDelta().x,
                        static_cast<float>(Grid().SpaceWidth()) - nodeSize);
    }
    EXPECT_EQ(Node(1, 0).Lines().at(Directions::Left).Get(), Node(0, 0).Lines().at(Directions::Right).Get());
}

TEST_F(EditorTest, ALineFollowsThePointerUntilAFreeNeighbourIsReached) {
    // Onto a diagonal node: refused; the bar goes on and snaps at the start's neighbour.
    Drag({"Node0_0", "Node1_1", "Node1_0"});
    EXPECT_EQ(Rows()[0], "4,2,15,15,15");
    EXPECT_EQ(Rows()[1], "15,15,15,15,15");
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(EditorTest, DrawingOverATakenSlotIsRefusedAndTheStrokeGoesOn) {
    Drag({"Node0_0", "Node1_0"});
    Drag({"Node1_0", "Node0_0", "Node1_0", "Node1_1"});
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Rows()[0], "4,8,15,15,15"); // (1,0): Left and Down
    EXPECT_EQ(Rows()[1], "15,3,15,15,15");
}

TEST_F(EditorTest, AClickOnALineRemovesIt) {
    Drag({"Node0_0", "Node2_0"});
    ASSERT_EQ(Rows()[0], "4,5,2,15,15");
    // Halfway between nodes 1 and 2: only the line is there.
    PressAt((CentreOf("Node1_0") + CentreOf("Node2_0")) * 0.5f);
    EXPECT_EQ(Rows()[0], "4,2,15,15,15");
    EXPECT_FALSE(Node(1, 0).Lines().at(Directions::Right));
    EXPECT_FALSE(Node(2, 0).Lines().at(Directions::Left));
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(EditorTest, ShrinkingRemovesColumnsWithTheirLinesAndGrowingKeepsTheRest) {
    Drag({"Node0_0", "Node4_0"});
    Node(2, 0).Data().ViewID = 1;
    Type("WidthField", "3");
    EXPECT_EQ(Grid().ColumnCount(), 3);
    EXPECT_EQ(world.Find("Node3_0"), nullptr);
    EXPECT_FALSE(Node(2, 0).Lines().at(Directions::Right));
    EXPECT_EQ(Rows()[0], "4,5,2_v1");
    EXPECT_EQ(Lines().size(), 2u);

    Type("HeightField", "2");
    EXPECT_EQ(Rows().size(), 2u);
    Type("WidthField", "6");
    Step(2);
    EXPECT_EQ(Rows()[0], "4,5,2_v1,15,15,15");
    EXPECT_EQ(Node(5, 1).Data().ToString(), "");
    EXPECT_EQ(Node(5, 1).gameObject().GetComponentInChildren<engine::Text>()->text(), ""); // a plain room has no marks
}

TEST_F(EditorTest, ASizeFieldWithoutASizeChangesNothing) {
    for (const char* typed : {"0", "-3", "-", ""}) {
        auto& field = Get<engine::InputField>("WidthField");
        Type("WidthField", typed);
        EXPECT_EQ(Grid().ColumnCount(), 5) << typed;
        EXPECT_EQ(field.text(), "5") << "the field shows the size that holds after '" << typed << "'";
    }
    Type("WidthField", "99"); // more than the grid area holds: the largest size
    EXPECT_EQ(Grid().ColumnCount(), 10);
}

TEST_F(EditorTest, ClearingResetsEveryNode) {
    Drag({"Node0_0", "Node0_2"});
    Node(0, 0).Data().ViewID = 0;
    Node(0, 0).OnDataChange();
    Press("ClearButton");
    Step(2);
    for (const std::string& row : Rows())
        EXPECT_EQ(row, "15,15,15,15,15");
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Node(0, 0).gameObject().GetComponent<engine::Image>()->color, Node(0, 0).m_normalColour);
}

} // namespace

namespace {

// Positions are compared in screen pixels: a larger window scales the grid and the strokes with it.
TEST_F(EditorTest, StrokesWorkInALargerWindow) {
    engine::Renderer::Of(world).SetFrameSize(1920, 1080); // the window the UI is laid out in
    Step(2);
    EXPECT_NEAR(glm::length(CentreOf("Node1_0") - CentreOf("Node0_0")), 1.5f * Grid().SpaceWidth(), 0.01f);
    Drag({"Node0_0", "Node0_2", "Node1_2"});
    EXPECT_EQ(Rows()[0], "1,15,15,15,15");
    EXPECT_EQ(Rows()[2], "9,2,15,15,15");
    // The placed bar starts on its first node's edge, half a node from its centre.
    const float halfNode = 0.5f * engine::RectOf(Node(0, 0).gameObject()).SizeDelta().x * 1.5f;
    for (game::UILineDrawer* line : Lines()) {
        engine::Vec2 corners[4];
        engine::RectOf(line->gameObject()).CanvasCorners(corners);
        const engine::Vec2 start = (corners[0] + corners[1]) * 0.5f * 1.5f + engine::Vec2(960, 540);
        float nearest = 1e9f;
        for (game::UINode* n : Grid().Nodes())
            nearest = std::min(nearest, std::abs(glm::length(n->Position() - start) - halfNode));
        EXPECT_LT(nearest, 1.0f);
    }
}

} // namespace
