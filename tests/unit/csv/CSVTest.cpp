// The table syntax: line ends, comments, empty pieces, untrimmed cells, typed cells and the writer.
#include "TestSupport.h"

#include "engine/resources/Resources.h"
#include "game/foundation/CSVReader.h"
#include "game/foundation/Errors.h"
#include "game/persistence/CSVWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace game;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// Reads and writes comma-separated tables and checks the exact cells, errors and file contents.
// This helper turns text into rows, so that most syntax cases are one comparison. The reader tests
// go from syntax to typed cells, index checks, appended data and the two places a table can come
// from. The writer tests save into temporary folders, read the bytes back, and make saving fail to
// see what is left behind.
Rows Parse(std::string_view text) {
    CSVReader r("//", false);
    r.LoadText(text);
    Rows rows;
    for (int i = 0; i < r.RowCount(); ++i) rows.push_back(r.GetData(i));
    return rows;
}

// Opened in binary so that line ends are compared as they were written. A file that cannot be
// opened reads as empty text.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace

TEST(CSVReaderTest, CommentsEmptyLinesAndEmptyPieces) {
    // A line with the marker anywhere in it gives no row, so 2 and 30 go together with the note,
    // while an empty line gives an empty row. Empty pieces are dropped and later cells move up: 45
    // is in column 1, not 2.
    EXPECT_EQ(Parse("// ID,Duration\n1,60\n\n2,30,// note\n3,,45,"), (Rows{{"1", "60"}, {}, {"3", "45"}}));
}

TEST(CSVReaderTest, LineEndsAndByteOrderMark) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    };
    // A line end after the last line adds no row, and CR LF counts as one break, so only a really
    // empty line makes an empty row.
    const std::vector<Case> cases = {
        {"line feeds", "a,b\nc\n", {{"a", "b"}, {"c"}}},
        {"CR LF", "a,b\r\nc\r\n", {{"a", "b"}, {"c"}}},
        {"lone CR", "a,b\rc", {{"a", "b"}, {"c"}}},
        {"CR LF then empty line", "a\r\n\r\nb", {{"a"}, {}, {"b"}}},
        {"byte-order mark", "\xEF\xBB\xBF" "x,y", {{"x", "y"}}},
        {"spaces stay", "a, b ,c", {{"a", " b ", "c"}}},
        {"empty text", "", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Parse(c.text), c.rows) << c.name;
}

TEST(CSVReaderTest, AllCommentTableHasNoRowsNorColumns) {
    CSVReader r;
    r.LoadText("// one\n//two\n  // three");
    EXPECT_EQ(r.RowCount(), 0);
    // Asking for the width of a row that is not there gives 0, whereas reading its cells is an
    // error.
    EXPECT_EQ(r.GetColumnCount(0), 0);
}

TEST(CSVReaderTest, TypedCellsParseOrRaiseFormatErrors) {
    CSVReader r;
    // The cells are numbered from 0, and x at 7 is the first bad one. Spaces around a number or a
    // truth value are accepted, although the reader keeps them in the text.
    r.LoadText("42, -7 ,+3,1.5,-2.5e3,TRUE, false ,x,+-5,1e99,inf,nan,99999999999,1.5.2,+-1.5");
    EXPECT_EQ(r.GetInt(0, 0), 42);
    EXPECT_EQ(r.GetInt(0, 1), -7);
    EXPECT_EQ(r.GetInt(0, 2), 3);
    EXPECT_FLOAT_EQ(r.GetFloat(0, 3), 1.5f);
    EXPECT_FLOAT_EQ(r.GetFloat(0, 4), -2500.0f);
    EXPECT_TRUE(r.GetBool(0, 5));
    EXPECT_FALSE(r.GetBool(0, 6));
    EXPECT_THROW(r.GetInt(0, 7), FormatError);
    EXPECT_THROW(r.GetFloat(0, 7), FormatError);
    EXPECT_THROW(r.GetBool(0, 7), FormatError);
    EXPECT_THROW(r.GetInt(0, 8), FormatError) << "one sign only";
    EXPECT_THROW(r.GetFloat(0, 9), FormatError) << "outside the float range";
    EXPECT_THROW(r.GetFloat(0, 10), FormatError) << "not decimal notation";
    EXPECT_THROW(r.GetFloat(0, 11), FormatError) << "not decimal notation";
    // 99999999999 is far above 2147483647, the largest 32-bit integer; it must raise an error and
    // not wrap round.
    EXPECT_THROW(r.GetInt(0, 12), FormatError) << "outside 32 bits";
    EXPECT_THROW(r.GetFloat(0, 13), FormatError);
    EXPECT_THROW(r.GetFloat(0, 14), FormatError) << "one sign only";
    EXPECT_THROW(r.GetInt(0, 3), FormatError) << "an integer cell has no decimals";
}

TEST(CSVReaderTest, IndicesOutsideTheTableAreErrors) {
    CSVReader r;
    r.LoadText("a,b\nc");
    // Row 1 has one cell although row 0 has two: the limit is each row's own length.
    EXPECT_THROW(r.GetString(1, 1), std::out_of_range);
    EXPECT_THROW(r.GetString(2, 0), std::out_of_range);
    EXPECT_THROW(r.GetString(-1, 0), std::out_of_range);
    EXPECT_THROW(r.GetData(2), std::out_of_range);
    EXPECT_EQ(r.GetColumnCount(1), 1);
}

TEST(CSVReaderTest, SetDataAppendsCellsUnchanged) {
    CSVReader r;
    r.LoadText("a");
    // These cells do not go through the parser, so an empty one and one that looks like a comment
    // are kept, and they come after the loaded row.
    r.SetData({{"", "// x", "b"}, {}});
    ASSERT_EQ(r.RowCount(), 3);
    EXPECT_EQ(r.GetData(1), (std::vector<std::string>{"", "// x", "b"}));
    EXPECT_EQ(r.GetColumnCount(2), 0);
}

TEST(CSVReaderTest, LoadsPackagedTablesAndDiscFilesAndNamesMissingOnes) {
    testing_support::HeadlessWorld hw;
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Tables");
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // read.
    std::ofstream(dir.path() / "Tables/T.csv") << "// c\n1,2,\n";
    // The search paths are shared by the whole program, so they are reset below before other tests
    // run.
    engine::Resources::SetSearchPaths({dir.path()});

    CSVReader packaged("//", false);
    // With false as second argument the reader takes a resource name, without folder or ending.
    // With true, further down, it takes a full file path.
    EXPECT_TRUE(packaged.Load("Tables/T"));
    EXPECT_EQ(packaged.GetInt(0, 1), 2);
    EXPECT_EQ(engine::Resources::CachedCount(), 0u) << "the text is released after reading";
    try {
        packaged.Load("Tables/Missing");
        ADD_FAILURE();
    } catch (const MissingResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Tables/Missing"), std::string::npos);
    }
    engine::Resources::ResetSearchPaths();

    CSVReader disc("//", true);
    EXPECT_TRUE(disc.Load((dir.path() / "Tables/T.csv").string()));
    EXPECT_EQ(disc.RowCount(), 1);
    EXPECT_THROW(disc.Load((dir.path() / "nope.csv").string()), MissingResourceError);
}

TEST(CSVWriterTest, WritesLinesEndingInCommasAndReadsThemBack) {
    testing_support::TempDir dir;
    const auto path = dir.path() / "out.csv";
    // Longer than a trace of the new table could hide, so the comparison below also shows that the
    // file is replaced and not added to.
    std::ofstream(path) << "old content that must go";
    CSVWriter w(path.string());
    w.AddData("x", false);
    w.AddData("y", false);
    // A value with false is followed by a comma, and true ends the line. Ending with an empty
    // value therefore gives the line x,y, with its last comma.
    w.AddData("", true);
    w.AddData("z", false);
    w.AddData("", true);
    w.Save();
    EXPECT_EQ(ReadFile(path), "x,y,\nz,\n");
    CSVReader r("//", true);
    r.Load(path.string());
    // The last comma leaves an empty piece, which the reader drops, so two cells come back.
    EXPECT_EQ(r.GetData(0), (std::vector<std::string>{"x", "y"}));

    // The first save handed over its lines and cleared them, so saving again writes an empty table
    // over the old one.
    w.Save();
    EXPECT_EQ(ReadFile(path), "") << "the finished lines were emptied";
}

TEST(CSVWriterTest, AFailedSaveKeepsTheFinishedLinesAndTheOldFile) {
    testing_support::TempDir dir;
    CSVWriter missing((dir.path() / "missing-folder" / "out.csv").string());
    missing.AddData("a", true);
    EXPECT_THROW(missing.Save(), std::runtime_error);
    // The lines stay after a failure, so the data is not lost and the save can be tried again.
    EXPECT_EQ(missing.Lines(), (std::vector<std::string>{"a"}));

    // The new table cannot replace what is there (a folder of that name): the folder stays, and
    // no temporary file is left beside it.
    const auto path = dir.path() / "map.csv";
    // The folder is given content of its own, so that a simple rename or removal cannot put a file
    // in its place.
    std::filesystem::create_directories(path / "kept");
    CSVWriter w(path.string());
    w.AddData("new", true);
    EXPECT_THROW(w.Save(), std::runtime_error);
    EXPECT_TRUE(std::filesystem::exists(path / "kept"));
    EXPECT_EQ(w.Lines(), (std::vector<std::string>{"new"}));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
    // Only map.csv itself may be there; a temporary file left behind would make it 2.
    EXPECT_EQ(entries, 1);
}

TEST(CSVWriterTest, AnotherWritersTemporaryFileIsLeftAloneAndTheSaveSucceeds) {
    // A temporary file under the name a second writer of the same table would use: each writer
    // has a name of its own, so neither takes the other's half-written bytes.
    testing_support::TempDir dir;
    const auto path = dir.path() / "Settings.csv";
    std::ofstream(path) << "Language,ja\n";
    std::ofstream(path.string() + ".tmp") << "Lang";
    CSVWriter w(path.string());
    // The comma here is part of one value, and the value ends the line, so no comma follows fr in
    // the file.
    w.AddData("Language,fr", true);
    w.Save();
    EXPECT_EQ(ReadFile(path), "Language,fr\n");
    EXPECT_EQ(ReadFile(path.string() + ".tmp"), "Lang");
}
