#pragma once
// A camera viewpoint marker inside a room; the room gives it the viewpoint ID from the map.
// CreateIcon hangs the viewpoint's number label on it (the answer's camera image shows it).
#include "game/foundation/Engine.h"

namespace game {

class CameraLocator : public Component {
public:
    // Scene-configured: the number label (a CameraLocatorUI).
    Prefab m_uiTemplate;

    int ID() const { return m_id; }
    void SetID(int id) { m_id = id; }
    // The label shows `number`: the place of this viewpoint in the order the player saw them.
    void CreateIcon(int number);

private:
    int m_id = -1;
};

} // namespace game
