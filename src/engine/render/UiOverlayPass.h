#pragma once
// Draws the UI's screen canvases over the 3D picture through the renderer's overlay hook, and lends
// the UI's glyph atlas to 3D text meshes. The UiRendering module (engine::AddEngineModules adds it)
// sets both up for a world and keeps the pass as long as the world.
#include "engine/core/EngineModule.h"
#include "engine/render/OverlayPass.h"

#include <map>
#include <memory>

namespace engine {

class Renderer;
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

// Adds the UI overlay to the world's renderer and makes the glyph atlas the source of 3D text
// glyphs unless one is set. A module without hooks: it lives as long as the world's modules.
class UiRendering : public EngineModule {
public:
    UiRendering(World& world, Renderer& renderer);

private:
    UiOverlayPass m_pass;
};

} // namespace engine
