#pragma once
// The score of a walk: how the rooms the player walked through compare with the game's route from
// the start room to the goal (the rooms the answer walks and the voices speak). Both lists hold
// rooms in order, the start room first; a move is a step from one room to the next.
//
//   first wrong step  the first index where the walk and the route differ (none when the walk is
//                     the route); index N is the room entered by move N
//   wrong turns       moves from a room of the route to a room off it
//   efficiency        route moves / moves taken when the goal was reached, else 0
//   score (0..1000)   round(1000 x efficiency) when the goal was reached, else
//                     round(400 x correct leading moves / route moves)
//   completed         the goal was reached without a wrong turn: only then does the level count as
//                     cleared in its mode
#include "game/foundation/Point.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// How a walk ended: at the goal, given up, out of moves, or (time trial) when the time ran out.
enum class WalkEnd : int32_t { Goal, GaveUp, OutOfMoves, TimeUp };

struct WalkScore {
    static constexpr int MAX_SCORE = 1000;
    // What walking part of the route is worth when the goal is never reached.
    static constexpr int PARTIAL_SCORE = 400;

    int routeMoves = 0;
    int movesTaken = 0;
    int wrongTurns = 0;
    std::optional<int> firstWrongStep;
    bool reachedGoal = false;
    double efficiency = 0;
    int score = 0;
    bool completed = false;

    static WalkScore Of(const std::vector<Point>& route, const std::vector<Point>& walk);
    // The most moves a walk of a route may take before it ends as out of moves.
    static int MoveLimit(int routeMoves) { return 3 * routeMoves + 4; }
};

} // namespace game
