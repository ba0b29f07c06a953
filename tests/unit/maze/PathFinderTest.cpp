#include "game/maze/FixedMapPathFinder.h"
#include "MazeTestSupport.h"

#include <gtest/gtest.h>

using game::Point;
using maze_test::MazeWorld;


TEST(PathFinder, TieCasesFollowTheNeighbourOrder) {
    MazeWorld m;
    m.Build("0_s,0,0,\n0,0,0,\n0,0,0_g,\n");
    game::FixedMapPathFinder finder(*m.grid);
    EXPECT_EQ(finder.FindPath({0, 0}, {1, 1}), (std::vector<Point>{{0, 1}, {1, 1}}));
    EXPECT_EQ(finder.FindPath({0, 0}, {1, 1}), finder.FindPath({0, 0}, {1, 1}));
    EXPECT_EQ(finder.FindPath({0, 0}, {2, 2}), (std::vector<Point>{{0, 1}, {0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(finder.FindPath({2, 2}, {0, 0}), (std::vector<Point>{{2, 1}, {2, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(finder.FindPath({1, 1}, {1, 0}), (std::vector<Point>{{1, 0}}));
    EXPECT_TRUE(finder.FindPath({1, 1}, {1, 1}).empty());
    // The route the generator stored is the path finder's.
    EXPECT_EQ(m.generator->PathList, (std::vector<Point>{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}));
}

TEST(PathFinder, DoorwaysJoinOnlyWhenBothSidesOpen) {
    MazeWorld m;
    // (0,0) opens Right into (1,0), which has no Left doorway; (0,1)–(1,1) are joined.
    m.Build("4_s,6,\n5,8_g,\n");
    game::FixedMapPathFinder finder(*m.grid);
    EXPECT_TRUE(finder.FindPath({0, 0}, {1, 0}).empty());
    EXPECT_TRUE(finder.FindPath({1, 0}, {0, 0}).empty());
    EXPECT_EQ(finder.FindPath({0, 1}, {1, 1}), (std::vector<Point>{{1, 1}}));
    EXPECT_TRUE(finder.FindPath({0, 0}, {5, 5}).empty()); // outside the grid: no path
}

TEST(PathFinder, LongDetourIsAShortestRoute) {
    MazeWorld m;
    // A serpentine: the route must wind through every row.
    m.Build("4_s,5,5,12,\n7,5,5,10,\n9,5,5,2_g,\n");
    ASSERT_TRUE(m.generator->LoadError().empty()) << m.generator->LoadError();
    EXPECT_EQ(m.generator->PathList.size(), 12u);
    EXPECT_EQ(m.generator->PathList.back(), Point(3, 2));
}
