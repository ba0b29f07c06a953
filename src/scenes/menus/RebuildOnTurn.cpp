#include "scenes/menus/RebuildOnTurn.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace scenes::menus {

bool RebuildOnTurn::IsUpright(engine::SceneObject& object) {
    const engine::Canvas* canvas = engine::RectOf(object).RootCanvas();
    return canvas && canvas->Size().x < canvas->Size().y;
}

void RebuildOnTurn::LateUpdate() {
    engine::SceneObject& self = gameObject();
    if (IsUpright(self) == m_upright) return;
    engine::World& world = self.GetWorld();
    engine::Transform* parent = self.transform().Parent();
    if (engine::SceneObject* again = world.Instantiate(m_template, parent))
        again->transform().SetSiblingIndex(self.transform().SiblingIndex()); // just before this one
    SetEnabled(false);
    world.Destroy(&self);
}

} // namespace scenes::menus
