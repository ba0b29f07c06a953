#pragma once
// Passes the drags that start on this object (a button in a scrolling strip) on to other handlers
// (the scroll view, a page control), so the strip scrolls whatever the finger lands on.
// The press itself stays with this object; once a drag begins its click is cancelled as usual.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

#include <vector>

namespace engine {

class DragForwarder : public Component,
                      public IInitializePotentialDragHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
public:
    // Each target receives the drag events it implements.
    void AddTarget(Component* target) { m_targets.emplace_back(target); }

    void OnInitializePotentialDrag(PointerEventData& e) override { Each<IInitializePotentialDragHandler>([&](auto& h) { h.OnInitializePotentialDrag(e); }); }
    void OnBeginDrag(PointerEventData& e) override { Each<IBeginDragHandler>([&](auto& h) { h.OnBeginDrag(e); }); }
    void OnDrag(PointerEventData& e) override { Each<IDragHandler>([&](auto& h) { h.OnDrag(e); }); }
    void OnEndDrag(PointerEventData& e) override { Each<IEndDragHandler>([&](auto& h) { h.OnEndDrag(e); }); }

private:
    template <class H, class F> void Each(F&& f) {
        for (auto& r : m_targets)
            if (auto* h = dynamic_cast<H*>(r.Get()); h && r->IsActiveAndEnabled()) f(*h);
    }
    std::vector<Ref<Component>> m_targets;
};

} // namespace engine
