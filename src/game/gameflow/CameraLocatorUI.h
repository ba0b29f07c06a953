#pragma once
// The number label of a viewpoint: shows its Index (1 for the viewpoint seen first, and so on, as the
// waiting place counts them) in plain decimal on the 3D text of its object.
#include "game/foundation/Engine.h"

namespace game {

class CameraLocatorUI : public Component {
public:
    int Index = 0;
    // Scene-configured: the part that grows with its tile on the answer map (MapTile2D).
    Ref<SceneObject> m_label;

protected:
    void Start() override;
};

} // namespace game
