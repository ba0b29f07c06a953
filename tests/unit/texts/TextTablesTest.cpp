// The packaged text tables of every language: they load with their exact row counts, they keep the
// table syntax, the texts the game joins with numbers read well, and the key terms stay the same.
#include "TextTestSupport.h"

#include "game/foundation/CSVReader.h"
#include "game/persistence/AnswerTextTable.h"
#include "game/persistence/MenuTextTable.h"
#include "game/persistence/MessageDataTable.h"
#include "game/persistence/TempleNameTable.h"
#include "game/persistence/TutorialTable.h"

#include <gtest/gtest.h>

using namespace game;
using text_test::LanguageCase;
using Msg = MessageDataTable::MessageType;
using Menu = MenuTextTable::MessageType;
using AnswerText = AnswerTextTable::MessageType;

namespace {

// Each test below runs once per language. GoogleTest builds a new fixture for each run, so the
// tables are loaded again from that language's folder and no state passes between tests.
class EveryLanguage : public ::testing::TestWithParam<LanguageCase> {
protected:
    // The table classes take the folder and find their own file in it. Subtitles are read by a
    // bare CSVReader, which needs the whole resource path. The folder already ends in a slash and
    // the extension is left off, giving for example "Tables/Text_jp/Subtitles".
    void SetUp() override {
        messages.Load(GetParam().folder);
        menu.Load(GetParam().folder);
        temples.Load(GetParam().folder);
        tutorial.Load(GetParam().folder);
        answer.Load(GetParam().folder);
        subtitles.Load(std::string(GetParam().folder) + "Subtitles");
    }
    MessageDataTable messages;
    MenuTextTable menu;
    TempleNameTable temples;
    TutorialTable tutorial;
    AnswerTextTable answer;
    // The argument is the comment marker, the same "//" that FilesKeepTheTableSyntax looks for in
    // the raw files.
    CSVReader subtitles{"//"};
};

// Rows are found by position, with the enumerator as the row index. Comparing the counts with Max
// therefore catches an enumerator added without its row, or a row added without its enumerator, in
// any single language.
TEST_P(EveryLanguage, EveryTableHasExactlyItsRowsAndEachRowHasText) {
    EXPECT_EQ(messages.Count(), static_cast<int>(Msg::Max));
    EXPECT_EQ(menu.Count(), static_cast<int>(Menu::Max));
    EXPECT_EQ(temples.Count(), 2) << "one temple per page of eight levels";
    EXPECT_EQ(tutorial.Count(), 5) << "one per tutorial voice";
    EXPECT_EQ(answer.Count(), static_cast<int>(AnswerText::Max));
    // find_first_not_of returns npos for an empty string as well as for one made of blanks, so a
    // single check covers both.
    for (int i = 0; i < answer.Count(); ++i)
        EXPECT_NE(answer.GetMessage(i).find_first_not_of(' '), std::string::npos) << "answer " << i;
    // The row order matters as well as the count: KeyTermsAreTheSameOnEveryScreen reads row 3 as
    // the goal line.
    ASSERT_EQ(subtitles.RowCount(), 4) << "forward, turn right, turn left, goal";
    for (int r = 0; r < subtitles.RowCount(); ++r) EXPECT_GE(subtitles.GetColumnCount(r), 1) << r;
    // Only the level suffix may be blank (a language with nothing after the number).
    for (int i = 0; i < messages.Count(); ++i)
        EXPECT_NE(messages.GetMessage(i).find_first_not_of(' '), std::string::npos) << "message " << i;
    // AfterLevel is exempt because the number may end the phrase, as in "Level 3", while Japanese
    // needs "層" after it.
    for (int i = 0; i < menu.Count(); ++i)
        if (i != static_cast<int>(Menu::AfterLevel)) {
            EXPECT_NE(menu.GetMessage(i).find_first_not_of(' '), std::string::npos) << "menu " << i;
        }
}

// Works on the raw bytes of the files instead of the loaded tables, because text the reader skips
// or cuts off can no longer be seen once a table is loaded.
TEST_P(EveryLanguage, FilesKeepTheTableSyntax) {
    for (const char* name : {"MessageTable", "MainMenu", "PyramidName", "Tutorial", "Subtitles", "Answer"}) {
        const std::string path = std::string(GetParam().folder) + name;
        const std::string text = text_test::ReadPackaged(path);
        // ReadPackaged gives an empty string for a file it can't open, so this also stops on a
        // missing or misnamed table.
        ASSERT_FALSE(text.empty()) << path;
        // Decode puts U+FFFD in place of a broken sequence. A file that really contains that
        // character fails here too.
        for (char32_t c : text_test::Decode(text)) ASSERT_NE(c, 0xFFFDu) << path << " is not UTF-8";
        int lineNo = 0;
        for (const std::string& line : text_test::Lines(text)) {
            // Counted before comment lines are skipped, so the number in the trace is the one an
            // editor shows.
            ++lineNo;
            SCOPED_TRACE(path + " line " + std::to_string(lineNo));
            EXPECT_FALSE(line.empty()) << "an empty line fails the load";
            // The file is read in binary and split at the newline alone, so a Windows line ending
            // leaves its carriage return at the end of the line and is caught here.
            EXPECT_EQ(line.find('\r'), std::string::npos);
            // rfind with position 0 can match only at the start of the line, which makes it a
            // prefix test.
            if (line.rfind("//", 0) == 0) continue; // a comment
            EXPECT_EQ(line.find("//"), std::string::npos) << "the line would be skipped: " << line;
            EXPECT_EQ(line.find(','), std::string::npos) << "the text after a comma is lost: " << line;
        }
    }
}

// The entry of `language` among one entry per language.
template <class T>
const T& ForLanguage(GameDefine::Languages language, const T& jp, const T& eg, const T& ge, const T& fr, const T& cn) {
    using L = GameDefine::Languages;
    // The result refers to one of the arguments, so callers must pass objects that outlive the
    // call, as the static entries below do. English is the default case and also serves a language
    // without a case of its own.
    switch (language) {
    case L::Japanese: return jp;
    case L::German: return ge;
    case L::French: return fr;
    case L::SimplifiedChinese: return cn;
    default: return eg;
    }
}

// The finished phrases as the player should see them, with the sample numbers already in place.
struct Joined {
    const char* level;     // PreLevel + 3 + AfterLevel, without trailing blanks
    const char* turns;     // Turns + "2 / 5"
    const char* remaining; // RemainingSeconds + "171.37"
    const char* score;     // Score + "1234"
};

// The entries are static because the test keeps the returned reference.
const Joined& JoinedFor(GameDefine::Languages language) {
    static const Joined jp{"第3層", "視点 2 / 5", "残り時間：171.37", "スコア：1234"};
    static const Joined eg{"Level 3", "Viewpoint 2 / 5", "Time left: 171.37", "Score: 1234"};
    static const Joined ge{"Level 3", "Blickpunkt 2 / 5", "Restzeit: 171.37", "Punkte: 1234"};
    static const Joined fr{"Niveau 3", "Point de vue 2 / 5", "Temps restant : 171.37", "Score : 1234"};
    static const Joined cn{"第3关", "观察点 2 / 5", "剩余时间：171.37", "得分：1234"};
    return ForLanguage(language, jp, eg, ge, fr, cn);
}

// Nothing is put between text and number, so the blank has to be in the table: "Level " + "3"
// gives "Level 3", while "Level" would give "Level3" and fail. Only the level phrase is trimmed
// before it is compared.
TEST_P(EveryLanguage, TextsJoinedWithNumbersReadAsIntended) {
    const Joined& want = JoinedFor(GetParam().language);
    std::string level = menu.GetMessage(Menu::PreLevel) + "3" + menu.GetMessage(Menu::AfterLevel);
    while (!level.empty() && level.back() == ' ') level.pop_back();
    EXPECT_EQ(level, want.level);
    EXPECT_EQ(messages.GetMessage(Msg::Turns) + "2 / 5", want.turns);
    EXPECT_EQ(messages.GetMessage(Msg::RemainingSeconds) + "171.37", want.remaining);
    EXPECT_EQ(messages.GetMessage(Msg::Score) + "1234", want.score);
}

// The words a player learns on one screen are the words of every other screen.
struct Glossary {
    const char* viewpoint;
    const char* route;
    const char* goal;
    const char* timeTrial;
};

// Terms are stored in lower case because only the searched text goes through Lower. French uses
// "de vue" so that both "point de vue" and "points de vue" match.
const Glossary& GlossaryFor(GameDefine::Languages language) {
    static const Glossary jp{"視点", "ルート", "ゴール", "タイムアタック"};
    static const Glossary eg{"viewpoint", "route", "goal", "time trial"};
    static const Glossary ge{"blickpunkt", "route", "ziel", "zeitrennen"};
    static const Glossary fr{"de vue", "chemin", "arrivée", "contre-la-montre"};
    static const Glossary cn{"观察点", "路线", "终点", "计时挑战"};
    return ForLanguage(language, jp, eg, ge, fr, cn);
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// the bytes of UTF-8 letters can be. In the default C locale only ASCII letters change, so an
// accented capital keeps its case.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Looks for each glossary term as a part of the text, so inflected or compound forms still match
// as long as they contain it.
TEST_P(EveryLanguage, KeyTermsAreTheSameOnEveryScreen) {
    const Glossary& g = GlossaryFor(GetParam().language);
    auto has = [](const std::string& text, const char* term) { return Lower(text).find(term) != std::string::npos; };
    for (Msg m : {Msg::Turns, Msg::WaitAnswer, Msg::TimeTrialDescription})
        EXPECT_TRUE(has(messages.GetMessage(m), g.viewpoint)) << messages.GetMessage(m);
    for (Menu m : {Menu::NormalDescription, Menu::TimeTraialDescription, Menu::ExtraDescription, Menu::TimeConfigDescription})
        EXPECT_TRUE(has(menu.GetMessage(m), g.viewpoint)) << menu.GetMessage(m);
    // Message 4 is the last of the five tutorial texts and has to name both the route and the
    // goal.
    for (const std::string& t : {messages.GetMessage(Msg::WaitAnswer), messages.GetMessage(Msg::StartAnswer),
                                 messages.GetMessage(Msg::LevelCompleted), menu.GetMessage(Menu::NormalDescription),
                                 tutorial.GetMessage(4)})
        EXPECT_TRUE(has(t, g.route)) << t;
    for (const std::string& t : {messages.GetMessage(Msg::WaitAnswer), menu.GetMessage(Menu::NormalDescription),
                                 subtitles.GetString(3, 0), tutorial.GetMessage(4)})
        EXPECT_TRUE(has(t, g.goal)) << t;
    for (const std::string& t : {messages.GetMessage(Msg::TimeTrialDescription), menu.GetMessage(Menu::TimeTraial)})
        EXPECT_TRUE(has(t, g.timeTrial)) << t;
}

// Walks the enumerators from CreditDirector to CreditFemale0, so a credit inserted between them is
// checked without a change here.
TEST_P(EveryLanguage, CreditsNameRolesAndTheTeam) {
    for (int i = static_cast<int>(Menu::CreditDirector); i <= static_cast<int>(Menu::CreditFemale0); ++i) {
        // The voice title needs to hold neither of the two names.
        if (i == static_cast<int>(Menu::CreditVoiceTitle)) continue;
        const std::string& t = menu.GetMessage(i);
        EXPECT_TRUE(t.find("Waymark") != std::string::npos || t.find("eSpeak NG") != std::string::npos) << t;
    }
}

// The folder can't be the test name because GoogleTest allows no slashes there. "Tables/" has 7
// characters and "Text_" has 5, so the two letters at offset 12 are the language code, such as
// "jp".
INSTANTIATE_TEST_SUITE_P(Texts, EveryLanguage, ::testing::ValuesIn(text_test::AllLanguages()),
                         [](const ::testing::TestParamInfo<LanguageCase>& p) { return std::string(p.param.folder).substr(12, 2); });

// Compares code points, not bytes, against a fixed list, so a traditional character outside the
// list is not noticed. A missing file has no characters and passes here; FilesKeepTheTableSyntax
// is the test that stops on it.
TEST(ChineseTexts, UseSimplifiedCharacters) {
    // Traditional forms of characters these tables need; their simplified forms are 视点线关时间图编辑设确宝终余录计战动画声
    const std::u32string traditional = U"視點線關時間圖編輯設確寶終餘錄計戰動畫聲";
    for (const char* name : {"MessageTable", "MainMenu", "PyramidName", "Tutorial", "Subtitles", "Answer"}) {
        for (char32_t c : text_test::Decode(text_test::ReadPackaged(std::string("Tables/Text_cn/") + name)))
            EXPECT_EQ(traditional.find(c), std::u32string::npos) << name << " holds U+" << std::hex << static_cast<uint32_t>(c);
    }
}

} // namespace
