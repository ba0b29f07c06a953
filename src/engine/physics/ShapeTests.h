#pragma once
// Exact tests between the primitive shapes (sphere, box), used inside the physics module in place of
// Bullet's general convex algorithms where a yes/no answer or a ray distance is all we need: they
// are exact and many times cheaper than GJK/EPA on a shape sunk deep into another.
// Internal to src/engine/physics (it includes Bullet).
#include <LinearMath/btTransform.h>

namespace engine::shapes {

// Gap tolerated between two shapes that still count as touching.
inline constexpr float kTouchTolerance = 1.0e-4f;

bool SphereSphere(const btVector3& a, float ra, const btVector3& b, float rb);
// A box: its world placement and half extents.
bool SphereBox(const btVector3& center, float radius, const btTransform& box, const btVector3& half);
bool BoxBox(const btTransform& a, const btVector3& ha, const btTransform& b, const btVector3& hb);
// The entry distance of a ray (unit direction) into a box, up to reach. A ray starting inside passes.
bool RayBox(const btTransform& box, const btVector3& half, const btVector3& from, const btVector3& dir, float reach,
            float& outDistance, btVector3& outNormal);

} // namespace engine::shapes
