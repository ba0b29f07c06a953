#pragma once
// Colours painted in code, stored as the 8-bit RGBA bytes textures and UI images hold.
#include "engine/core/Math.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace art {

inline uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

inline void PackRgba8(const engine::Color& c, uint8_t* out) {
    out[0] = ToByte(c.r);
    out[1] = ToByte(c.g);
    out[2] = ToByte(c.b);
    out[3] = ToByte(c.a);
}

inline std::vector<uint8_t> PackRgba8(std::span<const engine::Color> pixels) {
    std::vector<uint8_t> rgba(pixels.size() * 4);
    for (size_t i = 0; i < pixels.size(); ++i) PackRgba8(pixels[i], &rgba[i * 4]);
    return rgba;
}

} // namespace art
