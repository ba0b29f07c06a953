#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}

Vec3 EulerAngles(const Quat& qIn) {
    // q = Ry * Rx * Rz. The rotated forward axis gives yaw and pitch; the rotated right axis gives roll.
    Quat q = glm::normalize(qIn);
    Vec3 f = q * Forward;
    float pitch = std::asin(std::clamp(-f.y, -1.0f, 1.0f));
    float yaw = std::atan2(f.x, f.z);
    Quat noRoll = AngleAxis(glm::degrees(yaw), Up) * AngleAxis(glm::degrees(pitch), Right);
    Quat roll = glm::inverse(noRoll) * q;
    float rollDeg = glm::degrees(2.0f * std::atan2(roll.z, roll.w));
    return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(rollDeg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(Vec3(0, 0, 1) == f ? Vec3(1, 0, 0) : Vec3(0, 0, 1), f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f); // columns: where the local x, y, z axes go
    return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quat& a, const Quat& b) {
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

} // namespace engine::math
