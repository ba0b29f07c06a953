#pragma once
// Pointer events of the UI and the interfaces a component implements to receive them.
// An event goes to the first object, from the hit element up through its parents, that has an
// enabled component implementing the interface; every such component on that object receives it.
// A handler may pass an event on by calling another handler's method (drags from buttons to a
// scroll view, for instance: see DragForwarder).
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0, 0};      // screen pixels, origin bottom-left
    Vec2 delta{0, 0};         // movement since the last event, screen pixels
    Vec2 pressPosition{0, 0};
    Vec2 scrollDelta{0, 0};
    Ref<SceneObject> pointerEnter;   // the object under the pointer
    Ref<SceneObject> pointerPress;   // the object that took the press
    Ref<SceneObject> pointerDrag;    // the object that takes the drag
    Ref<SceneObject> rawPointerPress;
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;
    int clickCount = 0;
    float clickTime = 0;
};

struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData&) = 0; };
// Focus left the object (a click elsewhere): input fields end their edit.
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect(PointerEventData&) = 0; };

namespace events {

template <class H> bool HasHandler(const SceneObject& o) {
    if (!o.ActiveInHierarchy()) return false;
    for (const auto& c : o.Components())
        if (dynamic_cast<H*>(c.get()) && c->Enabled()) return true;
    return false;
}

// The first object from `o` up through its parents that handles H.
template <class H> SceneObject* GetHandler(SceneObject* o) {
    for (; o; o = o->Parent())
        if (HasHandler<H>(*o)) return o;
    return nullptr;
}

// Calls f on every enabled H of `o`; false when there was none.
template <class H, class F> bool Execute(SceneObject* o, F&& f) {
    if (!o || !o->ActiveInHierarchy()) return false;
    std::vector<H*> targets;
    for (const auto& c : o->Components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->Enabled()) targets.push_back(h);
    for (H* h : targets) f(*h);
    return !targets.empty();
}

// Execute on the first handler up the parents; returns that object (or nullptr).
template <class H, class F> SceneObject* ExecuteHierarchy(SceneObject* o, F&& f) {
    SceneObject* h = GetHandler<H>(o);
    if (h) Execute<H>(h, f);
    return h;
}

} // namespace events
} // namespace engine
