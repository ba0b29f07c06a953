#include "engine/ui/TextLayout.h"

#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Characters that must not start a line (Japanese and Chinese rules, kinsoku).
bool IsClosing(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"、。，．・：；？！ー」』）】〕〉》”’〟ゝゞヽヾ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…‥!),.:;?]}％";
    return kClosing.find(c) != std::u32string_view::npos;
}
bool IsKatakana(char32_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC || (c >= 0x31F0 && c <= 0x31FF); }

// Characters that must not end a line.
bool IsOpening(char32_t c) {
    static constexpr std::u32string_view kOpening = U"「『（【〔〈《“‘〝([{";
    return kOpening.find(c) != std::u32string_view::npos;
}
} // namespace

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||   // radicals, punctuation, kana, CJK ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||   // hangul
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
           (c >= 0x20000 && c <= 0x2FFFF);
}

bool CanBreakBetween(char32_t a, char32_t b) {
    if (IsSpace(a) || IsSpace(b)) return false; // space breaks are taken at the space itself
    if (!IsCjk(a) && !IsCjk(b)) return false;   // inside a Latin word
    if (IsKatakana(a) && IsKatakana(b)) return false; // a katakana word (チュートリアル) stays whole
    if (IsClosing(b) || IsOpening(a)) return false;
    return true;
}

TextLayoutResult LayoutText(std::string_view utf8, const TextSettings& settings, GlyphAtlas& atlas) {
    std::u32string text = utf8::Decode(utf8);
    return LayoutText(std::u32string_view(text), settings, atlas);
}

TextLayoutResult LayoutText(std::u32string_view text, const TextSettings& s, GlyphAtlas& atlas) {
    TextLayoutResult out;
    const int px = std::max(1, s.pixelSize);
    auto advanceOf = [&](size_t i) {
        char32_t c = text[i];
        float a = atlas.Glyph(c, px).advance + s.letterSpacing;
        if (i + 1 < text.size() && text[i + 1] != U'\n') a += atlas.Kerning(c, text[i + 1], px);
        return a;
    };

    // 1. Lines as ranges [begin, end) of the text, without the breaking spaces and line feeds.
    struct Line {
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    size_t begin = 0;
    float width = 0;
    size_t lastBreak = 0;      // a break may come before this index (0: none yet in the line)
    auto trimmedEnd = [&](size_t e) {
        while (e > begin && IsSpace(text[e - 1])) --e;
        return e;
    };
    auto measure = [&](size_t b, size_t e) {
        float w = 0;
        for (size_t i = b; i < e; ++i) w += advanceOf(i);
        return w;
    };
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            size_t e = trimmedEnd(i);
            lines.push_back({begin, e, measure(begin, e)});
            begin = i + 1;
            width = 0;
            lastBreak = 0;
            continue;
        }
        char32_t c = text[i];
        if (i > begin) {
            if ((IsSpace(text[i - 1]) && !IsSpace(c)) || CanBreakBetween(text[i - 1], c)) lastBreak = i;
        }
        float a = advanceOf(i);
        bool overflows = s.wrap && s.width > 0 && width + a - s.letterSpacing > s.width + 0.01f && i > begin &&
                         !IsSpace(c);
        // A word wider than the line is never broken: it runs past the line's end (a UI text
        // shrinks until it fits).
        if (overflows && lastBreak > begin) {
            size_t cut = lastBreak;
            size_t e = trimmedEnd(cut);
            lines.push_back({begin, e, measure(begin, e)});
            begin = cut;
            while (begin < i && IsSpace(text[begin])) ++begin;
            width = measure(begin, i);
            lastBreak = 0;
        }
        width += a;
    }

    // 2. Placement.
    FontMetrics m = atlas.Metrics(px);
    const float lineStep = m.lineHeight * s.lineSpacing;
    const float contentHeight = lines.empty() ? 0 : (lines.size() - 1) * lineStep + (m.ascender - m.descender);
    int column = static_cast<int>(s.alignment) % 3;
    int row = static_cast<int>(s.alignment) / 3;
    float top = row == 0 ? 0 : row == 1 ? (s.height - contentHeight) * 0.5f : s.height - contentHeight;
    top = std::round(top);
    out.height = contentHeight;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        // The trailing letter spacing is not part of the visible width.
        float w = line.end > line.begin ? line.width - s.letterSpacing : 0;
        out.lineWidths.push_back(w);
        out.width = std::max(out.width, w);
        float x = column == 0 ? 0 : column == 1 ? (s.width - w) * 0.5f : s.width - w;
        x = std::round(x);
        float baseline = top + m.ascender + li * lineStep;
        for (size_t i = line.begin; i < line.end; ++i) {
            const GlyphInfo& g = atlas.Glyph(text[i], px);
            if (g.width > 0 && g.height > 0)
                out.glyphs.push_back({g, x + g.bearingX, std::round(baseline) - g.bearingY, text[i], static_cast<int>(li)});
            x += advanceOf(i);
        }
    }
    return out;
}

} // namespace engine
