#pragma once
// The render device of a run without a picture (`--headless`, tests, tools): it accepts every call
// and draws nothing. It either declines the cameras' draws, so a headless frame skips culling and
// sorting, or takes and counts them like a window's device, for tests that look at the draw list
// (Renderer::LastFrame(), DrawCalls()).
#include "engine/render/RenderDevice.h"

#include <memory>

namespace engine {

class NullRenderDevice final : public RenderDevice {
public:
    enum class SceneDraws { Declined, Counted };
    explicit NullRenderDevice(SceneDraws draws = SceneDraws::Declined) : m_draws(draws) {}

    bool WantsSceneDraws() const override { return m_draws == SceneDraws::Counted; }
    void BeginFrame(int width, int height, const Color& clear) override;
    void Draw(const Mesh&, const Material&, const Mat4& model, std::span<const GpuLight> pointLights) override;
    // There is no picture to read.
    bool ReadPixels(int width, int height, std::vector<uint8_t>& outRgba) override;

private:
    SceneDraws m_draws;
};

// No picture and no draws: what `--headless` uses.
std::unique_ptr<RenderDevice> CreateNullRenderDevice();
// No picture, but the renderer culls, sorts and counts the draws as for a window.
std::unique_ptr<RenderDevice> CreateDrawListRenderDevice();

} // namespace engine
