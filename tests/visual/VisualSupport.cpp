/*
 * Runs a test's scene in a real engine window for a number of fixed steps and hands back the final
 * picture as RGBA bytes, which the Frame methods then measure. A PNG loaded from disk takes the
 * same layout, so the same measures work on it. When no window opens or a file can't be read, the
 * frame comes back with width 0, so callers check the width before they touch pixels.
 */
#include "VisualSupport.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <set>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace visual {

engine::Color Frame::At(int x, int y) const {
    // Four bytes a pixel, row after row: in a 1280-wide frame (2, 1) starts at byte (1280 + 2) * 4
    // = 5128. The point must lie inside the frame.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
}

engine::Color Frame::Mean(int x0, int y0, int x1, int y1) const {
    engine::Color sum{0, 0, 0, 0};
    int n = 0;
    // x1 and y1 are exclusive, so neighbouring boxes share no pixels; a box without pixels yields
    // zeros instead of a division by 0.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const auto c = At(x, y);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
            ++n;
        }
    return n ? engine::Color{sum.r / n, sum.g / n, sum.b / n, 1} : sum;
}

float Frame::DarkShare(float level) const {
    int dark = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto c = At(x, y);
            if ((c.r + c.g + c.b) / 3 < level) ++dark;
        }
    return static_cast<float>(dark) / static_cast<float>(width * height);
}

int Frame::DistinctColours() const {
    std::set<uint32_t> seen;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        seen.insert((uint32_t(rgba[i] >> 4) << 8) | (uint32_t(rgba[i + 1] >> 4) << 4) | uint32_t(rgba[i + 2] >> 4));
    return static_cast<int>(seen.size());
}

Frame LoadPng(const std::string& file) {
    Frame f;
    int channels = 0;
    // The final 4 makes stb_image expand any PNG to RGBA; channels only receives the file's own
    // count.
    unsigned char* pixels = stbi_load(file.c_str(), &f.width, &f.height, &channels, 4);
    if (!pixels) return {};
    f.rgba.assign(pixels, pixels + static_cast<size_t>(f.width) * static_cast<size_t>(f.height) * 4);
    stbi_image_free(pixels);
    return f;
}

std::string ArtifactPath(const std::string& name) { return std::string(WAYMARK_VISUAL_ARTIFACTS) + "/" + name + ".png"; }

Frame Render(const std::string& name, const std::function<void(engine::World&)>& build, int frames, int width, int height,
             bool stereo, const std::function<bool()>& done, engine::GlProfile gl) {
    engine::AppOptions opt;
    opt.width = width;
    opt.height = height;
    opt.viewer = stereo;
    opt.title = "Waymark visual test";
    opt.gl = gl;
    opt.fixedStep = true; // the same moment of game time after N frames, however busy the machine
    engine::App app(opt);
    std::string error;
    Frame f;
    if (!app.Init(error)) {
        ADD_FAILURE() << "No GL window: " << error;
        return f;
    }
    engine::World& world = app.GetWorld();
    world.RegisterScene(0, "Visual", [&](engine::Scene&) { build(world); });
    world.LoadSceneNow(0);
    // done is tested before each step, so a condition that already holds runs none; an empty
    // function counts as false and is not called.
    for (int i = 0; i < frames && !(done && done()); ++i) world.Step(1.0f / 60.0f);
    auto* renderer = world.GetModule<engine::Renderer>();
    f.gl = app.ActiveGl();
    // The size comes from the renderer, not from the requested width and height.
    f.width = renderer->Width();
    f.height = renderer->Height();
    if (!renderer->Device().ReadPixels(f.width, f.height, f.rgba)) ADD_FAILURE() << "No pixels";
    EXPECT_TRUE(renderer->SaveScreenshot(ArtifactPath(name)));
    return f;
}

} // namespace visual
