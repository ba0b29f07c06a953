#pragma once
// A developer's aid (--dev): a ring of 360 red rays, one per degree, 30 units long, drawn around the
// main camera (from just below its eye) and tilted with its view, to see how far the view reaches in
// every direction. Outside development it removes itself.
#include "game/foundation/Engine.h"

#include <memory>

namespace engine {
class Mesh;
}

namespace game {

class RayVisualizer : public Component {
public:
    static constexpr int RAY_COUNT = 360;
    static constexpr float RAY_LENGTH = 30.0f;

    // The directions of the rays for a view whose forward direction has the vertical part `y`.
    static Vec3 RayDirection(int degree, float y);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Rebuild(float y);

    Ref<SceneObject> m_ring;
    std::shared_ptr<engine::Mesh> m_mesh;
    float m_builtFor = 2.0f; // the forward y the mesh was built for (none yet)
};

} // namespace game
