#include "engine/input/DeviceAttitude.h"

namespace engine::deviceattitude {

Quat BaseRotation() { return math::Euler(90, 0, 0); }

Quat Upright() { return glm::angleAxis(glm::radians(90.0f), Vec3(1, 0, 0)); }

Quat Integrate(const Quat& attitude, const Vec3& rate, float dt) {
    const float angle = glm::length(rate) * dt;
    if (angle <= 0) return attitude;
    return glm::normalize(attitude * glm::angleAxis(angle, glm::normalize(rate)));
}

Quat FromOrientation(float alpha, float beta, float gamma, float screenAngle) {
    const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    return glm::angleAxis(glm::radians(alpha), z) * glm::angleAxis(glm::radians(beta), x) *
           glm::angleAxis(glm::radians(gamma), y) * glm::angleAxis(glm::radians(-screenAngle), z);
}

// The head's space has y up where the sensor's has z up: a quarter turn about x between them.
Quat FromHeadOrientation(const Quat& head) { return glm::normalize(Upright() * head); }

Quat ToView(const Quat& a) { return BaseRotation() * Quat(a.w, -a.x, -a.y, a.z); }

} // namespace engine::deviceattitude
