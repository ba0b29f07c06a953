#pragma once
// Lays out a text in a rectangle: line breaks (at spaces, and between CJK characters except before
// closing and after opening punctuation and inside a katakana word; never inside a word, which runs past the line's end when it
// is wider than the line), alignment, letter spacing. Used by the UI text and by
// 3D text meshes; both read the same glyphs from the shared atlas.
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {


struct TextSettings {
    int pixelSize = 24;
    float width = 0;          // the rectangle, pixels
    float height = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;         // break lines at the rectangle's width (else only at '\n')
    float letterSpacing = 0;  // pixels added after every character
    float lineSpacing = 1;    // multiple of the font's line height
};

struct PlacedGlyph {
    GlyphInfo glyph;
    float x = 0, y = 0; // top-left of the bitmap; origin at the rectangle's top-left, y down
    char32_t character = 0;
    int line = 0;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs; // visible glyphs only (no spaces, no line feeds)
    std::vector<float> lineWidths;
    float width = 0;  // widest line
    float height = 0; // from the first line's top to the last line's bottom
    int LineCount() const { return static_cast<int>(lineWidths.size()); }
};

// Whether a line may break between a and b (a directly before b); spaces are handled separately.
bool CanBreakBetween(char32_t a, char32_t b);
bool IsCjk(char32_t c);

TextLayoutResult LayoutText(std::u32string_view text, const TextSettings& settings, GlyphAtlas& atlas);
TextLayoutResult LayoutText(std::string_view utf8, const TextSettings& settings,
                            GlyphAtlas& atlas = GlyphAtlas::Shared());

} // namespace engine
