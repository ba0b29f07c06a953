/*
 * Serves 3D text from the first page of a shared glyph atlas. Glyph lookups turn the atlas's pixel
 * rectangles into texture coordinates, and Atlas() copies the page into a texture when its version
 * has changed. Text must therefore be drawn with the texture fetched after its glyphs were looked
 * up, or new glyphs may not be in it yet.
 */
#include "engine/render/AtlasGlyphSource.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine {

AtlasGlyphSource::AtlasGlyphSource(GlyphAtlas& atlas) : m_atlas(atlas) {}

bool AtlasGlyphSource::GetGlyph(char32_t codepoint, int pixelSize, GlyphMetrics& out) {
    if (!m_atlas.HasFonts()) return false;
    const GlyphInfo& g = m_atlas.Glyph(codepoint, pixelSize);
    // A glyph without width, such as a space, passes from any page: nothing of it is drawn and its
    // advance is still needed.
    if (g.page != 0 && g.width > 0) {
        if (!m_warnedPage) {
            Log::Warning("3D text: glyph U+{:04X} is on atlas page {}, which 3D text does not show",
                         static_cast<uint32_t>(codepoint), g.page);
            m_warnedPage = true;
        }
        return false;
    }
    const float page = static_cast<float>(GlyphAtlas::kPageSize);
    out.advance = g.advance;
    out.size = Vec2(static_cast<float>(g.width), static_cast<float>(g.height));
    out.bearing = Vec2(static_cast<float>(g.bearingX), static_cast<float>(g.bearingY));
    // Pixels to 0..1 coordinates: on a page of 1024, a glyph at x = 256 and 64 wide spans 0.25 to
    // 0.3125.
    out.uvMin = Vec2(static_cast<float>(g.x) / page, static_cast<float>(g.y) / page);
    out.uvMax = Vec2(static_cast<float>(g.x + g.width) / page, static_cast<float>(g.y + g.height) / page);
    return true;
}

float AtlasGlyphSource::LineHeight(int pixelSize) { return m_atlas.Metrics(pixelSize).lineHeight; }
float AtlasGlyphSource::Ascender(int pixelSize) { return m_atlas.Metrics(pixelSize).ascender; }

std::shared_ptr<Texture> AtlasGlyphSource::Atlas() {
    if (m_atlas.PageCount() == 0) return nullptr;
    const CpuImage& img = m_atlas.Page(0);
    // Created once and refilled in place, so whoever holds the pointer sees later glyphs too.
    if (!m_texture) {
        m_texture = std::make_shared<Texture>(img.width, img.height, "GlyphAtlas3D");
        m_texture->wrap = TextureWrap::Clamp;
        m_texture->mipmaps = false; // glyphs are drawn near their size; mipmaps would blur them
    }
    if (m_uploadedVersion != img.version) {
        // Filling with 255 makes every pixel white; the loop then writes only alpha, from the
        // single byte of a one-byte page or the fourth byte of a four-byte pixel.
        std::vector<uint8_t> rgba(static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4, 255);
        const int bpp = img.BytesPerPixel();
        for (size_t i = 0, n = static_cast<size_t>(img.width) * static_cast<size_t>(img.height); i < n; ++i)
            rgba[i * 4 + 3] = bpp == 1 ? img.pixels[i] : img.pixels[i * 4 + 3];
        m_texture->SetPixels(std::move(rgba), img.width, img.height);
        m_uploadedVersion = img.version;
    }
    return m_texture;
}

} // namespace engine
