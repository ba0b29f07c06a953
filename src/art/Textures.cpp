/*
 * Paints pictures pixel by pixel on a Canvas, then packs each into a Texture. Repeatable value
 * noise gives the stone its grain, and the Ring and Bar strokes draw carvings and icons over it.
 * Apart from the application icon, whose size varies, the public functions go through Cached,
 * which hands out the living texture for a key and runs the painter when there is none. Brick,
 * band, floor and ceiling pictures repeat when sampled; the others clamp at their edges. Row 0 is
 * the top of a picture.
 */
#include "art/Textures.h"

#include "art/Palette.h"
#include "art/Pixels.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace art {
namespace {

using engine::Color;
using engine::Texture;

// A small deterministic hash noise: the same picture on every run.
float Hash(int x, int y, int seed) {
    // The arithmetic is unsigned so that overflow wraps in a defined way, also for negative
    // coordinates. The low 16 bits become a value from 0 to 1, both ends included.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Smooth value noise with a period of `period` pixels (tiles when the size is a multiple).
float ValueNoise(float x, float y, int period, int seed, int wrap) {
    const float fx = x / static_cast<float>(period), fy = y / static_cast<float>(period);
    // Lattice cells across the picture; corner indices wrap at this count so opposite edges match.
    // With period 64 and wrap 256 there are 4 cells: x = 250 lies in cell 3, whose right
    // neighbour, 4, wraps to cell 0.
    const int cells = std::max(1, wrap / period);
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    auto h = [&](int cx, int cy) { return Hash(((cx % cells) + cells) % cells, ((cy % cells) + cells) % cells, seed); };
    // Smoothstep weights flatten the slope at the lattice points, so the cell borders don't show
    // as creases.
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float a = h(x0, y0) + (h(x0 + 1, y0) - h(x0, y0)) * sx;
    const float b = h(x0, y0 + 1) + (h(x0 + 1, y0 + 1) - h(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

// Sums three octaves of ever finer noise. The weights 0.5, 0.3 and 0.2 add up to 1, so the result
// stays within 0 to 1. A size of 256 gives periods of 64, 32 and 8; the size must be at least 8,
// or the second period becomes zero.
float Fbm(float x, float y, int size, int seed) {
    return ValueNoise(x, y, size / 4, seed, size) * 0.5f + ValueNoise(x, y, size / 8, seed + 1, size) * 0.3f +
           ValueNoise(x, y, size / 32 > 0 ? size / 32 : 1, seed + 2, size) * 0.2f;
}

struct Canvas {
    int w, h;
    std::vector<Color> px;
    Canvas(int w_, int h_, Color fill) : w(w_), h(h_), px(static_cast<size_t>(w_ * h_), fill) {}
    // Coordinates wrap on both axes, negative ones too, so a stroke that crosses one edge goes on
    // at the opposite one. Clamped pictures wrap here as well.
    Color& at(int x, int y) { return px[static_cast<size_t>(((y % h + h) % h) * w + ((x % w + w) % w))]; }
    // Alpha is mixed along with the colour: an opaque colour at a = 0.5 on a clear canvas leaves a
    // half-clear pixel. `a` is not clamped here, so callers keep it within 0 to 1.
    void Blend(int x, int y, Color c, float a) {
        Color& p = at(x, y);
        p = {p.r + (c.r - p.r) * a, p.g + (c.g - p.g) * a, p.b + (c.b - p.b) * a, p.a + (c.a - p.a) * a};
    }
    void Scale(int x, int y, float s) {
        Color& p = at(x, y);
        p = {p.r * s, p.g * s, p.b * s, p.a};
    }
    std::shared_ptr<Texture> Make(const char* name, bool repeat = true) const {
        auto t = std::make_shared<Texture>(w, h, name);
        t->SetPixels(PackRgba8(px), w, h);
        t->wrap = repeat ? engine::TextureWrap::Repeat : engine::TextureWrap::Clamp;
        return t;
    }
};

Color Mul(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a}; }

// Painted once per process and kept while anything uses it.
std::shared_ptr<Texture> Cached(const char* key, const std::function<std::shared_ptr<Texture>()>& make) {
    // Weak pointers let a texture go with its last user; the next call then paints it again. A key
    // must stand for one picture only. The map has no lock, so calls need to come from one thread.
    static std::map<std::string, std::weak_ptr<Texture>> cache;
    // A reference into a std::map stays valid when other keys are added, so `make` may itself ask
    // for another cached texture.
    auto& slot = cache[key];
    if (auto t = slot.lock()) return t;
    auto t = make();
    slot = t;
    return t;
}

// A filled ellipse stroke (carving) at the given centre and radii, `thick` pixels wide.
void Ring(Canvas& c, float cx, float cy, float rx, float ry, float thick, Color col) {
    for (int y = static_cast<int>(cy - ry - thick); y <= static_cast<int>(cy + ry + thick); ++y)
        for (int x = static_cast<int>(cx - rx - thick); x <= static_cast<int>(cx + rx + thick); ++x) {
            const float dx = (static_cast<float>(x) - cx) / rx, dy = (static_cast<float>(y) - cy) / ry;
            // Distance from the outline, scaled by the smaller radius: true pixels for a circle,
            // an approximation for an ellipse. The stroke reaches `thick` to both sides and fades
            // over its last pixel. Neither radius may be zero.
            const float d = std::abs(std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
            if (d < thick) c.Blend(x, y, col, std::clamp(thick - d, 0.0f, 1.0f));
        }
}

void Bar(Canvas& c, float x0, float y0, float x1, float y1, float thick, Color col) {
    // At least 1, so a bar whose ends coincide becomes a dot instead of dividing by zero.
    const float len = std::max(1.0f, std::hypot(x1 - x0, y1 - y0));
    // Stamps overlapping discs of radius `thick` every half pixel. Each stamp blends again, so the
    // soft rim builds up and ends harder than a Ring's.
    for (float t = 0; t <= len; t += 0.5f) {
        const float x = x0 + (x1 - x0) * t / len, y = y0 + (y1 - y0) * t / len;
        for (int yy = static_cast<int>(y - thick); yy <= static_cast<int>(y + thick); ++yy)
            for (int xx = static_cast<int>(x - thick); xx <= static_cast<int>(x + thick); ++xx) {
                const float d = std::hypot(static_cast<float>(xx) - x, static_cast<float>(yy) - y);
                if (d < thick) c.Blend(xx, yy, col, std::clamp(thick - d, 0.0f, 1.0f));
            }
    }
}

} // namespace

std::shared_ptr<Texture> BrickTexture() {
    return Cached("brick", [] {
        constexpr int n = 256;
        Canvas c(n, n, palette::Sandstone);
        constexpr int rows = 4, perRow = 2, mortar = 3;
        for (int y = 0; y < n; ++y) {
            const int row = y / (n / rows);
            const int yIn = y % (n / rows);
            for (int x = 0; x < n; ++x) {
                // Odd rows move by half a brick, 64 pixels. Wrapping xs lets the brick cut by the
                // picture's edge keep one index and so one tone: in row 1, x = 200 gives (200 +
                // 64) % 256 = 8, brick 0, and x = 0 gives 64, brick 0 too.
                const int shift = (row % 2) * (n / perRow / 2);
                const int xs = (x + shift) % n;
                const int brick = xs / (n / perRow);
                const int xIn = xs % (n / perRow);
                const float tone = 0.86f + 0.22f * Hash(brick, row, 7);
                const float grain = 0.85f + 0.3f * Fbm(static_cast<float>(x), static_cast<float>(y), n, 3);
                Color base = Mul(palette::Sandstone, tone * grain);
                // Worn edges: a little darker near the mortar.
                const int edge = std::min({xIn, n / perRow - 1 - xIn, yIn, n / rows - 1 - yIn});
                // Each brick gives up 3 pixels on every side, so a joint is 6 wide, also across
                // the repeat. The next three pixels rise through 0.86, 0.90 and 0.94 of the
                // brick's colour.
                if (edge < mortar) base = Mul(palette::Mortar, 0.9f + 0.2f * Hash(x, y, 5));
                else if (edge < mortar + 3) base = Mul(base, 0.86f + 0.04f * static_cast<float>(edge - mortar));
                c.at(x, y) = base;
            }
        }
        return c.Make("Bricks");
    });
}

std::shared_ptr<Texture> GlyphBandTexture() {
    return Cached("glyphs", [] {
        constexpr int w = 512, h = 64;
        Canvas c(w, h, Mul(palette::Sandstone, 0.92f));
        // Sampling the noise at four times y squeezes the grain into streaks along the band. It
        // wraps across the 512-pixel width, the direction in which the band repeats.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) c.Scale(x, y, 0.88f + 0.2f * Fbm(static_cast<float>(x), static_cast<float>(y) * 4, w, 11));
        const Color carve = Mul(palette::SandstoneDark, 0.55f);
        const Color paint = palette::Lapis;
        // Border lines above and below.
        for (int x = 0; x < w; ++x)
            for (int y : {3, 4, 5, h - 6, h - 5, h - 4}) c.Blend(x, y, paint, 0.85f);
        constexpr int cells = 12;
        const float cw = static_cast<float>(w) / cells;
        for (int i = 0; i < cells; ++i) {
            const float x0 = static_cast<float>(i) * cw + 6, cx = static_cast<float>(i) * cw + cw * 0.5f;
            // The hash fixes the row of signs, so it is the same on every run. A hash of exactly 1
            // gives kind 6, which `default` takes along with 5.
            const int kind = static_cast<int>(Hash(i, 1, 23) * 6.0f);
            const Color col = (i % 3 == 0) ? Mul(palette::Terracotta, 0.9f) : carve;
            switch (kind) {
            case 0: // the eye
                Ring(c, cx, 30, cw * 0.32f, 8, 2.2f, col);
                Ring(c, cx, 30, 3, 3, 2.5f, col);
                Bar(c, cx - 4, 40, cx - 10, 52, 2, col);
                break;
            case 1: // the ankh
                Ring(c, cx, 20, 6, 8, 2.2f, col);
                Bar(c, cx, 28, cx, 54, 2.2f, col);
                Bar(c, cx - 11, 32, cx + 11, 32, 2.2f, col);
                break;
            case 2: // reeds
                for (int k = -1; k <= 1; ++k) Bar(c, cx + static_cast<float>(k) * 8, 54, cx + static_cast<float>(k) * 8 + 3, 14, 1.8f, col);
                break;
            case 3: // water
                // Three sine lines around rows 20, 32 and 44, each swinging 3 pixels up and down.
                // Starting at x0 and stopping 12 short of the cell's width leaves about 6 pixels
                // free on both sides.
                for (int k = 0; k < 3; ++k)
                    for (float t = 0; t < cw - 12; t += 1)
                        c.Blend(static_cast<int>(x0 + t), static_cast<int>(20 + static_cast<float>(k) * 12 + std::sin(t * 0.5f) * 3), col, 1);
                break;
            case 4: // the bird
                Ring(c, cx - 2, 28, 9, 7, 2, col);
                Ring(c, cx + 8, 18, 4, 4, 2, col);
                Bar(c, cx - 4, 35, cx - 6, 54, 1.8f, col);
                Bar(c, cx + 2, 35, cx + 4, 54, 1.8f, col);
                break;
            default: // the sun
                Ring(c, cx, 32, 11, 11, 2.4f, col);
                Ring(c, cx, 32, 3, 3, 3, palette::Gold);
                break;
            }
        }
        return c.Make("GlyphBand");
    });
}

std::shared_ptr<Texture> FloorTexture() {
    return Cached("floor", [] {
        constexpr int n = 256;
        Canvas c(n, n, palette::FloorStone);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const int tx = x / (n / 2), ty = y / (n / 2);
                const int xIn = x % (n / 2), yIn = y % (n / 2);
                const float tone = 0.85f + 0.25f * Hash(tx, ty, 31);
                const float grain = 0.8f + 0.35f * Fbm(static_cast<float>(x), static_cast<float>(y), n, 17);
                Color col = Mul(palette::FloorStone, tone * grain);
                // Four slabs of 128 pixels fill the picture. Three joint pixels on each slab's
                // border make 6 between neighbours, and the same where the picture repeats.
                const int edge = std::min({xIn, n / 2 - 1 - xIn, yIn, n / 2 - 1 - yIn});
                if (edge < 3) col = Mul(palette::Mortar, 0.7f);
                c.at(x, y) = col;
            }
        return c.Make("Floor");
    });
}

std::shared_ptr<Texture> CeilingTexture() {
    return Cached("ceiling", [] {
        constexpr int n = 128;
        Canvas c(n, n, palette::Ceiling);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                c.Scale(x, y, 0.75f + 0.5f * Fbm(static_cast<float>(x), static_cast<float>(y), n, 41));
                if (y % (n / 2) < 2) c.Scale(x, y, 0.5f); // beams between slabs
            }
        return c.Make("Ceiling");
    });
}

std::shared_ptr<Texture> FlameTexture() {
    return Cached("flame", [] {
        constexpr int w = 64, h = 128;
        Canvas c(w, h, Color(0, 0, 0, 0));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float u = (static_cast<float>(x) + 0.5f) / w * 2 - 1;
                const float v = 1.0f - (static_cast<float>(y) + 0.5f) / h; // 0 bottom, 1 top
                // Half-width of the flame at height v, as a share of the picture's half-width. It
                // closes to a point at both ends, and the last factor pulls the upper part in: at
                // v = 0.5 it is 0.8 * 1 * 0.7 = 0.56.
                const float width = 0.8f * std::sqrt(std::max(0.0f, v * (1.0f - v) * 4.0f)) * (1.0f - v * 0.6f);
                const float d = width > 0 ? std::abs(u) / width : 2.0f;
                float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                // Squaring softens the sides; the second factor starts to fade the tip above v =
                // 0.375, where (1 - v) * 1.6 drops below 1.
                a = a * a * std::clamp((1.0f - v) * 1.6f, 0.0f, 1.0f);
                const float hot = std::clamp(1.0f - d * 1.4f - v * 0.8f, 0.0f, 1.0f);
                // Clear pixels get the flame's orange too, so sampling that mixes neighbours finds
                // no dark fringe at the edge.
                c.at(x, y) = Color(1.0f, 0.55f + 0.45f * hot, 0.18f + 0.6f * hot * hot, a);
            }
        return c.Make("Flame", false);
    });
}

std::shared_ptr<Texture> RingTexture() {
    return Cached("ring", [] {
        constexpr int n = 64;
        Canvas c(n, n, Color(1, 1, 1, 0));
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Full at radius 0.78 and gone 0.14 to either side, from 0.64 to 0.92, so the ring
                // ends before the picture's border.
                const float a = std::clamp(1.0f - std::abs(d - 0.78f) / 0.14f, 0.0f, 1.0f);
                c.at(x, y) = Color(1, 1, 1, a * a * (3 - 2 * a));
            }
        return c.Make("Ring", false);
    });
}

std::shared_ptr<Texture> ViewMedallionTexture() {
    return Cached("view-medallion", [] {
        constexpr int n = 64;
        Canvas c(n, n, Color(1, 1, 1, 0));
        const Color ink = palette::Ink, rim = palette::SandstoneDark;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
                const float d = std::sqrt(dx * dx + dy * dy);
                // From the middle out: the gold face (lit from the top left), a darker raised rim, the
                // ink edge; one pixel of softening at each boundary keeps it round when small.
                const float light = std::clamp(1.0f - 0.18f * (dx + dy), 0.8f, 1.1f);
                const Color face = Mul(palette::Gold, light);
                // Turns the distance past `edge` into pixels, as one pixel is 2 / n in d, and
                // ramps from 0 to 1 over a single pixel centred on the boundary. For 0.72 that is
                // from about 0.704 to 0.736.
                auto step = [&](float edge) { return std::clamp((d - edge) * n * 0.5f + 0.5f, 0.0f, 1.0f); };
                Color p = face;
                const float toRim = step(0.72f), toInk = step(0.86f);
                p = {p.r + (rim.r - p.r) * toRim, p.g + (rim.g - p.g) * toRim, p.b + (rim.b - p.b) * toRim, 1};
                p = {p.r + (ink.r - p.r) * toInk, p.g + (ink.g - p.g) * toInk, p.b + (ink.b - p.b) * toInk, 1};
                p.a = 1.0f - step(0.98f);
                c.at(x, y) = p;
            }
        return c.Make("ViewMedallion", false);
    });
}

std::shared_ptr<Texture> MapTileTexture(MapTileKind kind) {
    // Indexed by MapTileKind, so the order must follow the enum: a new kind needs its own key at
    // the same position, or two kinds would share one cached picture.
    static const char* keys[] = {"tile-end", "tile-i", "tile-l", "tile-t", "tile-start", "tile-goal", "tile-cross"};
    return Cached(keys[static_cast<int>(kind)], [kind] {
        constexpr int n = 128;
        Canvas c(n, n, palette::Papyrus);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Papyrus fibres: fine streaks across and along.
                const float f = 0.9f + 0.08f * ValueNoise(static_cast<float>(x), static_cast<float>(y) * 8, 4, 51, n) +
                                0.05f * ValueNoise(static_cast<float>(x) * 8, static_cast<float>(y), 4, 52, n);
                // Multiplying one coordinate by 8 before sampling turns the noise into thin
                // streaks. Together the factor runs from 0.9 to 1.03.
                c.Scale(x, y, f);
                const int edge = std::min({x, y, n - 1 - x, n - 1 - y});
                if (edge < 3) c.Blend(x, y, Mul(palette::Ink, 1.2f), 0.35f);
            }
        // Corridor in ink: a band from the centre to each open side (image y down = map Down).
        const float half = 22, mid = n * 0.5f;
        auto corridor = [&](float x0, float y0, float x1, float y1) {
            for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
                for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) c.Blend(x, y, Mul(palette::Sandstone, 0.9f), 1);
        };
        const bool cross = kind == MapTileKind::Cross;
        // An End opens only downwards. Start and Goal get just the centre square at this point;
        // their way out is painted after the rings, from mid + 30 = 94 to the bottom, so that it
        // covers the rings there.
        const bool up = kind == MapTileKind::I || cross, down = kind != MapTileKind::Start && kind != MapTileKind::Goal;
        const bool right = kind == MapTileKind::L || kind == MapTileKind::T || cross;
        const bool left = kind == MapTileKind::T || cross;
        corridor(mid - half, mid - half, mid + half, mid + half);
        if (up) corridor(mid - half, 0, mid + half, mid);
        if (down) corridor(mid - half, mid, mid + half, static_cast<float>(n));
        if (right) corridor(mid, mid - half, static_cast<float>(n), mid + half);
        if (left) corridor(0, mid - half, mid, mid + half);
        // Ink outline of the corridor.
        for (int y = 1; y < n - 1; ++y)
            for (int x = 1; x < n - 1; ++x) {
                // Tells the corridor from papyrus by colour alone, so palette changes must keep
                // the two on different sides of these limits. The loops skip the outermost pixels
                // because at() wraps: x - 1 in column 0 would read column 127.
                auto inside = [&](int xx, int yy) {
                    const auto& p = c.at(xx, yy);
                    return p.r > 0.7f && p.b < 0.5f && p.g < 0.68f;
                };
                if (inside(x, y) && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1)))
                    for (int k = -1; k <= 1; ++k) c.Blend(x + k, y, palette::Ink, 0.8f);
            }
        if (kind == MapTileKind::Start || kind == MapTileKind::Goal) {
            const Color mark = kind == MapTileKind::Start ? Mul(palette::Turquoise, 0.8f) : palette::Gold;
            Ring(c, mid, mid, 30, 30, 5, mark);
            Ring(c, mid, mid, 30, 30, 1.5f, palette::Ink);
            // With `thick` equal to the radius the stroke reaches inwards to the middle and
            // outwards to 18 pixels, which makes a dot rather than a ring.
            if (kind == MapTileKind::Goal) Ring(c, mid, mid, 9, 9, 9, mark);
            // Start and goal tiles are dead ends: the corridor still leaves downwards.
            corridor(mid - half, mid + 30, mid + half, static_cast<float>(n));
        }
        auto t = c.Make(keys[static_cast<int>(kind)], false);
        return t;
    });
}

std::shared_ptr<Texture> AdventurerIconTexture() {
    return Cached("adventurer-icon", [] {
        constexpr int n = 64;
        Canvas c(n, n, Color(1, 1, 1, 0));
        const float m = n * 0.5f;
        // Painted from the lowest layer up, so the order matters: body, brim, crown, then ink. The
        // broad strokes spread well beyond their radii, so the ink ellipses run inside the filled
        // shapes.
        Ring(c, m, m + 6, 12, 14, 12, Color(0.55f, 0.38f, 0.22f, 1)); // the body
        Ring(c, m, m - 10, 14, 12, 14, Color(0.80f, 0.65f, 0.40f, 1)); // the hat's brim
        Ring(c, m, m - 10, 7, 6, 7, Color(0.50f, 0.34f, 0.18f, 1));    // the hat's crown
        Ring(c, m, m - 10, 14, 12, 1.5f, palette::Ink);
        Ring(c, m, m + 6, 12, 14, 1.5f, palette::Ink);
        return c.Make("AdventurerIcon", false);
    });
}

// Painted anew on every call, without the cache. Lengths are shares of `size`, with lower limits
// in pixels on the stars and gold strokes so that they survive in small icons.
std::shared_ptr<Texture> AppIconTexture(int size) {
    const float s = static_cast<float>(size), mid = s * 0.5f;
    Canvas c(size, size, Color(0, 0, 0, 0));
    auto cover = [](float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }; // one-pixel soft edge
    // The pyramid: apex high in the middle, base across the lower part.
    const float ax = mid, ay = 0.17f * s, lx = 0.13f * s, rx = 0.87f * s, by = 0.80f * s;
    // The sign depends on the direction of travel, so the pyramid's corners must be given in the
    // order apex, left, right.
    auto edge = [](float px, float py, float x0, float y0, float x1, float y1) { // signed distance, > 0 outside
        const float nx = y0 - y1, ny = x1 - x0, len = std::hypot(nx, ny);
        return ((px - x0) * nx + (py - y0) * ny) / len;
    };
    const Color stone = Mul(palette::SandstoneDark, 0.45f);
    const float ringX = mid, ringY = 0.60f * s, ringR = 0.12f * s;
    const float stars[][3] = {{0.20f, 0.18f, 0.011f}, {0.78f, 0.14f, 0.009f}, {0.86f, 0.36f, 0.008f},
                              {0.12f, 0.42f, 0.007f}, {0.66f, 0.27f, 0.006f}};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // Night sky on a rounded square, lighter towards the horizon.
            const float half = 0.47f * s, r = 0.17f * s;
            const float qx = std::abs(px - mid) - (half - r), qy = std::abs(py - mid) - (half - r);
            // Signed distance to the rounded square: the first term measures outside its inner
            // corners, the second inside, and taking off r rounds them.
            const float box = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
            const float inside = cover(box);
            if (inside <= 0) continue;
            const float t = py / s;
            Color sky = {palette::NightBlue.r + 0.07f * t, palette::NightBlue.g + 0.09f * t, palette::NightBlue.b + 0.20f * t,
                         inside};
            c.at(x, y) = sky;
            // What is painted over the sky keeps the square's soft corner.
            auto opaque = [inside](Color col) { return Color(col.r, col.g, col.b, inside); };
            for (const auto& star : stars)
                c.Blend(x, y, opaque(palette::Papyrus),
                        0.85f * cover(std::hypot(px - star[0] * s, py - star[1] * s) - std::max(0.6f, star[2] * s)));
            // The pyramid in dim sandstone with a gold outline.
            const float tri = std::max({edge(px, py, ax, ay, lx, by), edge(px, py, lx, by, rx, by), edge(px, py, rx, by, ax, ay)});
            const float stroke = std::max(1.0f, 0.022f * s);
            c.Blend(x, y, opaque(stone), cover(tri));
            // Courses of stone: darker joints across the pyramid.
            const float course = (by - ay) / 5.0f, joint = std::fmod(by - py + course * 0.5f, course) - course * 0.5f;
            if (py > ay + course) c.Blend(x, y, opaque(Mul(stone, 0.55f)), cover(std::abs(joint) - 0.006f * s) * cover(tri));
            c.Blend(x, y, opaque(palette::Gold), cover(std::abs(tri) - stroke * 0.5f));
            // The waymark: the goal's gold ring and dot.
            const float d = std::hypot(px - ringX, py - ringY);
            // The second term is half the ring's width, as the distance is taken to both sides of
            // ringR.
            c.Blend(x, y, opaque(palette::Gold), cover(std::abs(d - ringR) - std::max(1.0f, 0.028f * s)));
            c.Blend(x, y, opaque(palette::Gold), cover(d - 0.05f * s));
        }
    return c.Make("AppIcon", false);
}

} // namespace art
