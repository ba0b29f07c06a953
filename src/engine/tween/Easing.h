#pragma once
// Easing curves of the tweening facility: progress 0..1 in, eased progress out (bounce and the
// like may leave 0..1 in between, never at the ends).
namespace engine {

enum class EaseType {
    Linear,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseOutExpo,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
};

enum class LoopType { None, Loop, PingPong };

float Ease(EaseType type, float t);

} // namespace engine
