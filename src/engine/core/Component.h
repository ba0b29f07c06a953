#pragma once
// A component: behaviour attached to a scene object, driven by the frame loop through its hooks.
//
// Hooks, in the order the engine calls them:
//   Awake     when added to an active object, or when its object first becomes active
//   OnEnable  after Awake, and each time the component or its object becomes active again
//   Start     once, before the first Update (only while enabled)
//   Update, LateUpdate   every frame while enabled and active
//   OnDisable when disabled or deactivated, and before OnDestroy
//   OnDestroy when destroyed (at the end of the frame of the Destroy call)
//   OnApplicationQuit  when the program ends
// A type may override ExecutionOrder(): lower values run first in every phase (default 0).
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class SceneObject;
class Transform;
class World;
class Collider;

// What a contact callback receives: the other collider and, for solid contacts, a contact point.
struct Collision;

class Component : public Object {
public:
    ~Component() override;

    SceneObject& gameObject() const { return *m_object; }
    Transform& transform() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return m_started; }

    virtual int ExecutionOrder() const { return 0; }

    // Frame tasks owned by this component: stopped when its object is destroyed or deactivated.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

public:
    // Physics events, delivered by the physics module to the components of both objects.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(Collider& other) {}
    virtual void OnCollisionStay(Collider& other) {}
    virtual void OnCollisionExit(Collider& other) {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* m_object = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledCalled = false; // OnEnable ran and OnDisable has not yet
    bool m_pendingDestroy = false;
    bool m_destroyed = false;     // OnDestroy ran
    uint64_t m_sequence = 0;      // creation order, breaks ties of ExecutionOrder
    // Slot in the world's update list; while the component waits among those added since the last
    // merge, its slot there with World::kAddedSlot set.
    size_t m_updateIndex = static_cast<size_t>(-1);
};

} // namespace engine
