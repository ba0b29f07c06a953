/*
 * Converts between a UI rectangle's canvas units and screen pixels by way of its root canvas.
 */
#include "game/editor/EditorScreen.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game::editor_screen {

using engine::Vec2;

float ScaleOf(const engine::RectTransform& rect) {
    const engine::Canvas* canvas = rect.RootCanvas();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

Vec2 CentreOf(const engine::RectTransform& rect) {
    Vec2 corners[4];
    rect.CanvasCorners(corners);
    const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::Canvas* canvas = rect.RootCanvas();
    if (!canvas) return centre;
    // Canvas points are measured from the middle of the screen. At scale 2 on 1920 by 1080, (100,
    // -50) becomes (1160, 440).
    return centre * canvas->ScaleFactor() + canvas->ScreenSize() * 0.5f;
}

Vec2 ToLocal(const engine::RectTransform& rect, const Vec2& screen) {
    Vec2 local(0, 0);
    // If the conversion fails, the screen point comes back unchanged.
    if (!rect.ScreenToLocal(screen, local)) return screen;
    return local;
}

} // namespace game::editor_screen
