#pragma once
// The physics module: a Bullet collision world (no dynamics) that holds every enabled collider of
// its World, keeps them at their objects' world placement, answers ray casts and sphere overlaps,
// and delivers trigger/contact enter, stay and exit events in the physics step of each frame
// (after input, before Start and Update).
//
// Placement: queries always see the placement of the moment (a move since the last query re-reads
// the colliders' placements once). Box size, sphere radius and centre changes are read at the next
// physics step or move; a MeshCollider's triangles on Rebuild().
#include "engine/core/EngineModule.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <vector>

class btCollisionObject;

namespace engine {

class Collider;
class MeshCollider;
class SceneObject;
class Transform;
class World;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0;

    SceneObject* gameObject() const;
    Transform* transform() const;
};

// Whether queries see trigger colliders (by default they do).
enum class QueryTriggers { Collide, Ignore };

class PhysicsWorld : public EngineModule {
public:
    // Every layer but "Ignore Raycast".
    static constexpr uint32_t DefaultRaycastLayers = ~(1u << Layers::IgnoreRaycast);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The module of a world, or of the current world; null when it has none.
    static PhysicsWorld* Of(const World& world);
    static PhysicsWorld* Current();

    // The closest collider on the ray within maxDistance whose object's layer is in layerMask.
    // A zero direction hits nothing. On a miss `hit` is reset (distance 0, no collider).
    bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& outHit, float maxDistance = Infinity,
                 uint32_t layerMask = DefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider touching or inside the sphere, each once, in the order they entered the world.
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask = Layers::AllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide);

    // Re-reads every collider's placement and shape now.
    void SyncTransforms();
    // Colliders currently in the world.
    size_t ColliderCount() const { return m_bodies.size(); }

    void OnPhysics(World& world) override;
    void OnComponentDestroyed(Component& c) override;

private:
    friend class Collider;
    friend class MeshCollider;
    struct Body;
    struct Bullet;
    struct PairKey {
        uint64_t a, b; // ids, a < b
        bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
    };
    struct Pair {
        Ref<Collider> a, b;
        bool trigger;
    };

    void Add(Collider& c);
    void Remove(Collider& c);
    void RebuildShape(Collider& c);
    void SyncIfMoved();
    void SyncBody(Body& b, bool force);
    void SyncAll(bool force);
    void BuildMesh(Body& b, const MeshCollider& mc);
    void FindNewColliders(World& world);
    void DeliverEvents(const std::map<PairKey, Pair>& now);
    Body* BodyOf(const Collider& c) const;
    std::vector<std::unique_ptr<Body>>::const_iterator FindBody(uint64_t id) const;
    bool Touching(btCollisionObject& a, btCollisionObject& b);

    std::unique_ptr<Bullet> m_bullet;
    std::vector<std::unique_ptr<Body>> m_bodies; // in id order: the order colliders entered the world
    uint64_t m_nextId = 1;
    uint64_t m_syncedEpoch = 0;
    bool m_needsSync = true;
    size_t m_insertedSinceOptimize = 0;
    bool m_scanned = false;
    std::map<PairKey, Pair> m_touching; // pairs touching after the last physics step
};

} // namespace engine
