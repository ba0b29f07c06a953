#include "engine/render/Renderer.h"

#include "engine/core/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

void Renderer::OnRender(World&) { m_device->BeginFrame(m_width, m_height, m_clear); }

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
    std::vector<uint8_t> rgba;
    if (!m_device->ReadPixels(m_width, m_height, rgba)) {
        Log::Error("No frame to write to {} (screenshots need a window: run under xvfb-run)", file.string());
        return false;
    }
    if (!stbi_write_png(file.string().c_str(), m_width, m_height, 4, rgba.data(), m_width * 4)) {
        Log::Error("Could not write screenshot {}", file.string());
        return false;
    }
    Log::Info("Screenshot written to {}", file.string());
    return true;
}

} // namespace engine
