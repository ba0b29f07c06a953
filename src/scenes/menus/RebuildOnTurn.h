#pragma once
// A window laid out for the screen's shape when it opened (wide, or upright), built again from its
// template when the screen turns while it is open, in the same place among its siblings.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace scenes::menus {

class RebuildOnTurn : public engine::Component {
public:
    engine::Prefab m_template;
    bool m_upright = false; // the shape it was built for

    // Whether the canvas of `object` is upright (taller than wide).
    static bool IsUpright(engine::SceneObject& object);

protected:
    void LateUpdate() override;
};

} // namespace scenes::menus
