#pragma once
// A ghost's waypoint in a room, numbered by the map's ghost ID. The waypoint numbered 0 brings the
// ghost into the maze; the ghost then walks every waypoint in ID order, round and round.
#include "game/foundation/Engine.h"

namespace game {

class GhostLocator : public Component {
public:
    static constexpr int START_ID = 0;

    Prefab m_ghostTemplate; // scene-configured
    int ID = -1;            // set by the map generator

protected:
    void Start() override;
};

} // namespace game
