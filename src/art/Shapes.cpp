/*
 * Builds solids for props straight into a caller's mesh, one side or patch at a time. Calls add to
 * what the mesh already holds, so several solids with their own places and colours can be stacked
 * into one mesh and drawn as a whole.
 */
#include "art/Shapes.h"

#include <cmath>

namespace art::shapes {

using engine::Vertex;

void Cylinder(Mesh& m, const Vec3& base, float rb, float rt, float height, int sides, const Color& c) {
    constexpr float tau = 6.2831853f;
    // The upward tilt of the side normals; height must not be zero. Radii 0.07 to 0.2 over a
    // height of 0.2 give (0.07 - 0.2) / 0.2 = -0.65, so the sides of a widening bowl face partly
    // down.
    const float slope = (rb - rt) / height;
    for (int i = 0; i < sides; ++i) {
        const float a0 = tau * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = tau * static_cast<float>(i + 1) / static_cast<float>(sides);
        const Vec3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
        const Vec3 up{0, height, 0};
        const Vec3 n = glm::normalize((d0 + d1) * 0.5f + Vec3(0, slope, 0));
        if (rt > 0) {
            m.AddQuad(base + d0 * rb, base + d1 * rb, base + up + d1 * rt, base + up + d0 * rt, n, c);
            m.AddTriangle({base + up, {0, 1, 0}, {0.5f, 0.5f}, c}, {base + up + d0 * rt, {0, 1, 0}, {0, 0}, c},
                          {base + up + d1 * rt, {0, 1, 0}, {1, 0}, c}, {0, 1, 0});
        } else {
            m.AddTriangle({base + d0 * rb, n, {0, 1}, c}, {base + d1 * rb, n, {1, 1}, c}, {base + up, n, {0.5f, 0}, c}, n);
        }
        m.AddTriangle({base, {0, -1, 0}, {0.5f, 0.5f}, c}, {base + d0 * rb, {0, -1, 0}, {0, 0}, c},
                      {base + d1 * rb, {0, -1, 0}, {1, 0}, c}, {0, -1, 0});
    }
}

void Sphere(Mesh& m, const Vec3& center, const Vec3& radii, int rings, int segments, const Color& c) {
    constexpr float pi = 3.14159265f;
    auto point = [&](int r, int s) {
        const float th = pi * static_cast<float>(r) / static_cast<float>(rings);
        const float ph = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
        return Vec3(std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph));
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const Vec3 a = point(r, s), b = point(r, s + 1), cc = point(r + 1, s + 1), d = point(r + 1, s);
            const Vec3 n = glm::normalize(a + b + cc + d);
            // On an ellipsoid the normal is the unit-sphere point divided by the radii, not the
            // point itself, so no radius may be zero.
            auto v = [&](const Vec3& p) { return Vertex{center + p * radii, glm::normalize(p / radii), {0, 0}, c}; };
            // At either pole two corners of the patch meet, so the triangle that would have no
            // area is left out.
            if (r > 0) m.AddTriangle(v(a), v(b), v(cc), n);
            if (r < rings - 1) m.AddTriangle(v(a), v(cc), v(d), n);
        }
}

void Box(Mesh& m, const Vec3& center, const Vec3& size, const Color& c) { m.AddBox(center, size, c); }

} // namespace art::shapes
