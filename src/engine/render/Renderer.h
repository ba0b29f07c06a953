#pragma once
// The render module's place in the frame: draws the scene after the tweens.
#include "engine/core/EngineModule.h"
#include "engine/render/RenderDevice.h"

#include <filesystem>
#include <memory>

namespace engine {

class Renderer : public EngineModule {
public:
    explicit Renderer(std::unique_ptr<RenderDevice> device) : m_device(std::move(device)) {}
    RenderDevice& Device() { return *m_device; }
    void SetFrameSize(int width, int height) {
        m_width = width;
        m_height = height;
    }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetClearColor(const Color& c) { m_clear = c; }
    void OnRender(World& world) override;
    // Writes the last frame as a PNG; false (with a log line) when there is no picture to write.
    bool SaveScreenshot(const std::filesystem::path& file);

private:
    std::unique_ptr<RenderDevice> m_device;
    int m_width = 1280;
    int m_height = 720;
    Color m_clear{0.04f, 0.05f, 0.12f, 1.0f}; // night blue
};

} // namespace engine
