#pragma once
// Collects the viewpoints and moves the viewer rig between them. (Skeleton: arrives with the
// viewpoint work.)
#include "game/foundation/Engine.h"

namespace game {

class CameraLocationSetter : public Component {
public:
    // Collects and sorts the viewpoint markers of the rooms.
    void CheckLocatorValidity() { ++m_checkCount; }
    int m_checkCount = 0;
};

} // namespace game
