// The score of a walk against the route, case by case.
#include "game/walk/WalkScore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using Rooms = std::vector<Point>;

// A route of four moves round a corner: (0,0) → (1,0) → (2,0) → (2,1) → (2,2). Beside it the
// rooms (0,1), (1,1) and (3,0) are off the route.
const Rooms kRoute{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};

struct Case {
    std::string name;
    Rooms route;
    Rooms walk;
    int movesTaken;
    int wrongTurns;
    std::optional<int> firstWrongStep;
    bool reachedGoal;
    int score;
    bool completed;
};

class WalkScoreTable : public testing::TestWithParam<Case> {};

TEST_P(WalkScoreTable, ScoresTheWalk) {
    const Case& c = GetParam();
    const WalkScore s = WalkScore::Of(c.route, c.walk);
    EXPECT_EQ(s.routeMoves, static_cast<int>(c.route.size()) - 1);
    EXPECT_EQ(s.movesTaken, c.movesTaken);
    EXPECT_EQ(s.wrongTurns, c.wrongTurns);
    EXPECT_EQ(s.firstWrongStep, c.firstWrongStep);
    EXPECT_EQ(s.reachedGoal, c.reachedGoal);
    EXPECT_EQ(s.score, c.score);
    EXPECT_EQ(s.completed, c.completed);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, WalkScoreTable,
    testing::Values(
        Case{"ExactRoute", kRoute, kRoute, 4, 0, std::nullopt, true, 1000, true},
        // Off the route at (3,0) and back: 6 moves for 4, round(1000 × 4/6).
        Case{"DetourAndBack", kRoute, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 0}, {2, 1}, {2, 2}}, 6, 1, 3, true, 667,
             false},
        // Round the square (1,0) (1,1) (0,1) back to the start, then the route: one wrong turn,
        // (1,0) → (1,1); (0,1) → (0,0) only comes back onto it.
        Case{"Loop", kRoute, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, 8, 1, 2, true,
             500, false},
        // Back and forth on the route itself: no wrong turn, so the level counts, at a lower score.
        Case{"BackAndForthOnTheRoute", kRoute, {{0, 0}, {1, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, 6, 0, 2,
             true, 667, true},
        Case{"WrongFirstMoveThenTheGoal", kRoute, {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}}, 4, 1, 1, true, 1000,
             false},
        // Given up two moves along the route: round(400 × 2/4).
        Case{"GaveUpOnTheRoute", kRoute, {{0, 0}, {1, 0}, {2, 0}}, 2, 0, 3, false, 200, false},
        // Never reached: one correct move, then lost.
        Case{"NeverReached", kRoute, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 3, 1, 2, false, 100, false},
        Case{"GaveUpAtTheStart", kRoute, {{0, 0}}, 0, 0, 1, false, 0, false},
        // Out of moves: 3 × 4 + 4 = 16 moves back and forth beside the start, no correct move.
        Case{"MoveLimit", kRoute,
             {{0, 0}, {0, 1}, {0, 0}, {0, 1}, {0, 0}, {0, 1}, {0, 0}, {0, 1}, {0, 0}, {0, 1}, {0, 0}, {0, 1}, {0, 0},
              {0, 1}, {0, 0}, {0, 1}, {0, 0}},
             16, 8, 1, false, 0, false},
        Case{"RouteOfOneMove", {{4, 4}, {5, 4}}, {{4, 4}, {5, 4}}, 1, 0, std::nullopt, true, 1000, true},
        Case{"RouteOfOneMoveWalkedRound", {{4, 4}, {5, 4}}, {{4, 4}, {4, 5}, {5, 5}, {5, 4}}, 3, 1, 1, true, 333,
             false}),
    [](const testing::TestParamInfo<Case>& p) { return p.param.name; });

TEST(WalkScore, EfficiencyIsRouteMovesOverMovesTaken) {
    EXPECT_DOUBLE_EQ(WalkScore::Of(kRoute, kRoute).efficiency, 1.0);
    EXPECT_DOUBLE_EQ(WalkScore::Of(kRoute, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 0}, {2, 1}, {2, 2}}).efficiency,
                     4.0 / 6.0);
    EXPECT_DOUBLE_EQ(WalkScore::Of(kRoute, {{0, 0}, {1, 0}}).efficiency, 0.0);
}

} // namespace
} // namespace game
