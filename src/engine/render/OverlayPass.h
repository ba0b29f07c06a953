#pragma once
// Drawing on top of the 3D picture: the hook the UI uses. A pass registered with the Renderer is
// called every frame after all cameras have drawn (in ascending `Order()`), and draws textured,
// coloured 2D triangles in screen pixels (origin at the bottom left, as input positions are).
// Textures are ordinary engine Textures: a CPU image (glyph atlas, a picture) uploaded on first use
// and again after it changes, or a camera's RenderTexture (a picture in the picture).
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

#include <optional>
#include <span>

namespace engine {

class Texture;

struct OverlayVertex {
    Vec2 position{0}; // screen pixels, origin bottom left
    Vec2 uv{0};       // texture coordinates, (0, 0) = the image's top-left pixel
    Color color{1, 1, 1, 1};
};

class OverlayContext {
public:
    virtual ~OverlayContext() = default;
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // False when the frame shows nothing (RenderDevice::WantsSceneDraws): a pass keeps what else it
    // does each frame but need not make triangles nobody sees.
    virtual bool WantsDraws() const { return true; }
    // Triangles (three vertices each), alpha-blended over what is there; texture may be null
    // (plain colour). Drawn in call order.
    virtual void DrawTriangles(const Texture* texture, std::span<const OverlayVertex> vertices) = 0;
    // An axis-aligned quad from `min` to `max` (pixels) showing `uvMin`..`uvMax` of the texture.
    void DrawQuad(const Texture* texture, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Color& color);
    // Restricts later draws to a pixel rectangle (scroll views); nullopt draws everywhere again.
    virtual void SetClipRect(std::optional<Rect> pixels) = 0;

protected:
    int m_width = 0;
    int m_height = 0;
};

class OverlayPass {
public:
    virtual ~OverlayPass() = default;
    virtual int Order() const { return 0; }
    virtual void Render(OverlayContext& context) = 0;
};

} // namespace engine
