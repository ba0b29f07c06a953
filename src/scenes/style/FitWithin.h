#pragma once
// Keeps a centred panel within its parent: it keeps the size it was given where the screen has the
// room, and shrinks to the parent's size less a margin on each side where it has not (a narrow or
// tall window), so no window is cut at the screen's edges.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace scenes::style {

class FitWithin : public engine::Component {
public:
    engine::Vec2 m_margin{16, 16};

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vec2 m_wanted{0, 0};
};

} // namespace scenes::style
