// The map editor's table in every language: exactly its rows, the table syntax, and the same
// "{0}" … places as the English text, so no name or number is lost in a translation.
#include "TextTestSupport.h"

#include "game/persistence/EditorTextTable.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

using namespace game;
using text_test::LanguageCase;
using Row = EditorTextTable::MessageType;

namespace {

// Gathers the one-digit places of a text, so "{0}" counts and "{10}" does not. The multiset
// ignores order but keeps repeats: "{1} of {0}" equals "{0} / {1}", while a translation that drops
// or doubles a place differs from the English.
std::multiset<std::string> PlacesOf(const std::string& text) {
    static const std::regex place(R"(\{\d\})");
    std::multiset<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), place); it != std::sregex_iterator(); ++it)
        out.insert(it->str());
    return out;
}

class EditorTexts : public ::testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override {
        table.Load(GetParam().folder);
        english.Load("Tables/Text_eg/");
    }
    EditorTextTable table, english;
};

TEST_P(EditorTexts, EveryRowHasTextAndTheEnglishPlacesForNamesAndNumbers) {
    // Fatal on purpose: the loop casts each index to Row, so a table of the wrong length must stop
    // here before rows are compared.
    ASSERT_EQ(table.Count(), static_cast<int>(Row::Max));
    for (int i = 0; i < table.Count(); ++i) {
        const Row row = static_cast<Row>(i);
        SCOPED_TRACE("row " + std::to_string(i) + ": " + table.GetMessage(row));
        // Fails both for an empty text and for one made only of spaces.
        EXPECT_NE(table.GetMessage(row).find_first_not_of(' '), std::string::npos);
        EXPECT_EQ(PlacesOf(table.GetMessage(row)), PlacesOf(english.GetMessage(row)));
    }
}

TEST_P(EditorTexts, TheFileKeepsTheTableSyntax) {
    const std::string path = std::string(GetParam().folder) + EditorTextTable::FILE_NAME;
    const std::string text = text_test::ReadPackaged(path);
    for (char32_t c : text_test::Decode(text)) ASSERT_NE(c, 0xFFFDu) << path << " is not UTF-8";
    for (const std::string& line : text_test::Lines(text)) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(line.empty()) << "an empty line fails the load";
        // Comment lines leave before the next two checks, since they may hold commas and further
        // slashes. The prefix must stand at column 0; slashes later in a line are a fault.
        if (line.rfind("//", 0) == 0) continue;
        EXPECT_EQ(line.find("//"), std::string::npos) << "the line would be skipped";
        EXPECT_EQ(line.find(','), std::string::npos) << "the text after a comma is lost";
    }
}

// The prefix "Tables/Text_" is 12 characters long, so "Tables/Text_eg/" gives the test name suffix
// "eg". The suffixes must be unique and alphanumeric for GoogleTest.
INSTANTIATE_TEST_SUITE_P(Languages, EditorTexts, ::testing::ValuesIn(text_test::AllLanguages()),
                         [](const ::testing::TestParamInfo<LanguageCase>& p) { return std::string(p.param.folder).substr(12, 2); });

TEST(EditorTextTable, FormatFillsEachPlaceInOrder) {
    EditorTextTable table;
    table.Load("Tables/Text_eg/");
    EXPECT_EQ(table.Format(Row::TooBig, {"10", "10", "12", "11"}),
              "Only 10 × 10 rooms fit in the grid: the rest of the 12 × 11 map was left out.");
    EXPECT_EQ(table.Format(Row::Saved, {}), "Saved {0}.") << "a place without a value stays visible";
}

TEST(ChineseEditorTexts, UseSimplifiedCharacters) {
    const std::u32string traditional = U"視點線關時間圖編輯設確寶終餘錄計戰動畫聲選擇載";
    // Reads the raw file, so its comment lines are held to the same rule as the texts.
    for (char32_t c : text_test::Decode(text_test::ReadPackaged("Tables/Text_cn/Editor")))
        EXPECT_EQ(traditional.find(c), std::u32string::npos) << "U+" << std::hex << static_cast<uint32_t>(c);
}

} // namespace
