#pragma once
// Marks an object that exists only while debugging: in debug mode (or a developer's run, --dev)
// the marker goes and the object stays; otherwise the whole object is removed at its start.
#include "game/foundation/Engine.h"

namespace game {

class DebugOnlyObject : public Component {
protected:
    void Start() override;
};

} // namespace game
