#pragma once
// The render module's place in the frame: after the tweens it draws every enabled camera in depth
// order (cameras with a render texture first, so their pictures are current when others show them),
// then the overlay passes (the UI) on top. In head-mounted viewer mode each screen camera draws
// twice, one eye per half of its viewport; in a headset's immersive session (SetHeadsetFrame) each
// eye draws with the headset's own projection and eye pose into the headset's framebuffer.
#include "engine/core/EngineModule.h"
#include "engine/render/Light.h"
#include "engine/render/RenderDevice.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class OverlayPass;

// One frame of a headset's immersive session (a WebXR layer): the picture goes into `framebuffer`
// (a GL name; 0 is the window's own) of `width` × `height` pixels, each eye into its viewport with
// the headset's projection and its pose relative to the head (GL camera space). The head's turn is
// not in here: it reaches the cameras as the device's attitude, as a phone's does.
struct HeadsetFrame {
    struct Eye {
        Rect viewport;
        Mat4 projection{1.0f};
        Mat4 headToEye{1.0f};
    };
    unsigned framebuffer = 0;
    int width = 0;
    int height = 0;
    std::array<Eye, 2> eyes;
};

class Renderer : public EngineModule {
public:
    explicit Renderer(std::unique_ptr<RenderDevice> device);
    ~Renderer() override;
    // The world's renderer (engine::AddEngineModules adds it); throws when the world has none.
    static Renderer& Of(World& world);
    RenderDevice& Device() { return *m_device; }
    void SetFrameSize(int width, int height) {
        m_width = width;
        m_height = height;
    }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // What shows where no camera draws.
    void SetClearColor(const Color& c) { m_clear = c; }
    RenderSettings& Settings() { return m_settings; }

    // Side-by-side stereo: both eyes from each screen camera, `eyeSeparation` world units apart.
    void SetStereo(bool on, float eyeSeparation = 0.064f) {
        m_stereo = on;
        m_eyeSeparation = eyeSeparation;
    }
    bool Stereo() const { return m_stereo || m_headset.has_value(); }
    float EyeSeparation() const;
    // While set, the frames go to the headset (its size replaces SetFrameSize's) instead of the
    // side-by-side halves; cleared, the window's picture comes back as it was.
    void SetHeadsetFrame(std::optional<HeadsetFrame> frame);
    bool InHeadset() const { return m_headset.has_value(); }

    // Overlay passes are not owned; remove one before it goes away.
    void AddOverlayPass(OverlayPass* pass);
    void RemoveOverlayPass(OverlayPass* pass);

    void OnRender(World& world) override;
    // Writes the last frame as a PNG; false (with a log line) when there is no picture to write.
    bool SaveScreenshot(const std::filesystem::path& file);

    struct FrameCounts {
        int cameras = 0;
        int drawn = 0;  // draw items sent to the device
        int culled = 0; // draw items outside the view
        int unseen = 0; // drawables and draw items in cells (or parts) the camera cannot see, VisibilityCell.h
    };
    const FrameCounts& LastFrame() const { return m_counts; }

private:
    // One eye's part of a screen camera's picture: where, from where in the camera's own space, and
    // the projection when it is not the camera's own refitted to the eye's aspect.
    struct EyePass {
        Rect viewport;
        Mat4 headToEye{1.0f};
        std::optional<Mat4> projection;
    };
    void RenderCamera(World& world, class Camera& camera, const EyePass* eye);
    std::unique_ptr<RenderDevice> m_device;
    int m_width = 1280;
    int m_height = 720;
    Color m_clear{0, 0, 0, 1}; // what the cameras leave uncleared; a game sets its own
    RenderSettings m_settings;
    bool m_stereo = false;
    float m_eyeSeparation = 0.064f;
    std::optional<HeadsetFrame> m_headset;
    std::vector<OverlayPass*> m_overlays;
    FrameCounts m_counts;
};

} // namespace engine
