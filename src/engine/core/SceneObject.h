#pragma once
// Scene objects and their placement. A SceneObject has a name, a tag, a layer, an active flag,
// a Transform and the components it owns; it owns its children, in sibling order.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : m_owner(&owner) {}

    SceneObject& gameObject() const { return *m_owner; }

    // Local placement (relative to the parent).
    const Vec3& LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vec3& p) {
        m_localPosition = p;
        Moved();
    }
    const Quat& LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quat& q) {
        m_localRotation = glm::normalize(q);
        Moved();
    }
    Vec3 LocalEulerAngles() const { return math::EulerAngles(m_localRotation); }
    void SetLocalEulerAngles(const Vec3& e) {
        m_localRotation = math::Euler(e);
        Moved();
    }
    const Vec3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const Vec3& s) {
        m_localScale = s;
        Moved();
    }

    // World placement.
    Vec3 Position() const;
    void SetPosition(const Vec3& p);
    Quat Rotation() const;
    void SetRotation(const Quat& q);
    Vec3 EulerAngles() const { return math::EulerAngles(Rotation()); }
    void SetEulerAngles(const Vec3& e) { SetRotation(math::Euler(e)); }
    Vec3 LossyScale() const;
    void SetPositionAndRotation(const Vec3& p, const Quat& q) {
        SetPosition(p);
        SetRotation(q);
    }

    Mat4 LocalMatrix() const;
    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const { return Rotation() * d; }
    Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(Rotation()) * d; }
    Vec3 Forward() const { return Rotation() * math::Forward; }
    Vec3 Right() const { return Rotation() * math::Right; }
    Vec3 Up() const { return Rotation() * math::Up; }

    void Translate(const Vec3& delta) {
        m_localPosition += delta;
        Moved();
    }
    // Turns the object so its forward axis points at `target` (world position).
    void LookAt(const Vec3& target, const Vec3& up = math::Up);
    void Rotate(const Vec3& eulerDegrees) { SetLocalRotation(m_localRotation * math::Euler(eulerDegrees)); }

    // Hierarchy.
    Transform* Parent() const;
    // Moves the object under `parent` (nullptr: a root of its scene), as the last sibling.
    // With worldPositionStays the world placement is kept, otherwise the local placement.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    Transform& Root() const;
    bool IsChildOf(const Transform& other) const;

    // Grows whenever any placement or parent changes anywhere, so caches of world placements
    // (the physics world's colliders) can tell cheaply that nothing has moved.
    static uint64_t PlacementEpoch() { return s_placementEpoch; }
    // The placement epoch at which this object's world placement last changed (its own placement,
    // a parent's, or its parent itself): a cache of one object's world placement compares it.
    uint64_t WorldChangeStamp() const { return m_worldStamp; }

private:
    // The world placement is computed when it is asked for and kept until this object or one of
    // its parents moves; then it and every descendant are marked stale. A stale object's
    // descendants are always stale too, so marking stops at the first one that already is.
    struct WorldCache {
        Mat4 localToWorld{1.0f};
        Mat4 worldToLocal{1.0f};
        Quat rotation{1, 0, 0, 0};
        Vec3 lossyScale{1, 1, 1};
        bool stale = true;
        bool inverseStale = true;
    };
    void Moved() {
        ++s_placementEpoch;
        MarkStale();
    }
    void MarkStale();
    const WorldCache& Cached() const;
    static inline uint64_t s_placementEpoch = 0;

    SceneObject* m_owner;
    Vec3 m_localPosition{0, 0, 0};
    Quat m_localRotation{1, 0, 0, 0};
    Vec3 m_localScale{1, 1, 1};
    uint64_t m_worldStamp = 0;
    mutable WorldCache m_world;
};

class SceneObject final : public Object {
public:
    SceneObject(std::string name, World& world);
    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    Scene* GetScene() const { return m_scene; }
    World& GetWorld() const { return *m_world; }
    bool IsPendingDestroy() const { return m_pendingDestroy; }

    // Components.
    template <class T, class... A> T& AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        AttachComponent(std::move(owned));
        return ref;
    }
    template <class T> T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const auto& [asked, answer] : m_lookups)
            if (asked == type) return static_cast<T*>(answer);
        T* found = nullptr;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed) {
                found = t;
                break;
            }
        m_lookups.emplace_back(type, const_cast<void*>(static_cast<const void*>(found)));
        return found;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed) out.push_back(t);
        return out;
    }
    // Self first, then the descendants depth-first in sibling order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : m_children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Self first, then each parent up to the root.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->m_parent)
            if (includeInactive || o->m_activeInHierarchy)
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Children in sibling order.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_children; }
    SceneObject* Parent() const { return m_parent; }

private:
    friend class Transform;
    friend class World;
    friend class Component;

    void AttachComponent(std::unique_ptr<Component> c);
    // After a component was added, destroyed or removed.
    void ForgetLookups() const { m_lookups.clear(); }
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed) out.push_back(t);
        for (const auto& child : m_children) child->CollectInChildren<T>(out, includeInactive);
    }

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false; // true once in a scene, active, under active parents
    bool m_pendingDestroy = false;
    World* m_world;
    Scene* m_scene = nullptr;
    SceneObject* m_parent = nullptr;
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    // GetComponent's answers by type (none too), until the components change: the same few types
    // are asked of the same objects every frame (a menu's layout asks thousands of times), and
    // each fresh answer is a dynamic_cast over the whole list.
    mutable std::vector<std::pair<const std::type_info*, void*>> m_lookups;
};

inline Transform& Component::transform() const { return m_object->transform(); }

} // namespace engine
