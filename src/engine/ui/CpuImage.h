#pragma once
// A picture kept in memory: the glyph atlas, sprites made in code. The GPU side uploads it again
// whenever `version` changes.
#include <cstddef>
#include <atomic>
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
    const uint64_t id = NextId(); // tells a new image from a freed one at the same address

    CpuImage() = default;
    CpuImage(int w, int h, PixelFormat f)
        : width(w), height(h), format(f), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * (f == PixelFormat::Alpha8 ? 1 : 4)) {}
    CpuImage(const CpuImage& o) : width(o.width), height(o.height), format(o.format), pixels(o.pixels) {}
    CpuImage& operator=(const CpuImage& o) {
        width = o.width;
        height = o.height;
        format = o.format;
        pixels = o.pixels;
        ++version;
        return *this;
    }
    int BytesPerPixel() const { return format == PixelFormat::Alpha8 ? 1 : 4; }

private:
    static uint64_t NextId() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }
};

} // namespace engine
