// The history of attempts: lines added whole, a torn last line dropped, a damaged file kept aside.
#include "TestSupport.h"

#include "engine/core/Log.h"
#include "game/foundation/Errors.h"
#include "game/persistence/DataFile.h"
#include "game/walk/History.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace game {
namespace {

// The told-only field answer stays unset, so the formatted line ends in an empty cell: "750," with
// nothing behind the comma.
Attempt Walked() {
    Attempt a;
    a.dateTime = "2026-12-25T08:15:00";
    a.level = "3";
    a.mode = "normal";
    a.check = "walk";
    a.viewTime = 30;
    a.routeMoves = 6;
    a.movesTaken = 8;
    a.wrongTurns = 1;
    a.firstWrongStep = 3;
    a.secondsWalked = 12.5f;
    a.score = 750;
    return a;
}

// The mirror case of Walked(): movesTaken, wrongTurns, firstWrongStep, secondsWalked and score
// stay unset, which gives the five empty cells between "4" and "yes" in the expected text.
Attempt Told() {
    Attempt a;
    a.dateTime = "2026-12-25T08:20:00";
    a.level = "My maze";
    a.mode = "reverse";
    a.check = "tell";
    a.viewTime = -1;
    a.routeMoves = 4;
    a.answer = true;
    return a;
}

std::string Text(const std::filesystem::path& path) { return ReadDataFileText(path.string()); }

TEST(History, AttemptsAreAddedInOrderAndReadBack) {
    testing_support::TempDir dir;
    // Nothing here creates the folder "sub", so the first Append has to make it.
    const auto path = (dir.path() / "sub" / History::FILE_NAME).string();
    History::Append(path, Walked());
    History::Append(path, Told());
    // Two appends, yet the column line stands once: it is written when the file starts, not with
    // each attempt. COLUMNS itself carries no line feed.
    EXPECT_EQ(Text(path), std::string(History::COLUMNS) +
                              "\n2026-12-25T08:15:00,3,normal,walk,30,6,8,1,3,12.5,750,\n"
                              "2026-12-25T08:20:00,My maze,reverse,tell,-1,4,,,,,,yes\n");
    const History::Contents read = History::Read(path);
    EXPECT_EQ(read.attempts, (std::vector<Attempt>{Walked(), Told()}));
    EXPECT_FALSE(read.droppedTornLine);
    // A history that doesn't exist yet reads as an empty one and doesn't throw.
    EXPECT_TRUE(History::Read((dir.path() / "none.csv").string()).attempts.empty());
}

TEST(History, ATornLastLineIsDroppedWithAWarningAndTheNextAttemptReplacesIt) {
    testing_support::TempDir dir;
    const auto path = (dir.path() / History::FILE_NAME).string();
    History::Append(path, Walked());
    const std::string whole = Text(path);
    // The second torn text has all its cells and lacks only the line feed. It is dropped too,
    // since the line feed is what marks a line as whole.
    for (const std::string& torn : {std::string("2026-12-25T09:00:00,3,nor"), History::FormatLine(Told())}) {
        SCOPED_TRACE(torn);
        // The temporary stream truncates the file and closes at the end of the statement, so Read
        // below finds all the bytes on disk.
        std::ofstream(path, std::ios::binary) << whole << torn; // no line feed: cut short
        engine::Log::StartCapture();
        const History::Contents read = History::Read(path);
        EXPECT_TRUE(engine::Log::Contains("cut short and is dropped"));
        engine::Log::StopCapture();
        EXPECT_EQ(read.attempts, std::vector<Attempt>{Walked()});
        EXPECT_TRUE(read.droppedTornLine);
        History::Append(path, Told());
        // The new line takes the place of the torn bytes and isn't glued to them. In the second
        // round the torn text is the same attempt, and it must stand in the file once, not twice.
        EXPECT_EQ(Text(path), whole + History::FormatLine(Told()) + "\n");
        // A torn end is not damage, so nothing is set aside.
        EXPECT_FALSE(std::filesystem::exists(path + History::DAMAGED_SUFFIX));
    }
}

TEST(History, ADamagedFileIsKeptAsideWithItsBytesAndANewOneStarted) {
    testing_support::TempDir dir;
    const auto path = (dir.path() / History::FILE_NAME).string();
    const std::string line = History::FormatLine(Walked()) + "\n";
    const std::string header = std::string(History::COLUMNS) + "\n";
    // A wrong column line, a row with two cells, and a row with the right number of cells but an
    // unknown check. Each is followed by a good, finished line, so the fault can't pass for a torn
    // last line.
    for (const std::string& damaged : {std::string("not a history\n") + line, header + "3,normal\n" + line,
                                       header + "2026-12-25T08:15:00,3,normal,look,30,6,,,,,,\n" + line}) {
        SCOPED_TRACE(damaged);
        // Clears the copy of the round before, so the comparison below can only meet this round's
        // bytes.
        std::filesystem::remove(path + History::DAMAGED_SUFFIX);
        std::ofstream(path, std::ios::binary) << damaged;
        EXPECT_THROW(History::Read(path), FormatError);
        History::Append(path, Told());
        EXPECT_EQ(Text(path + History::DAMAGED_SUFFIX), damaged);
        // Only the new attempt is there: the good line inside the damaged file stays in the copy
        // and is not carried over.
        EXPECT_EQ(History::Read(path).attempts, std::vector<Attempt>{Told()});
    }
}

TEST(History, ACellNeverBreaksTheLine) {
    Attempt a = Told();
    // A comma would split the cell and a line feed the row. Each becomes an underscore, so the
    // name read back is not the one put in.
    a.level = "a,b\nc";
    EXPECT_EQ(History::ParseLine(History::FormatLine(a)).level, "a_b_c");
}

} // namespace
} // namespace game
