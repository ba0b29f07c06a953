#pragma once
// The one place that talks to the GPU. A GL 3.3 core backend for windows and a null backend for
// headless runs sit behind the same interface.
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual bool IsNull() const = 0;
    // Starts a frame of the given size in pixels, cleared to `clear`.
    virtual void BeginFrame(int width, int height, const Color& clear) = 0;
    // The pixels of the frame drawn last, RGBA, top row first; false when there are none.
    virtual bool ReadPixels(int width, int height, std::vector<uint8_t>& rgba) = 0;
};

// Needs a current GL 3.3 core context (the window creates it).
std::unique_ptr<RenderDevice> CreateGlRenderDevice();
std::unique_ptr<RenderDevice> CreateNullRenderDevice();

} // namespace engine
