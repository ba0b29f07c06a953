/*
 * Collects the faults of a map, finds the shortest route through it and writes cells back as table
 * text. A table is first built into a map, where a format error becomes the single fault returned.
 * Cell checks and the breadth-first search share one doorway rule: neighbours connect only if each
 * opens towards the other. The search decides on reachability only once there is exactly one start
 * and one goal.
 */
#include "game/maze/MapValidator.h"

#include "game/foundation/CSVReader.h"
#include "game/foundation/Errors.h"
#include "game/maze/RoomCodes.h"

#include <fmt/format.h>

#include <deque>
#include <map>

namespace game {

namespace {

// Rows count downwards, so Up lowers y by one. The default case stands for Left here and in the
// two switches below.
Point Step(Directions d) {
    switch (d) {
    case Directions::Up: return {0, -1};
    case Directions::Down: return {0, 1};
    case Directions::Right: return {1, 0};
    default: return {-1, 0};
    }
}

Directions Reverse(Directions d) {
    switch (d) {
    case Directions::Up: return Directions::Down;
    case Directions::Down: return Directions::Up;
    case Directions::Right: return Directions::Left;
    default: return Directions::Right;
    }
}

const char* Name(Directions d) {
    switch (d) {
    case Directions::Up: return "Up";
    case Directions::Down: return "Down";
    case Directions::Right: return "Right";
    default: return "Left";
    }
}

bool Opens(const MapData& map, int x, int y, Directions d) {
    // Cells outside the map count as closed. A doorway on the map's edge is therefore a fault, and
    // the route search cannot leave the map.
    if (x < 0 || y < 0 || x >= map.NumColumns() || y >= map.NumRows()) return false;
    return RoomCodeOf(map.GetData(x, y).Type).open.Has(d);
}

} // namespace

std::vector<MapFault> MapValidator::Validate(const CSVReader& table) {
    try {
        return Validate(MapData(table, GameDefine::GameMode::Normal));
    } catch (const FormatError& e) {
        // The kind stays at its default, Unreadable, and the position is −1 because the error
        // belongs to no one cell.
        return {MapFault{-1, -1, e.what()}};
    }
}

std::vector<MapFault> MapValidator::Validate(const MapData& map) {
    std::vector<MapFault> faults;
    std::vector<Point> starts, goals;
    std::map<int, Point> views;
    for (int y = 0; y < map.NumRows(); ++y)
        for (int x = 0; x < map.NumColumns(); ++x) {
            const auto& c = map.GetData(x, y);
            if (c.IsStart()) starts.emplace_back(x, y);
            if (c.IsGoal()) goals.emplace_back(x, y);
            if (c.IsEmptyRoom()) {
                if (c.IsStart() || c.IsGoal() || c.HasCameraLocator() || c.HasUniqueObject() || c.HasGhostLocator())
                    faults.push_back({x, y, "a tag stands on an empty cell (15), where no room is built",
                                      MapFault::Kind::TagOnEmptyCell});
                // Skipping the other checks also keeps a viewpoint ID on an empty cell out of the
                // duplicate test.
                continue;
            }
            if (c.HasCameraLocator()) {
                // emplace keeps the first cell that used an ID, so a second and a third use are
                // both reported against that first cell.
                auto [it, added] = views.emplace(c.LocatorID(), Point(x, y));
                if (!added)
                    faults.push_back({x, y, fmt::format("viewpoint ID {} is used twice (also at column {}, row {})",
                                                        c.LocatorID(), it->second.X, it->second.Y),
                                      MapFault::Kind::ViewpointTwice, c.LocatorID()});
            }
            for (Directions d : RoomCodeOf(c.Type).open) {
                const Point n = Point(x, y) + Step(d);
                // The fault lands on the cell that has the doorway, not on the neighbour with the
                // wall. Code 3 (Up) at (2,1) needs (2,0) to open Down: code 1 does, code 5 does
                // not.
                if (!Opens(map, n.X, n.Y, Reverse(d)))
                    faults.push_back({x, y, fmt::format("the doorway {} of room code {} meets no doorway", Name(d), c.Type),
                                      MapFault::Kind::OpenDoorway});
            }
        }
    if (starts.size() != 1) faults.push_back({-1, -1, fmt::format("the map has {} start cells; it needs exactly one", starts.size()),
                                               MapFault::Kind::StartCount});
    if (goals.size() != 1) faults.push_back({-1, -1, fmt::format("the map has {} goal cells; it needs exactly one", goals.size()),
                                              MapFault::Kind::GoalCount});
    // RouteOverCodes keeps the last start and goal it meets, so its answer counts only when there
    // is one of each.
    if (starts.size() == 1 && goals.size() == 1 && RouteOverCodes(map).empty())
        faults.push_back({goals[0].X, goals[0].Y, "the goal cannot be reached from the start", MapFault::Kind::Unreachable});
    return faults;
}

std::vector<Point> MapValidator::RouteOverCodes(const MapData& map) {
    Point start{-1, -1}, goal{-1, -1};
    for (int y = 0; y < map.NumRows(); ++y)
        for (int x = 0; x < map.NumColumns(); ++x) {
            if (map.GetData(x, y).IsStart()) start = {x, y};
            if (map.GetData(x, y).IsGoal()) goal = {x, y};
        }
    if (start.X < 0 || goal.X < 0 || start == goal) return {};
    const int w = map.NumColumns();
    // Holds the flat index of the cell each cell was reached from; −2 means not reached and −1
    // marks the start. In a map 5 columns wide, (3,2) is slot 2 * 5 + 3 = 13, and 13 turns back
    // into (13 % 5, 13 / 5) = (3,2).
    std::vector<int> from(static_cast<size_t>(w * map.NumRows()), -2);
    auto slot = [&](Point p) { return static_cast<size_t>(p.Y * w + p.X); };
    std::deque<Point> queue{start};
    from[slot(start)] = -1;
    while (!queue.empty()) {
        const Point p = queue.front();
        queue.pop_front();
        if (p == goal) break;
        for (Directions d : RoomCodeOf(map.GetData(p.X, p.Y).Type).open) {
            const Point n = p + Step(d);
            // Opens must be tested first: it rejects cells outside the map, for which the slot
            // would be wrong or out of range.
            if (!Opens(map, n.X, n.Y, Reverse(d)) || from[slot(n)] != -2) continue;
            from[slot(n)] = static_cast<int>(slot(p));
            queue.push_back(n);
        }
    }
    if (from[slot(goal)] == -2) return {};
    std::vector<Point> route;
    // Walks back from the goal to the start's −1, inserting at the front so that the start comes
    // first.
    for (int s = static_cast<int>(slot(goal)); s != -1; s = from[static_cast<size_t>(s)]) route.insert(route.begin(), Point(s % w, s / w));
    return route;
}

// A start cell of code 6 with viewpoint 2 becomes "6_s_v2".
std::string ToCellString(const MapData::CellData& c) {
    std::string s = std::to_string(c.Type);
    if (c.IsStart()) s += "_s";
    if (c.HasCameraLocator()) s += "_v" + std::to_string(c.LocatorID());
    if (c.HasUniqueObject()) s += "_u" + std::to_string(c.UniqueObjectID());
    if (c.HasGhostLocator()) s += "_m" + std::to_string(c.GhostLocatorID());
    if (c.IsFlippedFloor) s += "_f";
    if (c.IsGoal()) s += "_g";
    return s;
}

std::string ToTableText(const MapData& map) {
    std::string text;
    for (int y = 0; y < map.NumRows(); ++y) {
        for (int x = 0; x < map.NumColumns(); ++x) text += ToCellString(map.GetData(x, y)) + ",";
        text += "\n";
    }
    return text;
}

} // namespace game
