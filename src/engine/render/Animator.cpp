/*
 * Moves an object around a resting local placement: the component adds up scaled frame time and
 * passes it with the rest pose to its controller, which writes the local position and rotation.
 */
#include "engine/render/Animator.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <cmath>

namespace engine {

void BobSwayController::Apply(Transform& target, const Vec3& restPosition, const Quat& restRotation, float time) {
    constexpr float tau = 6.2831853f;
    const float bob = std::sin(time * bobFrequency * tau) * bobHeight;
    const float sway = std::sin(time * swayFrequency * tau) * swayDegrees;
    // Written from the rest pose rather than added to the current one, so offsets don't pile up
    // over frames.
    target.SetLocalPosition(restPosition + Vec3(0, bob, 0));
    target.SetLocalRotation(restRotation * math::Euler(0, 0, sway));
}

void Animator::SetController(std::shared_ptr<AnimationController> controller) {
    m_controller = std::move(controller);
    // Swapping controllers mid-motion makes the pose of that moment the new rest.
    m_restPosition = transform().LocalPosition();
    m_restRotation = transform().LocalRotation();
    m_time = 0;
}

void Animator::Update() {
    if (!m_controller) return;
    m_time += gameObject().GetWorld().GetTime().deltaTime * speed;
    m_controller->Apply(transform(), m_restPosition, m_restRotation, m_time);
}

} // namespace engine
