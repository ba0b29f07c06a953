#pragma once
// The place of the exit button: shown only when ending a viewpoint early is offered.
#include "game/foundation/Engine.h"

namespace game {

class QuitLocationRoot : public Component {
protected:
    void Start() override;
};

} // namespace game
