#pragma once
// 3D text on the glyph atlas the UI text uses: the atlas's first page, turned into a texture
// (white with the glyph coverage as alpha) whenever the atlas has grown. Glyphs that land on a
// later page are left out of 3D text (one line in the log says so); 3D texts are few and short.
#include "engine/render/TextMesh.h"

#include <memory>

namespace engine {

class GlyphAtlas;
class Texture;

class AtlasGlyphSource final : public GlyphSource {
public:
    explicit AtlasGlyphSource(GlyphAtlas& atlas);
    bool GetGlyph(char32_t codepoint, int pixelSize, GlyphMetrics& out) override;
    float LineHeight(int pixelSize) override;
    float Ascender(int pixelSize) override;
    std::shared_ptr<Texture> Atlas() override;

private:
    GlyphAtlas& m_atlas;
    std::shared_ptr<Texture> m_texture;
    uint64_t m_uploadedVersion = 0;
    bool m_warnedPage = false;
};

} // namespace engine
