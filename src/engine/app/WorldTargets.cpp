/*
 * Lets a script find things in a world by name and learn whether a press on a control would land.
 * Objects are looked up again at each call, so one that was removed or moved is seen as it is now.
 * The camera and layout queries read the current state in the same way.
 */
#include "engine/app/WorldTargets.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ViewLayoutCheck.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

namespace engine {

ScriptTargets::PointerTarget WorldTargets::PointerTargetOf(std::string_view name) {
    PointerTarget t;
    SceneObject* o = m_world.Find(name);
    if (!o) return t;
    // The object exists from here on, so the early returns below mean it has no reachable place on
    // the screen.
    t.reach = Reach::NotOnScreen;
    auto* rt = o->GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->RootCanvas() : nullptr;
    if (!canvas || !canvas->IsScreenSpace()) return t;
    Vec4 centre = rt->LocalToCanvas() * Vec4(rt->Rect().Center(), 0, 1);
    UISystem& ui = UISystem::Get(m_world);
    const Vec2 layout = canvas->CanvasToScreen({centre.x, centre.y});
    // Bounds and hit test work in layout units, while the script gets window coordinates. They are
    // filled in before the bounds check, so a control outside the screen still reports its
    // position.
    t.screen = ui.LayoutToWindow(layout);
    const Vec2 size = ui.ScreenSize();
    if (layout.x < 0 || layout.y < 0 || layout.x > size.x || layout.y > size.y) return t;

    Graphic* hit = ui.Raycast(layout);
    // A hit on a descendant, such as a button's label, counts as a hit on the control.
    if (!hit || !hit->transform().IsChildOf(o->transform())) {
        t.reach = Reach::Covered;
        t.blocker = hit ? hit->gameObject().Name() : "";
        return t;
    }
    // Every control between the element hit and the named one must take the press.
    for (SceneObject* s = &hit->gameObject();; s = s->Parent()) {
        // The climb ends at the named object, whose own selectables are checked too.
        for (auto* sel : s->GetComponents<Selectable>())
            if (!sel->IsInteractable()) {
                t.reach = Reach::NotInteractable;
                return t;
            }
        if (s == o) break;
    }
    t.reach = Reach::Ok;
    return t;
}

std::optional<Vec3> WorldTargets::WorldCentreOf(std::string_view name) {
    SceneObject* o = m_world.Find(name);
    if (!o) return std::nullopt;
    if (auto* rt = o->GetComponent<RectTransform>())
        if (Canvas* canvas = rt->RootCanvas(); canvas && !canvas->IsScreenSpace()) {
            // Read right to left: the rect's centre goes to canvas space, then to the world; w = 1
            // lets translations apply.
            Vec4 c = canvas->transform().LocalToWorld() * rt->LocalToCanvas() * Vec4(rt->Rect().Center(), 0, 1);
            return Vec3(c);
        }
    return o->transform().Position();
}

std::optional<ScriptTargets::View> WorldTargets::MainView() {
    Camera* cam = Camera::Main();
    if (!cam) return std::nullopt;
    View v;
    v.position = cam->transform().Position();
    if (Transform* parent = cam->transform().Parent()) v.parentRotation = parent->Rotation();
    return v;
}

ScriptTargets::LayoutFindings WorldTargets::CheckLayout() {
    // The engine:: prefix is needed: the plain name would find this method instead of the free
    // function.
    LayoutReport r = engine::CheckLayout(m_world);
    // The panels of the 3D view too (the head-mounted viewer's pages), as the eye sees them now.
    for (std::string& p : CheckViewPanels(m_world)) r.problems.push_back(std::move(p));
    return {std::move(r.coveredBy), std::move(r.problems)};
}

} // namespace engine
