#pragma once
// The procedural maze of Automatic mode. The constructor does the whole job: it takes a small
// hand-drawn layout, reshapes it with 100 random local moves (path moves and dead-end moves, with a
// budget of straight and corner cells), picks the two dead ends farthest apart as start and goal,
// places the camera viewpoints and one to three unique objects, and leaves the result in
// autoMazeNode_.
//
// Cells are 4-bit opening patterns: 1 Up, 2 Right, 4 Down, 8 Left; direction numbers 0 Up, 1 Right,
// 2 Down, 3 Left, always modulo 4. Pattern 0 is an empty cell; 15 is never made.
#include "game/maze/AutoMazeNode.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class GenerateMaze {
public:
    using Pos = std::pair<int, int>; // (column, row)
    using Block = std::array<int, 4>;

    // A straight corridor run between two cells.
    struct Segment {
        Segment(Pos s, Pos e) : start(s), end(e) {}
        Pos start;
        Pos end;
        int refCount = 0;
    };
    // A viewpoint and the corridor runs it sees (indices into the segment list).
    struct Camera {
        Camera(int cx, int cy) : x(cx), y(cy) {}
        int x;
        int y;
        std::vector<size_t> segments;
    };

    static constexpr std::string_view PATTERN_CHARACTERS = " ┸┝┗┰┃┏┣┥┛━┻┓┫┳";
    static constexpr int ATTEMPTS = 11;
    static constexpr int MOVES = 100;
    static constexpr int GOOD_DISTANCE = 9;
    static constexpr int MAX_STRAIGHTS = 6;
    static constexpr int MAX_CORNERS = 7;
    static constexpr int VIEWPOINTS = 7;
    static constexpr int UNREACHABLE = 1000;
    static const std::vector<std::vector<std::string_view>>& Layouts();

    GenerateMaze();
    // For tests and tools: start from a given pattern grid without running the generation.
    explicit GenerateMaze(std::vector<std::vector<int>> patterns);

    std::vector<std::vector<AutoMazeNode>> autoMazeNode_;
    std::vector<std::vector<int>> mazes_;
    int straightCount_ = 0;
    int cornerCount_ = 0;
    Pos startPos_{0, 0};
    Pos endPos_{0, 0};
    std::vector<Pos> uniques_;
    std::vector<Camera> cameras_;
    std::vector<Segment> segments_;

    // Pattern grid of a layout's rows (box-drawing characters).
    static std::vector<std::vector<int>> ParseLayout(const std::vector<std::string_view>& rows);
    // The rows drawn with box-drawing characters.
    static std::vector<std::string> Draw(const std::vector<std::vector<int>>& patterns);

    int Rows() const { return static_cast<int>(mazes_.size()); }
    int Columns() const { return mazes_.empty() ? 0 : static_cast<int>(mazes_[0].size()); }
    int At(int x, int y) const { return mazes_[static_cast<size_t>(y)][static_cast<size_t>(x)]; }
    int& At(int x, int y) { return mazes_[static_cast<size_t>(y)][static_cast<size_t>(x)]; }

    Block makeBlock(int x, int y) const;
    bool canMovePath(int x, int y, int d) const;
    static Block _movePath(Block block, int d);
    void movePath(int x, int y, int d);
    bool isTerminal(int x, int y) const;
    bool isIncludeTerminal(int x, int y) const;
    bool canMoveTerminal(int x, int y, int d) const;
    void moveTerminal(int x, int y, int d);
    int tranformationCount() const;
    void transformMaze(int no);
    void addMargin();
    void removeMargin();
    // Length of the shortest route from s to d along openings; UNREACHABLE when there is none.
    int calcDist(Pos s, Pos d) const;
    static bool isStraight(int pattern) { return pattern == 5 || pattern == 10; }
    static bool isCorner(int pattern) { return pattern == 3 || pattern == 6 || pattern == 9 || pattern == 12; }
    static bool isTerminalPattern(int pattern) { return pattern == 1 || pattern == 2 || pattern == 4 || pattern == 8; }
    static int OpeningCount(int pattern);

    Segment makeRay(int sx, int sy, int d) const;
    // Viewpoint placement on the finished grid; fills cameras_ (and segments_).
    void PlaceCameras();
    // Start and goal: the first pair of dead ends farthest apart, in row order.
    bool FindFarthestPair(const std::vector<Pos>& cells, std::pair<Pos, Pos>& pair, int& distance) const;
    // The attempt's start and goal (before the random swap): the first pair of dead ends farthest
    // apart or, with fewer than two dead ends, the two rooms farthest apart. False with fewer than two rooms.
    bool ChooseEnds(std::pair<Pos, Pos>& pair, int& distance, bool& fromDeadEnds) const;

    template <class T> static void Shuffle(std::vector<T>& list);

private:
    struct MoveRef {
        bool isPath;
        int x, y, d;
    };
    // Every possible move in the numbering of tranformationCount; fn returns false to stop.
    void ForEachMove(const std::function<bool(bool isPath, int x, int y, int d)>& fn) const;
    // Same as transformMaze(random index below tranformationCount()), in one pass.
    void RandomMove();
    void Generate();
    void CountBudgets();
    void BuildNodes();

    std::vector<MoveRef> m_moves;
};

} // namespace game
