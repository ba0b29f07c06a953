/*
 * Works with two lists: the markers sorted by ID, and those already used, in viewing order.
 * CheckLocatorValidity fills the first, CurrentLocation reserves a marker from it, and
 * SetupLocation takes up that reservation, moves the rig and appends the marker to the used list.
 * The icon and visit-number functions then read a viewpoint's number from its place in the used
 * list.
 */
#include "game/gameflow/CameraLocationSetter.h"

#include "game/foundation/TagDefine.h"
#include "game/foundation/Utility.h"
#include "game/gameflow/CameraLocator.h"

#include <algorithm>

namespace game {

void CameraLocationSetter::Start() {
    HasRemovedNull = false;
    m_locatorIndex = 0;
    m_usedLocations.clear();
    m_started = true;
}

int CameraLocationSetter::CompareLocators(const SceneObject& a, const SceneObject& b) {
    auto id = [](const SceneObject& o) {
        auto* l = o.GetComponent<CameraLocator>();
        return l ? l->ID() : -1;
    };
    // An object without a CameraLocator counts as -1, so it sorts ahead of ID 0.
    return id(a) - id(b);
}

void CameraLocationSetter::CheckLocatorValidity() {
    if (!m_locations.empty()) return;
    for (SceneObject* o : gameObject().GetWorld().FindObjectsWithTag(TagDefine::CAMERA_LOCATOR)) m_locations.emplace_back(o);
    RemoveNullLocators();
    // A stable sort keeps markers with equal IDs in the order the tag search returned them.
    std::stable_sort(m_locations.begin(), m_locations.end(), [](const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
        return CompareLocators(*a, *b) < 0;
    });
}

void CameraLocationSetter::RemoveNullLocators() {
    std::vector<Ref<SceneObject>> alive;
    // A marker its room is destroying (a room without a viewpoint) is as good as gone.
    for (const auto& l : m_locations)
        if (l && !l->IsPendingDestroy()) alive.push_back(l);
    // Leaving here keeps HasRemovedNull as it was, so after Start, HasStarted stays false until a
    // live marker turns up.
    if (alive.empty()) return;
    m_locations = std::move(alive);
    Log::Info("Null Locators Removed! - Locator count = {}", m_locations.size());
    HasRemovedNull = true;
}

bool CameraLocationSetter::IsUsed(const SceneObject* o) const {
    return std::any_of(m_usedLocations.begin(), m_usedLocations.end(), [o](const Ref<SceneObject>& u) { return u.Get() == o; });
}

Transform* CameraLocationSetter::LastLocationUsed() const {
    SceneObject* o = m_usedLocations.empty() ? nullptr : m_usedLocations.back().Get();
    return o ? &o->transform() : nullptr;
}

Transform* CameraLocationSetter::CurrentLocation() {
    // The reserved marker may have been marked for destruction or used since it was chosen;
    // dropping it forces a new choice below.
    if (m_reserved && (m_reserved->IsPendingDestroy() || IsUsed(m_reserved.Get()))) m_reserved = {};
    if (!m_reserved) {
        RemoveNullLocators();
        if (m_locations.empty() || IsAllLocationUsed()) return nullptr;
        m_reserved = FindTargetLocation(LocationCount());
    }
    return m_reserved ? &m_reserved->transform() : nullptr;
}

// FindNextLocation leaves the index one past its choice, so it already points at the following
// marker: with the first marker reserved, the index is 1.
Transform* CameraLocationSetter::NextLocation() {
    if (m_isRandomView || m_locatorIndex >= LocationCount()) return nullptr;
    SceneObject* o = m_locations[m_locatorIndex].Get();
    return o ? &o->transform() : nullptr;
}

SceneObject* CameraLocationSetter::FindTargetLocation(int locatorSize) {
    return m_isRandomView ? FindRandomLocation(locatorSize) : FindNextLocation();
}

SceneObject* CameraLocationSetter::FindRandomLocation(int locatorSize) {
    // Draws with repeats until it hits a live, unused marker, so the caller must know that one is
    // left.
    for (;;) {
        SceneObject* o = m_locations[engine::Random::Range(0, locatorSize)].Get();
        if (o && !IsUsed(o)) return o;
    }
}

SceneObject* CameraLocationSetter::FindNextLocation() {
    // Skips markers removed since the list was built (the list is cleaned before every use).
    while (m_locatorIndex < LocationCount()) {
        SceneObject* o = m_locations[m_locatorIndex++].Get();
        if (o && !IsUsed(o)) return o;
    }
    return nullptr;
}

Transform* CameraLocationSetter::SetupLocation() {
    if (m_locations.empty()) return nullptr;
    Transform* target = CurrentLocation();
    if (!target) return nullptr;
    // Cleared so that the next CurrentLocation chooses afresh; target stays usable because it
    // points to the marker's own transform.
    m_reserved = {};
    transform().SetPosition(target->Position());
    transform().Rotate(Vec3(0, 90.0f * engine::Random::Range(0, 4), 0));
    if (m_camera) m_camera->transform().SetLocalRotation(engine::math::Identity());
    m_usedLocations.emplace_back(&target->gameObject());
    Log::Info("Used camera Locations : {} out of {} locations are used", UsedLocationCount(), LocationCount());
    return target;
}

// Only places the rig: neither the reservation nor the used list changes, so this does not count
// as a viewing.
void CameraLocationSetter::SetupLocation(const Transform& target) {
    transform().SetPositionAndRotation(target.Position(), target.Rotation());
}

void CameraLocationSetter::CreateIconsInLocators() {
    // The number comes from the list position, even past a marker that is gone: if the first is
    // missing, the second still gets 2.
    for (size_t i = 0; i < m_usedLocations.size(); ++i)
        if (SceneObject* used = m_usedLocations[i].Get())
            if (auto* locator = used->GetComponent<CameraLocator>()) locator->CreateIcon(static_cast<int>(i) + 1);
}

int CameraLocationSetter::VisitNumber(int locatorId) const {
    for (size_t i = 0; i < m_usedLocations.size(); ++i)
        if (SceneObject* used = m_usedLocations[i].Get())
            if (auto* locator = used->GetComponent<CameraLocator>(); locator && locator->ID() == locatorId)
                return static_cast<int>(i) + 1;
    return 0;
}

CameraLocationSetter* CameraLocationSetter::Find() { return Utility::FindByTag<CameraLocationSetter>(TagDefine::VR_CAMERA_RIG); }

} // namespace game
