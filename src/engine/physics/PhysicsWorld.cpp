/*
 * Keeps a Bullet collision world in step with the engine's colliders, answers ray and sphere
 * queries against it, and turns touching pairs into enter, stay and exit callbacks. Every
 * registered collider has one heap-allocated Body, listed in id order, that its Bullet object
 * points back to. Placement is pulled, not pushed: queries and the physics step sync the bodies
 * first, and change stamps let unmoved ones drop out early. The step then takes candidate pairs
 * from the broadphase, tests their shapes, and compares the result with the previous step's pairs
 * to choose the callbacks. A body has to leave Bullet before its shape is released or its collider
 * dies.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeTests.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace engine {

namespace {

// Rays longer than this are cut here: Bullet needs a finite end point.
constexpr float kLongestRay = 1.0e5f;
// Shapes thinner than this are thickened to it: a flat box (a floor quad) still stops rays.
constexpr float kThinnest = 1.0e-4f;

btVector3 ToBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }

// A mirrored scale of -2 counts as 2, and a zero scale becomes kThinnest, so no shape is built
// with a zero or negative scale.
Vec3 AbsScale(const Transform& t) {
    Vec3 s = glm::abs(t.LossyScale());
    return glm::max(s, Vec3(kThinnest));
}

} // namespace

SceneObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

// One collider in the Bullet world, with what its shape was built from.
struct PhysicsWorld::Body {
    Collider* collider = nullptr;
    const Transform* transform = nullptr; // the collider's object's, read every step
    uint64_t id = 0;
    // Bullet keeps this object's address while the body is in its world, so a Body must not be
    // copied or moved in memory; the list holds owning pointers for that reason.
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    // A MeshCollider's triangles: the unscaled mesh and the arrays it reads.
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btBvhTriangleMeshShape> mesh;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;

    enum class Kind { Box, Sphere, Mesh, Unknown } kind = Kind::Unknown;
    // Set when the triangles failed the check, so that later syncs neither retry nor log again;
    // RebuildShape clears it.
    bool meshRejected = false;
    // The built values record what the current shape and placement came from, and SyncBody
    // compares them with the collider to spot edits. The first build does not hinge on the -1
    // starts: a missing shape forces it anyway.
    Vec3 builtSize{-1};
    float builtRadius = -1;
    Vec3 builtScale{-1};
    Vec3 builtCenter{0};
    uint64_t placedStamp = 0; // the object's world-change stamp when the body was last placed
    bool placed = false;
    bool events = false;
    bool inBullet = false;
};

// Bullet's collision world, and the filter that keeps only pairs that report events in its pair cache.
struct PhysicsWorld::Bullet {
    struct EventPairFilter : btOverlapFilterCallback {
        // Bullet asks this when it is about to add a pair to its cache, not every step. A later
        // change of `events` therefore has no effect on cached pairs until the body leaves the
        // world and enters again, which SyncBody arranges.
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            auto* b0 = static_cast<Body*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
            auto* b1 = static_cast<Body*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
            if (!b0 || !b1) return false;
            // Colliders of one object never touch each other.
            if (&b0->collider->gameObject() == &b1->collider->gameObject()) return false;
            return b0->events || b1->events;
        }
    };

    // Order matters: the dispatcher is built from the config, and the world from all three members
    // above it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    EventPairFilter filter;

    Bullet() {
        world.setForceUpdateAllAabbs(false);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    }
};

namespace {

bool Accepts(const Collider& c, uint32_t layerMask, QueryTriggers triggers) {
    if (triggers == QueryTriggers::Ignore && c.isTrigger) return false;
    const int layer = c.gameObject().Layer();
    return (layerMask & Layers::Mask(layer)) != 0;
}

template <class BodyT> BodyT* BodyOfProxy(const btBroadphaseProxy* proxy) {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return static_cast<BodyT*>(o->getUserPointer());
}

// Calls one hook on every component of the target. The list is copied into Refs first because a
// hook may destroy components or the other collider; the loop skips receivers that are gone and
// stops once `other` is gone.
void SendToComponents(SceneObject& target, Collider& other, void (Component::*hook)(Collider&)) {
    if (!target.ActiveInHierarchy()) return;
    std::vector<Ref<Component>> receivers;
    for (Component* c : target.GetComponents<Component>()) receivers.emplace_back(c);
    Ref<Collider> otherRef(&other);
    for (auto& r : receivers) {
        if (!otherRef) return;
        if (Component* c = r.Get()) (c->*hook)(other);
    }
}

} // namespace

PhysicsWorld::PhysicsWorld() : m_bullet(std::make_unique<Bullet>()) {}

// Colliders may outlive this world, so their back pointers are cleared here; otherwise a later
// ~Collider would call Remove on a destroyed object.
PhysicsWorld::~PhysicsWorld() {
    for (auto& body : m_bodies) {
        if (body->inBullet) m_bullet->world.removeCollisionObject(&body->object);
        body->collider->m_physics = nullptr;
        body->collider->m_physicsId = 0;
    }
    m_bodies.clear();
}

PhysicsWorld* PhysicsWorld::Of(const World& world) { return world.GetModule<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Current() { return World::HasCurrent() ? Of(World::Current()) : nullptr; }

// Binary search, which relies on m_bodies being sorted by id. An unknown id gives end().
std::vector<std::unique_ptr<PhysicsWorld::Body>>::const_iterator PhysicsWorld::FindBody(uint64_t id) const {
    auto it = std::lower_bound(m_bodies.begin(), m_bodies.end(), id, [](const auto& b, uint64_t v) { return b->id < v; });
    return it != m_bodies.end() && (*it)->id == id ? it : m_bodies.end();
}

PhysicsWorld::Body* PhysicsWorld::BodyOf(const Collider& c) const {
    if (c.m_physics != this || c.m_physicsId == 0) return nullptr;
    auto it = FindBody(c.m_physicsId);
    return it == m_bodies.end() ? nullptr : it->get();
}

// Registers a collider and gives it a body; one that is already held by a world is left alone. A
// body whose shape cannot be built stays in the list but outside Bullet, so queries do not find
// it.
void PhysicsWorld::Add(Collider& c) {
    if (c.m_physics) return;
    auto body = std::make_unique<Body>();
    body->collider = &c;
    body->transform = &c.transform();
    body->id = m_nextId++;
    body->object.setUserPointer(body.get());
    // Bullet marks new collision objects as static; clearing the flags treats moving and standing
    // colliders alike.
    body->object.setCollisionFlags(0);
    body->object.setActivationState(DISABLE_DEACTIVATION);
    if (dynamic_cast<BoxCollider*>(&c)) body->kind = Body::Kind::Box;
    else if (dynamic_cast<SphereCollider*>(&c)) body->kind = Body::Kind::Sphere;
    else if (dynamic_cast<MeshCollider*>(&c)) body->kind = Body::Kind::Mesh;
    else Log::Warning("Collider on '{}' has a shape the physics world does not know", c.gameObject().Name());
    c.m_physics = this;
    c.m_physicsId = body->id;
    // Taken before the move: the Body itself stays where it is on the heap, so the reference and
    // the user pointer remain valid.
    Body& b = *body;
    m_bodies.push_back(std::move(body)); // ids grow, so the list stays in id order
    SyncBody(b, true);
}

void PhysicsWorld::Remove(Collider& c) {
    // The lookup reads the collider's world and id, so it has to come before they are cleared.
    // Touching pairs in m_touching are left as they are: the next step finds them missing and
    // sends the exit, provided both colliders still exist.
    Body* b = BodyOf(c);
    c.m_physics = nullptr;
    c.m_physicsId = 0;
    if (!b) return;
    if (b->inBullet) m_bullet->world.removeCollisionObject(&b->object);
    m_bodies.erase(FindBody(b->id));
}

void PhysicsWorld::RebuildShape(Collider& c) {
    Body* b = BodyOf(c);
    if (!b) return;
    // Bullet still points at the shape, so the object leaves the world before anything is
    // released. Then users go before what they use: the scaled shape wraps the mesh, and the mesh
    // reads the array. With `mesh` empty, SyncBody copies the triangles again.
    if (b->inBullet) {
        m_bullet->world.removeCollisionObject(&b->object);
        b->inBullet = false;
    }
    b->shape.reset();
    b->mesh.reset();
    b->meshArray.reset();
    b->meshRejected = false;
    SyncBody(*b, true);
}

// Re-places every body even when nothing seems to have moved. Call it to make edits to plain
// fields such as size or isTrigger visible to queries before the next physics step.
void PhysicsWorld::SyncTransforms() {
    SyncAll(true);
    m_syncedEpoch = Transform::PlacementEpoch();
    m_needsSync = false;
}

void PhysicsWorld::SyncAll(bool force) {
    for (auto& body : m_bodies) SyncBody(*body, force);
}

void PhysicsWorld::SyncIfMoved() {
    // The epoch stands for all transforms at once, so repeated queries with no movement between
    // them skip the walk over the bodies.
    if (m_needsSync || m_syncedEpoch != Transform::PlacementEpoch()) {
        SyncAll(false);
        m_syncedEpoch = Transform::PlacementEpoch();
        m_needsSync = false;
    }
    // A tree grown one insertion at a time (a maze being built) makes slow ray casts: rebuild it
    // once after many insertions.
    if (m_insertedSinceOptimize > 16 && m_insertedSinceOptimize * 8 > m_bodies.size()) {
        // At least 17 insertions are needed, and more than an eighth of the bodies: with 100
        // bodies 17 suffice (136 > 100), with 1000 it takes 126 (1008 > 1000). Re-entries after a
        // reshape count as insertions too.
        m_bullet->broadphase.optimize();
        m_insertedSinceOptimize = 0;
    }
}

// Brings one body to its collider's placement and shape; `force` re-places it even when unmoved.
void PhysicsWorld::SyncBody(Body& b, bool force) {
    Collider& c = *b.collider;
    const Transform& t = *b.transform;
    const bool events = c.isTrigger || c.reportContacts;
    auto* box = b.kind == Body::Kind::Box ? static_cast<BoxCollider*>(&c) : nullptr;
    auto* sphere = b.kind == Body::Kind::Sphere ? static_cast<SphereCollider*>(&c) : nullptr;
    auto* meshCollider = b.kind == Body::Kind::Mesh ? static_cast<MeshCollider*>(&c) : nullptr;

    // An object that did not move keeps its stamp: a standing maze costs a comparison per collider.
    const bool moved = !b.placed || t.WorldChangeStamp() != b.placedStamp || c.center != b.builtCenter;
    const bool resized = (box && box->size != b.builtSize) || (sphere && sphere->radius != b.builtRadius);
    // The shape test at the end keeps a body that has none from being skipped, for example one
    // that was just added or reset.
    if (!moved && !resized && !force && events == b.events && b.shape) return;
    if (b.kind == Body::Kind::Unknown) return;
    const Mat4 m = t.LocalToWorld();

    const Vec3 scale = AbsScale(t);
    const bool needsMesh = meshCollider && !b.mesh && !b.meshRejected;
    // A rejected mesh has no shape, and without the last condition it would count as reshaped on
    // every sync.
    const bool reshaped = resized || needsMesh || scale != b.builtScale || (!b.shape && !b.meshRejected);

    // A changed shape, or a changed wish for events, re-enters the world so cached pairs are rebuilt.
    if (b.inBullet && (reshaped || events != b.events)) {
        m_bullet->world.removeCollisionObject(&b.object);
        b.inBullet = false;
    }
    b.events = events;
    if (reshaped) {
        if (box) {
            // Size 1 at scale 2 gives a half extent of 1. A floor quad of height 0 gets kThinnest
            // instead of 0. The margin below shrinks with the thinnest side, so it stays within a
            // tenth of that half extent.
            const Vec3 half = glm::max(glm::abs(box->size) * scale * 0.5f, Vec3(kThinnest));
            auto shape = std::make_unique<btBoxShape>(ToBt(half));
            shape->setMargin(std::min(0.04f, 0.1f * std::min({half.x, half.y, half.z})));
            b.shape = std::move(shape);
            b.builtSize = box->size;
        } else if (sphere) {
            // Radius 0.5 under scale (1, 3, 2) gives 1.5: a sphere cannot stretch, so the largest
            // axis wins.
            const float r = std::max(std::abs(sphere->radius) * std::max({scale.x, scale.y, scale.z}), kThinnest);
            b.shape = std::make_unique<btSphereShape>(r);
            b.builtRadius = sphere->radius;
        } else if (meshCollider) {
            b.shape.reset();
            if (needsMesh) BuildMesh(b, *meshCollider);
            // Only this thin wrapper depends on scale. Rescaling an object replaces the wrapper
            // and keeps the triangle tree, which is the costly part to build.
            if (b.mesh) b.shape = std::make_unique<btScaledBvhTriangleMeshShape>(b.mesh.get(), ToBt(scale));
        }
        b.builtScale = scale;
    }
    if (!b.shape) return;
    b.object.setCollisionShape(b.shape.get());

    // The centre is in the object's local space, so it is scaled and turned with it.
    btTransform placement;
    // A centre of (1, 0, 0) on an unrotated object at (5, 0, 0) with scale 2 lands at (7, 0, 0).
    // The Bullet transform carries only position and rotation, since the scale is already in the
    // shape.
    placement.setOrigin(ToBt(Vec3(m * Vec4(c.center, 1.0f))));
    const Quat q = t.Rotation();
    placement.setRotation(btQuaternion(q.x, q.y, q.z, q.w));
    b.object.setWorldTransform(placement);
    b.placed = true;
    b.placedStamp = t.WorldChangeStamp();
    b.builtCenter = c.center;

    if (!b.inBullet) {
        // Bullet computes the broadphase box on insertion, so the shape and world transform must
        // be set by now.
        m_bullet->world.addCollisionObject(&b.object);
        b.inBullet = true;
        ++m_insertedSinceOptimize;
    } else {
        // No bulk refresh of the boxes is requested elsewhere, so without this call the broadphase
        // would keep the old box and miss the body at its new place.
        m_bullet->world.updateSingleAabb(&b.object);
    }
}

// Copies a MeshCollider's triangles for Bullet; a mesh without valid triangles is reported once.
void PhysicsWorld::BuildMesh(Body& b, const MeshCollider& mc) {
    const auto& v = mc.vertices;
    const auto& idx = mc.indices;
    // One bad index rejects the whole mesh: four vertices with six indices from 0 to 3 pass, but
    // an index of 4 among them fails.
    bool valid = !idx.empty() && idx.size() % 3 == 0;
    for (uint32_t i : idx) valid = valid && i < v.size();
    if (!valid) {
        Log::Error("MeshCollider on '{}' has no valid triangles ({} vertices, {} indices)", mc.gameObject().Name(),
                   v.size(), idx.size());
        b.meshRejected = true;
        return;
    }
    b.meshVertices.clear();
    for (const Vec3& p : v) b.meshVertices.insert(b.meshVertices.end(), {p.x, p.y, p.z});
    b.meshIndices.assign(idx.begin(), idx.end());
    // The array stores pointers into meshVertices and meshIndices rather than copies. Those
    // vectors must not be resized while the mesh exists, which is why a rebuild drops the mesh
    // first.
    b.meshArray = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(b.meshIndices.size() / 3), b.meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
        static_cast<int>(v.size()), b.meshVertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
    b.mesh = std::make_unique<btBvhTriangleMeshShape>(b.meshArray.get(), true);
}

// Picks up colliders that were enabled while the World had no PhysicsWorld module, when OnEnable
// found nothing to register with. The m_physics test skips those already held.
void PhysicsWorld::FindNewColliders(World& world) {
    world.ForEachObject([&](SceneObject& o) {
        for (Collider* c : o.GetComponents<Collider>())
            if (c->InWorld() && !c->m_physics) Add(*c);
    });
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& outHit, float maxDistance,
                           uint32_t layerMask, QueryTriggers triggers) {
    outHit = RaycastHit{};
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is refused as well as zero. The hit was already
    // reset, so a failed cast leaves it empty.
    if (!(length > 1e-12f) || !(maxDistance > 0)) return false;
    SyncIfMoved();

    // Normalised, so distances are in world units whatever the length of `direction`.
    const Vec3 dir = direction / length;
    const float reach = std::min(maxDistance, kLongestRay);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + dir * reach);
    const btVector3 btDir = ToBt(dir);

    // Walks the broadphase tree along the ray and keeps the closest accepted hit.
    struct Walker : btBroadphaseRayCallback {
        btVector3 from, to, dir;
        float reach;
        uint32_t mask;
        QueryTriggers triggers;
        const Body* best = nullptr;
        float bestDistance;
        btVector3 bestNormal{0, 0, 0};

        Walker(const btVector3& f, const btVector3& t, const btVector3& d, float r, uint32_t m, QueryTriggers tr)
            : from(f), to(t), dir(d), reach(r), mask(m), triggers(tr), bestDistance(r) {
            for (int i = 0; i < 3; ++i) {
                // A zero component gets a huge inverse instead of a division by zero. For
                // direction (0, 0, -1) only the z sign is set.
                m_rayDirectionInverse[i] = d[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / d[i];
                m_signs[i] = m_rayDirectionInverse[i] < 0;
            }
            m_lambda_max = r;
        }
        // Returning true keeps the walk going. Boxes arrive in tree order, not by distance, so the
        // first hit need not be the closest and every candidate is compared with the best so far.
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            const Body* b = static_cast<const Body*>(object->getUserPointer());
            if (!b || !Accepts(*b->collider, mask, triggers)) return true;
            float distance = 0;
            btVector3 normal;
            if (b->kind == Body::Kind::Box) {
                const auto* box = static_cast<const btBoxShape*>(object->getCollisionShape());
                if (!shapes::RayBox(object->getWorldTransform(), box->getHalfExtentsWithMargin(), from, dir, bestDistance,
                            distance, normal))
                    return true;
            } else {
                btTransform a, z;
                a.setIdentity();
                a.setOrigin(from);
                z.setIdentity();
                z.setOrigin(to);
                btCollisionWorld::ClosestRayResultCallback one(from, to);
                btCollisionWorld::rayTestSingle(a, z, object, object->getCollisionShape(), object->getWorldTransform(),
                                                one);
                if (!one.hasHit()) return true;
                // Bullet reports a fraction of the segment: 0.25 on a reach of 40 is a distance of
                // 10.
                distance = one.m_closestHitFraction * reach;
                normal = one.m_hitNormalWorld;
            }
            if (distance > bestDistance) return true;
            // Equally close: the collider that entered the world first, whatever the tree's order.
            if (best && distance == bestDistance && b->id > best->id) return true;
            best = b;
            bestDistance = distance;
            bestNormal = normal;
            return true;
        }
    } walker(from, to, btDir, reach, layerMask, triggers);
    m_bullet->broadphase.rayTest(from, to, walker);
    if (!walker.best) return false;

    outHit.collider = walker.best->collider;
    outHit.distance = walker.bestDistance;
    outHit.point = origin + dir * walker.bestDistance;
    const Vec3 n = FromBt(walker.bestNormal);
    // A zero-length normal stays zero, as normalising it would give NaN.
    outHit.normal = glm::length(n) > 1e-12f ? glm::normalize(n) : Vec3(0);
    return true;
}

// Whether two placed objects touch: exact for spheres and boxes, Bullet's algorithms for meshes.
bool PhysicsWorld::Touching(btCollisionObject& a, btCollisionObject& b) {
    const btCollisionShape* sa = a.getCollisionShape();
    const btCollisionShape* sb = b.getCollisionShape();
    const int ta = sa->getShapeType();
    const int tb = sb->getShapeType();
    const auto radius = [](const btCollisionShape* s) { return static_cast<const btSphereShape*>(s)->getRadius(); };
    const auto half = [](const btCollisionShape* s) {
        return static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
    };
    if (ta == SPHERE_SHAPE_PROXYTYPE && tb == SPHERE_SHAPE_PROXYTYPE)
        return shapes::SphereSphere(a.getWorldTransform().getOrigin(), radius(sa), b.getWorldTransform().getOrigin(),
                                    radius(sb));
    if (ta == SPHERE_SHAPE_PROXYTYPE && tb == BOX_SHAPE_PROXYTYPE)
        return shapes::SphereBox(a.getWorldTransform().getOrigin(), radius(sa), b.getWorldTransform(), half(sb));
    // The sphere-box test takes the sphere first, so the arguments swap sides here.
    if (ta == BOX_SHAPE_PROXYTYPE && tb == SPHERE_SHAPE_PROXYTYPE)
        return shapes::SphereBox(b.getWorldTransform().getOrigin(), radius(sb), a.getWorldTransform(), half(sa));
    if (ta == BOX_SHAPE_PROXYTYPE && tb == BOX_SHAPE_PROXYTYPE)
        return shapes::BoxBox(a.getWorldTransform(), half(sa), b.getWorldTransform(), half(sb));

    // Other combinations, such as those with a mesh, ask Bullet for contact points. One point
    // within the tolerance is enough, so shapes separated by a tiny gap still count as touching.
    struct Any : btCollisionWorld::ContactResultCallback {
        Any() { m_closestDistanceThreshold = shapes::kTouchTolerance; }
        btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            found = found || p.getDistance() <= shapes::kTouchTolerance;
            return 0;
        }
        bool found = false;
    } any;
    m_bullet->world.contactPairTest(&a, &b, any);
    return any.found;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) {
    // Negative and NaN radii find nothing, while a radius of 0 is widened to kThinnest and acts as
    // a point probe.
    if (!(radius >= 0)) return {};
    SyncIfMoved();

    btSphereShape shape(std::max(radius, kThinnest));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    btTransform placement;
    placement.setIdentity();
    placement.setOrigin(ToBt(center));
    probe.setWorldTransform(placement);

    struct Candidates : btBroadphaseAabbCallback {
        std::vector<btCollisionObject*> objects;
        bool process(const btBroadphaseProxy* proxy) override {
            objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    } candidates;
    // Widened by the touch tolerance, so that the coarse box test does not drop a collider the
    // finer test would accept.
    const btVector3 extent(shape.getRadius() + shapes::kTouchTolerance, shape.getRadius() + shapes::kTouchTolerance,
                           shape.getRadius() + shapes::kTouchTolerance);
    m_bullet->broadphase.aabbTest(ToBt(center) - extent, ToBt(center) + extent, candidates);

    std::vector<const Body*> found;
    for (btCollisionObject* o : candidates.objects) {
        const Body* b = static_cast<const Body*>(o->getUserPointer());
        if (b && Accepts(*b->collider, layerMask, triggers) && Touching(probe, *o)) found.push_back(b);
    }
    // The tree's order depends on how it was built; sorting by id returns colliders in the order
    // they entered the world.
    std::sort(found.begin(), found.end(), [](const Body* x, const Body* y) { return x->id < y->id; });
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (const Body* b : found) out.push_back(b->collider);
    return out;
}

void PhysicsWorld::OnPhysics(World& world) {
    if (!m_scanned) {
        m_scanned = true;
        FindNewColliders(world);
    }
    // Editing a size, radius, centre or trigger flag does not change the placement epoch, so each
    // step looks at every body regardless.
    m_needsSync = true;
    SyncIfMoved();

    // The broadphase keeps only pairs with a trigger or a contact reporter (see the filter); of
    // those, the ones whose shapes really touch are this frame's contacts.
    m_bullet->world.computeOverlappingPairs();
    std::map<PairKey, Pair> now;
    btBroadphasePairArray& pairs = m_bullet->broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        auto* o0 = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        auto* b0 = static_cast<Body*>(o0->getUserPointer());
        auto* b1 = static_cast<Body*>(o1->getUserPointer());
        if (!b0 || !b1 || !Touching(*o0, *o1)) continue;
        // Lower id first, so a pair has the same key whichever way round Bullet reports it: 7 and
        // 3 are stored as (3, 7). Otherwise a lasting contact could look like an exit and an
        // enter.
        if (b0->id > b1->id) std::swap(b0, b1);
        now[PairKey{b0->id, b1->id}] =
            Pair{Ref<Collider>(b0->collider), Ref<Collider>(b1->collider), b0->collider->isTrigger || b1->collider->isTrigger};
    }
    DeliverEvents(now);
}

// Exits first (a cursor moving from one button to the next leaves before it enters), then enters,
// then stays; each in the order the colliders entered the world. Callbacks may disable or destroy
// colliders: every call checks that both sides still exist.
void PhysicsWorld::DeliverEvents(const std::map<PairKey, Pair>& now) {
    // The stored state is replaced before any callback runs. With (1, 5) before and (2, 5) now,
    // the loops send an exit for 1 and 5, then an enter for 2 and 5, and no stay.
    std::map<PairKey, Pair> before = std::move(m_touching);
    m_touching = now;

    auto send = [](const Pair& p, void (Component::*hook)(Collider&)) {
        if (!p.a || !p.b) return;
        SendToComponents(p.a->gameObject(), *p.b, hook);
        // Checked again because the first object's hooks may have destroyed either collider.
        if (!p.a || !p.b) return;
        SendToComponents(p.b->gameObject(), *p.a, hook);
    };
    for (const auto& [key, pair] : before)
        if (!now.count(key)) send(pair, pair.trigger ? &Component::OnTriggerExit : &Component::OnCollisionExit);
    for (const auto& [key, pair] : now)
        if (!before.count(key)) send(pair, pair.trigger ? &Component::OnTriggerEnter : &Component::OnCollisionEnter);
    for (const auto& [key, pair] : now)
        if (before.count(key)) send(pair, pair.trigger ? &Component::OnTriggerStay : &Component::OnCollisionStay);
}

// Drops the body when a collider of this world is destroyed. Remove clears m_physics, so ~Collider
// then finds nothing left to do.
void PhysicsWorld::OnComponentDestroyed(Component& c) {
    if (auto* collider = dynamic_cast<Collider*>(&c); collider && collider->m_physics == this) Remove(*collider);
}

// Collider hooks: in the world while enabled on an active object.

Collider::~Collider() {
    if (m_physics) m_physics->Remove(*this);
}

// Without a PhysicsWorld module the collider stays unregistered until FindNewColliders runs.
void Collider::OnEnable() {
    if (PhysicsWorld* p = PhysicsWorld::Of(gameObject().GetWorld())) p->Add(*this);
}

void Collider::OnDisable() {
    if (m_physics) m_physics->Remove(*this);
}

// Does nothing while the collider is out of the world; entering it creates a new Body, which reads
// the current triangles anyway.
void MeshCollider::Rebuild() {
    if (m_physics) m_physics->RebuildShape(*this);
}

} // namespace engine
