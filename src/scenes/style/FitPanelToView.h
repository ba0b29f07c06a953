#pragma once
// A panel in the 3D view read whole from where the player stands (the viewer's settings page): set
// smaller, never larger than built, until it takes at most a share of the view's width and height at
// its distance, in one eye's half of the screen in the viewer. Again whenever the view's shape changes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace scenes::style {

class FitPanelToView : public engine::Component {
public:
    engine::Vec2 m_size{1, 1}; // as built, in its own units
    float m_viewShare = 0.86f;

protected:
    void LateUpdate() override;
};

} // namespace scenes::style
