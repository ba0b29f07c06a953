#pragma once
// Keeps its object facing the same way as the main camera, so its face is always towards the
// camera's plane (labels, sprites standing in the maze).
#include "game/foundation/Engine.h"

namespace game {

class CameraFacingBillboard : public Component {
public:
    void UpdateRotation();

protected:
    void Start() override;
    void Update() override { UpdateRotation(); }

private:
    Ref<SceneObject> m_camera;
};

} // namespace game
