#pragma once
// A real window with the GL backend (under the virtual display the test runs in), a scene built
// by the test, a few frames, and the last frame's pixels.
#include "engine/app/App.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace visual {

struct Frame {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba; // top row first
    engine::GlProfile gl = engine::GlProfile::Auto; // the GL that drew it (Core or Es)
    engine::Color At(int x, int y) const; // (0, 0) = top left
    // Mean colour of a box around (x, y), top-left origin.
    engine::Color Mean(int x0, int y0, int x1, int y1) const;
    // Share of pixels whose brightness is below `level` (0..1).
    float DarkShare(float level) const;
    // Number of distinct colours after quantising to 4 bits a channel.
    int DistinctColours() const;
};

// Builds the scene with `build`, runs `frames` frames at 60 Hz and returns the last one; writes it
// to artifacts/<name>.png. Fails the test (with the reason) when no GL window can be made. With
// `done`, the run stops early at the first frame after which it holds (`frames` is then a limit).
// `gl` forces desktop GL 3.3 core or ES 3.0 (Auto: what the game would take).
Frame Render(const std::string& name, const std::function<void(engine::World&)>& build, int frames = 10,
             int width = 1280, int height = 720, bool stereo = false, const std::function<bool()>& done = {},
             engine::GlProfile gl = engine::GlProfile::Auto);

std::string ArtifactPath(const std::string& name);

// A PNG file as a frame (what a program wrote with --screenshot); an empty frame when it cannot be read.
Frame LoadPng(const std::string& file);

} // namespace visual
