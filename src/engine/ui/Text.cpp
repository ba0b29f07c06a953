/*
 * Lays a string out in whole glyph pixels for the canvas's scale, caches that layout, and emits
 * one textured quad per visible glyph. The measuring methods and Populate share the cache and
 * convert its pixels back to canvas units by fontSize over the cached pixel size. Layout has to
 * run before m_cachedSettings is read, since it is what fills it.
 */
#include "engine/ui/Text.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {

namespace {
bool Same(const TextSettings& a, const TextSettings& b) {
    return a.pixelSize == b.pixelSize && a.width == b.width && a.height == b.height && a.alignment == b.alignment &&
           a.wrap == b.wrap && a.letterSpacing == b.letterSpacing && a.lineSpacing == b.lineSpacing;
}
float CanvasPixelsPerUnit(const Text& t) {
    const Canvas* c = t.rectTransform().RootCanvas();
    if (!c) return 1;
    return c->IsScreenSpace() ? c->ScaleFactor() : c->worldPixelsPerUnit;
}
} // namespace

TextSettings Text::SettingsFor(float ppu) const {
    TextSettings s;
    UiRect r = rectTransform().Rect();
    // Glyph sizes are whole pixels, so the rectangle is scaled by the rounded size, not by ppu:
    // font size 24 at 1.3 gives 31 pixels, and a width of 240 becomes 310.
    s.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * ppu)));
    float scale = s.pixelSize / static_cast<float>(std::max(1, fontSize)); // glyph pixels per unit
    s.width = r.width * scale;
    s.height = r.height * scale;
    s.alignment = alignment;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    if (const auto* ls = gameObject().GetComponent<LetterSpacing>(); ls && ls->Enabled())
        s.letterSpacing = ls->spacing * s.pixelSize / 100.0f;
    return s;
}

// SetText and the public fields don't touch the cache, so each call compares them. Only one layout
// is kept: a call at another scale overwrites it, also behind references returned earlier.
const TextLayoutResult& Text::Layout(float ppu) {
    TextSettings s = SettingsFor(ppu);
    if (!m_cacheValid || !Same(s, m_cachedSettings) || m_cachedText != m_text) {
        m_layout = LayoutText(m_text, s);
        m_cachedSettings = s;
        m_cachedText = m_text;
        m_cacheValid = true;
    }
    return m_layout;
}

// With wrap on this is the widest line after breaking at the present rectangle, not the length of
// the unbroken text.
float Text::PreferredWidth() {
    float ppu = CanvasPixelsPerUnit(*this);
    const auto& l = Layout(ppu);
    return l.width * fontSize / static_cast<float>(std::max(1, m_cachedSettings.pixelSize));
}

float Text::PreferredHeight() {
    float ppu = CanvasPixelsPerUnit(*this);
    const auto& l = Layout(ppu);
    return l.height * fontSize / static_cast<float>(std::max(1, m_cachedSettings.pixelSize));
}

Vec2 Text::Overflow() {
    const auto& l = Layout(CanvasPixelsPerUnit(*this));
    const TextSettings& s = m_cachedSettings;
    const float unit = static_cast<float>(std::max(1, fontSize)) / static_cast<float>(std::max(1, s.pixelSize));
    // An empty text is still laid out as one line with a height, which a low rectangle would
    // report as overflow.
    if (m_text.empty()) return {0, 0};
    return {std::max(0.0f, l.width - s.width) * unit, std::max(0.0f, l.height - s.height) * unit};
}

void Text::Populate(UiMeshContext& ctx) {
    if (m_text.empty()) return;
    const TextLayoutResult& l = Layout(ctx.pixelsPerUnit);
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const float unit = static_cast<float>(std::max(1, fontSize)) / static_cast<float>(m_cachedSettings.pixelSize);
    const UiRect r = rectTransform().Rect();
    const float top = r.y + r.height;
    const float inv = 1.0f / GlyphAtlas::kPageSize;
    auto emit = [&](const Vec2& offset, const Color& c) {
        for (const PlacedGlyph& g : l.glyphs) {
            // The layout measures y down from the top and the canvas up, so the quad's lower edge
            // is the glyph's bottom subtracted from top.
            UiRect q{r.x + g.x * unit + offset.x, top - (g.y + g.glyph.height) * unit + offset.y, g.glyph.width * unit,
                     g.glyph.height * unit};
            UiRect uv{g.glyph.x * inv, g.glyph.y * inv, g.glyph.width * inv, g.glyph.height * inv};
            ctx.Quad(q, uv, c, {atlas.PagePtr(g.glyph.page).get(), nullptr});
        }
    };
    const Color shown = DrawColor(); // colour times the control state's tint
    if (const auto* o = gameObject().GetComponent<Outline>(); o && o->Enabled()) {
        Color c = o->effectColor;
        // The outline fades with the text: an effect alpha of 0.5 on a half-transparent text gives
        // 0.25.
        c.a *= shown.a;
        const Vec2 d = o->effectDistance;
        for (Vec2 k : {Vec2(d.x, d.y), Vec2(d.x, -d.y), Vec2(-d.x, d.y), Vec2(-d.x, -d.y)}) emit(k, c);
    }
    emit({0, 0}, shown);
}

} // namespace engine
