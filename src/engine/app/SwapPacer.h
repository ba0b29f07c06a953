#pragma once
// Chooses the window's swap interval from how long the swaps take, as games do. It starts on vsync;
// when swaps keep coming back late (a compositor that throttles a window it thinks unseen, a display
// slower than the game) it steps to adaptive vsync (a late frame is shown at once, tearing), and
// where the driver has none, to no vsync: the main loop's own cap at the target rate then paces the
// frames. It never steps back up during a run: a compositor that was late once is likely late again.
#include <deque>
#include <optional>

namespace engine {

class SwapPacer {
public:
    static constexpr int kVsync = 1, kAdaptive = -1, kOff = 0; // SDL_GL_SetSwapInterval's values
    // A swap is late when it blocked for more than this many frame periods (one period is the
    // normal wait for the next vertical blank).
    static constexpr double kLateFactor = 2.0;
    // This many late swaps among the last kWindow switch to the next interval.
    static constexpr int kLateSwaps = 3;
    static constexpr int kWindow = 30;

    explicit SwapPacer(double framePeriodSeconds) : m_period(framePeriodSeconds) {}

    int Interval() const { return m_interval; }
    // After each swap: how long it blocked. Returns the interval to switch to, when it changes.
    std::optional<int> AfterSwap(double swapSeconds);
    // The driver refused the interval AfterSwap asked for: returns the next one to try.
    std::optional<int> Refused();

private:
    std::optional<int> StepDown();

    double m_period;
    int m_interval = kVsync;
    std::deque<bool> m_recent; // late or not, the last kWindow swaps
    int m_late = 0;            // late swaps in m_recent
};

} // namespace engine
