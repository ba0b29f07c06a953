#pragma once
// The game's own value animation: a value from a start to a target over a duration, advanced by its
// owner once per frame. The owner reads CurrentValue after each Update and applies it.
#include "engine/core/Math.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

namespace game {

enum class TweenType : int { Liner = 0, Ease = 1, Max = 2 };

template <class T> class Tweener {
public:
    using LerpFunc = std::function<T(const T&, const T&, float)>;
    using TweenEndFunc = std::function<void()>;

    explicit Tweener(LerpFunc lerp) : m_lerpFunction(std::move(lerp)) {}
    Tweener(LerpFunc lerp, const T& initial)
        : m_lerpFunction(std::move(lerp)), CurrentValue(initial), m_start(initial), m_target(initial) {}

    void Start(const T& start, const T& end, float duration, TweenEndFunc onEnd = {}) {
        Start(start, end, duration, TweenType::Liner, std::move(onEnd));
    }
    void Start(const T& start, const T& end, float duration, TweenType mode, TweenEndFunc onEnd) {
        m_start = start;
        m_target = end;
        m_duration = duration;
        m_timer = 0;
        m_mode = mode;
        CurrentValue = start;
        m_tweenEndFunction = std::move(onEnd);
        IsActive = duration != 0;
    }
    // The last tween backwards from its target, whatever the current value is.
    void StartReverse(TweenEndFunc onEnd = {}) {
        T from = m_target, to = m_start;
        Start(from, to, m_duration, m_mode, std::move(onEnd));
    }

    void Update(float delta) {
        if (!IsActive) return;
        m_timer += delta;
        if (m_timer >= m_duration) {
            m_timer = m_duration;
            IsActive = false;
            // The callback runs before the final value is written; it may start a new tween.
            if (m_tweenEndFunction) {
                TweenEndFunc cb = m_tweenEndFunction;
                cb();
            }
        }
        float p = m_duration == 0 ? 1.0f : std::min(m_timer / m_duration, 1.0f);
        ProcessInterpolation(p);
    }

    void ProcessInterpolation(float percentage) {
        const T& from = m_mode == TweenType::Liner ? m_start : CurrentValue;
        CurrentValue = m_lerpFunction(from, m_target, percentage);
    }

    const T& StartValue() const { return m_start; }
    const T& TargetValue() const { return m_target; }
    float Duration() const { return m_duration; }
    void SetDuration(float d) { m_duration = std::clamp(d, 0.0f, std::numeric_limits<float>::max()); }
    float RemainingTime() const { return std::max(0.0f, m_duration - m_timer); }
    TweenType Mode() const { return m_mode; }

private:
    LerpFunc m_lerpFunction;
    TweenEndFunc m_tweenEndFunction;

public:
    T CurrentValue{};
    bool IsActive = false;

private:
    T m_start{};
    T m_target{};
    float m_duration = 0;
    float m_timer = 0;
    TweenType m_mode = TweenType::Liner;
};

// The blend functions of the game's tweens; each clamps the amount to 0..1.
namespace lerp {
inline float Float(const float& a, const float& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}
inline engine::Color Colour(const engine::Color& a, const engine::Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline engine::Vec2 Vector2(const engine::Vec2& a, const engine::Vec2& b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
inline engine::Vec3 Vector3(const engine::Vec3& a, const engine::Vec3& b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
// Normalised linear blend along the shorter arc.
inline engine::Quat Rotation(const engine::Quat& a, const engine::Quat& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    engine::Quat bb = glm::dot(a, b) < 0 ? -b : b;
    engine::Quat r(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t);
    return glm::normalize(r);
}
} // namespace lerp

inline Tweener<float> MakeFloatTweener() { return Tweener<float>(lerp::Float); }
inline Tweener<engine::Color> MakeColourTweener() { return Tweener<engine::Color>(lerp::Colour); }
inline Tweener<engine::Vec2> MakeVector2Tweener() { return Tweener<engine::Vec2>(lerp::Vector2); }
inline Tweener<engine::Vec3> MakeVector3Tweener() { return Tweener<engine::Vec3>(lerp::Vector3); }
inline Tweener<engine::Quat> MakeRotationTweener() {
    return Tweener<engine::Quat>(lerp::Rotation, engine::math::Identity());
}

} // namespace game
