/*
 * Computes a canvas's scale and converts points between its units and the screen. Size and
 * conversions use the UI system's current screen size on every call, so they follow a resized
 * window without stored state. The canvas is registered with that system while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Canvas::IsRootCanvas() const {
    for (SceneObject* o = gameObject().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::ScaleFor(const Vec2& screen, const Vec2& reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blending logarithms lets double and half cancel out: a 2560 × 360 screen on a 1280 × 720
    // reference gives 1 and -1, so match 0.5 yields scale 1.
    float w = std::log2(screen.x / reference.x);
    float h = std::log2(screen.y / reference.y);
    return std::pow(2.0f, w + (h - w) * std::clamp(match, 0.0f, 1.0f));
}

Vec2 Canvas::ScreenSize() const { return UISystem::Get(gameObject().GetWorld()).ScreenSize(); }

float Canvas::ScaleFactor() const {
    if (!IsScreenSpace()) return 1;
    return ScaleFor(ScreenSize(), referenceResolution, matchWidthOrHeight);
}

Vec2 Canvas::Size() const {
    if (IsScreenSpace()) return ScreenSize() / ScaleFactor();
    const auto* rt = gameObject().GetComponent<RectTransform>();
    return rt ? rt->SizeDelta() : Vec2(0, 0);
}

Vec2 Canvas::ScreenToCanvas(const Vec2& screen) const { return (screen - ScreenSize() * 0.5f) / ScaleFactor(); }

Vec2 Canvas::CanvasToScreen(const Vec2& p) const { return p * ScaleFactor() + ScreenSize() * 0.5f; }

Vec2 Canvas::CanvasToPixels(const Vec2& p) const {
    Vec2 screen = ScreenSize();
    float s = ScaleFactor();
    // Canvas y points up and pixel y down, hence the minus: on a 1280 × 720 screen at scale 1, y =
    // 360 becomes row 0.
    return {p.x * s + screen.x * 0.5f, screen.y * 0.5f - p.y * s};
}

void Canvas::Awake() { RectOf(gameObject()); }

void Canvas::OnEnable() { UISystem::Get(gameObject().GetWorld()).Register(this); }

void Canvas::OnDisable() {
    if (auto* ui = gameObject().GetWorld().GetModule<UISystem>()) ui->Unregister(this);
}

} // namespace engine
