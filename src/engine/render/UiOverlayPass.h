#pragma once
// Draws the UI's screen canvases over the 3D picture through the renderer's overlay hook, and lends
// the UI's glyph atlas to 3D text meshes. AttachUiRendering(world) sets both up once per world.
#include "engine/core/EngineModule.h"
#include "engine/render/OverlayPass.h"

#include <map>
#include <memory>

namespace engine {

class World;
class Texture;
struct CpuImage;

class UiOverlayPass : public OverlayPass {
public:
    explicit UiOverlayPass(World& world) : m_world(world) {}
    int Order() const override { return 100; } // above other overlays (the gaze cursor and the like)
    // In the head-mounted viewer the interface appears this far away (world units).
    static constexpr float kViewerUiDepth = 2.0f;
    void Render(OverlayContext& ctx) override;

    // The texture that shows a CPU image, made or refreshed when the image changed.
    static std::shared_ptr<Texture> TextureFor(const CpuImage& image);
    static size_t CachedTextureCount();

private:
    World& m_world;
};

// Adds the UI overlay to the world's renderer (if it has one) and makes the glyph atlas the source
// of 3D text glyphs unless one is set. Safe to call more than once.
void AttachUiRendering(World& world);

} // namespace engine
