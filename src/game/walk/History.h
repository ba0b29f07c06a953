#pragma once
// The record of every finished attempt, walked or told: "<data>/History.csv", a header line and
// then one line per attempt, oldest first, in the columns of COLUMNS. It stays on this machine.
//
// Each attempt rewrites the file atomically (AtomicFile), so a game killed at any moment leaves
// every earlier line whole. A reader still drops a torn last line (a line without its line feed,
// or one that does not read, as a power loss can leave) with a warning. A file that does not read
// elsewhere is damaged: the game keeps it aside as "History.csv.damaged" and starts a new one.
#include <optional>
#include <string>
#include <vector>

namespace game {

struct Attempt {
    std::string dateTime;  // local, ISO 8601: 2026-12-25T08:15:00
    std::string level;     // the level's number, or the map's name (--map, the editor's play)
    std::string mode;      // normal, time, reverse, tutorial, automatic
    std::string check;     // walk or tell
    float viewTime = 0;    // the viewing time setting in seconds, -1 for no limit
    int routeMoves = 0;
    // Of a walk only (empty for a told attempt).
    std::optional<int> movesTaken;
    std::optional<int> wrongTurns;
    std::optional<int> firstWrongStep; // also empty when the walk was the route
    std::optional<float> secondsWalked;
    std::optional<int> score;
    // Of a told attempt only: the player's answer.
    std::optional<bool> answer;

    bool operator==(const Attempt&) const = default;
};

class History {
public:
    static constexpr const char* FILE_NAME = "History.csv";
    static constexpr const char* DAMAGED_SUFFIX = ".damaged";
    static constexpr const char* COLUMNS = "date_time,level,mode,check,view_time,route_moves,moves_taken,wrong_turns,"
                                           "first_wrong_step,seconds_walked,score,answer";

    struct Contents {
        std::vector<Attempt> attempts;
        bool droppedTornLine = false;
    };

    // "<data>/History.csv".
    static std::string DefaultPath();

    static std::string FormatLine(const Attempt& attempt);
    // Raises FormatError saying what is wrong.
    static Attempt ParseLine(const std::string& line);
    // The attempts of a history's text; a torn last line is dropped (with a warning). Raises
    // FormatError naming the line (from 1) when anything else does not read.
    static Contents Parse(const std::string& text);
    // The file's attempts; none when it does not exist. Raises DataFileError when it cannot be
    // read, FormatError when it is damaged.
    static Contents Read(const std::string& path);
    // The text of a history: the header line and a line per attempt.
    static std::string Format(const std::vector<Attempt>& attempts);

    // The file's attempts; a damaged file is kept aside first (said in the log and in a notice) and
    // none are returned. Raises std::system_error when a damaged file cannot be kept aside.
    static std::vector<Attempt> ReadSettingAsideDamaged(const std::string& path);
    // Adds the attempt at the end of the file. A damaged file is first kept aside (and said in
    // the log); a failed write raises std::system_error naming the path and leaves the old file.
    static void Append(const std::string& path, const Attempt& attempt);
    // Append to the player's history; a failure is logged and told to the player, never raised.
    static bool Record(const Attempt& attempt);

    // The local date and time now, as the history writes it.
    static std::string Now();
};

} // namespace game
