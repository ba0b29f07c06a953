#include "engine/render/RenderDevice.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

class GlRenderDevice final : public RenderDevice {
public:
    bool IsNull() const override { return false; }
    void BeginFrame(int width, int height, const Color& clear) override {
        glViewport(0, 0, width, height);
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    bool ReadPixels(int width, int height, std::vector<uint8_t>& rgba) override {
        if (width <= 0 || height <= 0) return false;
        rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        // GL's rows start at the bottom; flip to top-first.
        const size_t row = static_cast<size_t>(width) * 4;
        std::vector<uint8_t> tmp(row);
        for (int y = 0; y < height / 2; ++y) {
            uint8_t* a = rgba.data() + static_cast<size_t>(y) * row;
            uint8_t* b = rgba.data() + static_cast<size_t>(height - 1 - y) * row;
            std::copy(a, a + row, tmp.begin());
            std::copy(b, b + row, a);
            std::copy(tmp.begin(), tmp.end(), b);
        }
        return true;
    }
};

class NullRenderDevice final : public RenderDevice {
public:
    bool IsNull() const override { return true; }
    void BeginFrame(int, int, const Color&) override {}
    bool ReadPixels(int, int, std::vector<uint8_t>&) override { return false; }
};

} // namespace

std::unique_ptr<RenderDevice> CreateGlRenderDevice() { return std::make_unique<GlRenderDevice>(); }
std::unique_ptr<RenderDevice> CreateNullRenderDevice() { return std::make_unique<NullRenderDevice>(); }

} // namespace engine
