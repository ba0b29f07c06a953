/*
 * Turns a tween's linear progress into eased progress. Input outside 0..1 is clamped first, and up
 * to rounding each curve gives 0 at 0 and 1 at 1. The bounce family shares one helper, mirrored or
 * halved.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// The arcs join at height 1: for t = 1/2.75 the first gives 1, and the second, shifted by
// 1.5/2.75, gives 0.25 + 0.75.
float OutBounce(float t) {
    // Four arcs of falling height, the usual bounce.
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
} // namespace

float Ease(EaseType type, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (type) {
    case EaseType::Linear: return t;
    case EaseType::EaseInSine: return 1 - std::cos(t * kPi / 2);
    case EaseType::EaseOutSine: return std::sin(t * kPi / 2);
    case EaseType::EaseInOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case EaseType::EaseInQuad: return t * t;
    case EaseType::EaseOutQuad: return 1 - (1 - t) * (1 - t);
    case EaseType::EaseInOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case EaseType::EaseInCubic: return t * t * t;
    case EaseType::EaseOutCubic: return 1 - std::pow(1 - t, 3.0f);
    case EaseType::EaseInOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    // 1 - 2^-10 is only about 0.999, so the end is set to 1 outright.
    case EaseType::EaseOutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case EaseType::EaseInBounce: return 1 - OutBounce(1 - t);
    case EaseType::EaseOutBounce: return OutBounce(t);
    // At t = 0.25 this is (1 - OutBounce(0.5)) / 2 = (1 - 0.765625) / 2, about 0.117.
    case EaseType::EaseInOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

} // namespace engine
