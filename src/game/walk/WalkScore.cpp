#include "game/walk/WalkScore.h"

#include <algorithm>
#include <cmath>

namespace game {

WalkScore WalkScore::Of(const std::vector<Point>& route, const std::vector<Point>& walk) {
    WalkScore s;
    s.routeMoves = std::max(0, static_cast<int>(route.size()) - 1);
    s.movesTaken = std::max(0, static_cast<int>(walk.size()) - 1);
    if (walk != route) {
        const auto [w, r] = std::mismatch(walk.begin(), walk.end(), route.begin(), route.end());
        s.firstWrongStep = static_cast<int>(w - walk.begin());
    }
    const auto onRoute = [&](Point p) { return std::find(route.begin(), route.end(), p) != route.end(); };
    for (size_t i = 1; i < walk.size(); ++i)
        if (onRoute(walk[i - 1]) && !onRoute(walk[i])) ++s.wrongTurns;
    s.reachedGoal = !walk.empty() && !route.empty() && walk.back() == route.back();
    if (s.reachedGoal) {
        // A route of no moves is walked by standing still.
        s.efficiency = s.movesTaken == 0 ? 1.0 : static_cast<double>(s.routeMoves) / s.movesTaken;
        s.score = static_cast<int>(std::lround(MAX_SCORE * s.efficiency));
    } else if (s.routeMoves > 0) {
        // Every move before the first wrong one followed the route (the walk starts in the start room).
        const int leading = std::clamp(s.firstWrongStep.value_or(s.movesTaken + 1) - 1, 0, s.routeMoves);
        s.score = static_cast<int>(std::lround(static_cast<double>(PARTIAL_SCORE) * leading / s.routeMoves));
    }
    s.completed = s.reachedGoal && s.wrongTurns == 0;
    return s;
}

} // namespace game
