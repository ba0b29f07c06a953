#pragma once
// A wall torch: a bronze sconce, a flame and a warm point light that flickers. The flicker is a
// sum of a few fast waves with a phase taken from the torch's position, so no two torches pulse
// together and a run looks the same every time (it draws nothing from the game's random numbers).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <memory>

namespace engine {
class Light;
class Material;
class Mesh;
class SceneObject;
class Transform;
class World;
} // namespace engine

namespace art {

class TorchFlicker : public engine::Component {
public:
    engine::Ref<engine::Light> light;
    engine::Ref<engine::SceneObject> flame;
    float baseIntensity = 1.6f;
    float phase = 0;
    // 0.8 .. 1.1 of the base, at `time` seconds.
    static float Flicker(float time, float phase);

protected:
    void Start() override;
    void Update() override;
};

struct TorchStyle {
    float range = 7.5f;
    float intensity = 1.7f;
};

// A torch on a wall: its back against the wall, facing along the object's +z.
engine::SceneObject* BuildWallTorch(engine::World& world, engine::Transform* parent, const TorchStyle& style = {});
// A wall torch whose fixed parts (sconce and halo) the room draws in its own shared meshes: only
// the flame and the light, which move.
engine::SceneObject* BuildWallTorchFlame(engine::World& world, engine::Transform* parent, const TorchStyle& style = {});
// Adds a wall torch's sconce and halo, placed by `placement`, to meshes drawn with
// TorchBronzeMaterial and TorchGlowMaterial.
void AppendWallTorchFixtures(engine::Mesh& sconces, engine::Mesh& glows, const engine::Mat4& placement);
std::shared_ptr<engine::Material> TorchBronzeMaterial();
std::shared_ptr<engine::Material> TorchGlowMaterial();

// A standing torch (the item kind): a pole with a bowl and flame.
engine::SceneObject* BuildStandingTorch(engine::World& world, engine::Transform* parent);

} // namespace art
