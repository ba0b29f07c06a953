#include "scenes/menus/RebuildOnTurn.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/UIImageEntryAnimation.h"
#include "game/menus/UITextSize.h"

#include <string>

namespace scenes::menus {

namespace {

// The name of the control inside `window` the keyboard's focus is on, if it shows.
std::string FocusedName(engine::SceneObject& window) {
    for (engine::FocusNavigator* n : window.GetWorld().FindObjectsOfType<engine::FocusNavigator>()) {
        engine::Selectable* focused = n->IsFocusVisible() ? n->Focused() : nullptr;
        for (const engine::SceneObject* p = focused ? &focused->gameObject() : nullptr; p; p = p->Parent())
            if (p == &window) return focused->gameObject().Name();
    }
    return {};
}

// The keyboard's focus goes to the control of that name in the window built again.
void FocusOn(engine::SceneObject& again, const std::string& name) {
    auto* scope = again.GetComponent<engine::FocusScope>();
    if (!scope || name.empty()) return;
    for (engine::Selectable* s : again.GetComponentsInChildren<engine::Selectable>())
        if (s->gameObject().Name() == name) scope->firstSelected = s;
}

// The window was open already: no entry animation, no shield waiting for it.
void InPlace(engine::SceneObject& again) {
    for (auto* entry : again.GetComponentsInChildren<game::UIImageEntryAnimation>(true)) entry->m_isOnStart = false;
    for (const auto& child : again.Children())
        if (child->Name() == "OpeningShield") again.GetWorld().Destroy(child.get());
}

} // namespace

bool RebuildOnTurn::IsUpright(engine::SceneObject& object) {
    const engine::Canvas* canvas = engine::RectOf(object).RootCanvas();
    return canvas && canvas->Size().x < canvas->Size().y;
}

void RebuildOnTurn::LateUpdate() {
    engine::SceneObject& self = gameObject();
    const bool textSizeChanged = m_textFactor > 0 && game::UITextSize::Factor() != m_textFactor;
    if (IsUpright(self) == m_upright && !textSizeChanged) return;
    engine::World& world = self.GetWorld();
    engine::Transform* parent = self.transform().Parent();
    if (engine::SceneObject* again = world.Instantiate(m_template, parent)) {
        again->transform().SetSiblingIndex(self.transform().SiblingIndex()); // just before this one
        InPlace(*again);
        const std::string focused = FocusedName(self);
        if (m_carryOver) m_carryOver(self, *again);
        FocusOn(*again, focused);
    }
    SetEnabled(false);
    world.Destroy(&self);
}

} // namespace scenes::menus
