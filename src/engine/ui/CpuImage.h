#pragma once
// A picture kept in memory: the glyph atlas, sprites made in code. The GPU side uploads it again
// whenever `version` changes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

enum class PixelFormat : uint8_t {
    Alpha8, // one byte per pixel: coverage (glyphs); drawn as white with that alpha
    Rgba8,  // four bytes per pixel, straight alpha
};

struct CpuImage {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba8;
    std::vector<uint8_t> pixels;
    uint64_t version = 1; // bumped by every change of the pixels

    CpuImage() = default;
    CpuImage(int w, int h, PixelFormat f)
        : width(w), height(h), format(f), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * (f == PixelFormat::Alpha8 ? 1 : 4)) {}
    int BytesPerPixel() const { return format == PixelFormat::Alpha8 ? 1 : 4; }
};

} // namespace engine
