// The voice lines table the build speaks: one well-formed row per clip, and the spoken words agree
// with the subtitles shown with them.
#include "TextTestSupport.h"

#include "game/foundation/CSVReader.h"
#include "game/persistence/TutorialTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

using namespace game;

namespace {

struct Line {
    std::string language, voice, text;
};

// (file number, language) → line
std::map<std::pair<int, std::string>, Line> ReadLines() {
    CSVReader reader("//");
    reader.Load("VoiceLines/lines");
    std::map<std::pair<int, std::string>, Line> lines;
    for (int r = 0; r < reader.RowCount(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(reader.GetColumnCount(r), 4) << "FileNumber,Language,Voice,Text";
        if (reader.GetColumnCount(r) != 4) continue;
        const int number = reader.GetInt(r, 0);
        Line line{reader.GetString(r, 1), reader.GetString(r, 2), reader.GetString(r, 3)};
        EXPECT_TRUE(lines.emplace(std::pair{number, line.language}, line).second) << "clip " << number << " twice";
    }
    return lines;
}

// Clip number → voice expected for it, per language.
std::map<int, std::string> ExpectedClips() {
    std::map<int, std::string> clips;
    for (int n = 10; n <= 17; ++n) {
        clips[n + 1000] = "female";
        clips[n + 2000] = "male";
    }
    for (int n : {100, 101, 102, 103, 104, 105, 106, 200, 201, 1000, 1100, 1101, 1102, 1200, 1201, 1202, 2000, 2001,
                  2002, 2003, 2004})
        clips[n] = "female";
    return clips;
}

TEST(VoiceLines, OneWellFormedRowPerClipAndLanguage) {
    const auto lines = ReadLines();
    const auto clips = ExpectedClips();
    EXPECT_EQ(lines.size(), clips.size() * 2);
    for (const char* language : {"eg", "jp"}) {
        for (const auto& [number, voice] : clips) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(number));
            auto it = lines.find({number, language});
            ASSERT_NE(it, lines.end()) << "missing";
            EXPECT_EQ(it->second.voice, voice);
            const std::u32string text = text_test::Decode(it->second.text);
            ASSERT_FALSE(text.empty());
            for (char32_t c : text) {
                if (std::string(language) == "jp")
                    EXPECT_TRUE(text_test::IsKana(c) || text_test::IsSpokenPunctuation(c))
                        << "not kana: U+" << std::hex << static_cast<uint32_t>(c);
                else
                    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "not plain text: U+" << std::hex << static_cast<uint32_t>(c);
            }
        }
    }
    for (const auto& [key, line] : lines) EXPECT_TRUE(clips.count(key.first)) << "unknown clip " << key.first;
}

// Route voice number → row of the subtitle table shown while it plays.
const std::map<int, int> kRouteSubtitleRow = {{10, 0}, {12, 1}, {11, 2}, {13, 3}};

TEST(VoiceLines, RouteVoicesSayTheirSubtitles) {
    const auto lines = ReadLines();
    for (auto [language, folder] : {std::pair{"eg", "Tables/Text_eg/"}, std::pair{"jp", "Tables/Text_jp/"}}) {
        CSVReader subtitles("//");
        subtitles.Load(std::string(folder) + "Subtitles");
        for (auto [voice, row] : kRouteSubtitleRow) {
            const std::string& shown = subtitles.GetString(row, 0);
            for (int character : {1000, 2000}) {
                SCOPED_TRACE(std::string(language) + " clip " + std::to_string(voice + character));
                auto it = lines.find({voice + character, language});
                ASSERT_NE(it, lines.end());
                if (std::string(language) == "eg")
                    EXPECT_EQ(text_test::Words(it->second.text), text_test::Words(shown));
                else
                    EXPECT_TRUE(text_test::ReadingMatches(shown, it->second.text)) << shown << " / " << it->second.text;
            }
        }
    }
}

TEST(VoiceLines, TutorialVoicesSayTheirSubtitles) {
    const auto lines = ReadLines();
    for (auto [language, folder] : {std::pair{"eg", "Tables/Text_eg/"}, std::pair{"jp", "Tables/Text_jp/"}}) {
        TutorialTable tutorial;
        tutorial.Load(folder);
        for (int i = 0; i < tutorial.Count(); ++i) {
            SCOPED_TRACE(std::string(language) + " tutorial " + std::to_string(i));
            auto it = lines.find({2000 + i, language});
            ASSERT_NE(it, lines.end());
            const std::string& shown = tutorial.GetMessage(i);
            if (std::string(language) == "eg")
                EXPECT_EQ(text_test::Words(it->second.text), text_test::Words(shown));
            else
                EXPECT_TRUE(text_test::ReadingMatches(shown, it->second.text)) << shown << " / " << it->second.text;
        }
    }
}

TEST(VoiceLines, AReadingMissingAWordDoesNotMatch) {
    EXPECT_TRUE(text_test::ReadingMatches("右に曲がる", "みぎに まがる"));
    EXPECT_FALSE(text_test::ReadingMatches("右に曲がる", "ひだりに"));
    EXPECT_FALSE(text_test::ReadingMatches("右に曲がる", "にがる")) << "the kanji are not read";
    EXPECT_TRUE(text_test::ReadingMatches("次へ進むには", "つぎえ すすむにわ")) << "particles as spoken";
}

} // namespace
