#pragma once
// The handler of the reset button: wipes all saved progress, in memory and on disc.
#include "game/foundation/Engine.h"

namespace game {

class SaveDataInitializer : public Component {
public:
    void OnClick();
};

} // namespace game
