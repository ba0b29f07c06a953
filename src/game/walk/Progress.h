#pragma once
// What the Progress window and the level buttons show of the history: one row per level and per
// played map, with its attempts, the walked scores in order, the best and the last of them, how
// often a told attempt said yes, and its latest attempts.
#include "game/walk/History.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct ProgressRow {
    std::string level;           // as the history names it: the level's number or the map's name
    int attempts = 0;            // walked and told
    std::vector<int> scores;     // of the walked attempts, oldest first
    std::optional<int> best;     // the walked attempts' best and last score
    std::optional<int> last;
    int told = 0, toldYes = 0;   // told attempts, and those that answered yes
    std::vector<Attempt> recent; // the latest attempts, newest first (at most RECENT_COUNT)

    // The level's number, or none for a map.
    std::optional<int> LevelNumber() const;
};

class Progress {
public:
    static constexpr std::size_t RECENT_COUNT = 10;

    // The rows of a history: the levels by number, then the maps by name.
    static std::vector<ProgressRow> Summarise(const std::vector<Attempt>& attempts);
    // The player's history summarised, read again only when the file changed (the level buttons and
    // the Progress window share one read); a damaged file is kept aside (with its notice) and reads
    // as empty, a file that cannot be read is logged and reads as empty too.
    static const std::vector<ProgressRow>& OfPlayer();
    // The best walked score of a level over every mode, if it was ever walked.
    static std::optional<int> BestWalkScore(const std::vector<ProgressRow>& rows, int level);
};

} // namespace game
