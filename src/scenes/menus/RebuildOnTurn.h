#pragma once
// A window laid out for the screen's shape when it opened (wide, or upright), built again from its
// template when the screen turns while it is open, in the same place among its siblings. A window
// whose layout depends on the text size (`m_textFactor` set) is built again when the player picks
// another one. The window built again is in place at once: it does not open a second time.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

#include <functional>

namespace scenes::menus {

class RebuildOnTurn : public engine::Component {
public:
    engine::Prefab m_template;
    bool m_upright = false;   // the shape it was built for
    float m_textFactor = 0;   // the text size it was built for; 0: any
    // Hands what the player had open on to the window built again (a tab).
    std::function<void(engine::SceneObject& before, engine::SceneObject& again)> m_carryOver;

    // Whether the canvas of `object` is upright (taller than wide).
    static bool IsUpright(engine::SceneObject& object);

protected:
    void LateUpdate() override;
};

} // namespace scenes::menus
