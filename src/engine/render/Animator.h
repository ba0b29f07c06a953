#pragma once
// A stand-in for a skeletal animator: a controller moves the object around the placement it had
// when the controller took over. Replace the controller to change the motion.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>

namespace engine {

class Transform;

class AnimationController {
public:
    virtual ~AnimationController() = default;
    // Sets the local placement at `time` seconds, starting from the resting placement.
    virtual void Apply(Transform& target, const Vec3& restPosition, const Quat& restRotation, float time) = 0;
};

// A gentle float: up and down, and a sway from side to side.
class BobSwayController final : public AnimationController {
public:
    float bobHeight = 0.08f;   // world units, half the travel
    float bobFrequency = 0.6f; // cycles per second
    float swayDegrees = 7.0f;
    float swayFrequency = 0.35f;
    void Apply(Transform& target, const Vec3& restPosition, const Quat& restRotation, float time) override;
};

class Animator : public Component {
public:
    float speed = 1.0f;
    // The object's current local placement becomes the resting one.
    void SetController(std::shared_ptr<AnimationController> controller);
    float Time() const { return m_time; }

protected:
    void Update() override;

private:
    std::shared_ptr<AnimationController> m_controller;
    Vec3 m_restPosition{0};
    Quat m_restRotation{1, 0, 0, 0};
    float m_time = 0;
};

} // namespace engine
