#pragma once
// A camera viewpoint marker inside a room; the room gives it the viewpoint ID from the map.
// (Skeleton: the viewpoint controller and the icon arrive with the game-flow work.)
#include "game/foundation/Engine.h"

namespace game {

class CameraLocator : public Component {
public:
    int ID() const { return m_id; }
    void SetID(int id) { m_id = id; }

private:
    int m_id = -1;
};

} // namespace game
