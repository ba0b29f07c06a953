#include "engine/core/Random.h"
#include "game/maze/GenerateMaze.h"
#include "game/maze/MapData.h"
#include "MazeTestSupport.h"

#include <gtest/gtest.h>

#include <set>

using game::GenerateMaze;
using Pos = GenerateMaze::Pos;

TEST(GenerateMaze, LayoutsConvertToPatterns) {
    const auto& layouts = GenerateMaze::Layouts();
    EXPECT_EQ(GenerateMaze::ParseLayout(layouts[0]), (std::vector<std::vector<int>>{{2, 8}}));
    EXPECT_EQ(GenerateMaze::ParseLayout(layouts[2])[1][1], 11);
    for (const auto& layout : layouts) {
        const auto p = GenerateMaze::ParseLayout(layout);
        EXPECT_EQ(GenerateMaze::Draw(p), std::vector<std::string>(layout.begin(), layout.end()));
    }
}

TEST(GenerateMaze, PathMoveNeverMakesAFourWayCell) {
    // A ring around a 2 × 2 block of T cells: moving any side in would open a cell on all four sides.
    GenerateMaze g({{0, 0, 0, 0}, {0, 6, 14, 12}, {0, 7, 13, 0}, {0, 3, 9, 0}});
    g.straightCount_ = 6;
    g.cornerCount_ = 7;
    for (int y = 0; y + 1 < g.Rows(); ++y)
        for (int x = 0; x + 1 < g.Columns(); ++x)
            for (int d = 0; d < 4; ++d)
                if (g.canMovePath(x, y, d)) {
                    const auto after = GenerateMaze::_movePath(g.makeBlock(x, y), d);
                    for (int p : after) EXPECT_NE(p, 15);
                }
}

TEST(GenerateMaze, PathMoveShiftsACorridorSide) {
    // A closed ring of four corners: every side of the block is open, so no side can move.
    GenerateMaze ring({{6, 12}, {3, 9}});
    ring.straightCount_ = 6;
    ring.cornerCount_ = 7;
    for (int d = 0; d < 4; ++d) EXPECT_FALSE(ring.canMovePath(0, 0, d));
    // A corridor along the bottom of a block (━━ leaving left and right) moved Up becomes a detour
    // ┏┓ over ┛┗: the corners it left stay joined to it. The two straights turn into corners, which
    // needs no straight budget.
    GenerateMaze h({{0, 0}, {10, 10}});
    h.straightCount_ = 0;
    h.cornerCount_ = 7;
    ASSERT_TRUE(h.canMovePath(0, 0, 0));
    h.movePath(0, 0, 0);
    EXPECT_EQ(h.mazes_, (std::vector<std::vector<int>>{{6, 12}, {9, 3}}));
    // Without the corner budget the same move is not allowed.
    GenerateMaze tight({{0, 0}, {10, 10}});
    tight.straightCount_ = 0;
    tight.cornerCount_ = 3;
    EXPECT_FALSE(tight.canMovePath(0, 0, 0));
}

TEST(GenerateMaze, DeadEndGrowsOnlyWithBudget) {
    // A dead end opening Down (pattern 4) with an empty cell above it: growing Up makes a straight.
    GenerateMaze g({{0, 0, 0}, {0, 4, 0}, {0, 5, 0}, {0, 1, 0}});
    g.straightCount_ = 0;
    g.cornerCount_ = 7;
    EXPECT_FALSE(g.canMoveTerminal(1, 1, 0));
    g.straightCount_ = 1;
    EXPECT_TRUE(g.canMoveTerminal(1, 1, 0));
    g.moveTerminal(1, 1, 0);
    EXPECT_EQ(g.At(1, 0), 4);
    EXPECT_EQ(g.At(1, 1), 5);
    // Growing sideways makes a corner; shrinking into the two-way neighbour empties the cell.
    EXPECT_TRUE(g.canMoveTerminal(1, 0, 1));
    EXPECT_TRUE(g.canMoveTerminal(1, 0, 2));
    g.moveTerminal(1, 0, 2);
    EXPECT_EQ(g.At(1, 0), 0);
    EXPECT_EQ(g.At(1, 1), 4);
}

TEST(GenerateMaze, FarthestPairTakesTheFirstOfEqualPairs) {
    // Dead ends A (0,0), B (4,0), C (2,2) in row order: A–B and A–C are both farthest; A–B wins.
    //   ┝━┳━┥
    //     ┃
    //     ┸ (upside down: opening Up)
    GenerateMaze g(GenerateMaze::ParseLayout({"┝━┳━┥", "  ┃  ", "  ┸  "}));
    std::pair<Pos, Pos> pair;
    int dist = 0;
    ASSERT_TRUE(g.FindFarthestPair({{0, 0}, {4, 0}, {2, 2}}, pair, dist));
    EXPECT_EQ(dist, 4);
    EXPECT_EQ(pair, (std::pair<Pos, Pos>{{0, 0}, {4, 0}}));
    EXPECT_EQ(g.calcDist({0, 0}, {2, 2}), 4);
    EXPECT_EQ(g.calcDist({0, 0}, {0, 0}), 0);
}

TEST(GenerateMaze, ViewpointsOfSmallLayouts) {
    // Two facing dead ends: no corner, T or straight; the start room gets the one viewpoint.
    GenerateMaze two(GenerateMaze::ParseLayout(GenerateMaze::Layouts()[0]));
    two.startPos_ = {0, 0};
    two.PlaceCameras();
    ASSERT_EQ(two.cameras_.size(), 1u);
    EXPECT_EQ(two.cameras_[0].x, 0);
    // A corridor seen from both of its corners is one segment; a corner keeps its viewpoint while one
    // of its segments is seen by it alone. In a ring of four corners the first and the last are dropped.
    GenerateMaze ring(GenerateMaze::ParseLayout({"┏┓", "┗┛"}));
    ring.PlaceCameras();
    std::set<Pos> cells;
    for (const auto& c : ring.cameras_) cells.insert({c.x, c.y});
    EXPECT_EQ(cells, (std::set<Pos>{{1, 0}, {0, 1}}));
    EXPECT_EQ(ring.segments_.size(), 4u);
    // Two corners, each with a dead-end leg of its own, keep both; the two straights top the list up.
    GenerateMaze box(GenerateMaze::ParseLayout({"┏━━┓", "┸  ┸"}));
    box.PlaceCameras();
    cells.clear();
    for (const auto& c : box.cameras_) cells.insert({c.x, c.y});
    EXPECT_EQ(cells, (std::set<Pos>{{0, 0}, {3, 0}, {1, 0}, {2, 0}}));
}

// Every generated maze must be a playable level: a start and a goal joined by a route, viewpoints
// numbered 1..n, one to three unique rooms, no four-way cell, no empty margin.
TEST(GenerateMaze, EveryGeneratedMazeIsPlayable) {
    for (uint64_t seed = 1; seed <= 2000; ++seed) {
        engine::Random::Seed(seed);
        GenerateMaze g;
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const int rows = g.Rows(), cols = g.Columns();
        ASSERT_GT(rows, 0);
        int starts = 0, goals = 0, uniques = 0;
        std::vector<int> views;
        bool topUsed = false, bottomUsed = false, leftUsed = false, rightUsed = false;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x) {
                const int p = g.At(x, y);
                const auto& n = g.autoMazeNode_[static_cast<size_t>(y)][static_cast<size_t>(x)];
                ASSERT_NE(p, 15);
                ASSERT_NE(game::MapData::GetRoomTypeOfAutoMaze(n), 0); // never a cross
                // Openings are two-way and never lead off the grid.
                ASSERT_TRUE(!(p & 1) || (y > 0 && (g.At(x, y - 1) & 4)));
                ASSERT_TRUE(!(p & 2) || (x + 1 < cols && (g.At(x + 1, y) & 8)));
                ASSERT_TRUE(!(p & 4) || (y + 1 < rows && (g.At(x, y + 1) & 1)));
                ASSERT_TRUE(!(p & 8) || (x > 0 && (g.At(x - 1, y) & 2)));
                starts += n.is_start;
                goals += n.is_goal;
                uniques += n.is_unique;
                if (n.view_id != -1) {
                    ASSERT_NE(p, 0);
                    views.push_back(n.view_id);
                }
                ASSERT_TRUE(p != 0 || !(n.is_unique || n.is_start || n.is_goal));
                if (p) {
                    topUsed |= y == 0;
                    bottomUsed |= y == rows - 1;
                    leftUsed |= x == 0;
                    rightUsed |= x == cols - 1;
                }
            }
        ASSERT_EQ(starts, 1);
        ASSERT_EQ(goals, 1);
        ASSERT_NE(g.startPos_, g.endPos_);
        ASSERT_LT(g.calcDist(g.startPos_, g.endPos_), GenerateMaze::UNREACHABLE);
        ASSERT_TRUE(topUsed && bottomUsed && leftUsed && rightUsed);
        ASSERT_GE(uniques, 1);
        ASSERT_LE(uniques, 3);
        std::sort(views.begin(), views.end());
        ASSERT_FALSE(views.empty());
        for (size_t i = 0; i < views.size(); ++i) ASSERT_EQ(views[i], static_cast<int>(i) + 1);
        // Budgets: at most six straights and seven corners.
        int straights = 0, corners = 0;
        for (const auto& row : g.mazes_)
            for (int p : row) {
                straights += GenerateMaze::isStraight(p);
                corners += GenerateMaze::isCorner(p);
            }
        ASSERT_LE(straights, 6);
        ASSERT_LE(corners, 7);
    }
}

TEST(GenerateMaze, AutomaticModeBuildsAPlayableLevel) {
    for (uint64_t seed : {3u, 77u, 1234u}) {
        engine::Random::Seed(seed);
        maze_test::MazeWorld m(game::GameDefine::GameMode::Automatic);
        engine::Random::Seed(seed);
        GenerateMaze expected;
        game::MapData map(expected.autoMazeNode_);
        engine::Random::Seed(seed);
        // Automatic mode ignores the table's content, but the level's table must exist.
        m.generator->m_fileName = "Level";
        m.object->SetActive(true);
        m.hw.Step(2);
        ASSERT_TRUE(m.generator->LoadError().empty()) << m.generator->LoadError();
        EXPECT_EQ(m.grid->Size(), game::Point(map.NumColumns(), map.NumRows()));
        EXPECT_EQ(m.generator->NumberOfViews(), 0);
        EXPECT_GE(m.generator->PathList.size(), 2u);
        EXPECT_EQ(m.generator->VoiceList.back(), game::RouteVoice::Goal);
    }
}


TEST(GenerateMaze, WithoutTwoDeadEndsTheFarthestRoomsAreStartAndGoal) {
    // A closed ring has no dead end: its first pair of rooms farthest apart is used.
    GenerateMaze ring(GenerateMaze::ParseLayout({"┏━┓", "┗━┛"}));
    std::pair<Pos, Pos> pair;
    int dist = 0;
    bool fromDeadEnds = true;
    ASSERT_TRUE(ring.ChooseEnds(pair, dist, fromDeadEnds));
    EXPECT_FALSE(fromDeadEnds);
    EXPECT_EQ(dist, 3);
    EXPECT_EQ(pair, (std::pair<Pos, Pos>{{0, 0}, {2, 1}}));
    // Two dead ends are preferred over farther rooms.
    GenerateMaze hook(GenerateMaze::ParseLayout({"┰┏┓", "┗┛┸"}));
    ASSERT_TRUE(hook.ChooseEnds(pair, dist, fromDeadEnds));
    EXPECT_TRUE(fromDeadEnds);
    EXPECT_EQ(pair, (std::pair<Pos, Pos>{{0, 0}, {2, 1}}));
}
