// What the Progress window and the level buttons make of a history: a row per level and per map,
// in order, with its attempts, walked scores, best and last, told answers and latest attempts.
#include "game/walk/Progress.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The moves are those of a faultless walk whatever the score, so a summary must take the score as
// stored and not work it out again. The default time is the same for each attempt, so their order
// can come only from their place in the list.
Attempt Walk(const std::string& level, int score, const std::string& when = "2026-12-25T08:00:00") {
    Attempt a;
    a.dateTime = when;
    a.level = level;
    a.mode = "normal";
    a.check = "walk";
    a.routeMoves = 10;
    a.movesTaken = 10;
    a.wrongTurns = 0;
    a.secondsWalked = 20;
    a.score = score;
    return a;
}

// The score stays unset, which keeps a told attempt out of scores, best and last.
Attempt Tell(const std::string& level, bool yes) {
    Attempt a;
    a.dateTime = "2026-12-25T09:00:00";
    a.level = level;
    a.mode = "time";
    a.check = "tell";
    a.routeMoves = 10;
    a.answer = yes;
    return a;
}

TEST(Progress, OneRowPerLevelInNumberOrderThenTheMapsByName) {
    // The order given is neither by number nor by name. Sorted as text, "10" would come before
    // "2"; the two attempts at "10" must share one row.
    const auto rows = Progress::Summarise({Walk("10", 500), Walk("Maze", 300), Walk("2", 900), Walk("Atrium", 100),
                                           Walk("10", 700), Tell("0", true)});
    std::vector<std::string> levels;
    for (const ProgressRow& r : rows) levels.push_back(r.level);
    EXPECT_EQ(levels, (std::vector<std::string>{"0", "2", "10", "Atrium", "Maze"}));
    EXPECT_EQ(rows[2].LevelNumber(), 10);
    // A map's name is not a number, so its row has no level number.
    EXPECT_EQ(rows[3].LevelNumber(), std::nullopt);
}

TEST(Progress, ARowCountsEveryAttemptAndScoresOnlyTheWalkedOnes) {
    // Scores keep the order of the attempts, so in the first case best is 1000 and last is 833. In
    // the third, a walked 0 is a real score: last is 0, not unset, and the told attempt between
    // the walks counts in attempts and told only.
    const struct {
        const char* what;
        std::vector<Attempt> attempts;
        int count;
        std::vector<int> scores;
        std::optional<int> best, last;
        int told, toldYes;
    } cases[] = {
        {"walked only", {Walk("3", 400), Walk("3", 1000), Walk("3", 833)}, 3, {400, 1000, 833}, 1000, 833, 0, 0},
        {"told only", {Tell("3", true), Tell("3", false), Tell("3", true)}, 3, {}, std::nullopt, std::nullopt, 3, 2},
        {"both", {Walk("3", 80), Tell("3", false), Walk("3", 0)}, 3, {80, 0}, 80, 0, 1, 0},
    };
    for (const auto& c : cases) {
        const auto rows = Progress::Summarise(c.attempts);
        // Stops here if there is no row, since rows[0] below would then be out of range.
        ASSERT_EQ(rows.size(), 1u) << c.what;
        const ProgressRow& r = rows[0];
        EXPECT_EQ(r.attempts, c.count) << c.what;
        EXPECT_EQ(r.scores, c.scores) << c.what;
        EXPECT_EQ(r.best, c.best) << c.what;
        EXPECT_EQ(r.last, c.last) << c.what;
        EXPECT_EQ(r.told, c.told) << c.what;
        EXPECT_EQ(r.toldYes, c.toldYes) << c.what;
    }
}

TEST(Progress, TheLatestTenAttemptsNewestFirst) {
    std::vector<Attempt> attempts;
    // The scores run from 10 to 120, oldest first. Ten are kept, so 10 and 20 fall out: 120 comes
    // first and 30 last.
    for (int i = 1; i <= 12; ++i) attempts.push_back(Walk("5", i * 10));
    // Copied, because the vector returned by Summarise is gone after this statement.
    const ProgressRow r = Progress::Summarise(attempts)[0];
    ASSERT_EQ(r.recent.size(), Progress::RECENT_COUNT);
    EXPECT_EQ(r.recent.front().score, 120);
    EXPECT_EQ(r.recent.back().score, 30);
    EXPECT_EQ(r.scores.size(), 12u); // the chart has them all
}

TEST(Progress, TheBestWalkScoreOfALevelOverItsModes) {
    Attempt reversed = Walk("4", 950);
    reversed.mode = "reverse";
    // The reverse walk's 950 beats the normal 600, as modes share a row. The map "Maze4" has 1000
    // but is no level number, so it must not count for level 4.
    const auto rows = Progress::Summarise({Walk("4", 600), reversed, Tell("6", true), Walk("Maze4", 1000)});
    EXPECT_EQ(Progress::BestWalkScore(rows, 4), 950);
    EXPECT_EQ(Progress::BestWalkScore(rows, 6), std::nullopt); // told, never walked
    EXPECT_EQ(Progress::BestWalkScore(rows, 7), std::nullopt); // never played
}

} // namespace
} // namespace game
