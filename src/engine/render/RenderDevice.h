#pragma once
// The one place that talks to the GPU. A GL backend (3.3 core or ES 3.0) for windows and a null backend for
// headless runs (NullRenderDevice.h) sit behind the same interface. The Renderer decides what to draw; a device only
// draws it (and uploads meshes and textures the first time it meets them, or after they change).
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Mesh;
class Material;
class RenderTexture;
class Texture;
struct OverlayVertex;

// A light as the shaders see it (colour already times intensity).
struct GpuLight {
    Vec3 position{0};  // point lights
    Vec3 direction{0}; // directional lights: where the light travels
    Vec3 color{1};
    float range = 10;
};

// Everything about a camera's pass that stays the same for all its draws.
struct PassSetup {
    const RenderTexture* target = nullptr; // null: the screen
    Rect pixelViewport;
    CameraClear clear = CameraClear::Color;
    Color background;
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 eye{0};
    bool invertCulling = false;
    RenderSettings settings;
    std::vector<GpuLight> directional; // at most kMaxDirectional
};

class RenderDevice {
public:
    static constexpr int kMaxDirectional = 2;
    static constexpr int kMaxPointLights = 4; // per draw, the strongest that reach it

    virtual ~RenderDevice() = default;
    // Whether the renderer should hand this device the cameras' draws. A device without a picture
    // does not want them: the frame then skips culling, sorting and drawing, and the overlay
    // passes make no triangles (they still run, so the UI lays itself out for hit tests).
    virtual bool WantsSceneDraws() const { return true; }
    // Where the frames go from now on: the window's own framebuffer (0), or one the platform gives
    // (a GL name: a headset's layer). Render textures are unaffected.
    virtual void SetWindowFramebuffer(unsigned /*framebuffer*/) {}
    // Starts a frame of the given size in pixels, cleared to `clear`.
    virtual void BeginFrame(int width, int height, const Color& clear) = 0;
    virtual void BeginPass(const PassSetup&) {}
    virtual void Draw(const Mesh&, const Material&, const Mat4& /*model*/, std::span<const GpuLight> /*pointLights*/) {}
    // 2D drawing over the finished 3D picture.
    virtual void BeginOverlay(int /*width*/, int /*height*/) {}
    virtual void DrawOverlay(const Texture*, std::span<const OverlayVertex>) {}
    virtual void SetOverlayClip(std::optional<Rect>) {}
    virtual void EndFrame() {}
    // Waits until the GPU has finished everything sent so far (timing).
    virtual void Finish() {}
    // The pixels of the frame drawn last, RGBA, top row first; false when there are none.
    virtual bool ReadPixels(int width, int height, std::vector<uint8_t>& outRgba) = 0;
    // Draw calls of the last frame (for benchmarks and tests).
    int DrawCalls() const { return m_drawCalls; }

protected:
    int m_drawCalls = 0;
};

// Needs a current GL 3.3 core or ES 3.0 context (the window creates it). The null backends are in
// NullRenderDevice.h.
std::unique_ptr<RenderDevice> CreateGlRenderDevice();

} // namespace engine
