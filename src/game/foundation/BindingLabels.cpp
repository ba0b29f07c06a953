/*
 * Gives the text for a key by copying the engine's name for it, and the text for a gamepad button
 * from a fixed switch.
 */
#include "game/foundation/BindingLabels.h"

namespace game {

std::string KeyLabel(engine::Key key) { return std::string(engine::KeyName(key)); }

std::string PadLabel(engine::PadButton button) {
    using P = engine::PadButton;
    switch (button) {
    case P::None: return {};
    case P::A: return "A";
    case P::B: return "B";
    case P::X: return "X";
    case P::Y: return "Y";
    case P::Back: return "Back";
    case P::Guide: return "Guide";
    case P::Start: return "Start";
    case P::LeftStick: return "LS";
    case P::RightStick: return "RS";
    case P::LeftShoulder: return "LB";
    case P::RightShoulder: return "RB";
    case P::DpadUp: return "D-pad \u2191";
    case P::DpadDown: return "D-pad \u2193";
    case P::DpadLeft: return "D-pad \u2190";
    case P::DpadRight: return "D-pad \u2192";
    // Listed so that the switch needs no default and a compiler can warn about a new button
    // without a label. It ends in the empty text, like None.
    case P::Count: break;
    }
    return {};
}

} // namespace game
