// The swap interval steps down from vsync when swaps keep blocking well past a frame, and only then.
#include "engine/app/SwapPacer.h"

#include <gtest/gtest.h>

namespace {

using engine::SwapPacer;

constexpr double kPeriod = 1.0 / 60.0;

TEST(SwapPacer, SwapsThatWaitOneVblankKeepVsync) {
    SwapPacer pacer(kPeriod);
    for (int i = 0; i < 600; ++i) EXPECT_FALSE(pacer.AfterSwap(kPeriod));
    EXPECT_EQ(pacer.Interval(), SwapPacer::kVsync);
}

TEST(SwapPacer, LateSwapsSpreadThinlyKeepVsync) {
    SwapPacer pacer(kPeriod);
    // One late swap in every window: a hiccup now and then, not a compositor holding the window back.
    for (int i = 0; i < 600; ++i) EXPECT_FALSE(pacer.AfterSwap(i % SwapPacer::kWindow == 0 ? 0.166 : kPeriod));
    EXPECT_EQ(pacer.Interval(), SwapPacer::kVsync);
}

TEST(SwapPacer, RepeatedLateSwapsStepToAdaptiveThenOff) {
    SwapPacer pacer(kPeriod);
    std::optional<int> change;
    int swaps = 0;
    while (!change && swaps < 100) change = pacer.AfterSwap(0.166), ++swaps;
    EXPECT_EQ(swaps, SwapPacer::kLateSwaps);
    EXPECT_EQ(change, SwapPacer::kAdaptive);
    // Still late with adaptive vsync: off. Then nothing more to change.
    change.reset();
    swaps = 0;
    while (!change && swaps < 100) change = pacer.AfterSwap(0.166), ++swaps;
    EXPECT_EQ(change, SwapPacer::kOff);
    EXPECT_FALSE(pacer.AfterSwap(0.166));
    EXPECT_EQ(pacer.Interval(), SwapPacer::kOff);
}

TEST(SwapPacer, ADriverWithoutAdaptiveVsyncGoesStraightToOff) {
    SwapPacer pacer(kPeriod);
    for (int i = 0; i < SwapPacer::kLateSwaps - 1; ++i) EXPECT_FALSE(pacer.AfterSwap(0.1));
    EXPECT_EQ(pacer.AfterSwap(0.1), SwapPacer::kAdaptive);
    EXPECT_EQ(pacer.Refused(), SwapPacer::kOff);
    EXPECT_FALSE(pacer.Refused());
}

} // namespace
