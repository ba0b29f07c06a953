#pragma once
// Marks a menu window of which one at a time may be open (the mode, settings and quit windows; not
// the first start's tips). A button that opens one asks IsOneOpen() first, so a second click, or a
// click on another button while a window is opening, opens nothing.
#include "game/foundation/Engine.h"

namespace game {

class ExclusiveWindow : public Component {
public:
    // Whether a marked window is open (active) in the current world.
    static bool IsOneOpen() { return World::Current().FindObjectOfType<ExclusiveWindow>() != nullptr; }
};

} // namespace game
