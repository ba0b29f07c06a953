/*
 * Draws the menu pictures pixel by pixel on the CPU and hands them out as shared sprites. A public
 * function goes through Cached, which on the first request for a key runs Paint; Paint calls a
 * shading lambda for each pixel and packs the colours into an RGBA image. Most shapes are
 * distances in pixels, negative inside, which Smooth turns into soft edges. Callers asking for the
 * same picture get the same sprite, so changing one changes it for all of them. The cache has no
 * lock, so calls must not overlap between threads.
 */
#include "art/MenuArt.h"

#include "art/Palette.h"
#include "art/Pixels.h"
#include "engine/ui/CpuImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace art {
namespace {

using engine::Color;
using engine::CpuImage;
using engine::PixelFormat;

// Goes from 0 at edge0 to 1 at edge1 with a flat start and end: Smooth(22, 24, 23) has t = 0.5 and
// gives 0.5. The edges must differ, since their difference is the divisor. Callers use 1 - Smooth
// for a shape that is solid inside.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Blends alpha along with the colour and does not clamp t, so callers keep it between 0 and 1.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Fills an image from a shader of (x, y) in pixels, y down.
SpriteRef Paint(int w, int h, const std::function<Color(float, float)>& shade,
                engine::Vec4 border = {0, 0, 0, 0}) {
    auto img = std::make_shared<CpuImage>(w, h, PixelFormat::Rgba8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples at pixel centres, so a 64-pixel picture is symmetrical about 32: its middle
            // pixels lie at 31.5 and 32.5.
            Color c = shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            PackRgba8(c, &img->pixels[(static_cast<size_t>(y) * w + x) * 4]);
        }
    auto s = engine::UiSprite::FromImage(std::move(img));
    s->border = border;
    return s;
}

// Distance from a point to a rounded rectangle's edge (negative inside).
float RoundedBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    // On the Panel (centre 32, half size 31, radius 14) the point (32, 1) gives qx = -17 and qy =
    // 14, so 14 + 0 - 14 = 0, right on the edge; the centre gives 0 - 17 - 14 = -31.
    const float qx = std::abs(x - cx) - hw + r, qy = std::abs(y - cy) - hh + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Depends on its input alone, so the stars stand in the same places in every run. Unsigned
// overflow wraps, which the multiplications rely on.
uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    return x ^ (x >> 16);
}

template <class F> SpriteRef Cached(int key, F make) {
    // Each lambda type gets its own instance of this function and so its own map; a key only has
    // to tell apart the pictures made at one call site. The map keeps its sprites until the
    // program ends. If make throws, the entry stays empty and the next call tries again.
    static std::map<int, SpriteRef> cache;
    auto& s = cache[key];
    if (!s) s = make();
    return s;
}

constexpr Color kDeepNight{0.01f, 0.015f, 0.05f, 1};

} // namespace

SpriteRef TempleBackdrop(int variant) {
    return Cached(100 + variant, [variant] {
        constexpr int w = 640, h = 360;
        return Paint(w, h, [variant](float x, float y) {
            const float v = y / h;
            Color sky = Mix(kDeepNight,
                            variant == 0 ? Color{0.10f, 0.12f, 0.30f, 1} : Color{0.05f, 0.08f, 0.22f, 1}, v);
            // A glow on the horizon, or the moon.
            if (variant == 0) {
                // Two bell curves multiplied, centred on (320, 250) and wider across than down, so
                // the glow fades out in all directions.
                const float g =
                    std::exp(-std::pow((y - 250) / 70.0f, 2)) * std::exp(-std::pow((x - 320) / 260.0f, 2));
                sky = Mix(sky, Color{0.55f, 0.30f, 0.25f, 1}, g * 0.55f);
            } else {
                const float d = std::hypot(x - 500, y - 80);
                sky = Mix(sky, Color{0.95f, 0.93f, 0.80f, 1}, 1 - Smooth(22, 24, d));
                // The halo is held back until outside the disc, so it does not tint the moon:
                // nothing at distance 23, about 0.17 at 30, then fading.
                sky =
                    Mix(sky, Color{0.30f, 0.35f, 0.55f, 1}, std::exp(-d / 40.0f) * 0.35f * Smooth(23, 30, d));
            }
            // Stars.
            const uint32_t cell =
                Hash(static_cast<uint32_t>(x) * 7919u + static_cast<uint32_t>(y) * 104729u + variant);
            // About one pixel in 997 becomes a star, some 140 over the upper 220 rows, with a
            // strength from 0.5 to 0.99. The pyramid is painted afterwards and covers those behind
            // it.
            if (y < 220 && cell % 997 == 0)
                sky = Mix(sky, Color{1, 0.95f, 0.85f, 1}, 0.5f + (cell % 50) / 100.0f);
            // The stepped pyramid: six tiers over the ground.
            const float ground = 300;
            const float cx = variant == 0 ? 320.0f : 260.0f;
            // Tiers are 26 pixels high, counted from the ground up: y = 299.5 is tier 0 with half
            // width 230, y = 144.5 is tier 5 with half width 60. Just below the ground the cast
            // also gives 0, so the test of y against the ground is needed too.
            const int tier = static_cast<int>((ground - y) / 26.0f);
            const float halfWidth = 230.0f - tier * 34.0f;
            Color c = sky;
            if (y < ground && tier < 6 && std::abs(x - cx) < halfWidth) {
                const float shade = 0.18f + 0.05f * (x > cx ? 0.0f : 1.0f);
                c = Mix(art::palette::SandstoneDark, kDeepNight, 1 - shade);
                // For tier 0 the top is 274, so the rows at 274.5 and 275.5 get the gold edge.
                const float top = ground - (tier + 1) * 26.0f;
                if (y - top < 2.5f) c = Mix(c, art::palette::Gold, 0.55f); // moonlit tier edges
            }
            if (y >= ground)
                c = Mix(Color{0.16f, 0.11f, 0.07f, 1}, kDeepNight,
                        std::min(1.0f, (y - ground) / 60.0f) * 0.6f + 0.3f);
            return c;
        });
    });
}

SpriteRef TitlePlate(int variant) {
    return Cached(200 + variant, [variant] {
        return Paint(
            256, 64,
            [variant](float x, float y) {
                // The box stops 2 pixels short of the picture's sides, leaving room for the soft
                // edge. Radius and margin make 16 pixels, within the border of 24, so stretching
                // leaves the corners round.
                const float d = RoundedBox(x, y, 128, 32, 126, 30, 14);
                const Color body =
                    variant == 0 ? Color{0.45f, 0.30f, 0.10f, 0.92f} : Color{0.22f, 0.20f, 0.38f, 0.92f};
                Color c = Mix(body, Color{body.r * 0.6f, body.g * 0.6f, body.b * 0.6f, body.a}, y / 64);
                // Full gold from 3 to 1 pixels inside the edge, then back to the body colour at
                // the edge itself.
                if (d > -3) c = Mix(c, art::palette::Gold, 1 - Smooth(-1, 0, d));
                c.a *= 1 - Smooth(-0.5f, 1, d);
                return c;
            },
            {24, 24, 24, 24});
    });
}

SpriteRef Panel() {
    return Cached(300, [] {
        return Paint(64, 64,
                     [](float x, float y) {
                         const float d = RoundedBox(x, y, 32, 32, 31, 31, 14);
                         Color c{0.06f, 0.08f, 0.20f, 1.0f};
                         // Starts at half gold where d passes -3 and is full from -2.5 out to the
                         // edge.
                         if (d > -3) c = Mix(c, art::palette::Gold, Smooth(-3.5f, -2.5f, d));
                         c.a *= 1 - Smooth(-0.5f, 1, d);
                         return c;
                     },
                     {20, 20, 20, 20});
    });
}

SpriteRef ButtonFace() {
    return Cached(301, [] {
        return Paint(64, 64,
                     [](float x, float y) {
                         const float d = RoundedBox(x, y, 32, 32, 31, 31, 12);
                         Color c = Mix(Color{0.97f, 0.89f, 0.68f, 1}, Color{0.82f, 0.68f, 0.45f, 1}, y / 64);
                         if (d > -2.5f) c = Mix(c, Color{0.55f, 0.38f, 0.15f, 1}, Smooth(-3, -2, d));
                         c.a *= 1 - Smooth(-0.5f, 1, d);
                         return c;
                     },
                     {18, 18, 18, 18});
    });
}

namespace {

float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    // The nearest point is clamped to the segment's ends, which must differ or the division is by
    // zero. From (42, 54) to the segment (42, 49)-(47, 54), t = 25 / 50 = 0.5 and the distance is
    // about 3.5.
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

// A mode's round icon; lit gold, and with the check-mark badge on its lower right corner where
// it marks a completion (so the state never rests on the gold alone).
SpriteRef PaintModeIcon(game::GameDefine::GameMode mode, bool completed, bool checkMark) {
    // Four keys per mode, one for each pair of flags, so no two pictures share one: a mode of
    // value 1, completed without the badge, gets 405.
    const int key = 400 + static_cast<int>(mode) * 4 + (completed ? 1 : 0) + (checkMark ? 2 : 0);
    return Cached(key, [mode, completed, checkMark] {
        return Paint(64, 64, [mode, completed, checkMark](float x, float y) {
            const float d = std::hypot(x - 32, y - 32);
            const Color face = completed ? art::palette::Gold : Color{0.10f, 0.12f, 0.24f, 1};
            const Color mark = completed ? Color{0.25f, 0.14f, 0.05f, 1} : Color{0.55f, 0.50f, 0.42f, 1};
            Color c = face;
            if (d > 26) c = completed ? Color{0.65f, 0.42f, 0.10f, 1} : Color{0.55f, 0.50f, 0.42f, 1};
            float m = 0; // the mode's mark
            using M = game::GameDefine::GameMode;
            if (mode == M::Normal) {
                const float eye =
                    std::abs(y - 32) - 11 * std::cos(std::clamp((x - 32) / 18.0f, -1.0f, 1.0f) * 1.5708f);
                // Beyond 18 pixels from the middle the lid's height stays 0, which would leave a
                // thin streak along the centre line; the second factor cuts it off.
                m = std::max(1 - Smooth(-1, 1, eye), 0.0f) * (std::abs(x - 32) < 18 ? 1.0f : 0.0f);
                if (std::hypot(x - 32, y - 32) < 5) m = 0.2f;
            } else if (mode == M::Time) {
                const float ring = std::abs(std::hypot(x - 32, y - 32) - 15);
                m = 1 - Smooth(1.5f, 3, ring);
                if (std::abs(x - 32) < 2 && y > 20 && y < 33) m = 1;
                if (std::abs(y - 32) < 2 && x > 31 && x < 42) m = 1;
            } else {
                // Every mode other than Normal and Time gets this mark.
                if (std::abs(x - 32) < 1.5f && y > 14 && y < 50) m = 1;
                const float lx = 30 - x, rx = x - 34; // two mirrored triangles
                if (lx > 0 && lx < 14 && std::abs(y - 32) < lx * 0.8f) m = 1;
                if (rx > 0 && rx < 14 && std::abs(y - 32) < (14 - rx) * 0.8f) m = 0.7f;
            }
            // The mark is limited to the face, so it cannot paint over the rim that starts at 26.
            c = Mix(c, mark, std::clamp(m, 0.0f, 1.0f) * (d < 26 ? 1.0f : 0.0f));
            c.a = 1 - Smooth(29, 31, d);
            if (!completed) c.a *= 0.85f;
            if (checkMark) {
                const float b = std::hypot(x - 49, y - 49);
                if (b < 15) {
                    const float tick = std::min(SegmentDistance(x, y, 42, 49, 47, 54), SegmentDistance(x, y, 47, 54, 56, 43));
                    Color badge = b > 13 ? art::palette::Sand : Color{0.07f, 0.09f, 0.20f, 1};
                    badge = Mix(badge, Color{1, 1, 1, 1}, 1 - Smooth(1.6f, 2.6f, tick));
                    badge.a = 1 - Smooth(14, 15, b);
                    c = Mix(c, badge, badge.a);
                    // The badge reaches past the round icon, where alpha is 0. With a badge alpha
                    // of 0.5 the blend above leaves only 0.25 there; the larger of the two keeps
                    // the badge's own edge.
                    c.a = std::max(c.a, badge.a);
                }
            }
            return c;
        });
    });
}

} // namespace

// Passing the flag twice ties the badge to completion; PlayedModeIcon takes the gold look without
// it.
SpriteRef ModeIcon(game::GameDefine::GameMode mode, bool completed) { return PaintModeIcon(mode, completed, completed); }

SpriteRef PlayedModeIcon(game::GameDefine::GameMode mode) { return PaintModeIcon(mode, true, false); }

SpriteRef EyeIcon() {
    return Cached(500, [] {
        return Paint(64, 40, [](float x, float y) {
            const float lid =
                std::abs(y - 20) - 16 * std::cos(std::clamp((x - 32) / 30.0f, -1.0f, 1.0f) * 1.5708f);
            Color c = art::palette::Sandstone;
            // The colour is set first and only alpha carries the eye's shape, cut at 30 pixels
            // from the middle as in the Normal mode's icon.
            c.a = (1 - Smooth(-1, 1, lid)) * (std::abs(x - 32) < 30 ? 1.0f : 0.0f);
            const float iris = std::hypot(x - 32, y - 20);
            if (iris < 9)
                c = Mix(Color{0.10f, 0.12f, 0.24f, c.a}, art::palette::Gold, iris < 4 ? 0.0f : 0.0f);
            return c;
        });
    });
}

SpriteRef CountdownRing() {
    return Cached(600, [] {
        return Paint(256, 256, [](float x, float y) {
            // Distance from a circle of radius 112: solid up to 9 pixels on either side and gone
            // at 11, so the ring ends at 123, inside the picture's 128.
            const float d = std::abs(std::hypot(x - 128, y - 128) - 112);
            Color c = art::palette::Gold;
            c.a = 1 - Smooth(9, 11, d);
            return c;
        });
    });
}

} // namespace art
