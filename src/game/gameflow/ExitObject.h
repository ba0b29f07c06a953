#pragma once
// The exit gaze button that hangs above the viewer while viewing, filled by the distant cursor:
// its glow brightens with the fill; when full it ends the viewpoint (a skip).
#include "game/gameflow/StairCursor.h"

namespace game {

class IFader;

class ExitObject : public StairCursor {
public:
    // Scene-configured.
    Ref<IFader> m_fader; // the glow; its colour follows the fill
    Color m_targetColour{1, 1, 1, 1};

    void OnEnter(SceneObject& other) override;
    void OnExit(SceneObject& target) override;

protected:
    void UpdateVisual() override;
    void OnMaxRate() override;
};

} // namespace game
