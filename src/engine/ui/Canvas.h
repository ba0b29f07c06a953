#pragma once
// The root of a UI tree. A screen canvas covers the window and scales its content from the
// 1280 × 720 reference resolution (blending the width and height ratios logarithmically, so an
// element keeps its share of the screen on any window). A world canvas places its content in the
// 3D scene (labels in the maze); its units are the Transform's.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;                 // screen canvases draw in this order, higher on top
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;      // 0: scale by width, 1: by height
    float worldPixelsPerUnit = 4;         // world canvases: glyph pixels per canvas unit

    bool IsScreenSpace() const { return renderMode == RenderMode::ScreenSpaceOverlay; }
    // No canvas above it.
    bool IsRootCanvas() const;
    // Screen pixels per canvas unit (1 for world canvases).
    float ScaleFactor() const;
    // Size in canvas units: the screen divided by the scale factor, or the rectangle of a world canvas.
    Vec2 Size() const;
    Vec2 ScreenSize() const;

    // Screen pixels (origin bottom-left) to canvas space (origin at the centre, y up) and back to
    // the draw list's pixels (origin top-left, y down).
    Vec2 ScreenToCanvas(const Vec2& screen) const;
    Vec2 CanvasToScreen(const Vec2& canvasPoint) const;
    Vec2 CanvasToPixels(const Vec2& canvasPoint) const;

    // The scale factor a reference resolution gives for a screen.
    static float ScaleFor(const Vec2& screen, const Vec2& reference, float match);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
