/*
 * Touch tests between spheres and oriented boxes, and a ray test that yields a box's entry
 * distance and face normal. The tests with a box work in a box's own frame, where it spans plus or
 * minus its half extents on each axis; this needs placements without scale, since the inverse is
 * taken by transposing the basis. No state is kept. Overlap tests accept gaps up to
 * kTouchTolerance; the ray test does not.
 */
#include "engine/physics/ShapeTests.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::shapes {

bool SphereSphere(const btVector3& a, float ra, const btVector3& b, float rb) {
    // Squared lengths avoid a square root: radii 1 and 2 with centres 3 apart give 9 against
    // 3.0001 squared, a touch.
    const float r = ra + rb + kTouchTolerance;
    return (a - b).length2() <= r * r;
}

bool SphereBox(const btVector3& center, float radius, const btTransform& box, const btVector3& half) {
    const btVector3 local = box.invXform(center);
    btVector3 closest = local;
    // A centre inside the box clamps to itself, so the distance is 0 and a deeply sunk sphere
    // still counts as touching.
    for (int i = 0; i < 3; ++i) closest[i] = std::clamp(local[i], -half[i], half[i]);
    const float r = radius + kTouchTolerance;
    return (local - closest).length2() <= r * r;
}

// Separating axes of two oriented boxes: the three faces of each and the nine edge cross products.
bool BoxBox(const btTransform& a, const btVector3& ha, const btTransform& b, const btVector3& hb) {
    const btMatrix3x3& A = a.getBasis();
    const btMatrix3x3& B = b.getBasis();
    // R[i][j] = A_i · B_j, t = b's centre in a's frame.
    float R[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = A.getColumn(i).dot(B.getColumn(j));
            absR[i][j] = std::abs(R[i][j]) + 1e-6f; // parallel edges give a zero cross product
        }
    const btVector3 d = b.getOrigin() - a.getOrigin();
    const float t[3] = {d.dot(A.getColumn(0)), d.dot(A.getColumn(1)), d.dot(A.getColumn(2))};
    const float tol = kTouchTolerance;

    // Face axes of a: the boxes are apart if the centre distance along one exceeds both projected
    // half sizes.
    for (int i = 0; i < 3; ++i) {
        const float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (std::abs(t[i]) > ha[i] + rb + tol) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        const float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::abs(tj) > ra + hb[j] + tol) return false;
    }
    // Axes A_i × B_j, written out in a's frame. They are not normalised, so both sides of the
    // comparison scale with the sine of the angle between the edges.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            const float tt = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::abs(tt) > ra + rb + tol) return false;
        }
    }
    return true;
}

bool RayBox(const btTransform& box, const btVector3& half, const btVector3& from, const btVector3& dir, float reach,
            float& outDistance, btVector3& outNormal) {
    const btVector3 o = box.invXform(from);
    const btVector3 d = box.getBasis().transpose() * dir;
    float tmin = -std::numeric_limits<float>::infinity();
    float tmax = std::numeric_limits<float>::infinity();
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them: it misses when outside the
        // slab, otherwise the slab sets no limit. This also avoids dividing by zero.
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > half[i]) return false;
            continue;
        }
        float t0 = (-half[i] - o[i]) / d[i];
        float t1 = (half[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        // The latest entry over the slabs is the box's entry, and its axis names the face hit.
        // With half extent 1, a start at x = -3 and direction +x, t0 = 2 and t1 = 4, so the
        // distance is 2 and the normal -x.
        if (t0 > tmin) {
            tmin = t0;
            axis = i;
        }
        tmax = std::min(tmax, t1);
        if (tmin > tmax) return false;
    }
    // A negative tmin means the ray starts inside the box or the box lies behind it.
    if (axis < 0 || tmin < 0 || tmin > reach) return false;
    btVector3 n(0, 0, 0);
    n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
    outNormal = box.getBasis() * n;
    outDistance = tmin;
    return true;
}

} // namespace engine::shapes
