#pragma once
// A wall torch: a bronze sconce, a flame and a warm point light that flickers. The flicker is a
// sum of a few fast waves with a phase taken from the torch's position, so no two torches pulse
// together and a run looks the same every time (it draws nothing from the game's random numbers).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Light;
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
// A standing torch (the item kind): a pole with a bowl and flame.
engine::SceneObject* BuildStandingTorch(engine::World& world, engine::Transform* parent);

} // namespace art
