/*
 * Builds triangle geometry in place and merges meshes, keeping every front face wound the way the
 * renderer culls. The Add methods append vertices and then indices offset by the old vertex count,
 * so shapes can be added one after another. GetBounds computes its box on demand and caches it.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <limits>

namespace engine {

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Vec3& frontNormal) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    // Seen from the front, a triangle of the left-handed world runs clockwise, which makes the
    // right-handed cross product of its edges point away from the viewer.
    const Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    // Swapping the last two corners reverses the winding, so callers may pass corners in either
    // order as long as frontNormal is right.
    if (glm::dot(n, frontNormal) > 0) {
        indices.insert(indices.end(), {base, base + 2, base + 1});
    } else {
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }
}

// Corners go around the edge in order, and the quad is split along a to c. Corner a gets the
// largest v and d the smallest, so v runs downwards from d to a.
void Mesh::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& normal, const Color& color,
                   Vec2 uvMin, Vec2 uvMax) {
    const Vec3 n = glm::normalize(normal);
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({a, n, {uvMin.x, uvMax.y}, color});
    vertices.push_back({b, n, {uvMax.x, uvMax.y}, color});
    vertices.push_back({c, n, {uvMax.x, uvMin.y}, color});
    vertices.push_back({d, n, {uvMin.x, uvMin.y}, color});
    const Vec3 cr = glm::cross(b - a, c - a);
    if (glm::dot(cr, n) > 0) {
        indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    } else {
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

// Texture coordinates come from the corner positions, so a texture runs on across boxes placed
// side by side. At 0.5 per unit, a face 2 units wide spans one repeat.
void Mesh::AddBox(const Vec3& center, const Vec3& size, const Color& color, float uvPerUnit) {
    const Vec3 h = size * 0.5f;
    const Vec3 lo = center - h, hi = center + h;
    const float u = uvPerUnit;
    // Each face: corners bottom-left, bottom-right, top-right, top-left seen from outside.
    AddQuad({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}, {0, 0, -1}, color,
            Vec2(lo.x, lo.y) * u, Vec2(hi.x, hi.y) * u);
    AddQuad({hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {0, 0, 1}, color,
            Vec2(lo.x, lo.y) * u, Vec2(hi.x, hi.y) * u);
    AddQuad({lo.x, lo.y, hi.z}, {lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {-1, 0, 0}, color,
            Vec2(lo.z, lo.y) * u, Vec2(hi.z, hi.y) * u);
    AddQuad({hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {1, 0, 0}, color,
            Vec2(lo.z, lo.y) * u, Vec2(hi.z, hi.y) * u);
    AddQuad({lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {0, 1, 0}, color,
            Vec2(lo.x, lo.z) * u, Vec2(hi.x, hi.z) * u);
    AddQuad({lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, lo.y, lo.z}, {lo.x, lo.y, lo.z}, {0, -1, 0}, color,
            Vec2(lo.x, lo.z) * u, Vec2(hi.x, hi.z) * u);
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    const auto base = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scaling.
    const glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform reverses every triangle's winding; swap two corners to keep fronts.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (Vertex v : other.vertices) {
        v.position = Vec3(transform * Vec4(v.position, 1.0f));
        v.normal = glm::normalize(normalMat * v.normal);
        vertices.push_back(v);
    }
    // Leftover indices that do not form a whole triangle are dropped.
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
    }
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

const Bounds& Mesh::GetBounds() const {
    // The cache is keyed by version and vertex count. Moving vertices without changing either
    // returns the old box.
    if (m_boundsVersion == m_version && m_boundsCount == vertices.size()) return m_bounds;
    m_boundsVersion = m_version;
    m_boundsCount = vertices.size();
    if (vertices.empty()) {
        m_bounds = {};
        return m_bounds;
    }
    // Starting from inverted extremes lets the first vertex set both corners.
    Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const auto& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    m_bounds = {lo, hi};
    return m_bounds;
}

} // namespace engine
