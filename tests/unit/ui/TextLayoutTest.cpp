/*
 * Follows a text from bytes to placed glyphs: UTF-8 is decoded to code points, the atlas
 * rasterises each one at a pixel size into shared pages, and the layout breaks and aligns the
 * lines. The last step is the Text component, which picks a smaller font size when the result
 * doesn't fit its rectangle. Most expected widths are measured from a sample laid out first, so
 * the tests don't depend on the exact metrics of a font.
 */
#include "UiFixture.h"

#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using namespace engine;

namespace {
// Spaces leave no glyph behind, so a line showing "Retour au menu" comes back as "Retouraumenu".
std::string Line(const TextLayoutResult& r, int line) {
    // Rebuild a line's visible characters from the placed glyphs.
    std::u32string out;
    for (const auto& g : r.glyphs)
        if (g.line == line) out.push_back(g.character);
    return utf8::Encode(out);
}
} // namespace

TEST(GlyphAtlas, FindsTheLatinAndCjkFontsThroughFontconfig) {
    auto& atlas = GlyphAtlas::Shared();
    ASSERT_TRUE(atlas.HasFonts());
    auto files = atlas.FaceFiles();
    ASSERT_GE(files.size(), 2u);
    // The order of the faces counts: the Latin font comes first and the CJK one after it.
    // Searching with rfind from 0 tests for a prefix.
    EXPECT_EQ(std::filesystem::path(files[0]).filename().string().rfind("DejaVuSans", 0), 0u) << files[0];
    EXPECT_NE(files[1].find("DroidSansFallback"), std::string::npos) << files[1];
    for (char32_t c : {U'A', U'é', U'ß', U'あ', U'迷', U'宫'}) EXPECT_TRUE(atlas.HasGlyph(c)) << static_cast<int>(c);
}

TEST(GlyphAtlas, RasterisesEachGlyphOnceAndKeepsCoverageInThePage) {
    // An atlas of its own, since glyphs that other tests put into the shared one would upset the
    // counts.
    GlyphAtlas atlas;
    const GlyphInfo& a = atlas.Glyph(U'W', 32);
    uint64_t count = atlas.RasterisedCount();
    const GlyphInfo& b = atlas.Glyph(U'W', 32);
    // The same address, not just equal values: the second request is answered from the cache.
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(atlas.RasterisedCount(), count);
    atlas.Glyph(U'W', 33); // another size is another bitmap
    EXPECT_EQ(atlas.RasterisedCount(), count + 1);
    ASSERT_GT(a.width, 10);
    const CpuImage& page = atlas.Page(a.page);
    int lit = 0;
    // The page holds one coverage value per pixel, row after row. Counting those above 128 inside
    // the glyph's box shows that its bitmap really arrived there.
    for (int y = a.y; y < a.y + a.height; ++y)
        for (int x = a.x; x < a.x + a.width; ++x) lit += page.pixels[static_cast<size_t>(y) * page.width + x] > 128;
    EXPECT_GT(lit, 30);
}

TEST(GlyphAtlas, OpensANewPageWhenOneIsFull) {
    GlyphAtlas atlas;
    // Large, distinct ideographs fill a page quickly. The limit of 4000 ends the loop even if a
    // second page never opens.
    for (char32_t c = 0x4E00; atlas.PageCount() < 2 && c < 0x4E00 + 4000; ++c) atlas.Glyph(c, 96);
    EXPECT_EQ(atlas.PageCount(), 2);
}

TEST(TextLayout, WrapsLatinAtSpacesAndNeverInsideAWord) {
    TextSettings s;
    s.pixelSize = 20;
    float word = LayoutText("Temple", s).width;
    // Room for one word and a half: a second word never fits, so three words need three lines.
    s.width = word * 1.5f;
    auto r = LayoutText("Temple Temple Temple", s);
    ASSERT_EQ(r.LineCount(), 3);
    EXPECT_EQ(Line(r, 0), "Temple");
    // A word wider than the line stays whole ("Sekund/en" was broken) and the next one starts a line.
    s.width = word * 0.5f;
    r = LayoutText("Temple of", s);
    ASSERT_EQ(r.LineCount(), 2);
    EXPECT_EQ(Line(r, 0), "Temple");
    EXPECT_EQ(Line(r, 1), "of");
    // The reported width is that of the whole word, so a caller can tell that the limit was
    // exceeded.
    EXPECT_GT(r.width, s.width);
}

TEST(TextLayout, BreaksCjkBetweenCharactersButNeverBeforeClosingPunctuation) {
    EXPECT_TRUE(CanBreakBetween(U'迷', U'宫'));
    // A closing mark may not start a line and, in the next check, an opening bracket may not end
    // one.
    EXPECT_FALSE(CanBreakBetween(U'宫', U'。'));
    EXPECT_FALSE(CanBreakBetween(U'「', U'迷'));
    EXPECT_FALSE(CanBreakBetween(U'a', U'b'));
    EXPECT_FALSE(CanBreakBetween(U'ア', U'ル')) << "a katakana word stays whole (チュートリア/ル was split)";
    EXPECT_TRUE(CanBreakBetween(U'ル', U'へ'));
    TextSettings s;
    s.pixelSize = 20;
    float one = LayoutText("迷", s).width;
    // Three full-width characters fit. The five of ピラミッド stay together and run over, and の迷路。 is
    // one too many, so 路 has to move down along with its full stop, which makes at least three
    // lines.
    s.width = one * 3.2f;
    auto r = LayoutText("ピラミッドの迷路。", s);
    ASSERT_GE(r.LineCount(), 3);
    for (int l = 0; l < r.LineCount(); ++l) {
        std::string line = Line(r, l);
        EXPECT_NE(line.rfind("。", 0), 0u) << "line " << l << " starts with a closing mark";
        EXPECT_NE(line.rfind("ッ", 0), 0u);
    }
}

TEST(TextLayout, AlignsInTheRectangle) {
    TextSettings s;
    s.pixelSize = 20;
    s.width = 400;
    s.height = 100;
    s.wrap = false;
    struct Case {
        TextAnchor a;
        float expectLeft; // where the line starts
    };
    float w = LayoutText("Gold", s).width;
    for (auto [a, left] : {Case{TextAnchor::UpperLeft, 0}, Case{TextAnchor::MiddleCenter, (400 - w) / 2},
                           Case{TextAnchor::LowerRight, 400 - w}}) {
        s.alignment = a;
        auto r = LayoutText("Gold", s);
        ASSERT_FALSE(r.glyphs.empty());
        // A glyph's x is the left edge of its bitmap; taking off the bearing gives the point where
        // the line itself starts.
        float x0 = r.glyphs.front().x - r.glyphs.front().glyph.bearingX;
        EXPECT_NEAR(x0, left, 1.0f);
    }
    s.alignment = TextAnchor::LowerLeft;
    auto r = LayoutText("Gold", s);
    float bottom = 0;
    // y grows downwards, so the largest sum is the lowest edge of the text.
    for (auto& g : r.glyphs) bottom = std::max(bottom, g.y + g.glyph.height);
    EXPECT_GT(bottom, 85);
    EXPECT_LE(bottom, 100.5f);
}

TEST(TextLayout, LetterSpacingWidensEachGapAndLineFeedsBreak) {
    TextSettings s;
    s.pixelSize = 20;
    float plain = LayoutText("ABCD", s).width;
    s.letterSpacing = 5;
    // Four letters have three gaps: 3 × 5 = 15, with nothing added after the last letter.
    EXPECT_NEAR(LayoutText("ABCD", s).width, plain + 15, 0.01f);
    // The line feed at the end opens a third line, which is empty.
    EXPECT_EQ(LayoutText("Yes\nNo\n", s).LineCount(), 3);
}

// A UI text too large for its rectangle is drawn smaller until it fits, never broken inside a word.
class TextFitTest : public ui_test::UiTest {};

TEST_F(TextFitTest, AWordTooWideOrTooManyLinesShrinkTheTextToFitItsRectangle) {
    struct Case {
        const char* text;
        Vec2 box;
        bool shrinks;
    };
    for (const Case& c : {Case{"Sekunden", {110, 40}, true}, Case{"seconde secondes", {110, 40}, true},
                          Case{"Noch einmal ansehen", {180, 44}, true}, Case{"Play", {110, 40}, false},
                          Case{"Retour au menu", {300, 90}, false}}) {
        auto& t = Element("Label", {0, 0}, c.box)->AddComponent<Text>();
        t.fontSize = 26;
        t.SetText(c.text);
        // The argument is the scale; at 1 the drawn size compares directly with the font size of
        // 26.
        const int drawn = t.DrawnFontSize(1);
        EXPECT_EQ(drawn < 26, c.shrinks) << c.text << " at " << drawn;
        EXPECT_EQ(t.Overflow(), Vec2(0, 0)) << c.text;
        // Every line is whole words: nothing broken inside one.
        std::vector<std::string> words;
        // The stream turns false only after a read has failed, so the inner test keeps that last,
        // empty read out of the list.
        for (std::istringstream in(c.text); in;)
            if (std::string w; in >> w) words.push_back(w);
        const auto& l = t.Layout(1);
        size_t next = 0;
        for (int i = 0; i < l.LineCount(); ++i) {
            // Whole words are joined until they are as long as the line. If a word had been split,
            // the joined text would be longer than the line and the comparison would fail.
            std::string run;
            while (next < words.size() && run.size() < Line(l, i).size()) run += words[next++];
            EXPECT_EQ(run, Line(l, i)) << c.text << ": line " << i;
        }
        // Every word was used, so none was dropped to make the text fit.
        EXPECT_EQ(next, words.size()) << c.text;
    }
    // Below the smallest size allowed the text runs past its rectangle, and says by how much.
    auto& t = Element("Tiny", {0, 0}, {30, 30})->AddComponent<Text>();
    t.fontSize = 26;
    t.SetText("Blickpunkt");
    EXPECT_GT(t.Overflow().x, 0) << "at " << t.DrawnFontSize(1);
    // Shrinking stops at 16, even though the word is still too wide for 30 units.
    EXPECT_EQ(t.DrawnFontSize(1), 16);
}

TEST(Utf8, DamagedSequencesBecomeReplacementCharacters) {
    EXPECT_EQ(utf8::Decode("a\xC3\xA9"), U"aé");
    // A three-byte sequence cut short gives one replacement for each of its two bytes, not one for
    // the whole.
    EXPECT_EQ(utf8::Decode("\xE3\x81"), U"\uFFFD\uFFFD");
    EXPECT_EQ(utf8::Decode("\xC0\xAF"), U"\uFFFD\uFFFD"); // overlong
    std::string s = "迷a";
    // Each call removes a whole character: first the single byte of "a", then all three bytes of
    // 迷.
    utf8::PopBack(s);
    utf8::PopBack(s);
    EXPECT_EQ(s, "");
}
