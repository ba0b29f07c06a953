#pragma once
// What the window benchmarks share: a 1280 × 720 window without a sound device, skipping the
// benchmark when there is no display, and the frame-time counters they report.
#include "engine/app/App.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

inline engine::AppOptions WindowOptions() {
    setenv("SDL_AUDIODRIVER", "dummy", 0); // frames only: no sound device wanted
    engine::AppOptions opt;
    opt.width = 1280;
    opt.height = 720;
    return opt;
}

// Makes the app's window; false (and the benchmark skipped) without a display.
inline bool OpenWindow(engine::App& app, benchmark::State& state) {
    std::string error;
    if (app.Init(error)) return true;
    state.SkipWithError(("needs a display (run under xvfb-run): " + error).c_str());
    return false;
}

// Median and worst of the frame times (milliseconds) as counters.
inline void ReportFrameTimes(benchmark::State& state, std::vector<double>& ms) {
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) return;
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
}

} // namespace bench
