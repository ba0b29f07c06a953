#pragma once
// Low-poly solids for props, added into a mesh: all outward-facing, with normals for lighting.
#include "engine/render/Mesh.h"

namespace art::shapes {

using engine::Color;
using engine::Mesh;
using engine::Vec3;

// A frustum of a cone standing on `base` (radii bottom and top; top 0 makes a cone), capped.
void Cylinder(Mesh& m, const Vec3& base, float radiusBottom, float radiusTop, float height, int sides, const Color& c);
void Sphere(Mesh& m, const Vec3& center, const Vec3& radii, int rings, int segments, const Color& c);
void Box(Mesh& m, const Vec3& center, const Vec3& size, const Color& c);

} // namespace art::shapes
