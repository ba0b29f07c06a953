#include "engine/input/Bindings.h"

namespace engine {
namespace {

constexpr std::string_view kActionNames[] = {"look_up", "look_down", "look_left", "look_right", "confirm",
                                             "back",    "pause",     "fullscreen", "walk",       "recentre"};
static_assert(std::size(kActionNames) == static_cast<size_t>(Action::Count));

constexpr std::string_view kPadButtonNames[] = {
    "none",     "a",          "b",           "x",            "y",             "back",
    "guide",    "start",      "leftstick",   "rightstick",   "leftshoulder",  "rightshoulder",
    "dpup",     "dpdown",     "dpleft",      "dpright"};
static_assert(std::size(kPadButtonNames) == static_cast<size_t>(PadButton::Count));

template <class Enum, size_t N> std::optional<Enum> FromName(const std::string_view (&names)[N], std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<Enum>(i);
    return std::nullopt;
}

// One binding changes hands: whoever had `value` gets the action's old one.
template <class Value, size_t N> void Exchange(std::array<Value, N>& bound, size_t action, Value value, Value none) {
    const Value old = bound[action];
    for (size_t other = 0; other < N; ++other)
        if (other != action && bound[other] == value && value != none) bound[other] = old;
    bound[action] = value;
}

} // namespace

std::string_view ActionName(Action action) {
    const auto i = static_cast<size_t>(action);
    return i < std::size(kActionNames) ? kActionNames[i] : "";
}
std::optional<Action> ActionFromName(std::string_view name) { return FromName<Action>(kActionNames, name); }

std::string_view PadButtonName(PadButton button) {
    const auto i = static_cast<size_t>(button);
    return i < std::size(kPadButtonNames) ? kPadButtonNames[i] : "";
}
std::optional<PadButton> PadButtonFromName(std::string_view name) {
    return FromName<PadButton>(kPadButtonNames, name);
}

Bindings::Bindings() {
    m_keys = {Key::Up, Key::Down, Key::Left, Key::Right, Key::Return, Key::Escape, Key::Escape, Key::F11, Key::W, Key::R};
    m_pad = {PadButton::DpadUp, PadButton::DpadDown, PadButton::DpadLeft, PadButton::DpadRight, PadButton::A,
             PadButton::B,      PadButton::Start,    PadButton::None,     PadButton::Y,
             PadButton::RightStick};
}

void Bindings::BindKey(Action action, Key key) { Exchange(m_keys, Index(action), key, Key::Unknown); }
void Bindings::BindPad(Action action, PadButton button) { Exchange(m_pad, Index(action), button, PadButton::None); }

} // namespace engine
