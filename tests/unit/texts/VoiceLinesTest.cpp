// The voice lines table the build speaks: one well-formed row per clip, and the spoken words agree
// with the subtitles shown with them.
#include "TextTestSupport.h"

#include "game/foundation/CSVReader.h"
#include "game/gameflow/SpokenSubtitles.h"
#include "game/persistence/TutorialTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <iterator>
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

// Each voice folder, the text folder of the same language, and the letters its lines may use:
// Japanese in kana as it is spoken, Mandarin in Hanzi, the others in the Latin alphabet.
struct Language {
    const char* voices;
    const char* texts;
    bool (*isSpoken)(char32_t);
};
const Language kLanguages[] = {
    {"jp", "Tables/Text_jp/", [](char32_t c) { return text_test::IsKana(c) || text_test::IsSpokenPunctuation(c); }},
    {"eg", "Tables/Text_eg/", [](char32_t c) { return c >= 0x20 && c < 0x7F; }},
    {"ge", "Tables/Text_ge/", [](char32_t c) { return (c >= 0x20 && c < 0x7F) || (c >= 0xC0 && c <= 0xFF); }},
    {"fr", "Tables/Text_fr/",
     [](char32_t c) { return (c >= 0x20 && c < 0x7F) || (c >= 0xC0 && c <= 0xFF) || c == U'œ' || c == U'\u00A0'; }},
    {"cn", "Tables/Text_cn/", [](char32_t c) { return text_test::IsKanji(c) || text_test::IsPunctuation(c); }},
};

// What is heard is what is read: the same words, or for Japanese a kana reading of the written line.
bool SaysTheSame(const std::string& language, const std::string& spoken, const std::string& shown) {
    if (language == "jp") return text_test::ReadingMatches(shown, spoken);
    return text_test::Words(spoken) == text_test::Words(shown);
}

TEST(VoiceLines, OneWellFormedRowPerClipAndLanguage) {
    const auto lines = ReadLines();
    const auto clips = ExpectedClips();
    EXPECT_EQ(lines.size(), clips.size() * std::size(kLanguages));
    for (const Language& language : kLanguages) {
        for (const auto& [number, voice] : clips) {
            SCOPED_TRACE(std::string(language.voices) + " " + std::to_string(number));
            auto it = lines.find({number, language.voices});
            ASSERT_NE(it, lines.end()) << "missing";
            EXPECT_EQ(it->second.voice, voice);
            const std::u32string text = text_test::Decode(it->second.text);
            ASSERT_FALSE(text.empty());
            for (char32_t c : text)
                EXPECT_TRUE(language.isSpoken(c)) << it->second.text << ": U+" << std::hex << static_cast<uint32_t>(c);
        }
    }
    for (const auto& [key, line] : lines) EXPECT_TRUE(clips.count(key.first)) << "unknown clip " << key.first;
}

// Route voice number → row of the subtitle table shown while it plays.
const std::map<int, int> kRouteSubtitleRow = {{10, 0}, {12, 1}, {11, 2}, {13, 3}};

TEST(VoiceLines, RouteVoicesSayTheirSubtitles) {
    const auto lines = ReadLines();
    for (const Language& language : kLanguages) {
        CSVReader subtitles("//");
        subtitles.Load(std::string(language.texts) + "Subtitles");
        for (auto [voice, row] : kRouteSubtitleRow) {
            const std::string& shown = subtitles.GetString(row, 0);
            for (int character : {1000, 2000}) {
                SCOPED_TRACE(std::string(language.voices) + " clip " + std::to_string(voice + character));
                auto it = lines.find({voice + character, language.voices});
                ASSERT_NE(it, lines.end());
                EXPECT_TRUE(SaysTheSame(language.voices, it->second.text, shown)) << shown << " / " << it->second.text;
            }
        }
    }
}

TEST(VoiceLines, TutorialVoicesSayTheirSubtitles) {
    const auto lines = ReadLines();
    for (const Language& language : kLanguages) {
        TutorialTable tutorial;
        tutorial.Load(language.texts);
        for (int i = 0; i < tutorial.Count(); ++i) {
            SCOPED_TRACE(std::string(language.voices) + " tutorial " + std::to_string(i));
            auto it = lines.find({2000 + i, language.voices});
            ASSERT_NE(it, lines.end());
            const std::string& shown = tutorial.GetMessage(i);
            EXPECT_TRUE(SaysTheSame(language.voices, it->second.text, shown)) << shown << " / " << it->second.text;
        }
    }
}

// The voice a clip is played as: the route's lines are spoken by either guide (n + 1000, n + 2000).
int VoiceOfClip(int clip) {
    const bool route = (clip >= 1010 && clip <= 1017) || (clip >= 2010 && clip <= 2017);
    return route ? clip % 1000 : clip;
}

TEST(VoiceLines, EveryVoiceLineHasASubtitleAndItSaysTheLine) {
    // Every clip of both voice tables; the route's steps, the tutorial and the walk are written by
    // their own screens (checked above and by the walk's tests), every other line by the strip of
    // spoken lines from the Spoken table.
    auto lines = ReadLines();
    CSVReader walk("//");
    walk.Load("VoiceLines/walk");
    for (int r = 0; r < walk.RowCount(); ++r)
        lines[{walk.GetInt(r, 0), walk.GetString(r, 1)}] = {walk.GetString(r, 1), walk.GetString(r, 2), walk.GetString(r, 3)};
    using Voice = SoundManager::VoiceType;
    for (const Language& language : kLanguages) {
        CSVReader spoken("//");
        spoken.Load(std::string(language.texts) + SpokenSubtitles::TABLE_NAME);
        std::map<int, std::string> texts;
        for (int r = 0; r < spoken.RowCount(); ++r) {
            ASSERT_EQ(spoken.GetColumnCount(r), 2) << language.texts << " row " << r << ": voice number,text";
            EXPECT_TRUE(texts.emplace(spoken.GetInt(r, 0), spoken.GetString(r, 1)).second) << "twice: " << spoken.GetInt(r, 0);
        }
        std::set<int> voiced;
        for (const auto& [key, line] : lines) {
            if (key.second != language.voices) continue;
            const int voice = VoiceOfClip(key.first);
            voiced.insert(voice);
            SCOPED_TRACE(std::string(language.voices) + " clip " + std::to_string(key.first));
            const bool here = SpokenSubtitles::IsShownHere(static_cast<Voice>(voice));
            EXPECT_EQ(texts.contains(voice), here) << "a line is written by the strip exactly when its screen writes none";
            if (!here) continue;
            ASSERT_TRUE(texts.contains(voice));
            EXPECT_TRUE(SaysTheSame(language.voices, line.text, texts[voice])) << texts[voice] << " / " << line.text;
        }
        for (const auto& [voice, text] : texts) EXPECT_TRUE(voiced.contains(voice)) << "a subtitle with no voice: " << voice;
    }
}

TEST(VoiceLines, AReadingMissingAWordDoesNotMatch) {
    EXPECT_TRUE(SaysTheSame("ge", "Schau nach unten zu deinen Füßen.", "schau nach unten zu deinen füßen"));
    EXPECT_FALSE(SaysTheSame("ge", "Schau nach unten zu deinen Füßen.", "Schau nach unten zu deinen Fußen."));
    EXPECT_TRUE(SaysTheSame("cn", "转过身来，环顾四周吧。", "转过身来 环顾四周吧"));
    EXPECT_FALSE(SaysTheSame("cn", "右转", "左转"));
    EXPECT_TRUE(text_test::ReadingMatches("右に曲がる", "みぎに まがる"));
    EXPECT_FALSE(text_test::ReadingMatches("右に曲がる", "ひだりに"));
    EXPECT_FALSE(text_test::ReadingMatches("右に曲がる", "にがる")) << "the kanji are not read";
    EXPECT_TRUE(text_test::ReadingMatches("次へ進むには", "つぎえ すすむにわ")) << "particles as spoken";
}

} // namespace
