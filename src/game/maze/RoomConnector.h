#pragma once
// One doorway of a room: a child of the room's connector root, placed on one of the four horizontal
// axes through it.
#include "game/foundation/Engine.h"

namespace game {

class RoomConnector : public Component {
public:
    bool IsConnected = false;

    // Unit vector from the connector root to this connector with its z negated, so that x is the
    // column step and z the row step: Left (−1,0,0), Right (1,0,0), Up (0,0,−1), Down (0,0,1).
    Vec3 GetDirectionVectorFromRoom() const;

protected:
    void Start() override;

private:
    Transform* m_transform = nullptr;
};

} // namespace game
