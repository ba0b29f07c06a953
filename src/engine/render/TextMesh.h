#pragma once
// Text as a mesh in the scene (timer displays, waiting-room messages, the percentage of a gaze
// button). Glyph pictures come from a GlyphSource (the UI's FreeType atlas, shared with the 2D
// text); the mesh lies in the object's x–y plane, readable from a camera looking along +z.
// One font pixel is `characterSize` / 10 world units.
#include "engine/render/RenderComponent.h"
#include "engine/ui/TextAnchor.h" // shared with the UI texts

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;
class Material;

// Metrics of one glyph at a pixel size, in pixels, y up from the baseline.
struct GlyphMetrics {
    float advance = 0;
    Vec2 size{0};    // the glyph picture's size
    Vec2 bearing{0}; // from the pen on the baseline to the picture's top-left corner
    Vec2 uvMin{0}, uvMax{0}; // in the atlas, uv origin at its top left
};

class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // False when the font has no picture for `codepoint` (it is then skipped).
    virtual bool GetGlyph(char32_t codepoint, int pixelSize, GlyphMetrics& out) = 0;
    virtual float LineHeight(int pixelSize) = 0;
    virtual float Ascender(int pixelSize) = 0;
    virtual std::shared_ptr<Texture> Atlas() = 0;
};

enum class TextAlignment { Left, Center, Right };

struct TextLayoutOptions {
    int fontSize = 48;
    float characterSize = 0.1f;
    float lineSpacing = 1.0f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    Color color{1, 1, 1, 1};
    // Lines longer than this (world units) break where the UI's text breaks them (at spaces, and
    // between CJK characters); 0: a line runs as long as its text.
    float maxLineWidth = 0;
    // An outline around every glyph keeps a text readable on bright and dark ground alike: its
    // width in font pixels (0: none) and its colour.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 0.85f};
};

// Lays `utf8` out into `mesh` (cleared first): lines split at '\n' (and wrapped at the widest line
// allowed), each line aligned within the widest, the whole block placed by its anchor at the
// origin. Returns the block's size. An outline is drawn as copies of each glyph around it, a
// little behind the text (+z).
Vec2 LayoutText(GlyphSource& glyphs, std::string_view utf8, const TextLayoutOptions& options, Mesh& mesh);

class TextMesh : public RenderComponent {
public:
    TextMesh();
    // The source every text mesh uses: the UI's shared glyph atlas unless another is set.
    static void SetGlyphSource(std::shared_ptr<GlyphSource> source);
    static GlyphSource* GetGlyphSource();

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    Color Colour() const { return m_options.color; }
    // Free without an outline (the colour is the material's); with one the mesh carries both colours.
    void SetColor(const Color& c);
    const TextLayoutOptions& Options() const { return m_options; }
    void SetOptions(const TextLayoutOptions& o);
    // Unlit by default (readable in the dark); lit text takes the scene's light.
    Material& GetMaterial() { return *m_material; }

    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;

private:
    bool HasOutline() const { return m_options.outlineWidth > 0; }

    std::string m_text;
    TextLayoutOptions m_options;
    std::shared_ptr<Mesh> m_mesh;
    std::shared_ptr<Material> m_material;
    bool m_dirty = true;
    const GlyphSource* m_builtWith = nullptr;
};

} // namespace engine
