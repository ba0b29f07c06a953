#pragma once
// What the UI hands to the renderer: coloured, textured triangles (quads mostly), grouped into
// commands by texture and clip rectangle, in draw order.
//
// Screen-space lists are in window pixels, origin top-left, y down. World-space lists are in the
// canvas's own units (y up) and carry the canvas's local-to-world matrix.
#include "engine/core/Math.h"
#include "engine/ui/CpuImage.h"

#include <cstdint>
#include <vector>

namespace engine {

// A texture by handle: a CPU image (glyph page, sprite), a texture of the renderer (a camera's
// render texture, passed through untouched), or neither (plain white).
struct UiTexture {
    const CpuImage* image = nullptr;
    const void* native = nullptr;
    bool operator==(const UiTexture&) const = default;
};

struct UiClip {
    bool enabled = false;
    float x = 0, y = 0, width = 0, height = 0; // output space of the list
    bool operator==(const UiClip&) const = default;
};

struct UiVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

struct UiDrawCommand {
    UiTexture texture;
    UiClip clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct UiDrawList {
    bool worldSpace = false;
    Mat4 model{1.0f};       // world-space canvases: canvas units to world
    int sortingOrder = 0;
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    // Corners in order bottom-left, top-left, top-right, bottom-right (any winding is drawn).
    void AddQuad(const Vec2 (&p)[4], const Vec2 (&uv)[4], const Color& c, const UiTexture& t, const UiClip& clip) {
        uint32_t base = Begin(t, clip, 6);
        for (int i = 0; i < 4; ++i) vertices.push_back({p[i], uv[i], c});
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + k);
    }
    void AddTriangle(const Vec2 (&p)[3], const Vec2 (&uv)[3], const Color& c, const UiTexture& t, const UiClip& clip) {
        uint32_t base = Begin(t, clip, 3);
        for (int i = 0; i < 3; ++i) vertices.push_back({p[i], uv[i], c});
        for (uint32_t k : {0u, 1u, 2u}) indices.push_back(base + k);
    }

private:
    uint32_t Begin(const UiTexture& t, const UiClip& clip, uint32_t count) {
        if (commands.empty() || !(commands.back().texture == t) || !(commands.back().clip == clip))
            commands.push_back({t, clip, static_cast<uint32_t>(indices.size()), 0});
        commands.back().indexCount += count;
        return static_cast<uint32_t>(vertices.size());
    }
};

} // namespace engine
