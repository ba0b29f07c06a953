#pragma once
// An RGBA image the GPU samples: made from CPU pixels (uploaded on first use and after SetPixels),
// or a render target a camera draws into (RenderTexture).
#include "engine/render/GpuResource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Repeat, Clamp };

class Texture {
public:
    Texture(int width, int height, std::string name = "Texture");
    virtual ~Texture() = default;
    const std::string& Name() const { return m_name; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    virtual bool IsRenderTarget() const { return false; }

    // RGBA, 8 bits a channel, top row first; width * height * 4 bytes.
    const std::vector<uint8_t>& Pixels() const { return m_pixels; }
    void SetPixels(std::vector<uint8_t> rgba, int width, int height);
    void SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    // Call after changing pixels through SetPixel.
    void Apply() { ++m_version; }
    uint64_t Version() const { return m_version; }

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Repeat;
    bool mipmaps = true;

    std::shared_ptr<GpuResource> gpu; // owned by the render device

protected:
    std::string m_name;
    int m_width;
    int m_height;
    std::vector<uint8_t> m_pixels;
    uint64_t m_version = 1;
};

// A texture a camera renders into (with its own depth buffer); usable wherever a texture is.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, std::string name = "RenderTexture");
    bool IsRenderTarget() const override { return true; }
    // Changes the size; the GPU target is remade on its next use.
    void Resize(int width, int height);
};

} // namespace engine
