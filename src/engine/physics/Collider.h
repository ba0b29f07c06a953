#pragma once
// Collider components. A collider follows its object's world placement and takes its object's layer;
// a disabled collider, or one on an inactive object, is out of every query. A trigger reports
// enter/stay/exit events instead of solid contacts. The physics world (Bullet) backs them.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0, 0, 0}; // in the object's local space

    // True while the collider takes part in queries: enabled and on an active object.
    bool InWorld() const { return IsActiveAndEnabled(); }
};

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1}; // local extents (full size, before the object's scale)
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
};

// A static triangle mesh (walls of a room model); local-space vertices, three indices a triangle.
class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
};

} // namespace engine
