// Laying out 3D text: lines, alignment and anchors, with a font of fixed-size glyphs.
#include "engine/render/Mesh.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

// Every glyph 10 px wide, 20 px tall, advance 12; lines 30 px apart, ascender 20. No glyph for '#'.
class FixedGlyphs : public engine::GlyphSource {
public:
    bool GetGlyph(char32_t c, int, engine::GlyphMetrics& g) override {
        if (c == U'#') return false;
        g.advance = 12;
        g.size = c == U' ' ? Vec2(0) : Vec2(10, 20);
        g.bearing = {1, 20};
        g.uvMin = {0, 0};
        g.uvMax = {1, 1};
        return true;
    }
    float LineHeight(int) override { return 30; }
    float Ascender(int) override { return 20; }
    std::shared_ptr<engine::Texture> Atlas() override { return nullptr; }
};

engine::Bounds Layout(const std::string& text, engine::TextAnchor anchor, engine::TextAlignment align, Vec2* size = nullptr,
                      engine::Mesh* out = nullptr) {
    FixedGlyphs glyphs;
    engine::TextLayoutOptions o;
    o.characterSize = 10; // one world unit per font pixel
    o.anchor = anchor;
    o.alignment = align;
    engine::Mesh local;
    engine::Mesh& m = out ? *out : local;
    const Vec2 s = engine::LayoutText(glyphs, text, o, m);
    if (size) *size = s;
    return m.GetBounds();
}

TEST(TextLayout, UpperLeftStartsAtTheOriginAndGrowsRightAndDown) {
    Vec2 size;
    engine::Mesh m;
    const auto b = Layout("ab", engine::TextAnchor::UpperLeft, engine::TextAlignment::Left, &size, &m);
    EXPECT_EQ(m.vertices.size(), 8u); // two quads
    EXPECT_FLOAT_EQ(size.x, 24);
    EXPECT_FLOAT_EQ(size.y, 30);
    EXPECT_FLOAT_EQ(b.min.x, 1);
    EXPECT_FLOAT_EQ(b.max.x, 12 + 1 + 10);
    EXPECT_FLOAT_EQ(b.max.y, 0);
    EXPECT_FLOAT_EQ(b.min.y, -20);
}

TEST(TextLayout, AnchorsPlaceTheBlock) {
    struct Case {
        engine::TextAnchor anchor;
        float left, top; // block corner relative to the origin
    };
    for (const Case& c : {Case{engine::TextAnchor::MiddleCenter, -12, 15}, Case{engine::TextAnchor::LowerRight, -24, 30},
                          Case{engine::TextAnchor::UpperCenter, -12, 0}}) {
        const auto b = Layout("ab", c.anchor, engine::TextAlignment::Left);
        EXPECT_FLOAT_EQ(b.min.x, c.left + 1) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(b.max.y, c.top) << static_cast<int>(c.anchor);
    }
}

TEST(TextLayout, LinesStackAndAlignWithinTheWidest) {
    Vec2 size;
    // "abcd" is 48 wide, "ab" 24: centred, the short line starts 12 in.
    const auto centred = Layout("abcd\nab", engine::TextAnchor::UpperLeft, engine::TextAlignment::Center, &size);
    EXPECT_FLOAT_EQ(size.y, 60);
    EXPECT_FLOAT_EQ(centred.min.y, -50); // second line's glyph bottom
    const auto right = Layout("ab\nabcd", engine::TextAnchor::UpperLeft, engine::TextAlignment::Right);
    EXPECT_FLOAT_EQ(right.min.x, 1);
    EXPECT_FLOAT_EQ(right.max.x, 48 - 12 + 1 + 10);
}

TEST(TextLayout, MissingGlyphsAndBadUtf8AreSkippedNotFatal) {
    engine::Mesh m;
    Vec2 size;
    Layout("a#\xff" "b", engine::TextAnchor::UpperLeft, engine::TextAlignment::Left, &size, &m);
    // '#' has no glyph; the stray byte becomes a replacement glyph; a and b remain.
    EXPECT_EQ(m.vertices.size(), 12u);
    EXPECT_FLOAT_EQ(size.x, 36);
    Layout("", engine::TextAnchor::MiddleCenter, engine::TextAlignment::Center, &size, &m);
    EXPECT_TRUE(m.vertices.empty());
}

TEST(TextLayout, LinesWrapAtTheWidestAllowedAndNeverInsideAWord) {
    // Advance 12 per character, one world unit per pixel: a line of 60 holds five characters.
    const struct {
        const char* text;
        float size; // the block's size
        float width, lines;
    } cases[] = {
        {"ab cd ef", 60, 60, 2},              // "ab cd" / "ef": the space at the break is dropped
        {"abcdefgh ij", 60, 96, 2},           // a word longer than the line stays whole
        {"\u8FF7\u8DEF\u8FF7\u8DEF\u8FF7\u8DEF", 60, 60, 2}, // CJK breaks between characters
        {"ab cd ef", 0, 96, 1},               // no limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FixedGlyphs glyphs;
        engine::TextLayoutOptions o;
        o.characterSize = 10;
        o.maxLineWidth = c.size;
        engine::Mesh m;
        const Vec2 size = engine::LayoutText(glyphs, c.text, o, m);
        EXPECT_FLOAT_EQ(size.x, c.width);
        EXPECT_FLOAT_EQ(size.y, 30 * c.lines);
    }
}

TEST(TextLayout, AnOutlineIsDrawnBehindEachGlyphInItsOwnColour) {
    FixedGlyphs glyphs;
    engine::TextLayoutOptions o;
    o.characterSize = 10;
    o.color = {1, 1, 0, 1};
    o.outlineWidth = 2;
    o.outlineColor = {0, 0, 0, 1};
    engine::Mesh m;
    engine::LayoutText(glyphs, "a", o, m);
    ASSERT_EQ(m.vertices.size(), 9u * 4) << "eight copies around the glyph, then the glyph";
    for (size_t i = 0; i < 8 * 4; ++i) {
        EXPECT_EQ(m.vertices[i].color, o.outlineColor);
        EXPECT_GT(m.vertices[i].position.z, 0) << "behind the text, seen from its front";
    }
    EXPECT_EQ(m.vertices.back().color, o.color);
    EXPECT_EQ(m.vertices.back().position.z, 0);
}

} // namespace
