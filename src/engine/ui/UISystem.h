#pragma once
// The UI module: keeps the root canvases, turns the pointer (first touch, else the mouse) into UI
// events at the input step, and builds the draw lists the renderer's overlay pass draws.
//
// Draw order is sibling order, depth-first; screen canvases by sortingOrder. Hit tests go in
// reverse draw order and stop at the first graphic with raycastTarget under the pointer.
#include "engine/core/EngineModule.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiDrawList.h"

#include <optional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class World;

class UISystem : public EngineModule {
public:
    explicit UISystem(World& world) : m_world(&world) {}
    // The world's UI module (engine::AddEngineModules adds it); throws when the world has none.
    static UISystem& Get(World& world);

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);

    // The size in pixels the screen canvases are laid out in: the window's (the input's screen
    // size) unless set.
    Vec2 ScreenSize() const;
    void SetScreenSize(const Vec2& size) { m_screenOverride = size; }

    // Side-by-side stereo: the screen canvases are laid out once, `eyeWidth` wide, and drawn in
    // both halves of the window, the left copy moved right by `leftShift`, the right one by
    // `rightShift`. A pointer over either copy reaches the controls under it. The overlay pass
    // sets this every frame (none: one picture, layout and window agree).
    struct EyeCopies {
        float eyeWidth = 0;
        float leftShift = 0;
        float rightShift = 0;
    };
    void SetEyeCopies(std::optional<EyeCopies> copies) { m_eyeCopies = copies; }
    const std::optional<EyeCopies>& GetEyeCopies() const { return m_eyeCopies; }
    // A window point (origin bottom-left) to the point of the layout drawn there, and a point of
    // the layout to where its left copy is drawn.
    Vec2 WindowToLayout(const Vec2& window) const;
    Vec2 LayoutToWindow(const Vec2& layout) const;

    // Every enabled root canvas's list, screen canvases first in sorting order, then world ones.
    const std::vector<UiDrawList>& BuildDrawLists();
    // What BuildDrawLists does to the layout (every active element's Transform follows its
    // anchors), without making the lists: for a frame that draws nothing.
    void LayOut();
    // The topmost raycast target under a point of the layout (origin bottom-left).
    Graphic* Raycast(const Vec2& screen);

    // An active element of a screen canvas as it is drawn: the clip its masks give it, in the
    // layout's pixels (origin top-left, y down; disabled when no mask clips it).
    struct ScreenElement {
        SceneObject* object;
        Canvas* canvas;
        UiClip clip;
    };
    // Every active element of the enabled screen canvases in draw order, bottom first, laid out
    // as for drawing (for checks and tools that look at a screen as the player sees it).
    std::vector<ScreenElement> ScreenElements();

    // Movement (screen pixels) before a press becomes a drag.
    float dragThreshold = 10;
    // Seconds between two clicks that count as a double click.
    float multiClickTime = 0.3f;
    // Turn pointer input into events at the input step (tests may feed Pointer* by hand instead).
    bool processInput = true;
    // While above 0 (focus navigators are enabled), the gamepad's touch is not a pointer.
    int gamepadPointerBlockers = 0;

    // The pointer's state for one frame: pressed or not, at a screen point.
    void ProcessPointer(bool pressed, const Vec2& screen, const Vec2& scroll, float now);
    const PointerEventData& Pointer() const { return m_pointer; }
    SceneObject* Selected() const { return m_selected.Get(); }
    void SetSelected(SceneObject* o);

    void OnInput(World& world) override;
    void OnComponentDestroyed(Component& c) override;

private:
    struct Entry {
        Graphic* graphic;
        UiClip clip; // screen pixels (top-left origin)
    };
    void Collect(Canvas& canvas, std::vector<Entry>* hits, UiDrawList* list);
    void UpdateHover(SceneObject* hovered);

    World* m_world = nullptr;
    std::vector<Ref<Canvas>> m_canvases;
    std::vector<UiDrawList> m_lists;
    std::optional<Vec2> m_screenOverride;
    std::optional<EyeCopies> m_eyeCopies;
    PointerEventData m_pointer;
    bool m_pressed = false;
    std::vector<Ref<SceneObject>> m_hovered; // the hovered object and its parents that handle enter/exit
    Ref<SceneObject> m_selected;
};

} // namespace engine
