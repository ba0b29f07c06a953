#include "engine/input/DeviceAttitude.h"

namespace engine::deviceattitude {

Quat BaseRotation() { return math::Euler(90, 0, 0); }

Quat Upright() { return glm::angleAxis(glm::radians(90.0f), Vec3(1, 0, 0)); }

Quat Integrate(const Quat& attitude, const Vec3& rate, float dt) {
    const float angle = glm::length(rate) * dt;
    if (angle <= 0) return attitude;
    return glm::normalize(attitude * glm::angleAxis(angle, glm::normalize(rate)));
}

Quat ToView(const Quat& a) { return BaseRotation() * Quat(a.w, -a.x, -a.y, a.z); }

} // namespace engine::deviceattitude
