#pragma once
// Collider components. A collider follows its object's world placement and takes its object's layer;
// a disabled collider, or one on an inactive object, is out of every query. A trigger reports
// enter/stay/exit events instead of solid contacts. The physics world (Bullet) backs them.
//
// Events reach every component of both objects. A pair reports events when at least one side is a
// trigger (trigger events) or sets `reportContacts` (contact events between two solid colliders), so
// scenery touching scenery — walls of neighbouring rooms — costs nothing each frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

class PhysicsWorld;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;
    // A solid collider that moves among solid ones (a cursor, a walker) and wants contact events.
    bool reportContacts = false;
    Vec3 center{0, 0, 0}; // in the object's local space

    // True while the collider takes part in queries: enabled and on an active object.
    bool InWorld() const { return IsActiveAndEnabled(); }

protected:
    // Subclasses that override these must call them: they put the collider in and out of the world.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class MeshCollider;
    PhysicsWorld* m_physics = nullptr; // the world holding it while enabled
    uint64_t m_physicsId = 0;          // 0 while out of the world
};

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1}; // local extents (full size, before the object's scale)
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f; // scaled by the largest component of the object's scale
};

// A static triangle mesh (walls of a room model); local-space vertices, three indices a triangle.
// The mesh is read when the collider enters the world; after changing it, call Rebuild().
class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;

    void Rebuild();
};

} // namespace engine
