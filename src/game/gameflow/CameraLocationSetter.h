#pragma once
// Collects the viewpoint markers of the rooms once the maze exists, orders them by ID, and on each
// request moves the viewer rig to the next viewpoint not yet used (in ID order, or at random),
// turned by a random multiple of 90 degrees. The used list tells the game when every viewpoint
// has been seen.
//
// The coming viewpoint is chosen once, when it is first asked for (CurrentLocation: the waiting
// place culls the rooms and marks the ceiling for it), and SetupLocation then uses that same
// choice, so in random order what is culled is always culled from where the player will stand.
#include "game/foundation/Engine.h"

#include <vector>

namespace game {

class CameraLocationSetter : public Component {
public:
    // The viewer rig's (tagged TagDefine::VR_CAMERA_RIG); nullptr outside a level.
    static CameraLocationSetter* Find();
    // Scene-configured: the order of the viewpoints, and the view, which each viewpoint starts
    // looking straight ahead.
    bool m_isRandomView = true;
    Ref<SceneObject> m_camera;

    bool HasRemovedNull = false;

    bool HasStarted() const { return m_started && HasRemovedNull; }
    bool IsAllLocationUsed() const { return UsedLocationCount() == LocationCount(); }
    int UsedLocationCount() const { return static_cast<int>(m_usedLocations.size()); }
    int LocationCount() const { return static_cast<int>(m_locations.size()); }
    int RemainingLocationCount() const { return LocationCount() - UsedLocationCount(); }
    Transform* LastLocationUsed() const;
    // The viewpoint the next SetupLocation will use (chosen now if not yet); nullptr when all are used.
    Transform* CurrentLocation();
    // In ID order, the viewpoint after the current one; nullptr at the end or in random order.
    Transform* NextLocation();
    const std::vector<Ref<SceneObject>>& Locations() const { return m_locations; }

    // Collects and sorts the markers if not done yet (again next frame while none exist).
    void CheckLocatorValidity();
    // Drops removed markers; keeps the old list when every marker is gone.
    void RemoveNullLocators();
    // Moves the rig to the coming viewpoint; returns its placement, or nullptr without markers.
    Transform* SetupLocation();
    // Puts the rig at the position and rotation of `target`.
    void SetupLocation(const Transform& target);
    // Hangs on every viewpoint seen its number in the order they were seen.
    void CreateIconsInLocators();
    // 1 for the viewpoint of this ID seen first, 2 for the next, ...; 0 for one not seen.
    int VisitNumber(int locatorId) const;
    static int CompareLocators(const SceneObject& a, const SceneObject& b);

protected:
    void Start() override;
    void Update() override { CheckLocatorValidity(); }

private:
    SceneObject* FindTargetLocation(int locatorSize);
    SceneObject* FindRandomLocation(int locatorSize);
    SceneObject* FindNextLocation();
    bool IsUsed(const SceneObject* o) const;

    bool m_started = false;
    std::vector<Ref<SceneObject>> m_usedLocations;
    std::vector<Ref<SceneObject>> m_locations;
    Ref<SceneObject> m_reserved; // the coming viewpoint, once chosen
    int m_locatorIndex = 0;
};

} // namespace game
