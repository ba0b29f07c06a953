#pragma once
// Vector and rotation types of the engine, and the world's conventions:
// left-handed, y up, x right, z forward; angles in degrees; a positive yaw turns clockwise seen from
// above; Euler angles apply z, then x, then y. The renderer converts to GL's conventions.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// RGBA colour, each channel 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

namespace math {

inline constexpr float kVectorEpsilon = 1e-5f;

inline const Vec3 Forward{0, 0, 1};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Right{1, 0, 0};

// Two vectors are equal when their difference is shorter than 1e-5.
inline bool Approximately(const Vec3& a, const Vec3& b) {
    Vec3 d = a - b;
    return glm::dot(d, d) < kVectorEpsilon * kVectorEpsilon;
}
inline bool Approximately(const Vec2& a, const Vec2& b) {
    Vec2 d = a - b;
    return glm::dot(d, d) < kVectorEpsilon * kVectorEpsilon;
}

inline Quat Identity() { return Quat(1, 0, 0, 0); }

// Rotation by `degrees` about `axis` (positive angles follow the left-handed rule of the world).
inline Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

// Euler angles in degrees, applied z first, then x, then y.
inline Quat Euler(float x, float y, float z) {
    return AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward);
}
inline Quat Euler(const Vec3& e) { return Euler(e.x, e.y, e.z); }

// The inverse of Euler: angles in degrees, each in [0, 360).
Vec3 EulerAngles(const Quat& q);

// Rotation whose forward axis points along `forward`, with `up` as close to its up axis as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Up);

// Angle in degrees between two rotations.
float Angle(const Quat& a, const Quat& b);

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace math
} // namespace engine
