/*
 * Counts draw calls per frame without drawing; the factories differ only in whether the renderer
 * is told to submit scene draws.
 */
#include "engine/render/NullRenderDevice.h"

namespace engine {

// Resets the count, so DrawCalls() covers one frame.
void NullRenderDevice::BeginFrame(int, int, const Color&) { m_drawCalls = 0; }

void NullRenderDevice::Draw(const Mesh&, const Material&, const Mat4&, std::span<const GpuLight>) { ++m_drawCalls; }

bool NullRenderDevice::ReadPixels(int, int, std::vector<uint8_t>&) { return false; }

std::unique_ptr<RenderDevice> CreateNullRenderDevice() { return std::make_unique<NullRenderDevice>(); }

std::unique_ptr<RenderDevice> CreateDrawListRenderDevice() {
    return std::make_unique<NullRenderDevice>(NullRenderDevice::SceneDraws::Counted);
}

} // namespace engine
