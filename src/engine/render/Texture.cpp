/*
 * Keeps an image's size, its CPU pixels and a version number that rises when the pixels or the
 * size are replaced; sizes are held to at least 1.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(int width, int height, std::string name)
    : m_name(std::move(name)), m_width(std::max(1, width)), m_height(std::max(1, height)),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 255) {}

void Texture::SetPixels(std::vector<uint8_t> rgba, int width, int height) {
    m_width = std::max(1, width);
    m_height = std::max(1, height);
    // Short data is padded with transparent black and long data is cut, so the buffer matches the
    // size.
    rgba.resize(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 0);
    m_pixels = std::move(rgba);
    ++m_version;
}

void Texture::SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    // Four bytes a pixel, row by row: in a 4-wide image, (2, 1) starts at byte 24.
    uint8_t* p = m_pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4;
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

RenderTexture::RenderTexture(int width, int height, std::string name) : Texture(width, height, std::move(name)) {
    m_pixels.clear(); // lives on the GPU only
    mipmaps = false;
    wrap = TextureWrap::Clamp;
}

void RenderTexture::Resize(int width, int height) {
    m_width = std::max(1, width);
    m_height = std::max(1, height);
    // With no CPU pixels to resize, the version alone records the change.
    ++m_version;
}

} // namespace engine
