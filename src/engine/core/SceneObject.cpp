/*
 * Keeps a tree of objects whose world placement is worked out lazily from local placement. A
 * setter changes the local values and marks the object and its descendants stale; the next read
 * walks up to the nearest fresh ancestor and multiplies back down. World setters convert through
 * the parent's placement and end in the local ones. Ownership sits in the child and root lists, so
 * reparenting moves a unique_ptr between them, and the World is told of scene, activity and
 * component changes.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

// ---- Transform ---------------------------------------------------------------------------------

Mat4 Transform::LocalMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), m_localPosition);
    m *= glm::mat4_cast(m_localRotation);
    m = glm::scale(m, m_localScale);
    return m;
}

// Stopping at a stale object relies on Cached() freshening the parents before the child, so
// nothing below a stale object is fresh. The stamp therefore keeps the epoch of the first move
// since the last read.
void Transform::MarkStale() {
    if (m_world.stale) return; // its descendants are stale already
    m_world.stale = true;
    m_worldStamp = s_placementEpoch;
    for (const auto& child : m_owner->m_children) child->m_transform.MarkStale();
}

const Transform::WorldCache& Transform::Cached() const {
    if (!m_world.stale) return m_world;
    if (const SceneObject* parent = m_owner->m_parent) {
        const WorldCache& p = parent->m_transform.Cached();
        m_world.localToWorld = p.localToWorld * LocalMatrix();
        m_world.rotation = p.rotation * m_localRotation;
        // Multiplied per axis without regard to rotation: a parent scale of 2 and a local scale of
        // 3 give 6.
        m_world.lossyScale = p.lossyScale * m_localScale;
    } else {
        m_world.localToWorld = LocalMatrix();
        m_world.rotation = m_localRotation;
        m_world.lossyScale = m_localScale;
    }
    m_world.stale = false;
    // The inverse is only marked here, so objects that never need WorldToLocal() don't pay for a
    // matrix inversion.
    m_world.inverseStale = true;
    return m_world;
}

Mat4 Transform::LocalToWorld() const { return Cached().localToWorld; }

Mat4 Transform::WorldToLocal() const {
    const WorldCache& c = Cached();
    if (c.inverseStale) {
        m_world.worldToLocal = glm::inverse(c.localToWorld);
        m_world.inverseStale = false;
    }
    return m_world.worldToLocal;
}

Vec3 Transform::Position() const { return Vec3(Cached().localToWorld[3]); }

void Transform::SetPosition(const Vec3& p) {
    if (!m_owner->m_parent) {
        SetLocalPosition(p);
        return;
    }
    SetLocalPosition(Vec3(m_owner->m_parent->m_transform.WorldToLocal() * Vec4(p, 1.0f)));
}

Quat Transform::Rotation() const { return Cached().rotation; }

void Transform::SetRotation(const Quat& q) {
    if (!m_owner->m_parent) {
        SetLocalRotation(q);
        return;
    }
    // World rotation is parent * local, so the parent's inverse must stand on the left.
    SetLocalRotation(glm::inverse(m_owner->m_parent->m_transform.Rotation()) * q);
}

Vec3 Transform::LossyScale() const { return Cached().lossyScale; }

Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(LocalToWorld() * Vec4(p, 1.0f)); }
Vec3 Transform::InverseTransformPoint(const Vec3& p) const { return Vec3(WorldToLocal() * Vec4(p, 1.0f)); }

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    Vec3 d = target - Position();
    // Within 1e-6 of the target there is no usable direction, and normalizing it could give NaN;
    // the rotation stays as it is.
    if (glm::dot(d, d) < 1e-12f) return;
    SetRotation(math::LookRotation(d, up));
}

Transform* Transform::Parent() const { return m_owner->m_parent ? &m_owner->m_parent->m_transform : nullptr; }

bool Transform::IsChildOf(const Transform& other) const {
    // The walk starts at the object itself, so a transform counts as its own child; SetParent
    // relies on this to refuse parenting an object to itself.
    for (const SceneObject* o = m_owner; o; o = o->m_parent)
        if (o == other.m_owner) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject& self = *m_owner;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Cannot parent '{}' under its own descendant '{}'", self.Name(), parent->gameObject().Name());
        return;
    }
    // Read before the detach, while the old parent chain still defines them. The read also
    // freshens the cache, so the later Moved() gets past the stale check and stamps the change.
    Vec3 worldPos = Position();
    Quat worldRot = Rotation();
    Vec3 worldScale = LossyScale();

    World& world = self.GetWorld();
    Scene* scene = parent ? parent->m_owner->m_scene : self.m_scene;
    // From here until the push_back this local holds the only ownership of the object.
    std::unique_ptr<SceneObject> owned = world.Detach(self);
    if (parent) {
        self.m_parent = parent->m_owner;
        parent->m_owner->m_children.push_back(std::move(owned));
    } else {
        self.m_parent = nullptr;
        if (!scene) scene = world.TargetScene();
        scene->m_roots.push_back(std::move(owned));
    }
    world.SetSceneRecursive(self, scene);
    // Under a new parent the world placement changes even where the local one stays.
    Moved();

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Dividing by the parent's scale undoes the product in Cached(): world 6 under a parent of
        // 2 gives local 3. An axis where the parent's scale is 0 gets 0 instead of a division by
        // zero.
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1);
        SetLocalScale(Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                           parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                           parentScale.z != 0 ? worldScale.z / parentScale.z : 0));
    }
    // A root counts as standing under an active parent, so its own flag decides.
    world.UpdateActiveState(self, parent ? parent->m_owner->ActiveInHierarchy() : true);
}

int Transform::ChildCount() const { return static_cast<int>(m_owner->m_children.size()); }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return &m_owner->m_children[static_cast<size_t>(index)]->m_transform;
}

template <class Vec> static int IndexIn(const Vec& v, const SceneObject* o) {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == o) return static_cast<int>(i);
    return -1;
}

int Transform::SiblingIndex() const {
    if (m_owner->m_parent) return IndexIn(m_owner->m_parent->m_children, m_owner);
    if (m_owner->m_scene) return IndexIn(m_owner->m_scene->m_roots, m_owner);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* list = m_owner->m_parent ? &m_owner->m_parent->m_children
                                   : (m_owner->m_scene ? &m_owner->m_scene->m_roots : nullptr);
    if (!list) return;
    int from = IndexIn(*list, m_owner);
    if (from < 0) return;
    // The index is the final position, counted after the removal: moving A to 2 in A, B, C leaves
    // B, C, and inserting at 2 gives B, C, A.
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    auto item = std::move((*list)[static_cast<size_t>(from)]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(item));
}

// The huge index is clamped to the last position.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Each step takes the first child with the matching name and never backtracks, so with two
// children "Arm", "Arm/Hand" searches only the first. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& c : cur->m_owner->m_children)
            if (c->Name() == part) {
                next = &c->m_transform;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Transform& Transform::Root() const {
    SceneObject* o = m_owner;
    while (o->m_parent) o = o->m_parent;
    return o->m_transform;
}

// ---- SceneObject -------------------------------------------------------------------------------

SceneObject::SceneObject(std::string name, World& world)
    : m_name(std::move(name)), m_world(&world), m_transform(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayerRecursively(int layer) {
    m_layer = layer;
    for (auto& c : m_children) c->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // The parent's effective state is passed along, because an object switched on under an
    // inactive parent must stay inactive in the hierarchy.
    m_world->UpdateActiveState(*this, m_parent ? m_parent->m_activeInHierarchy : true);
}

void SceneObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->m_object = this;
    m_components.push_back(std::move(c));
    // GetComponent also remembers that a type was not found, so an old empty answer would hide the
    // new component.
    ForgetLookups();
    m_world->RegisterComponent(raw);
    if (!m_activeInHierarchy) return;
    // While the World is constructing, activation is queued; otherwise it runs before AddComponent
    // returns.
    if (m_world->m_constructionDepth > 0)
        m_world->m_pendingActivation.emplace_back(raw);
    else
        m_world->RunActivation(*raw);
}

// The returned list is a copy, so later changes to the roots don't disturb a loop over it; the
// scene still owns the objects.
std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(m_roots.size());
    for (const auto& r : m_roots) out.push_back(r.get());
    return out;
}

} // namespace engine
