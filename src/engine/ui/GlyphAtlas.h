#pragma once
// Glyphs rasterised by FreeType into a cached atlas of CPU images, found through fontconfig.
//
// Faces are tried in order for every character: DejaVu Sans (Latin), then Droid Sans Fallback
// (Japanese, Chinese); a character neither has is looked up in fontconfig once and that font joins
// the chain. Each (face, glyph, pixel size) is rasterised once and kept for the life of the atlas.
// Pages are Alpha8 images of kPageSize²; a new page opens when one is full.
#include "engine/ui/CpuImage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct GlyphInfo {
    int page = 0;             // atlas page holding the bitmap
    int x = 0, y = 0;         // top-left of the bitmap in the page, pixels
    int width = 0, height = 0;
    int bearingX = 0;         // pen to the bitmap's left edge
    int bearingY = 0;         // baseline up to the bitmap's top edge
    float advance = 0;        // pen movement, pixels
    bool missing = false;     // no font has the character (drawn as the first face's empty box)
};

struct FontMetrics {
    float ascender = 0;  // baseline to the top of the line, pixels
    float descender = 0; // baseline to the bottom of the line (negative), pixels
    float lineHeight = 0;
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The atlas every text of the program shares.
    static GlyphAtlas& Shared();

    // False when no font could be opened (a line in the log says why); texts then draw nothing.
    bool HasFonts() const { return !m_faces.empty(); }
    // Files of the faces in the chain, first the preferred ones.
    std::vector<std::string> FaceFiles() const;

    // The glyph of a character at a pixel size, rasterised on first use.
    const GlyphInfo& Glyph(char32_t c, int pixelSize);
    // True when a face of the chain (or one fontconfig finds) has a real glyph for c.
    bool HasGlyph(char32_t c);
    FontMetrics Metrics(int pixelSize);
    // Kerning between two characters of the same face, pixels (0 across faces).
    float Kerning(char32_t left, char32_t right, int pixelSize);

    int PageCount() const { return static_cast<int>(m_pages.size()); }
    const CpuImage& Page(int index) const { return *m_pages[static_cast<size_t>(index)]; }
    const std::shared_ptr<CpuImage>& PagePtr(int index) const { return m_pages[static_cast<size_t>(index)]; }
    // How many bitmaps were rasterised so far (each key once).
    uint64_t RasterisedCount() const { return m_rasterised; }

private:
    struct Face;
    struct Slot {
        int face;
        unsigned glyphIndex;
    };
    Slot FindSlot(char32_t c);
    int AddFaceForCharacter(char32_t c);
    int OpenFace(const std::string& file, int index);
    const GlyphInfo& Rasterise(uint64_t key, Slot slot, int pixelSize);
    void Place(int w, int h, int& outPage, int& outX, int& outY);

    void* m_library = nullptr; // FT_Library
    std::vector<std::unique_ptr<Face>> m_faces;
    std::unordered_map<char32_t, Slot> m_slots;
    std::unordered_map<uint64_t, GlyphInfo> m_glyphs;
    std::vector<std::shared_ptr<CpuImage>> m_pages;
    int m_shelfX = 0, m_shelfY = 0, m_shelfHeight = 0;
    uint64_t m_rasterised = 0;
};

} // namespace engine
