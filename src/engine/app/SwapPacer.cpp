/*
 * Counts late swaps over a sliding window and lowers the interval from 1 to -1 to 0, where it
 * stays.
 */
#include "engine/app/SwapPacer.h"

namespace engine {

std::optional<int> SwapPacer::AfterSwap(double swapSeconds) {
    if (m_interval == kOff) return std::nullopt;
    const bool late = swapSeconds > kLateFactor * m_period;
    m_recent.push_back(late);
    m_late += late ? 1 : 0;
    if (static_cast<int>(m_recent.size()) > kWindow) {
        m_late -= m_recent.front() ? 1 : 0;
        m_recent.pop_front();
    }
    if (m_late < kLateSwaps) return std::nullopt;
    return StepDown();
}

std::optional<int> SwapPacer::Refused() { return StepDown(); }

std::optional<int> SwapPacer::StepDown() {
    if (m_interval == kOff) return std::nullopt;
    m_interval = m_interval == kVsync ? kAdaptive : kOff;
    // The new interval is judged by its own swaps alone, so three fresh late ones are needed.
    m_recent.clear();
    m_late = 0;
    return m_interval;
}

} // namespace engine
