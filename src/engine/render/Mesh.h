#pragma once
// Geometry on the CPU, uploaded once to the GPU by the device that first draws it (and again only
// when the data changes, which static meshes never do). Triangles are clockwise seen from their
// front, as everything in the left-handed world; AddQuad/AddTriangle take care of that.
#include "engine/core/Math.h"
#include "engine/render/GpuResource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Color color{1, 1, 1, 1};
};

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
};

class Mesh {
public:
    explicit Mesh(std::string name = "Mesh") : m_name(std::move(name)) {}
    const std::string& Name() const { return m_name; }

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // Meshes rebuilt often (particles, text) are streamed instead of kept in static buffers.
    bool dynamic = false;

    // A triangle whose front faces `normal` (winding fixed up to match the world's convention).
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Vec3& frontNormal);
    // A quad a-b-c-d (in order around its edge), front towards `normal`; uv 0..uvScale over it.
    void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& normal,
                 const Color& color = Color(1, 1, 1, 1), Vec2 uvMin = Vec2(0), Vec2 uvMax = Vec2(1));
    // An axis-aligned box (all six faces outward), centre and full size.
    void AddBox(const Vec3& center, const Vec3& size, const Color& color = Color(1, 1, 1, 1), float uvPerUnit = 1.0f);
    // Appends another mesh moved by `transform`.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1.0f));
    void Clear();

    // Call after changing the vertices or indices of a mesh that has been drawn already.
    void MarkChanged() { ++m_version; }
    uint64_t Version() const { return m_version; }
    const Bounds& GetBounds() const;

    std::shared_ptr<GpuResource> gpu; // owned by the render device

private:
    std::string m_name;
    uint64_t m_version = 1;
    mutable Bounds m_bounds;
    mutable uint64_t m_boundsVersion = 0;
    mutable size_t m_boundsCount = 0;
};

} // namespace engine
