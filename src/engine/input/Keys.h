#pragma once
// The keyboard's keys and the gamepad's buttons the game can read, and their names.
#include <string_view>

namespace engine {

enum class Key {
    Unknown, Escape, Space, Return, Backspace, Tab, Delete, Left, Right, Up, Down, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, LeftShift, RightShift, LeftCtrl, RightCtrl,
    PageUp, PageDown, Minus, Equals, Count
};
// "Escape", "A", "F11", ... (SDL's key names); Key::Unknown for anything else.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

// The gamepad's buttons, named as SDL's game-controller database names them ("a", "dpup", ...).
enum class PadButton {
    None, A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, Count
};

} // namespace engine
