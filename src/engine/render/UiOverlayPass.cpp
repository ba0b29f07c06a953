#include "engine/render/UiOverlayPass.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// The part two pixel rectangles share (empty when none).
Rect Meet(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
struct Cached {
    uint64_t id = 0; // the image's id: another image at a freed address is another texture
    std::shared_ptr<Texture> texture;
    uint64_t version = 0;
    uint64_t lastUsed = 0; // the overlay frame that last drew it
};
uint64_t g_frame = 0;
// Textures of images no overlay frame drew for this long are dropped (the image may be gone).
constexpr uint64_t kUnusedFrames = 300;
std::map<const CpuImage*, Cached>& Cache() {
    static std::map<const CpuImage*, Cached> cache;
    return cache;
}

void Upload(const CpuImage& image, Texture& tex) {
    std::vector<uint8_t> rgba(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    if (image.format == PixelFormat::Alpha8) {
        // Glyph coverage: white, with the coverage as alpha, so the vertex colour tints it.
        for (size_t i = 0, n = image.pixels.size(); i < n; ++i) {
            rgba[i * 4 + 0] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
            rgba[i * 4 + 3] = image.pixels[i];
        }
    } else {
        rgba = image.pixels;
    }
    tex.SetPixels(std::move(rgba), image.width, image.height);
}

// Glyphs of the UI's atlas for 3D text meshes (glyphs on the atlas's first page).
class AtlasGlyphSource : public GlyphSource {
public:
    bool GetGlyph(char32_t c, int pixelSize, GlyphMetrics& out) override {
        GlyphAtlas& atlas = GlyphAtlas::Shared();
        const GlyphInfo& g = atlas.Glyph(c, pixelSize);
        if (g.page != 0 && g.width > 0) return false;
        const float inv = 1.0f / GlyphAtlas::kPageSize;
        out.advance = g.advance;
        out.size = {static_cast<float>(g.width), static_cast<float>(g.height)};
        out.bearing = {static_cast<float>(g.bearingX), static_cast<float>(g.bearingY)};
        out.uvMin = {g.x * inv, g.y * inv};
        out.uvMax = {(g.x + g.width) * inv, (g.y + g.height) * inv};
        return true;
    }
    float LineHeight(int pixelSize) override { return GlyphAtlas::Shared().Metrics(pixelSize).lineHeight; }
    float Ascender(int pixelSize) override { return GlyphAtlas::Shared().Metrics(pixelSize).ascender; }
    std::shared_ptr<Texture> Atlas() override {
        GlyphAtlas& atlas = GlyphAtlas::Shared();
        if (atlas.PageCount() == 0) atlas.Glyph(U'A', 16); // opens the first page
        return atlas.PageCount() > 0 ? UiOverlayPass::TextureFor(atlas.Page(0)) : nullptr;
    }
};

} // namespace

std::shared_ptr<Texture> UiOverlayPass::TextureFor(const CpuImage& image) {
    Cached& c = Cache()[&image];
    if (!c.texture || c.id != image.id || c.texture->Width() != image.width || c.texture->Height() != image.height) {
        c.id = image.id;
        c.texture = std::make_shared<Texture>(image.width, image.height, "UI image");
        c.texture->wrap = TextureWrap::Clamp;
        c.texture->mipmaps = false;
        c.version = 0;
    }
    if (c.version != image.version) {
        Upload(image, *c.texture);
        c.version = image.version;
    }
    c.lastUsed = g_frame;
    return c.texture;
}

size_t UiOverlayPass::CachedTextureCount() { return Cache().size(); }

void UiOverlayPass::Render(OverlayContext& ctx) {
    auto* ui = m_world.GetModule<UISystem>();
    if (!ui) return;
    if (++g_frame % kUnusedFrames == 0) {
        const CpuImage* page0 = GlyphAtlas::Shared().PageCount() > 0 ? &GlyphAtlas::Shared().Page(0) : nullptr;
        std::erase_if(Cache(), [&](const auto& e) { return e.first != page0 && g_frame - e.second.lastUsed > kUnusedFrames; });
    }
    const float height = static_cast<float>(ctx.Height());
    const Camera* camera = Camera::Main();
    // In the head-mounted viewer each eye sees one half of the screen: the screen canvases are laid
    // out for one eye and drawn once per eye, each copy moved towards the nose by half the
    // disparity of something kViewerUiDepth away, so the interface floats at a comfortable depth
    // (drawn once across both halves it could not be read at all).
    const Renderer* renderer = m_world.GetModule<Renderer>();
    const bool stereo = renderer && renderer->Stereo();
    const float eyeWidth = stereo ? ctx.Width() * 0.5f : static_cast<float>(ctx.Width());
    float halfDisparity = 0;
    if (stereo && camera) {
        const float focal = height * 0.5f / std::tan(glm::radians(camera->fieldOfView) * 0.5f);
        halfDisparity = focal * renderer->EyeSeparation() / kViewerUiDepth * 0.5f;
    }
    ui->SetScreenSize({eyeWidth, height});
    ui->SetEyeCopies(stereo ? std::optional(UISystem::EyeCopies{eyeWidth, halfDisparity, eyeWidth - halfDisparity}) : std::nullopt);
    if (!ctx.WantsDraws()) { // headless: the layout, without the meshes of every text and image
        ui->LayOut();
        return;
    }
    std::vector<OverlayVertex> tris;
    const std::vector<UiDrawList>& lists = ui->BuildDrawLists();
    for (int eye = 0; eye < (stereo ? 2 : 1); ++eye) {
        const float shift = stereo ? (eye == 0 ? halfDisparity : eyeWidth - halfDisparity) : 0;
        // Each eye's copy stays in its half: a picture reaching past its canvas (a backdrop that
        // covers a tall eye's screen) would otherwise lie over the other eye's copy.
        const std::optional<Rect> half =
            stereo ? std::optional(Rect{eye * eyeWidth, 0, eyeWidth, height}) : std::nullopt;
        for (const UiDrawList& list : lists) {
            // World canvases (labels in the maze) are projected through the main camera and drawn
            // over the picture, once; without a camera there is nothing to project them with.
            if (list.worldSpace && (!camera || eye > 0)) continue;
            const float dx = list.worldSpace ? 0 : shift;
            for (const UiDrawCommand& cmd : list.commands) {
                const Texture* tex = nullptr;
                if (cmd.texture.image) tex = TextureFor(*cmd.texture.image).get();
                else if (cmd.texture.native) tex = static_cast<const Texture*>(cmd.texture.native);
                std::optional<Rect> clip = list.worldSpace ? std::nullopt : half;
                if (cmd.clip.enabled) {
                    const Rect own{cmd.clip.x + dx, height - cmd.clip.y - cmd.clip.height, cmd.clip.width, cmd.clip.height};
                    clip = clip ? Meet(*clip, own) : own;
                }
                if (clip) ctx.SetClipRect(clip);
                tris.clear();
                for (uint32_t i = cmd.firstIndex; i + 2 < cmd.firstIndex + cmd.indexCount; i += 3) {
                    OverlayVertex tri[3];
                    bool visible = true;
                    for (uint32_t k = 0; k < 3; ++k) {
                        const UiVertex& v = list.vertices[list.indices[i + k]];
                        if (list.worldSpace) {
                            Vec4 w = list.model * Vec4(v.position, 0, 1);
                            Vec3 s = camera->WorldToScreenPoint(Vec3(w));
                            visible = visible && s.z > 0; // in front of the camera
                            tri[k] = {{s.x, s.y}, v.uv, v.color};
                        } else {
                            tri[k] = {{v.position.x + dx, height - v.position.y}, v.uv, v.color};
                        }
                    }
                    if (visible) tris.insert(tris.end(), tri, tri + 3);
                }
                ctx.DrawTriangles(tex, tris);
                if (clip) ctx.SetClipRect(std::nullopt);
            }
        }
    }
}

UiRendering::UiRendering(World& world, Renderer& renderer) : m_pass(world) {
    if (!TextMesh::GetGlyphSource()) TextMesh::SetGlyphSource(std::make_shared<AtlasGlyphSource>());
    renderer.AddOverlayPass(&m_pass);
}

} // namespace engine
