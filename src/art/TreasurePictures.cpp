/*
 * Draws the treasure chest picture for a mode in code and hands it out as a shared texture. A
 * request looks in a cache with one slot per kind and paints only when that slot is empty.
 * Painting measures a signed distance at every pixel centre, turns it into soft coverage and
 * blends the colour over what is already there. The order of the fills is therefore the layering,
 * from back to front.
 */
#include "art/TreasurePictures.h"

#include "art/Palette.h"
#include "art/Pixels.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace art {
namespace {

using engine::Color;
// The shapes in Paint are placed in pixels of this size, so changing it alone moves the picture's
// frame without scaling the drawing.
constexpr int kSize = 256;

// Signed distance to a rounded box centred at (cx, cy) with half sizes (hx, hy) and corner radius r.
float RoundBox(float x, float y, float cx, float cy, float hx, float hy, float r) {
    // Adding r measures from an inner box shrunk by the radius, and the final - r grows it back
    // with round corners. For the coin heap (half sizes 84 and 30, r 28), the point (212, 98)
    // gives qx 28, qy -2 and distance 0; the centre gives -30.
    const float qx = std::abs(x - cx) - hx + r, qy = std::abs(y - cy) - hy + r;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}
float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }
// Coverage of a shape from its distance: a one-pixel soft edge.
float Cover(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

struct Picture {
    std::vector<Color> px = std::vector<Color>(kSize * kSize, Color(1, 1, 1, 0));
    // Paints `colour` over the pixels that `shape` covers (over existing alpha).
    template <class F> void Fill(F&& shape, Color colour, float shade = 0) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
                const float a = Cover(shape(fx, fy)) * colour.a;
                if (a <= 0) continue;
                // A light from the top: lower pixels a little darker.
                const float s = 1.0f - shade * fy / kSize;
                Color& p = px[static_cast<size_t>(y * kSize + x)];
                // Source-over blending with colours not premultiplied, hence the division by outA
                // in mix. Over an untouched pixel p.a is 0, so the initial white adds nothing.
                const float outA = a + p.a * (1 - a);
                auto mix = [&](float c, float base) { return outA > 0 ? (c * s * a + base * p.a * (1 - a)) / outA : 0.0f; };
                p = {mix(colour.r, p.r), mix(colour.g, p.g), mix(colour.b, p.b), outA};
            }
    }
    std::shared_ptr<engine::Texture> Make(const char* name) const {
        auto t = std::make_shared<engine::Texture>(kSize, kSize, name);
        t->SetPixels(PackRgba8(px), kSize, kSize);
        t->wrap = engine::TextureWrap::Clamp;
        return t;
    }
};

std::shared_ptr<engine::Texture> Paint(TreasureKind kind) {
    namespace P = palette;
    const bool reverse = kind == TreasureKind::Reverse;
    const Color wood = reverse ? Color(0.14f, 0.22f, 0.52f, 1) : Color(0.48f, 0.27f, 0.12f, 1);
    const Color metal = reverse ? Color(0.82f, 0.85f, 0.90f, 1) : P::Gold;
    const Color coin = reverse ? Color(0.90f, 0.92f, 0.96f, 1) : Color(1.0f, 0.85f, 0.35f, 1);
    const Color ink = P::Ink;
    Picture p;
    // A warm glow behind the chest.
    for (int i = 8; i >= 1; --i) {
        // Largest disc first, radii 128 down to 51. Where all eight overlap, the alpha builds up
        // to 1 - 0.95^8, about 0.34, which makes the glow fade outwards.
        const float r = 40.0f + 11.0f * static_cast<float>(i);
        p.Fill([&](float x, float y) { return Circle(x, y, 128, 120, r); }, Color(metal.r, metal.g, metal.b, 0.05f));
    }
    // Coins heaped above the open chest, then the chest body, the lid behind, bands and the lock.
    p.Fill([](float x, float y) { return RoundBox(x, y, 128, 98, 84, 30, 28); }, ink);
    p.Fill([](float x, float y) { return RoundBox(x, y, 128, 98, 80, 26, 26); }, coin, 0.3f);
    for (int i = 0; i < 9; ++i) {
        // The heights repeat 84, 91, 98, so neighbouring coins never line up.
        const float cx = 62.0f + 16.5f * static_cast<float>(i), cy = 84.0f + static_cast<float>((i * 7) % 3) * 7.0f;
        p.Fill([&](float x, float y) { return Circle(x, y, cx, cy, 9); }, Color(ink.r, ink.g, ink.b, 0.55f));
        p.Fill([&](float x, float y) { return Circle(x, y, cx, cy - 1, 7); }, coin);
    }
    // Ink first, then the same box 5 pixels smaller, leaves an outline. This must follow the
    // coins: it covers the heap's lower part from y 110 down.
    p.Fill([](float x, float y) { return RoundBox(x, y, 128, 164, 96, 54, 10); }, ink);
    // The shade follows the height in the whole picture, not in the shape: the wood runs from
    // about 0.78 brightness at its top to 0.58 at its bottom.
    p.Fill([](float x, float y) { return RoundBox(x, y, 128, 164, 91, 49, 8); }, wood, 0.5f);
    for (float bx : {72.0f, 184.0f}) {
        p.Fill([&](float x, float y) { return RoundBox(x, y, bx, 164, 10, 50, 2); }, ink);
        p.Fill([&](float x, float y) { return RoundBox(x, y, bx, 164, 7, 48, 2); }, metal, 0.3f);
    }
    p.Fill([](float x, float y) { return RoundBox(x, y, 128, 126, 92, 5, 2); }, metal, 0.2f);
    p.Fill([](float x, float y) { return RoundBox(x, y, 128, 150, 16, 20, 5); }, ink);
    p.Fill([](float x, float y) { return RoundBox(x, y, 128, 150, 13, 17, 4); }, metal, 0.2f);
    p.Fill([](float x, float y) { return Circle(x, y, 128, 146, 4); }, ink);
    // The mode's emblem on the chest's front.
    if (kind == TreasureKind::Time) {
        p.Fill([](float x, float y) { return Circle(x, y, 128, 196, 17); }, ink);
        p.Fill([](float x, float y) { return Circle(x, y, 128, 196, 14); }, P::Turquoise);
        // An hourglass: two triangles meeting in the middle.
        p.Fill([](float x, float y) { return std::abs(x - 128) - std::abs(y - 196) * 0.7f - 1.0f + std::max(0.0f, std::abs(y - 196) - 9); }, ink);
    } else if (reverse) {
        p.Fill([](float x, float y) { return RoundBox(x, y, 128, 196, 12, 15, 11); }, ink);
        p.Fill([](float x, float y) { return RoundBox(x, y, 128, 196, 9, 12, 9); }, P::Turquoise);
    } else {
        p.Fill([](float x, float y) { return Circle(x, y, 128, 196, 13); }, ink);
        p.Fill([](float x, float y) { return Circle(x, y, 128, 196, 10); }, P::Terracotta);
    }
    // Sparkles on the coins.
    for (const auto& s : std::array<std::array<float, 3>, 4>{{{88, 70, 5}, {150, 66, 6}, {176, 88, 4}, {112, 92, 3}}}) {
        // The smaller of two stretched diamonds is their union, a four-pointed star. Size 5 gives
        // arms reaching 15 pixels, and each diamond is 3.75 to a side across its narrow way.
        p.Fill([&](float x, float y) { return std::min(std::abs(x - s[0]) * 4 + std::abs(y - s[1]), std::abs(x - s[0]) + std::abs(y - s[1]) * 4) - s[2] * 3; },
               Color(1, 1, 0.9f, 0.9f));
    }
    return p.Make("Treasure");
}

} // namespace

std::shared_ptr<engine::Texture> TreasurePicture(TreasureKind kind) {
    static std::shared_ptr<engine::Texture> cache[3];
    // The enum's value is the index, so a new kind needs a larger array. The cache keeps its own
    // reference, so a picture stays alive after its callers drop it.
    auto& t = cache[static_cast<int>(kind)];
    if (!t) t = Paint(kind);
    return t;
}

} // namespace art
