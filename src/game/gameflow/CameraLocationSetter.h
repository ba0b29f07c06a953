#pragma once
// Collects the viewpoints and moves the viewer rig between them.
// (Stand-in until the viewpoint work lands: it gathers the markers in ID order and stands the rig on
// the first one, so the maze can already be looked at.)
#include "game/foundation/Engine.h"

#include <vector>

namespace game {

class CameraLocator;

class CameraLocationSetter : public Component {
public:
    // Collects and sorts the viewpoint markers of the rooms (again next frame while none exist).
    void CheckLocatorValidity();
    int LocationCount() const { return static_cast<int>(m_locations.size()); }
    int m_checkCount = 0;

protected:
    void Update() override { CheckLocatorValidity(); }

private:
    std::vector<Ref<SceneObject>> m_locations;
};

} // namespace game
