#pragma once
// Counts up to a duration in seconds (viewing time, countdowns, animation delays).
namespace game {

class Timer {
public:
    Timer() = default;
    explicit Timer(float duration) : m_duration(duration) {}

    bool IsTimeUp() const { return m_currentTime >= m_duration; }
    float RemainingTime() const { return m_duration - m_currentTime > 0 ? m_duration - m_currentTime : 0.0f; }
    float Duration() const { return m_duration; }
    float CurrentTime() const { return m_currentTime; }

    void SetDuration(float duration, bool isReset) {
        m_duration = duration;
        if (isReset) m_currentTime = 0;
    }
    void Reset() { m_currentTime = 0; }
    // Grows the duration, so the remaining time grows by the amount.
    void AddRemainingTime(float amountToAdd) { m_duration += amountToAdd; }
    // The lower bound is tested first: a negative duration leaves the time at that duration.
    void Update(float delta) {
        float s = m_currentTime + delta;
        if (s < 0)
            s = 0;
        else if (s > m_duration)
            s = m_duration;
        m_currentTime = s;
    }

private:
    float m_currentTime = 0;
    float m_duration = 0;
};

} // namespace game
