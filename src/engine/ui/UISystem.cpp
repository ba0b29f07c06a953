/*
 * Walks the object trees of the root canvases to lay out, draw, list or hit-test their elements,
 * and turns the pointer's state into hover, press, drag, click and scroll events. Drawing, listing
 * and hit tests share one depth-first Walker, so within a canvas they agree on order, transforms
 * and mask clips. OnInput picks the pointer and calls ProcessPointer, which raycasts, updates
 * hover, and then compares the pressed state with that of the previous call. m_pointer lives
 * across calls and carries the press and drag targets from one to the next.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

UISystem& UISystem::Get(World& world) {
    if (auto* ui = world.GetModule<UISystem>()) return *ui;
    throw std::logic_error("the world has no UI module (engine::AddEngineModules adds it)");
}

void UISystem::Register(Canvas* canvas) {
    // Registering the same canvas again has no effect, so it is not drawn twice.
    if (std::find(m_canvases.begin(), m_canvases.end(), canvas) == m_canvases.end()) m_canvases.emplace_back(canvas);
}

void UISystem::Unregister(Canvas* canvas) {
    std::erase_if(m_canvases, [&](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

Vec2 UISystem::ScreenSize() const {
    if (m_screenOverride) return *m_screenOverride;
    Vec2 s = Input::ScreenSize();
    // An input size that is not positive on both axes is replaced by 1280 by 720; an override is
    // returned unchecked.
    return s.x > 0 && s.y > 0 ? s : Vec2(1280, 720);
}

namespace {
// A disabled clip means no limit. Clips that don't meet give an enabled one of zero size: x ranges
// 0 to 10 and 20 to 30 yield x 20, width 0. Returning a disabled clip there would show everything.
UiClip Intersect(const UiClip& a, const UiClip& b) {
    if (!a.enabled) return b;
    if (!b.enabled) return a;
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {true, x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// One traversal with three optional outputs: hits, list and elements are each skipped when null.
struct Walker {
    Canvas& canvas;
    Mat4 toOutput;          // canvas space to the list's space
    float ppu;
    std::vector<std::pair<Graphic*, std::pair<UiClip, Mat4>>>* hits;
    UiDrawList* list;
    std::vector<UISystem::ScreenElement>* elements = nullptr;

    // The clip is passed by value, so a mask limits its own object's graphics and its descendants
    // but not its siblings.
    void Visit(SceneObject& o, const Mat4& toCanvas, UiClip clip) {
        if (!o.ActiveInHierarchy()) return;
        auto* rt = o.GetComponent<RectTransform>();
        if (rt && canvas.IsScreenSpace())
            if (auto* mask = o.GetComponent<RectMask>(); mask && mask->Enabled()) {
                UiRect r = rt->Rect();
                Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
                // All four corners are transformed because toOutput may flip y and elements may be
                // rotated. The clip is the box around them, so a rotated mask clips to its
                // bounding box.
                for (Vec2 p : {r.Min(), r.Max(), Vec2(r.x, r.y + r.height), Vec2(r.x + r.width, r.y)}) {
                    Vec4 q = toOutput * toCanvas * Vec4(p, 0, 1);
                    lo = glm::min(lo, Vec2(q.x, q.y));
                    hi = glm::max(hi, Vec2(q.x, q.y));
                }
                clip = Intersect(clip, {true, lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
            }
        if (elements) elements->push_back({&o, &canvas, clip});
        for (const auto& c : o.Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->Enabled()) continue;
            // Recorded before the alpha and clip tests below, so a fully transparent graphic can
            // still be hit.
            if (hits) hits->push_back({g, {clip, toCanvas}});
            if (list && g->DrawColor().a > 0 && !(clip.enabled && (clip.width <= 0 || clip.height <= 0))) {
                UiMeshContext ctx{*list, toOutput * toCanvas, clip, ppu, canvas.IsScreenSpace()};
                g->Populate(ctx);
            }
        }
        for (const auto& child : o.Children()) {
            // Sync has to come before LocalMatrix is read, or the child would be placed by its
            // previous layout. Parents are synced before their children.
            if (auto* crt = child->GetComponent<RectTransform>()) crt->Sync();
            Visit(*child, toCanvas * child->transform().LocalMatrix(), clip);
        }
    }
};

// Canvas space has its origin at the centre with y up; the output has it at the top left with y
// down. On a 1280 by 720 screen at scale 2, the canvas point (100, 50) lands at (840, 260).
Mat4 CanvasToPixels(const Canvas& c) {
    Vec2 screen = c.ScreenSize();
    float s = c.ScaleFactor();
    Mat4 m(1.0f);
    m[0][0] = s;
    m[1][1] = -s;
    m[3][0] = screen.x * 0.5f;
    m[3][1] = screen.y * 0.5f;
    return m;
}
} // namespace

const std::vector<UiDrawList>& UISystem::BuildDrawLists() {
    const RectTransform::LayoutPass pass;
    std::erase_if(m_canvases, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> order;
    for (auto& c : m_canvases)
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) order.push_back(c.Get());
    // The sort is stable, so canvases with equal sortingOrder keep the order in which they were
    // registered.
    std::stable_sort(order.begin(), order.end(), [](Canvas* a, Canvas* b) {
        if (a->IsScreenSpace() != b->IsScreenSpace()) return a->IsScreenSpace();
        return a->sortingOrder < b->sortingOrder;
    });
    m_lists.resize(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        Canvas& c = *order[i];
        UiDrawList& list = m_lists[i];
        // The lists are reused between calls, so the old contents must go first; the returned
        // reference shows the new contents after the next call.
        list.Clear();
        list.worldSpace = !c.IsScreenSpace();
        list.sortingOrder = c.sortingOrder;
        // World canvases keep their vertices in canvas units and are placed by the model matrix;
        // screen canvases already have pixel vertices, so theirs is the identity.
        list.model = list.worldSpace ? c.transform().LocalToWorld() : Mat4(1.0f);
        Walker w{c, list.worldSpace ? Mat4(1.0f) : CanvasToPixels(c),
                 c.IsScreenSpace() ? c.ScaleFactor() : c.worldPixelsPerUnit, nullptr, &list};
        w.Visit(c.gameObject(), Mat4(1.0f), {});
    }
    return m_lists;
}

namespace {
// The layout half of Walker::Visit: the same elements brought in step, in the same order.
void SyncActive(SceneObject& o) {
    // An inactive object was already synced by its parent's loop; the stop here only leaves out
    // its descendants.
    if (!o.ActiveInHierarchy()) return;
    for (const auto& child : o.Children()) {
        if (auto* crt = child->GetComponent<RectTransform>()) crt->Sync();
        SyncActive(*child);
    }
}
} // namespace

void UISystem::LayOut() {
    const RectTransform::LayoutPass pass;
    std::erase_if(m_canvases, [](const Ref<Canvas>& c) { return !c; });
    for (auto& c : m_canvases)
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) SyncActive(c->gameObject());
}

std::vector<UISystem::ScreenElement> UISystem::ScreenElements() {
    const RectTransform::LayoutPass pass;
    std::erase_if(m_canvases, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> order;
    for (auto& c : m_canvases)
        if (c->IsActiveAndEnabled() && c->IsRootCanvas() && c->IsScreenSpace()) order.push_back(c.Get());
    std::stable_sort(order.begin(), order.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<ScreenElement> out;
    for (Canvas* c : order) {
        Walker w{*c, CanvasToPixels(*c), c->ScaleFactor(), nullptr, nullptr, &out};
        w.Visit(c->gameObject(), Mat4(1.0f), {});
    }
    return out;
}

Graphic* UISystem::Raycast(const Vec2& screen) {
    const RectTransform::LayoutPass pass;
    std::erase_if(m_canvases, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> order;
    for (auto& c : m_canvases)
        if (c->IsActiveAndEnabled() && c->IsRootCanvas() && c->IsScreenSpace()) order.push_back(c.Get());
    std::stable_sort(order.begin(), order.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    std::vector<std::pair<Graphic*, std::pair<UiClip, Mat4>>> hits;
    for (Canvas* c : order) {
        hits.clear();
        Walker w{*c, CanvasToPixels(*c), c->ScaleFactor(), &hits, nullptr};
        w.Visit(c->gameObject(), Mat4(1.0f), {});
        // The point is needed in two spaces: canvas units for the graphics' own hit tests, and
        // pixels for the clips, which the walker stores in output space.
        Vec2 cp = c->ScreenToCanvas(screen);
        Vec2 px = c->CanvasToPixels(cp);
        // Hits were gathered in draw order, so going backwards meets the topmost graphic of this
        // canvas first.
        for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
            Graphic* g = it->first;
            if (!g->raycastTarget) continue;
            const UiClip& clip = it->second.first;
            if (clip.enabled && (px.x < clip.x || px.y < clip.y || px.x > clip.x + clip.width || px.y > clip.y + clip.height))
                continue;
            // The inverse takes the point into the element's own space, so HitTest need not know
            // about position, scale or rotation.
            Vec4 local = glm::inverse(it->second.second) * Vec4(cp, 0, 1);
            if (g->HitTest({local.x, local.y})) return g;
        }
    }
    return nullptr;
}

void UISystem::SetSelected(SceneObject* o) {
    if (m_selected.Get() == o) return;
    SceneObject* old = m_selected.Get();
    // Stored before the old object is told, so an OnDeselect handler that asks for Selected() gets
    // the new one.
    m_selected = o;
    if (old) events::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(m_pointer); });
}

void UISystem::UpdateHover(SceneObject* hovered) {
    // The chain runs from the hovered object up to its root. When the pointer moves between two
    // buttons in one panel, the first gets an exit, the second an enter, and the panel neither.
    std::vector<SceneObject*> chain;
    for (SceneObject* o = hovered; o; o = o->Parent()) chain.push_back(o);
    // Exit the ones left, deepest first.
    for (auto& r : m_hovered)
        if (SceneObject* o = r.Get(); o && std::find(chain.begin(), chain.end(), o) == chain.end())
            events::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(m_pointer); });
    std::vector<Ref<SceneObject>> now;
    // Enter the new ones, outermost first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        SceneObject* o = *it;
        bool was = std::any_of(m_hovered.begin(), m_hovered.end(), [&](const Ref<SceneObject>& r) { return r.Get() == o; });
        if (!was) events::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(m_pointer); });
    }
    for (SceneObject* o : chain) now.emplace_back(o);
    // Replaced only after both loops, since each compares against the previous hover set.
    m_hovered = std::move(now);
    m_pointer.pointerEnter = hovered;
}

// A change of pressed against m_pressed selects the press or release branch, and pressed in both
// calls the drag branch. Hover is updated first, so handlers below already see the new
// pointerEnter.
void UISystem::ProcessPointer(bool pressed, const Vec2& screen, const Vec2& scroll, float now) {
    PointerEventData& p = m_pointer;
    Graphic* hit = Raycast(screen);
    SceneObject* hitObj = hit ? &hit->gameObject() : nullptr;
    p.delta = screen - p.position;
    p.position = screen;
    p.scrollDelta = scroll;
    p.used = false;
    UpdateHover(hitObj);

    if (pressed && !m_pressed) {
        // A new touch may land far from the last position; that jump is not movement.
        p.delta = {0, 0};
        p.pressPosition = screen;
        p.eligibleForClick = true;
        p.dragging = false;
        p.rawPointerPress = hitObj;
        SceneObject* press = events::ExecuteHierarchy<IPointerDownHandler>(
            hitObj, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
        // An object that handles clicks but not presses must still be remembered, because the
        // release compares pointerPress with the click handler.
        if (!press) press = events::GetHandler<IPointerClickHandler>(hitObj);
        if (press && press == p.pointerPress.Get() && now - p.clickTime < multiClickTime) ++p.clickCount;
        else p.clickCount = 1;
        p.clickTime = now;
        p.pointerPress = press;
        // A press that finds no handler passes null, which clears the selection.
        SetSelected(press);
        // Looked up apart from the press target, so a button can take the press while a parent
        // takes the drag.
        p.pointerDrag = events::GetHandler<IDragHandler>(hitObj);
        if (SceneObject* d = p.pointerDrag.Get())
            events::Execute<IInitializePotentialDragHandler>(
                d, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
    } else if (pressed && m_pressed) {
        SceneObject* drag = p.pointerDrag.Get();
        // Measured from the press position, so slow movement adds up: at 4 pixels a frame and a
        // threshold of 10, the drag begins on the third frame.
        if (drag && !p.dragging && glm::length(screen - p.pressPosition) >= dragThreshold) {
            events::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
            p.dragging = true;
            // A drag is never a click, also when the pressed object forwards its drags: the press
            // is released at once.
            p.eligibleForClick = false;
            if (SceneObject* press = p.pointerPress.Get()) {
                events::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
                // With the press target cleared, the later release sends no second OnPointerUp;
                // pointerDrag stays set so the drag goes on.
                p.pointerPress.Reset();
                p.rawPointerPress.Reset();
            }
        }
        // On the frame a drag begins, OnDrag follows OnBeginDrag at once; a pointer that holds
        // still sends none.
        if (drag && p.dragging && p.delta != Vec2(0, 0))
            events::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p); });
    } else if (!pressed && m_pressed) {
        SceneObject* press = p.pointerPress.Get();
        if (press) events::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        // A click needs the release to resolve to the pressed object again, so sliding off before
        // letting go cancels it.
        SceneObject* clickHandler = events::GetHandler<IPointerClickHandler>(hitObj);
        if (press && press == clickHandler && p.eligibleForClick)
            events::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
        if (SceneObject* drag = p.pointerDrag.Get(); drag && p.dragging)
            events::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
        p.eligibleForClick = false;
        p.pointerPress.Reset();
        p.rawPointerPress.Reset();
        p.pointerDrag.Reset();
        p.dragging = false;
    }
    if (scroll != Vec2(0, 0))
        events::ExecuteHierarchy<IScrollHandler>(hitObj, [&](IScrollHandler& h) { h.OnScroll(p); });
    // Stored last, because the branches above need the previous state.
    m_pressed = pressed;
}

Vec2 UISystem::WindowToLayout(const Vec2& window) const {
    if (!m_eyeCopies) return window;
    const EyeCopies& e = *m_eyeCopies;
    // The window x decides which eye's shift to undo: with eyeWidth 960, leftShift 10 and
    // rightShift 950, x 100 becomes 90 and x 1000 becomes 50.
    return {window.x - (window.x < e.eyeWidth ? e.leftShift : e.rightShift), window.y};
}

Vec2 UISystem::LayoutToWindow(const Vec2& layout) const {
    return m_eyeCopies ? Vec2(layout.x + m_eyeCopies->leftShift, layout.y) : layout;
}

void UISystem::OnInput(World& world) {
    if (!processInput) return;
    // Only a touch can set this; the mouse position by itself just hovers.
    bool pressed = false;
    Vec2 pos = Input::MousePosition();
    if (Input::TouchCount() > 0) {
        Touch t = Input::GetTouch(0);
        // A blocked gamepad touch leaves the mouse position in use, unpressed, which also ends a
        // press that was held.
        if (!(t.fromGamepad && gamepadPointerBlockers > 0)) {
            pos = t.position;
            pressed = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        }
    }
    // A press in progress is still processed when no canvas is left, so that its release is
    // delivered and m_pressed is reset.
    if (m_canvases.empty() && !m_pressed) return;
    ProcessPointer(pressed, WindowToLayout(pos), Input::ScrollDelta(), world.GetTime().time);
}

// Nothing is dropped here: empty canvas references are swept at the start of each layout, drawing,
// listing and hit-test call.
void UISystem::OnComponentDestroyed(Component&) {}

} // namespace engine
