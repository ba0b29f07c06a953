#pragma once
// Mirrors what the main camera shows (left-right with the default scale). The camera culls faces
// the other way round by itself while its projection mirrors, so the picture stays solid.
#include "game/foundation/Engine.h"

namespace engine {
class Camera;
}

namespace game {

class CameraViewFlipper : public Component {
public:
    Vec3 m_scale{-1, 1, 1}; // scene-configured

    const engine::Mat4& ProjectionMatrix() const { return m_projectionMatrix; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPreCull(engine::Camera& camera);

    engine::Mat4 m_projectionMatrix{1.0f};
    Ref<engine::Camera> m_camera;
    int m_listener = 0;
};

} // namespace game
