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

// One binding changes hands: whoever had `value` gets the action's old one. Actions that share a
// default (back and pause, on Escape) may share a binding: such a holder keeps it, and when the
// action's old binding was shared and now goes to another action, the sharers move with the action,
// so that no key is left doing two things the defaults do not.
template <class Value, size_t N>
void Exchange(std::array<Value, N>& bound, const std::array<Value, N>& defaults, size_t action, Value value, Value none) {
    const Value old = bound[action];
    if (value == old) return;
    std::array<bool, N> holder{}, sharer{};
    bool displaced = false;
    for (size_t other = 0; other < N; ++other) {
        if (other == action) continue;
        holder[other] = value != none && bound[other] == value && defaults[other] != defaults[action];
        sharer[other] = old != none && bound[other] == old;
        displaced = displaced || holder[other];
    }
    for (size_t other = 0; other < N; ++other) {
        if (holder[other]) bound[other] = old;
        else if (sharer[other] && displaced) bound[other] = value;
    }
    bound[action] = value;
}

// Whether every binding but `none` belongs to one action, or to actions of one default.
template <class Value, size_t N> bool Unshared(const std::array<Value, N>& bound, const std::array<Value, N>& defaults, Value none) {
    for (size_t a = 0; a < N; ++a)
        for (size_t b = a + 1; b < N; ++b)
            if (bound[a] != none && bound[a] == bound[b] && defaults[a] != defaults[b]) return false;
    return true;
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

void Bindings::BindKey(Action action, Key key) { Exchange(m_keys, Bindings().m_keys, Index(action), key, Key::Unknown); }
void Bindings::BindPad(Action action, PadButton button) {
    Exchange(m_pad, Bindings().m_pad, Index(action), button, PadButton::None);
}

bool Bindings::IsConsistent() const {
    const Bindings defaults;
    return Unshared(m_keys, defaults.m_keys, Key::Unknown) && Unshared(m_pad, defaults.m_pad, PadButton::None);
}

void Bindings::SetKey(Action action, Key key) { m_keys[Index(action)] = key; }
void Bindings::SetPad(Action action, PadButton button) { m_pad[Index(action)] = button; }

} // namespace engine
