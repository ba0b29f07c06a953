#pragma once
// What a player reads for a key or a gamepad button, wherever the game names one (the bindings'
// rows, the controls line): SDL's key names ("K", "Space", "Return"), the buttons as pads print
// them ("A", "Start", "LB", "D-pad ↑"); empty for no button.
#include "engine/input/Keys.h"

#include <string>

namespace game {

std::string KeyLabel(engine::Key key);
std::string PadLabel(engine::PadButton button);

} // namespace game
