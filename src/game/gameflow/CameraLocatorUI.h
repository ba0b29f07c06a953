#pragma once
// The number label of a viewpoint: shows its Index (the viewpoint's ID) in plain decimal on the
// 3D text of its object.
#include "game/foundation/Engine.h"

namespace game {

class CameraLocatorUI : public Component {
public:
    int Index = 0;

protected:
    void Start() override;
};

} // namespace game
