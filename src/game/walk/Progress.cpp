/*
 * Groups attempts by level name into rows and keeps the player's rows in static storage. OfPlayer
 * compares the file's path, time and size with those of its last read and parses again only when
 * one differs. Its reference stays bound to the same vector, but a later call can replace the
 * contents, so callers must not keep pointers to single rows.
 */
#include "game/walk/Progress.h"

#include "game/foundation/Engine.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>

namespace game {

std::optional<int> ProgressRow::LevelNumber() const {
    int n = 0;
    const auto [end, ec] = std::from_chars(level.data(), level.data() + level.size(), n);
    // The whole name has to be a number: a map called "3rd" parses as 3 but stays a map.
    if (ec != std::errc() || end != level.data() + level.size() || level.empty()) return std::nullopt;
    return n;
}

std::vector<ProgressRow> Progress::Summarise(const std::vector<Attempt>& attempts) {
    std::map<std::string, ProgressRow> byLevel;
    for (const Attempt& a : attempts) {
        ProgressRow& row = byLevel[a.level];
        row.level = a.level;
        ++row.attempts;
        // Attempts come oldest first, so scores of 40, 70 and 55 end with best 70 and last 55.
        if (a.score) {
            row.scores.push_back(*a.score);
            row.best = std::max(row.best.value_or(*a.score), *a.score);
            row.last = *a.score;
        }
        if (a.answer) {
            ++row.told;
            if (*a.answer) ++row.toldYes;
        }
        // Inserting at the front turns the order round, so the entry popped beyond RECENT_COUNT is
        // the oldest.
        row.recent.insert(row.recent.begin(), a);
        if (row.recent.size() > RECENT_COUNT) row.recent.pop_back();
    }
    std::vector<ProgressRow> rows;
    for (auto& [key, row] : byLevel) rows.push_back(std::move(row));
    // Levels in their order (2 before 10), maps after them by name.
    std::stable_sort(rows.begin(), rows.end(), [](const ProgressRow& a, const ProgressRow& b) {
        const std::optional<int> x = a.LevelNumber(), y = b.LevelNumber();
        if (x && y) return *x < *y;
        if (x || y) return x.has_value();
        return a.level < b.level;
    });
    return rows;
}

const std::vector<ProgressRow>& Progress::OfPlayer() {
    namespace fs = std::filesystem;
    static std::string readPath;
    static fs::file_time_type readTime;
    static std::uintmax_t readSize = 0;
    static std::vector<ProgressRow> rows;
    const std::string path = History::DefaultPath();
    std::error_code ec;
    const fs::file_time_type time = fs::last_write_time(path, ec);
    // On an error time has its fixed minimum value and size is 0, so a file that stays missing
    // matches the kept values and is not read again.
    const std::uintmax_t size = ec ? 0 : fs::file_size(path, ec);
    if (path == readPath && time == readTime && size == readSize) return rows;
    try {
        rows = Summarise(History::ReadSettingAsideDamaged(path));
    } catch (const std::exception& e) {
        Log::Error("The history could not be read: {}", e.what());
        // The values below are kept after a failure too, so an unreadable file is not tried and
        // logged again until it changes.
        rows.clear();
    }
    // What was read: a file set aside just now reads as missing from here on.
    readPath = path;
    readTime = fs::last_write_time(path, ec);
    readSize = ec ? 0 : fs::file_size(path, ec);
    return rows;
}

std::optional<int> Progress::BestWalkScore(const std::vector<ProgressRow>& rows, int level) {
    for (const ProgressRow& row : rows)
        if (row.LevelNumber() == level) return row.best;
    return std::nullopt;
}

} // namespace game
