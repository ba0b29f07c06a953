/*
 * Switches a component on and off with its hooks, and starts and stops tasks under its ownership.
 * The task calls need a component already attached to an object.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // The new flag is kept even when no hook may run yet.
    if (!m_object || !m_object->ActiveInHierarchy() || !m_awoken || m_destroyed) return;
    if (enabled && !m_enabledCalled) {
        // Set before the hook, so a SetEnabled(false) inside OnEnable still gets its OnDisable.
        m_enabledCalled = true;
        OnEnable();
    } else if (!enabled && m_enabledCalled) {
        m_enabledCalled = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const { return m_enabled && m_object && m_object->ActiveInHierarchy(); }

TaskHandle Component::StartTask(Task task) {
    World& w = m_object->GetWorld();
    return w.Tasks().Start(this, std::move(task), w.GetTime().frameCount);
}

void Component::StopAllTasks() { m_object->GetWorld().Tasks().StopOwnedBy(this); }

} // namespace engine
