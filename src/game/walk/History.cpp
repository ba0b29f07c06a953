/*
 * Converts attempts to and from CSV text and keeps the file readable. Append reads the earlier
 * attempts, adds one and writes the whole file again, so a damaged file has to be moved aside
 * before the write. Record wraps Append for the game and turns an exception into a log line, a
 * notice and false. A parse error travels as a FormatError that gains its line number in Parse and
 * the path in Read.
 */
#include "game/walk/History.h"

#include "engine/app/Device.h"
#include "engine/core/LocalTime.h"
#include "game/foundation/CSVReader.h"
#include "game/foundation/Engine.h"
#include "game/foundation/Errors.h"
#include "game/persistence/AtomicFile.h"
#include "game/persistence/DataFile.h"
#include "game/persistence/Notices.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace game {

namespace {

// COLUMNS, FormatLine and ParseLine spell out the same columns in the same order; adding one means
// changing all three and this count.
constexpr size_t kColumnCount = 12;

std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        // At the last cell comma is npos, and npos - start is still at least the length left, so
        // substr takes the rest. "a,," gives three cells, an empty line gives one empty cell.
        cells.push_back(line.substr(start, comma - start));
        if (comma == std::string::npos) return cells;
        start = comma + 1;
    }
}

[[noreturn]] void Fail(const std::string& what) { throw FormatError(what); }

int ParseInt(const std::string& cell, const char* column) {
    int v = 0;
    const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    // The whole cell has to be the number: "12x", an empty cell and a value too large for int all
    // fail. -1 passes, -2 does not.
    if (ec != std::errc() || end != cell.data() + cell.size() || v < -1)
        Fail(std::string(column) + " '" + cell + "' is not a count");
    return v;
}

float ParseSeconds(const std::string& cell, const char* column) {
    float v = 0; // through the table reader's parse, which every build's library has
    // Infinity and NaN are refused even if the parse takes them. -1 has to pass, since it stands
    // for a viewing time without limit.
    if (!CSVReader::TryParseFloat(cell, v) || !std::isfinite(v) || v < -1)
        Fail(std::string(column) + " '" + cell + "' is not a time");
    return v;
}

std::optional<int> OptionalInt(const std::string& cell, const char* column) {
    if (cell.empty()) return std::nullopt;
    return ParseInt(cell, column);
}

std::string Cell(const std::optional<int>& v) { return v ? std::to_string(*v) : std::string(); }

// Seconds with at most one decimal, the way a person reads them.
std::string Seconds(float s) {
    std::ostringstream out;
    // 12.34 becomes 123.4, rounds to 123 and is written as 12.3; 12 is written without a decimal.
    // A time read back can therefore differ slightly from the one recorded.
    out << std::round(s * 10) / 10;
    return out.str();
}

// A text cell cannot hold the separator or a line break: such characters become '_'.
std::string TextCell(std::string text) {
    for (char& c : text)
        if (c == ',' || c == '\n' || c == '\r') c = '_';
    return text;
}

} // namespace

std::string History::DefaultPath() { return (engine::Device::PersistentDataPath() / FILE_NAME).string(); }

std::string History::FormatLine(const Attempt& a) {
    std::string line = TextCell(a.dateTime) + ',' + TextCell(a.level) + ',' + TextCell(a.mode) + ',' +
                       TextCell(a.check) + ',' + Seconds(a.viewTime) + ',' + std::to_string(a.routeMoves) + ',' +
                       Cell(a.movesTaken) + ',' + Cell(a.wrongTurns) + ',' + Cell(a.firstWrongStep) + ',' +
                       (a.secondsWalked ? Seconds(*a.secondsWalked) : "") + ',' + Cell(a.score) + ',';
    // The comma before this cell is already written, so a walk, which has no answer, still gives a
    // line with the full number of cells.
    if (a.answer) line += *a.answer ? "yes" : "no";
    return line;
}

Attempt History::ParseLine(const std::string& line) {
    const std::vector<std::string> cells = SplitCells(line);
    if (cells.size() != kColumnCount)
        Fail("expected " + std::to_string(kColumnCount) + " columns, found " + std::to_string(cells.size()));
    Attempt a;
    a.dateTime = cells[0];
    a.level = cells[1];
    a.mode = cells[2];
    a.check = cells[3];
    // Only emptiness is tested here: an unknown mode name still reads, while an unknown check is
    // refused below.
    if (a.dateTime.empty() || a.level.empty() || a.mode.empty()) Fail("the date, level or mode is missing");
    if (a.check != "walk" && a.check != "tell") Fail("check '" + a.check + "' is neither walk nor tell");
    a.viewTime = ParseSeconds(cells[4], "view_time");
    a.routeMoves = ParseInt(cells[5], "route_moves");
    a.movesTaken = OptionalInt(cells[6], "moves_taken");
    a.wrongTurns = OptionalInt(cells[7], "wrong_turns");
    a.firstWrongStep = OptionalInt(cells[8], "first_wrong_step");
    if (!cells[9].empty()) a.secondsWalked = ParseSeconds(cells[9], "seconds_walked");
    a.score = OptionalInt(cells[10], "score");
    if (cells[11] == "yes" || cells[11] == "no") a.answer = cells[11] == "yes";
    else if (!cells[11].empty()) Fail("answer '" + cells[11] + "' is neither yes nor no");
    return a;
}

History::Contents History::Parse(const std::string& text) {
    Contents contents;
    if (text.empty()) return contents; // made, but killed before its first line
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // The loop leaves start just past the last line feed: "h\na" leaves "a" over as a torn line,
    // "h\na\n" leaves nothing.
    const bool torn = start < text.size(); // the last line has no line feed
    if (torn) lines.push_back(text.substr(start));
    // The text is not empty here, so there is at least one line. A change to COLUMNS makes files
    // with the former header fail this test and be set aside as damaged.
    if (lines.front() != COLUMNS) {
        // Only a header cut short by a power loss is a torn line; anything else is no history.
        if (lines.size() == 1 && torn && std::string(COLUMNS).starts_with(lines.front())) {
            Log::Warning("History: the header line was cut short; it is written again");
            contents.droppedTornLine = true;
            return contents;
        }
        Fail("line 1 is not the history's header");
    }
    for (size_t i = 1; i < lines.size(); ++i) {
        try {
            contents.attempts.push_back(ParseLine(lines[i]));
            // A told line cut just before its "yes" still has all its cells and would read as an
            // attempt without an answer, so reading well is not enough.
            if (torn && i + 1 == lines.size()) {
                // Whole in itself, but nothing says it was finished: dropped like any torn line.
                contents.attempts.pop_back();
                // Thrown inside the try, so the handler below drops the line with the usual
                // warning.
                throw FormatError("no line feed at its end");
            }
        } catch (const FormatError& e) {
            // A bad line before the last fails the whole text, while the last is dropped even if
            // it has its line feed. The index counts from 0, hence the + 1 in the messages.
            if (i + 1 != lines.size()) Fail("line " + std::to_string(i + 1) + ": " + e.what());
            Log::Warning("History: the last line ({}) was cut short and is dropped: {}", i + 1, e.what());
            contents.droppedTornLine = true;
        }
    }
    return contents;
}

History::Contents History::Read(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone goes on to the read and
    // does not pass for a missing history.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return {};
    try {
        return Parse(ReadDataFileText(path));
    } catch (const FormatError& e) {
        throw FormatError(path + ": " + e.what());
    }
}

// Without attempts this is the header alone, which Parse reads as an empty history.
std::string History::Format(const std::vector<Attempt>& attempts) {
    std::string text = std::string(COLUMNS) + '\n';
    for (const Attempt& a : attempts) text += FormatLine(a) + '\n';
    return text;
}

std::vector<Attempt> History::ReadSettingAsideDamaged(const std::string& path) {
    try {
        // droppedTornLine is not passed on, so a torn line disappears from the file at the next
        // Append.
        return Read(path).attempts;
    } catch (const std::exception& e) {
        // Kept aside before anything can overwrite it: the player's earlier attempts are not lost.
        try {
            // The move happens while the arguments of this warning are evaluated, so the call must
            // stay even if the message is not wanted. If the move fails, nothing is logged here
            // and the handler below takes over.
            Log::Warning("History file {} is damaged ({}); kept as {}, a new one is started", path, e.what(),
                         SetAsideDamaged(path, DAMAGED_SUFFIX));
        } catch (const std::exception& moveError) {
            // Leaving by exception keeps Append from reaching its write, which would replace the
            // only copy of the earlier attempts.
            throw std::system_error(EIO, std::generic_category(),
                                    "History file " + path + " is damaged and could not be kept aside: " +
                                        moveError.what());
        }
        Notices::Post(Notices::Row::NoticeSaveSetAside);
        return {};
    }
}

void History::Append(const std::string& path, const Attempt& attempt) {
    AtomicFile::RemoveLeftovers(path); // of a write a killed game never finished
    std::vector<Attempt> attempts = ReadSettingAsideDamaged(path);
    attempts.push_back(attempt);
    std::error_code ec;
    // An existing folder is no error, and any real failure is left for the write below to report.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::string text = Format(attempts);
    AtomicFile::WriteAll(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

bool History::Record(const Attempt& attempt) {
    const std::string path = DefaultPath();
    try {
        Append(path, attempt);
        Log::Info("History: {}", FormatLine(attempt));
        return true;
    } catch (const std::exception& e) {
        Log::Error("The attempt could not be added to the history: {}", e.what());
        Notices::PostFailure(Notices::Row::NoticeProgressNotSaved, e);
        return false;
    }
}

std::string History::Now() { return engine::FormatLocalTimeNow("%Y-%m-%dT%H:%M:%S"); }

} // namespace game
