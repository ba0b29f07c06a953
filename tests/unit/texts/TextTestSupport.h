#pragma once
// Helpers of the text tests: the language folders, raw table files, and reading Japanese kana.
#include "game/foundation/GameDefine.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace text_test {

struct LanguageCase {
    game::GameDefine::Languages language;
    const char* folder; // as the resource path names it
    const char* voices; // the voice folder of the language
};

inline void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.folder; }

inline const std::vector<LanguageCase>& AllLanguages() {
    using L = game::GameDefine::Languages;
    static const std::vector<LanguageCase> all = {{L::Japanese, "Tables/Text_jp/", "Sound/Voice/jp/"},
                                                  {L::English, "Tables/Text_eg/", "Sound/Voice/eg/"},
                                                  {L::German, "Tables/Text_ge/", "Sound/Voice/ge/"},
                                                  {L::French, "Tables/Text_fr/", "Sound/Voice/fr/"},
                                                  {L::SimplifiedChinese, "Tables/Text_cn/", "Sound/Voice/cn/"}};
    return all;
}

// The packaged file behind a resource path (tables are ".csv").
inline std::string ReadPackaged(const std::string& resourcePath) {
    std::ifstream in(std::string(WAYMARK_SOURCE_DIR) + "/assets/" + resourcePath + ".csv", std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream ss(text);
    for (std::string line; std::getline(ss, line);) lines.push_back(line);
    return lines;
}

// UTF-8 to code points; an invalid sequence gives 0xFFFD.
inline std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            ok = ok && (d >> 6) == 2;
            cp = (cp << 6) | (d & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        i += ok ? n : 1;
    }
    return out;
}

inline bool IsKana(char32_t c) { return (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FC); }
inline bool IsKanji(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }
// What a speech engine reading kana may also meet: spaces and Japanese punctuation.
inline bool IsSpokenPunctuation(char32_t c) {
    return c == U' ' || c == U'、' || c == U'。' || c == U'！' || c == U'？';
}

inline std::u32string KanaOnly(const std::u32string& s) {
    std::u32string out;
    for (char32_t c : s)
        if (IsKana(c)) out.push_back(c);
    return out;
}

// The written Japanese line and its kana reading agree: every kana of the written line appears in
// the reading in the same order, and the reading is long enough to read each kanji.
inline bool ReadingMatches(const std::string& written, const std::string& reading) {
    const std::u32string w = Decode(written);
    const std::u32string r = KanaOnly(Decode(reading));
    const std::u32string wk = KanaOnly(w);
    size_t kanji = 0;
    for (char32_t c : w) kanji += IsKanji(c) ? 1 : 0;
    size_t at = 0;
    for (char32_t c : wk) {
        // The particles は, へ and を are spoken (and so may be spelt in the reading) わ, え and お.
        const char32_t spoken = c == U'は' ? U'わ' : c == U'へ' ? U'え' : c == U'を' ? U'お' : c;
        at = std::min(r.find(c, at), r.find(spoken, at));
        if (at == std::u32string::npos) return false;
        ++at;
    }
    return r.size() >= wk.size() + kanji;
}

// Punctuation of the five languages, which the voice does not say.
inline bool IsPunctuation(char32_t c) {
    return (c < 0x80 && !std::isalnum(static_cast<int>(c)) && c != U'\'') || c == 0xA0 || c == U'«' || c == U'»' ||
           (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF0F) ||
           (c >= 0xFF1A && c <= 0xFF20);
}

// The words of a line: letters (of any script), digits and apostrophes, Latin letters lower-cased,
// words separated by one space.
inline std::u32string Words(const std::string& s) {
    std::u32string out;
    for (char32_t c : Decode(s)) {
        if (!IsPunctuation(c)) out.push_back(c < 0x80 ? static_cast<char32_t>(std::tolower(static_cast<int>(c))) : c);
        else if (!out.empty() && out.back() != U' ') out.push_back(U' ');
    }
    while (!out.empty() && out.back() == U' ') out.pop_back();
    return out;
}

} // namespace text_test
