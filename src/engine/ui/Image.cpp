/*
 * Turns an image's rectangle, sprite and fill settings into quads or triangles in the draw list.
 * Populate picks the path: one quad for plain images, up to nine cells for sliced ones, a cropped
 * quad or a fan for filled ones. Shapes are worked out as fractions of the rectangle and applied
 * alike to position and uv, so a partial fill crops the picture and does not squeeze it. Element y
 * grows upward while v grows downward, so each path flips the vertical fraction for the uv.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
UiRect Lerp(const UiRect& r, float x0, float y0, float x1, float y1) {
    return {r.x + r.width * x0, r.y + r.height * y0, r.width * (x1 - x0), r.height * (y1 - y0)};
}
// The same fractions in a uv rectangle whose v grows downward.
UiRect LerpUv(const UiRect& uv, float x0, float y0, float x1, float y1) {
    // The upper fraction y1 gives the smaller v: the bottom quarter, 0 to 0.25, starts at 0.75 of
    // the uv height.
    return {uv.x + uv.width * x0, uv.y + uv.height * (1 - y1), uv.width * (x1 - x0), uv.height * (y1 - y0)};
}
} // namespace

void Image::Populate(UiMeshContext& ctx) {
    const Color shown = DrawColor(); // colour times the control state's tint
    UiRect r = rectTransform().Rect();
    UiTexture tex{sprite && sprite->image ? sprite->image.get() : nullptr, nullptr};
    UiRect uv = sprite ? sprite->uv : UiRect{0, 0, 1, 1};
    // A sliced image without a picture has no borders to keep, so it falls through to the plain
    // quad.
    if (type == Type::Sliced && sprite && sprite->image) {
        Sliced(ctx, r, tex);
        return;
    }
    if (type != Type::Filled) {
        ctx.Quad(r, uv, shown, tex);
        return;
    }
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    switch (fillMethod) {
    case FillMethod::Horizontal:
        if (fillFromEnd) ctx.Quad(Lerp(r, 1 - f, 0, 1, 1), LerpUv(uv, 1 - f, 0, 1, 1), shown, tex);
        else ctx.Quad(Lerp(r, 0, 0, f, 1), LerpUv(uv, 0, 0, f, 1), shown, tex);
        break;
    case FillMethod::Vertical:
        if (fillFromEnd) ctx.Quad(Lerp(r, 0, 1 - f, 1, 1), LerpUv(uv, 0, 1 - f, 1, 1), shown, tex);
        else ctx.Quad(Lerp(r, 0, 0, 1, f), LerpUv(uv, 0, 0, 1, f), shown, tex);
        break;
    case FillMethod::Radial360: Radial(ctx, r, uv, tex, f); break;
    }
}

void Image::Sliced(UiMeshContext& ctx, const UiRect& r, const UiTexture& t) {
    const Color shown = DrawColor(); // colour times the control state's tint
    const CpuImage& img = *sprite->image;
    float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 1;
    // Border sizes in element units, shrunk together when the rectangle is smaller than both.
    float l = sprite->border.x / ppu, b = sprite->border.y / ppu, rr = sprite->border.z / ppu, tp = sprite->border.w / ppu;
    // Borders of 30 and 30 in a width of 40 scale by 40/60 to 20 each, which leaves the middle
    // column no width.
    float sx = l + rr > r.width && l + rr > 0 ? r.width / (l + rr) : 1;
    float sy = b + tp > r.height && b + tp > 0 ? r.height / (b + tp) : 1;
    l *= sx, rr *= sx, b *= sy, tp *= sy;
    const UiRect& uv = sprite->uv;
    float uw = uv.width * img.width, vh = uv.height * img.height; // sprite size in pixels
    float xs[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
    float ys[4] = {r.y, r.y + b, r.y + r.height - tp, r.y + r.height};
    // The uv cuts use the unshrunk borders, so a squeezed corner still shows its whole picture. A
    // border of 8 in a 32 pixel sprite cuts at 0.25.
    float us[4] = {0, sprite->border.x / std::max(uw, 1.0f), 1 - sprite->border.z / std::max(uw, 1.0f), 1};
    float vs[4] = {0, sprite->border.y / std::max(vh, 1.0f), 1 - sprite->border.w / std::max(vh, 1.0f), 1};
    for (int yi = 0; yi < 3; ++yi)
        for (int xi = 0; xi < 3; ++xi) {
            UiRect cell{xs[xi], ys[yi], xs[xi + 1] - xs[xi], ys[yi + 1] - ys[yi]};
            if (cell.width <= 0 || cell.height <= 0) continue;
            ctx.Quad(cell, LerpUv(uv, us[xi], vs[yi], us[xi + 1], vs[yi + 1]), shown, t);
        }
}

void Image::Radial(UiMeshContext& ctx, const UiRect& r, const UiRect& uv, const UiTexture& t, float amount) {
    const Color shown = DrawColor(); // colour times the control state's tint
    // A fan from the centre, clockwise (or not) from the top; points lie on the rectangle's edge.
    auto edge = [](float angle) {
        Vec2 d{std::sin(angle), std::cos(angle)};
        // Dividing by the larger component pushes the circle's point out to the square: at 45
        // degrees both components become 1, the top right corner.
        float m = std::max(std::abs(d.x), std::abs(d.y));
        return Vec2(0.5f, 0.5f) + d / m * 0.5f; // fractions of the rectangle
    };
    auto pos = [&](Vec2 f) { return Vec2(r.x + r.width * f.x, r.y + r.height * f.y); };
    auto tex = [&](Vec2 f) { return Vec2(uv.x + uv.width * f.x, uv.y + uv.height * (1 - f.y)); };
    const float total = amount * 2 * std::numbers::pi_v<float>;
    // A full turn has 64 slices, so every eighth edge meets a corner exactly; a quarter fill has
    // 16.
    const int steps = std::max(1, static_cast<int>(std::ceil(amount * 64)));
    const float dir = fillClockwise ? 1.0f : -1.0f;
    Vec2 c{0.5f, 0.5f};
    for (int i = 0; i < steps; ++i) {
        // Each slice ends at the angle where the next begins, so the fan has no gaps.
        Vec2 a = edge(dir * total * i / steps), b = edge(dir * total * (i + 1) / steps);
        const Vec2 p[3] = {ctx.Map(pos(c)), ctx.Map(pos(a)), ctx.Map(pos(b))};
        const Vec2 u[3] = {tex(c), tex(a), tex(b)};
        ctx.list.AddTriangle(p, u, shown, t, ctx.clip);
    }
}

void RawImage::Populate(UiMeshContext& ctx) { ctx.Quad(rectTransform().Rect(), uvRect, DrawColor(), texture); }

} // namespace engine
