/*
 * Grows a random maze on a grid of opening patterns, one bit per direction: up 1, right 2, down 4,
 * left 8, and 0 for no room. Generate starts from a small layout, deforms it by random local
 * moves, and repeats this until start and goal lie far enough apart or the attempts run out. It
 * then picks viewpoints and cells for unique objects and writes the result to autoMazeNode_. Moves
 * are limited by budgets of straight and corner cells, so CountBudgets has to run before moves are
 * looked for.
 */
#include "game/maze/GenerateMaze.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>

namespace game {

namespace {

constexpr int DX[4] = {0, 1, 0, -1};
constexpr int DY[4] = {-1, 0, 1, 0};

// Directions wrap round, so sums such as d - 1 or e + 3 can be passed as they are: Mod4(-1) is 3
// and Mod4(5) is 1.
constexpr int Mod4(int d) { return ((d % 4) + 4) % 4; }
constexpr int Bit(int d) { return 1 << Mod4(d); }
constexpr bool Has(int pattern, int d) { return (pattern & Bit(d)) != 0; }

// Gives 0 to n - 1; the clamp covers a random value of exactly 1, where n = 7 would give 7 instead
// of 6. For n = 0 the result is still 0, so an empty list needs its own check.
int RandomIndex(int n) {
    const float r = engine::Random::Value();
    const int i = static_cast<int>(std::floor(r * static_cast<float>(n)));
    return std::clamp(i, 0, std::max(0, n - 1));
}

// The UTF-8 code points of a text.
std::vector<std::string_view> Glyphs(std::string_view text) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}

// The stem of a T or the opening of a dead end, by pattern; −1 for the others.
constexpr int RAY_DIRECTION[16] = {-1, 0, 1, -1, 2, -1, -1, 1, 3, -1, -1, 0, -1, 3, 2, -1};

// Edge e of a block joins corner e (its opening e + 1) and corner e + 1 (its opening e + 3).
void SetEdge(GenerateMaze::Block& b, int e, bool open) {
    // Both corners are changed together, so an opening keeps its counterpart in the neighbouring
    // cell. Edge 0 is the top side: opening it sets right (2) in the upper left cell and left (8)
    // in the upper right one.
    const int c0 = Mod4(e), c1 = Mod4(e + 1);
    if (open) {
        b[static_cast<size_t>(c0)] |= Bit(e + 1);
        b[static_cast<size_t>(c1)] |= Bit(e + 3);
    } else {
        b[static_cast<size_t>(c0)] &= ~Bit(e + 1);
        b[static_cast<size_t>(c1)] &= ~Bit(e + 3);
    }
}

int CornerAt(const GenerateMaze::Block& b, int k) { return b[static_cast<size_t>(Mod4(k))]; }

} // namespace

const std::vector<std::vector<std::string_view>>& GenerateMaze::Layouts() {
    static const std::vector<std::vector<std::string_view>> layouts = {
        {"┝┥"},
        {"┝┳┥", " ┸ "},
        {"┝┳┥", "┏┻┓", "┗━┛"},
        {"┏┳━┓", "┃┣┥┃", "┃┸┏┛", "┗━┛ "},
        {"┰┰", "┣┫", "┗┛"},
        {"  ┰ ", "┏┳┻┓", "┃┸ ┃", "┗━━┛"},
        {"┏┳┳┓", "┃┸┸┃", "┗━━┛"},
    };
    return layouts;
}

std::vector<std::vector<int>> GenerateMaze::ParseLayout(const std::vector<std::string_view>& rows) {
    const auto glyphs = Glyphs(PATTERN_CHARACTERS);
    std::vector<std::vector<int>> out;
    for (std::string_view row : rows) {
        auto& cells = out.emplace_back();
        for (std::string_view g : Glyphs(row)) {
            auto it = std::find(glyphs.begin(), glyphs.end(), g);
            // A pattern's value is the position of its character in PATTERN_CHARACTERS; an unknown
            // character becomes 0, an empty cell.
            cells.push_back(it == glyphs.end() ? 0 : static_cast<int>(it - glyphs.begin()));
        }
    }
    return out;
}

std::vector<std::string> GenerateMaze::Draw(const std::vector<std::vector<int>>& patterns) {
    const auto glyphs = Glyphs(PATTERN_CHARACTERS);
    std::vector<std::string> out;
    for (const auto& row : patterns) {
        std::string line;
        for (int p : row) line += (p >= 0 && p < 15) ? std::string(glyphs[static_cast<size_t>(p)]) : std::string("╋");
        out.push_back(line);
    }
    return out;
}

template <class T> void GenerateMaze::Shuffle(std::vector<T>& list) {
    // Fisher-Yates from the back: each pass picks one of the first n entries for slot n - 1, which
    // is then final.
    for (size_t n = list.size(); n >= 2; --n) {
        const size_t k = static_cast<size_t>(RandomIndex(static_cast<int>(n)));
        std::swap(list[k], list[n - 1]);
    }
}

GenerateMaze::GenerateMaze() { Generate(); }

GenerateMaze::GenerateMaze(std::vector<std::vector<int>> patterns) : mazes_(std::move(patterns)) {}

int GenerateMaze::OpeningCount(int p) { return (p & 1) + ((p >> 1) & 1) + ((p >> 2) & 1) + ((p >> 3) & 1); }

// Clockwise from the upper left cell, the order that SetEdge and movePath count on. x + 1 and y +
// 1 must lie in the grid.
GenerateMaze::Block GenerateMaze::makeBlock(int x, int y) const {
    return {At(x, y), At(x + 1, y), At(x + 1, y + 1), At(x, y + 1)};
}

bool GenerateMaze::isTerminal(int x, int y) const { return isTerminalPattern(At(x, y)); }

bool GenerateMaze::isIncludeTerminal(int x, int y) const {
    const Block b = makeBlock(x, y);
    return std::any_of(b.begin(), b.end(), isTerminalPattern);
}

// Pushes a passage from one side of the block to the opposite one, side d. Each of the two cells
// left behind is joined to side d only if it still has an opening out of the block; otherwise it
// becomes empty. With d = 0 and a straight run along the bottom, {0, 0, 10, 10} becomes {6, 12, 3,
// 9}: the run now makes a detour over the top.
GenerateMaze::Block GenerateMaze::_movePath(Block b, int d) {
    SetEdge(b, d + 2, false);
    SetEdge(b, d, true);
    const int cPrev = CornerAt(b, d - 1);
    SetEdge(b, d - 1, Has(cPrev, d - 1) || Has(cPrev, d + 2));
    const int cOpp = CornerAt(b, d + 2);
    SetEdge(b, d + 1, Has(cOpp, d + 1) || Has(cOpp, d + 2));
    return b;
}

bool GenerateMaze::canMovePath(int x, int y, int d) const {
    const Block b = makeBlock(x, y);
    if (!Has(CornerAt(b, d - 1), d + 1)) return false; // the side the path leaves must be open
    if (Has(CornerAt(b, d), d + 1)) return false;      // the side it moves to must be closed
    if (std::any_of(b.begin(), b.end(), isTerminalPattern)) return false;
    const int c0 = CornerAt(b, d);
    // A cell on the target side that opens out of the block must already be joined to the side
    // being left. Otherwise opening side d would link two passages that did not meet there and
    // could close a loop.
    if ((Has(c0, d) || Has(c0, d - 1)) && !Has(c0, d + 2)) return false;
    const int c1 = CornerAt(b, d + 1);
    if ((Has(c1, d + 1) || Has(c1, d)) && !Has(c1, d + 2)) return false;
    const Block after = _movePath(b, d);
    int straights = 0, corners = 0;
    for (size_t i = 0; i < 4; ++i) {
        // Four openings are refused: RAY_DIRECTION has no direction for such a cell.
        if (after[i] == 15) return false;
        straights += int(isStraight(after[i])) - int(isStraight(b[i]));
        corners += int(isCorner(after[i])) - int(isCorner(b[i]));
    }
    // The budgets limit the change, not the total: the detour shown at _movePath removes 2
    // straights and adds 4 corners, so it needs a corner budget of at least 4.
    return straights <= straightCount_ && corners <= cornerCount_;
}

void GenerateMaze::movePath(int x, int y, int d) {
    const Block b = _movePath(makeBlock(x, y), d);
    At(x, y) = b[0];
    At(x + 1, y) = b[1];
    At(x + 1, y + 1) = b[2];
    At(x, y + 1) = b[3];
}

bool GenerateMaze::canMoveTerminal(int x, int y, int d) const {
    if (!isTerminal(x, y)) return false;
    const int nx = x + DX[Mod4(d)], ny = y + DY[Mod4(d)];
    if (nx < 0 || ny < 0 || nx >= Columns() || ny >= Rows()) return false;
    const int n = At(nx, ny);
    // Growing into an empty cell turns the old dead end into a straight if it opens on the far
    // side, else into a corner, and the matching budget must have room for it.
    if (n == 0) return Has(At(x, y), d + 2) ? straightCount_ > 0 : cornerCount_ > 0;
    // Shrinking: the dead end withdraws into the neighbour it opens to, which must have exactly
    // two openings so that it becomes the new dead end.
    return OpeningCount(n) == 2 && Has(n, d + 2);
}

// The same toggles grow or shrink, depending on what canMoveTerminal accepted. Going up from
// pattern 4 into an empty cell gives 5 below and 4 above; going back down from the new end leaves
// 0 above and 4 below.
void GenerateMaze::moveTerminal(int x, int y, int d) {
    At(x, y) ^= Bit(d);
    At(x + DX[Mod4(d)], y + DY[Mod4(d)]) ^= Bit(d + 2);
}

// The order of this walk is the numbering that transformMaze takes. fn returns false to stop, and
// must not change the maze while the walk goes on, since the checks read it. Blocks stop one short
// of the last row and column because they reach one cell further.
void GenerateMaze::ForEachMove(const std::function<bool(bool isPath, int x, int y, int d)>& fn) const {
    for (int y = 0; y < Rows() - 1; ++y)
        for (int x = 0; x < Columns() - 1; ++x) {
            for (int d = 0; d < 4; ++d)
                if (canMovePath(x, y, d) && !fn(true, x, y, d)) return;
            if (x > 0 && y > 0)
                for (int d = 0; d < 4; ++d)
                    if (canMoveTerminal(x, y, d) && !fn(false, x, y, d)) return;
        }
}

int GenerateMaze::tranformationCount() const {
    int count = 0;
    ForEachMove([&](bool, int, int, int) { return ++count, true; });
    return count;
}

void GenerateMaze::transformMaze(int no) {
    int count = 0;
    struct Move {
        bool isPath = false;
        int x = -1, y = 0, d = 0;
    } chosen;
    ForEachMove([&](bool isPath, int x, int y, int d) {
        if (count++ != no) return true;
        chosen = {isPath, x, y, d};
        return false;
    });
    // A number beyond the last move leaves x at -1 and the maze unchanged.
    if (chosen.x < 0) return;
    if (chosen.isPath) movePath(chosen.x, chosen.y, chosen.d);
    else moveTerminal(chosen.x, chosen.y, chosen.d);
}

void GenerateMaze::RandomMove() {
    // One pass lists the possible moves in their numbering; a random one of them is applied.
    m_moves.clear();
    ForEachMove([&](bool isPath, int x, int y, int d) {
        m_moves.push_back({isPath, x, y, d});
        return true;
    });
    // Drawn before the empty test, so a call uses one random value whether or not a move exists.
    const int no = RandomIndex(static_cast<int>(m_moves.size()));
    if (m_moves.empty()) return;
    const auto& m = m_moves[static_cast<size_t>(no)];
    if (m.isPath) movePath(m.x, m.y, m.d);
    else moveTerminal(m.x, m.y, m.d);
}

void GenerateMaze::removeMargin() {
    auto rowEmpty = [](const std::vector<int>& row) { return std::all_of(row.begin(), row.end(), [](int p) { return p == 0; }); };
    while (!mazes_.empty() && rowEmpty(mazes_.front())) mazes_.erase(mazes_.begin());
    while (!mazes_.empty() && rowEmpty(mazes_.back())) mazes_.pop_back();
    auto columnEmpty = [&](size_t c) {
        return std::all_of(mazes_.begin(), mazes_.end(), [&](const std::vector<int>& r) { return r[c] == 0; });
    };
    while (Columns() > 0 && columnEmpty(0))
        for (auto& r : mazes_) r.erase(r.begin());
    while (Columns() > 0 && columnEmpty(static_cast<size_t>(Columns() - 1)))
        for (auto& r : mazes_) r.pop_back();
}

// Trims first, so the border is one empty cell wide however often this runs. It gives moves room
// to grow outwards: a layout 2 cells wide and 1 high becomes 4 by 3.
void GenerateMaze::addMargin() {
    removeMargin();
    if (mazes_.empty()) return;
    auto rowUsed = [](const std::vector<int>& row) { return std::any_of(row.begin(), row.end(), [](int p) { return p != 0; }); };
    if (rowUsed(mazes_.front())) mazes_.insert(mazes_.begin(), std::vector<int>(static_cast<size_t>(Columns()), 0));
    if (rowUsed(mazes_.back())) mazes_.emplace_back(static_cast<size_t>(Columns()), 0);
    auto columnUsed = [&](size_t c) {
        return std::any_of(mazes_.begin(), mazes_.end(), [&](const std::vector<int>& r) { return r[c] != 0; });
    };
    if (columnUsed(0))
        for (auto& r : mazes_) r.insert(r.begin(), 0);
    if (columnUsed(static_cast<size_t>(Columns() - 1)))
        for (auto& r : mazes_) r.push_back(0);
}

int GenerateMaze::calcDist(Pos s, Pos d) const {
    // A breadth-first search: the shortest route that never revisits a cell is the shortest route.
    if (s == d) return 0;
    const int cols = Columns(), rows = Rows();
    std::vector<int> dist(static_cast<size_t>(cols * rows), -1);
    auto slot = [&](Pos p) { return static_cast<size_t>(p.second * cols + p.first); };
    std::deque<Pos> queue{s};
    dist[slot(s)] = 0;
    while (!queue.empty()) {
        const Pos p = queue.front();
        queue.pop_front();
        const int pattern = At(p.first, p.second);
        for (int k = 0; k < 4; ++k) {
            if (!Has(pattern, k)) continue;
            const Pos n{p.first + DX[k], p.second + DY[k]};
            // The bounds are tested first, since slot holds only inside the grid; a distance of 0
            // or more marks a cell already reached.
            if (n.first < 0 || n.second < 0 || n.first >= cols || n.second >= rows || dist[slot(n)] >= 0) continue;
            dist[slot(n)] = dist[slot(p)] + 1;
            if (n == d) return dist[slot(n)];
            queue.push_back(n);
        }
    }
    return UNREACHABLE;
}

// The first of equally distant pairs is kept. When no two cells are joined, it returns false with
// distance 0 and pair untouched.
bool GenerateMaze::FindFarthestPair(const std::vector<Pos>& cells, std::pair<Pos, Pos>& pair, int& distance) const {
    bool found = false;
    distance = 0;
    for (size_t a = 0; a < cells.size(); ++a)
        for (size_t b = a + 1; b < cells.size(); ++b) {
            const int dist = calcDist(cells[a], cells[b]);
            // A pair that no route joins would make an unplayable level.
            if (dist >= UNREACHABLE) continue;
            if (!found || dist > distance) {
                found = true;
                distance = dist;
                pair = {cells[a], cells[b]};
            }
        }
    return found;
}

void GenerateMaze::CountBudgets() {
    int straights = 0, corners = 0;
    for (const auto& row : mazes_)
        for (int p : row) {
            straights += int(isStraight(p));
            corners += int(isCorner(p));
        }
    straightCount_ = MAX_STRAIGHTS - straights;
    cornerCount_ = MAX_CORNERS - corners;
}

bool GenerateMaze::ChooseEnds(std::pair<Pos, Pos>& pair, int& distance, bool& fromDeadEnds) const {
    std::vector<Pos> deadEnds, rooms;
    for (int y = 0; y < Rows(); ++y)
        for (int x = 0; x < Columns(); ++x) {
            if (isTerminal(x, y)) deadEnds.emplace_back(x, y);
            if (At(x, y) != 0) rooms.emplace_back(x, y);
        }
    fromDeadEnds = FindFarthestPair(deadEnds, pair, distance);
    // Fewer than two dead ends: start and goal become the two rooms farthest apart.
    return fromDeadEnds || FindFarthestPair(rooms, pair, distance);
}

void GenerateMaze::Generate() {
    const auto& layouts = Layouts();
    std::pair<Pos, Pos> best{{0, 0}, {0, 0}};
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        mazes_ = ParseLayout(layouts[static_cast<size_t>(RandomIndex(static_cast<int>(layouts.size())))]);
        for (int move = 0; move < MOVES; ++move) {
            // Both steps are repeated for each move: the previous one may have changed the number
            // of straights and corners and may have grown into the empty border.
            CountBudgets();
            addMargin();
            RandomMove();
        }
        removeMargin();
        int distance = 0;
        bool fromDeadEnds = false;
        ChooseEnds(best, distance, fromDeadEnds);
        // A pair of ordinary rooms does not end the search, however far apart. If no attempt
        // qualifies, the maze of the last one is used.
        if (fromDeadEnds && distance > GOOD_DISTANCE) break;
    }
    // Pairs are collected in row order, so without this swap the start would never lie in a lower
    // row than the goal.
    if (engine::Random::Value() > 0.5f) std::swap(best.first, best.second);
    startPos_ = best.first;
    endPos_ = best.second;

    PlaceCameras();

    std::vector<Pos> candidates;
    for (int y = 0; y < Rows(); ++y)
        for (int x = 0; x < Columns(); ++x)
            if (At(x, y) != 0 && Pos(x, y) != startPos_ && Pos(x, y) != endPos_) candidates.emplace_back(x, y);
    Shuffle(candidates);
    const size_t keep = static_cast<size_t>(RandomIndex(3) + 1);
    uniques_.assign(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(std::min(keep, candidates.size())));

    BuildNodes();
}

// Follows the openings from a cell that opens towards d until a cell has no opening that way; that
// last cell belongs to the segment. Patterns 2, 10, 10, 8 in a row give, from the first cell with
// d = 1, a segment from x = 0 to x = 3.
GenerateMaze::Segment GenerateMaze::makeRay(int sx, int sy, int d) const {
    int x = sx + DX[Mod4(d)], y = sy + DY[Mod4(d)];
    while (x >= 0 && y >= 0 && x < Columns() && y < Rows() && Has(At(x, y), d)) {
        const int nx = x + DX[Mod4(d)], ny = y + DY[Mod4(d)];
        if (nx < 0 || ny < 0 || nx >= Columns() || ny >= Rows()) break;
        x = nx;
        y = ny;
    }
    return Segment({sx, sy}, {x, y});
}

void GenerateMaze::PlaceCameras() {
    segments_.clear();
    cameras_.clear();
    for (int y = 0; y < Rows(); ++y)
        for (int x = 0; x < Columns(); ++x) {
            const int p = At(x, y);
            // Straight cells send no ray, because the run they lie on is found from its ends. A
            // corner looks along both openings, a dead end along its opening and a T along its
            // stem; the crossbar of the T is again found from the ends of that run.
            if (p == 0 || isStraight(p)) continue;
            std::vector<Segment> rays;
            if (isCorner(p)) {
                for (int d = 0; d < 4; ++d)
                    if (Has(p, d)) rays.push_back(makeRay(x, y, d));
            } else {
                rays.push_back(makeRay(x, y, RAY_DIRECTION[p]));
            }
            for (Segment& ray : rays) {
                // Row order reaches the left or upper end of a run first, so the ray from the
                // other end is the stored segment reversed. A run from (0,0) to (3,0) is thus
                // stored once.
                const bool known = std::any_of(segments_.begin(), segments_.end(), [&](const Segment& s) {
                    return s.start == ray.end && s.end == ray.start;
                });
                if (known) continue;
                if (ray.start.first > ray.end.first) std::swap(ray.start.first, ray.end.first);
                if (ray.start.second > ray.end.second) std::swap(ray.start.second, ray.end.second);
                segments_.push_back(ray);
            }
        }
    std::vector<Camera> candidates;
    for (int y = 0; y < Rows(); ++y)
        for (int x = 0; x < Columns(); ++x)
            if (isCorner(At(x, y)) || (At(x, y) != 0 && RAY_DIRECTION[At(x, y)] >= 0 && !isTerminal(x, y)))
                candidates.emplace_back(x, y);
    for (Camera& c : candidates)
        for (size_t i = 0; i < segments_.size(); ++i) {
            const Segment& s = segments_[i];
            if (c.x >= s.start.first && c.x <= s.end.first && c.y >= s.start.second && c.y <= s.end.second) {
                c.segments.push_back(i);
                ++segments_[i].refCount;
            }
        }
    // A candidate is dropped if each segment it stands on has another candidate left. Lowering the
    // counts at once keeps two candidates from giving way to each other: with counts 2 and 2 the
    // first goes, leaving 1 and 1, and the second stays.
    for (Camera& c : candidates) {
        const bool redundant =
            std::all_of(c.segments.begin(), c.segments.end(), [&](size_t i) { return segments_[i].refCount > 1; });
        if (redundant) {
            for (size_t i : c.segments) --segments_[i].refCount;
        } else {
            cameras_.push_back(c);
        }
    }
    std::vector<Camera> straights;
    for (int y = 0; y < Rows(); ++y)
        for (int x = 0; x < Columns(); ++x)
            if (isStraight(At(x, y))) straights.emplace_back(x, y);
    // Random straight cells fill the list up to VIEWPOINTS; the viewpoints needed for coverage are
    // kept even if they exceed that number.
    Shuffle(straights);
    for (size_t i = 0; i < straights.size() && cameras_.size() < static_cast<size_t>(VIEWPOINTS); ++i)
        cameras_.push_back(straights[i]);
    if (cameras_.empty()) {
        // A maze with no corner, T or straight cell (two facing dead ends): one viewpoint in the
        // start room sees all of it.
        cameras_.emplace_back(startPos_.first, startPos_.second);
    }
    // The position in cameras_ decides view_id in BuildNodes, so this shuffle keeps the numbers
    // from following the row order.
    Shuffle(cameras_);
}

// Runs last in Generate, since it reads the ends, the unique cells and the viewpoints. Nodes are
// stored by row, then column; view_id counts from 1, and ghost_id keeps its -1.
void GenerateMaze::BuildNodes() {
    autoMazeNode_.assign(static_cast<size_t>(Rows()), std::vector<AutoMazeNode>(static_cast<size_t>(Columns())));
    for (int y = 0; y < Rows(); ++y)
        for (int x = 0; x < Columns(); ++x) {
            AutoMazeNode& n = autoMazeNode_[static_cast<size_t>(y)][static_cast<size_t>(x)];
            const int p = At(x, y);
            n.is_up = Has(p, 0);
            n.is_right = Has(p, 1);
            n.is_down = Has(p, 2);
            n.is_left = Has(p, 3);
            n.is_start = Pos(x, y) == startPos_;
            n.is_goal = Pos(x, y) == endPos_;
            n.is_unique = std::find(uniques_.begin(), uniques_.end(), Pos(x, y)) != uniques_.end();
            for (size_t i = 0; i < cameras_.size(); ++i)
                if (cameras_[i].x == x && cameras_[i].y == y) n.view_id = static_cast<int>(i) + 1;
        }
}

// The template is defined in this source file, so code elsewhere can link only against the
// versions made here.
template void GenerateMaze::Shuffle<GenerateMaze::Pos>(std::vector<Pos>&);
template void GenerateMaze::Shuffle<GenerateMaze::Camera>(std::vector<Camera>&);

} // namespace game
