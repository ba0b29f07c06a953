#pragma once
// Frame time. Windowed runs use the real clock capped at the target rate; headless runs advance
// exactly 1 / target rate per frame, so a run is the same every time.
namespace engine {

struct Time {
    float deltaTime = 0;      // seconds since the previous frame
    double time = 0;          // seconds since the start, summed deltas
    int frameCount = 0;       // frames begun so far; 1 during the first frame
    int targetFrameRate = 60; // frames per second wanted
    bool realClock = false;   // true: deltas come from the wall clock

    float FixedDelta() const { return targetFrameRate > 0 ? 1.0f / static_cast<float>(targetFrameRate) : 1.0f / 60.0f; }
};

} // namespace engine
