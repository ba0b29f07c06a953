#include "engine/render/TextMesh.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/AtlasGlyphSource.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::shared_ptr<GlyphSource>& SourceSlot() {
    static std::shared_ptr<GlyphSource> source;
    return source;
}

// Decodes UTF-8; a malformed byte becomes U+FFFD and decoding goes on with the next byte.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Breaks `line` into lines no wider than `maxWidth` pixels where the UI's text breaks them: at
// spaces (dropped at the break) and between CJK characters; a word wider than the line stays whole
// on a line of its own.
std::vector<std::u32string> Wrapped(GlyphSource& glyphs, const std::u32string& line, int fontSize, float maxWidth) {
    auto advance = [&](char32_t c) {
        GlyphMetrics g;
        return glyphs.GetGlyph(c, fontSize, g) ? g.advance : 0.0f;
    };
    std::vector<std::u32string> out(1);
    float width = 0;
    size_t i = 0;
    while (i < line.size()) {
        // The next piece: the spaces before it, then up to where the line may break next.
        size_t end = i;
        while (end < line.size() && line[end] == U' ') ++end;
        const size_t wordStart = end;
        if (end < line.size()) ++end;
        while (end < line.size() && line[end] != U' ' && !CanBreakBetween(line[end - 1], line[end])) ++end;
        float pieceWidth = 0, wordWidth = 0;
        for (size_t k = i; k < end; ++k) pieceWidth += advance(line[k]);
        for (size_t k = wordStart; k < end; ++k) wordWidth += advance(line[k]);
        if (!out.back().empty() && width + pieceWidth > maxWidth) {
            out.emplace_back(line.substr(wordStart, end - wordStart));
            width = wordWidth;
        } else {
            out.back() += line.substr(i, end - i);
            width += pieceWidth;
        }
        i = end;
    }
    return out;
}

} // namespace

Vec2 LayoutText(GlyphSource& glyphs, std::string_view utf8, const TextLayoutOptions& o, Mesh& mesh) {
    mesh.Clear();
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<std::u32string> lines(1);
    for (char32_t c : text) {
        if (c == U'\n') lines.emplace_back();
        else if (c != U'\r') lines.back().push_back(c);
    }
    const float scale = o.characterSize / 10.0f;
    if (o.maxLineWidth > 0 && scale > 0) {
        std::vector<std::u32string> wrapped;
        for (const auto& line : lines)
            for (auto& part : Wrapped(glyphs, line, o.fontSize, o.maxLineWidth / scale)) wrapped.push_back(std::move(part));
        lines = std::move(wrapped);
    }
    const float lineHeight = glyphs.LineHeight(o.fontSize) * o.lineSpacing;
    const float ascender = glyphs.Ascender(o.fontSize);
    std::vector<float> widths;
    float maxWidth = 0;
    for (const auto& line : lines) {
        float w = 0;
        GlyphMetrics g;
        for (char32_t c : line)
            if (glyphs.GetGlyph(c, o.fontSize, g)) w += g.advance;
        widths.push_back(w);
        maxWidth = std::max(maxWidth, w);
    }
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Top-left corner of the block relative to the origin, in pixels (y up).
    const int column = static_cast<int>(o.anchor) % 3, row = static_cast<int>(o.anchor) / 3;
    const float left = column == 0 ? 0 : column == 1 ? -maxWidth * 0.5f : -maxWidth;
    const float top = row == 0 ? 0 : row == 1 ? blockHeight * 0.5f : blockHeight;
    // The outline's copies first (eight around each glyph, half a pixel behind), then the text.
    struct Pass {
        Vec2 offset;
        float depth;
        Color colour;
    };
    std::vector<Pass> passes;
    if (o.outlineWidth > 0) {
        const float w = o.outlineWidth;
        for (Vec2 d : {Vec2(-1, -1), Vec2(0, -1), Vec2(1, -1), Vec2(-1, 0), Vec2(1, 0), Vec2(-1, 1), Vec2(0, 1), Vec2(1, 1)})
            passes.push_back({glm::normalize(d) * w, 0.5f, o.outlineColor});
    }
    passes.push_back({{0, 0}, 0, o.color});
    for (const Pass& pass : passes)
        for (size_t li = 0; li < lines.size(); ++li) {
            const float slack = maxWidth - widths[li];
            float pen = left + (o.alignment == TextAlignment::Left ? 0 : o.alignment == TextAlignment::Center ? slack * 0.5f : slack);
            const float baseline = top - ascender - lineHeight * static_cast<float>(li);
            const float z = pass.depth * scale;
            GlyphMetrics g;
            for (char32_t c : lines[li]) {
                if (!glyphs.GetGlyph(c, o.fontSize, g)) continue;
                if (g.size.x > 0 && g.size.y > 0) {
                    const float x0 = (pen + g.bearing.x + pass.offset.x) * scale;
                    const float y1 = (baseline + g.bearing.y + pass.offset.y) * scale;
                    const float x1 = x0 + g.size.x * scale, y0 = y1 - g.size.y * scale;
                    mesh.AddQuad({x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}, {0, 0, -1}, pass.colour, g.uvMin, g.uvMax);
                }
                pen += g.advance;
            }
        }
    mesh.MarkChanged();
    return {maxWidth * scale, blockHeight * scale};
}

TextMesh::TextMesh()
    : m_mesh(std::make_shared<Mesh>("Text")), m_material(std::make_shared<Material>("Text", ShaderKind::Unlit)) {
    m_material->transparent = true;
    m_material->doubleSided = true;
}

void TextMesh::SetGlyphSource(std::shared_ptr<GlyphSource> source) { SourceSlot() = std::move(source); }
GlyphSource* TextMesh::GetGlyphSource() {
    // By default the atlas the UI text uses, so both kinds of text share one set of glyphs.
    if (!SourceSlot()) SourceSlot() = std::make_shared<AtlasGlyphSource>(GlyphAtlas::Shared());
    return SourceSlot().get();
}

void TextMesh::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    m_dirty = true;
}

void TextMesh::SetColor(const Color& c) {
    if (c == m_options.color) return;
    m_options.color = c;
    if (HasOutline()) m_dirty = true;
}

void TextMesh::SetOptions(const TextLayoutOptions& o) {
    m_options = o;
    m_dirty = true;
}

void TextMesh::CollectDraws(const Camera&, std::vector<DrawItem>& out) {
    GlyphSource* source = GetGlyphSource();
    if (!source || m_text.empty()) return;
    if (m_dirty || m_builtWith != source) {
        // Without an outline the vertex colours stay white and the colour is the material's, so
        // changing it is free; with one, each vertex carries its own colour.
        TextLayoutOptions o = m_options;
        if (!HasOutline()) o.color = Color(1, 1, 1, 1);
        LayoutText(*source, m_text, o, *m_mesh);
        m_builtWith = source;
        m_dirty = false;
    }
    m_material->texture = source->Atlas();
    m_material->SetColor(HasOutline() ? Color(1, 1, 1, 1) : m_options.color);
    if (m_mesh->indices.empty()) return;
    out.push_back(MakeDrawItem(*m_mesh, *m_material, transform().LocalToWorld()));
}

} // namespace engine
