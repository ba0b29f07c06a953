/*
 * Keeps two snapshots of the input, this frame's and the last one's, and answers the game's
 * questions from them. InputSystem::OnInput moves the current snapshot to the previous one and
 * lets the source update the current one. The static Input functions find the current world's
 * InputSystem on every call, and presses and releases come from comparing the two snapshots, so
 * they hold for one frame and depend on OnInput running once per frame. Without a world or an
 * InputSystem, queries fall back to defaults and setters do nothing.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"

namespace engine {
namespace {
// Indexed by Key's value, so the order must follow the enum; the assert below checks only the
// count and would let two swapped names through.
constexpr std::string_view kKeyNames[] = {
    "Unknown", "Escape", "Space", "Return", "Backspace", "Tab", "Delete", "Left", "Right", "Up", "Down",
    "Home", "End", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "F1", "F2",
    "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "LeftShift", "RightShift", "LeftCtrl",
    "RightCtrl", "PageUp", "PageDown", "Minus", "Equals"};
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count));
} // namespace

// The match is exact and case-sensitive. The name "Unknown" and an unrecognised one give the same
// result, so a caller cannot tell them apart.
Key KeyFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kKeyNames); ++i)
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    return Key::Unknown;
}
std::string_view KeyName(Key key) {
    auto i = static_cast<size_t>(key);
    return i < std::size(kKeyNames) ? kKeyNames[i] : "Unknown";
}

InputSystem::InputSystem() = default;
InputSystem::~InputSystem() = default;

void InputSystem::OnInput(World& world) {
    // The copy must come before the poll, or both snapshots would be equal and no press would ever
    // show. The source writes over last frame's state, so held keys carry over, while scroll and
    // typed text count for one frame and are cleared first.
    m_previous = m_current;
    m_current.scrollDelta = {0, 0};
    m_current.textInput.clear();
    if (m_source) m_source->Poll(m_current, world.GetTime().frameCount, world.GetTime().deltaTime);
}

static const InputState& Empty() {
    static InputState s;
    return s;
}
const InputState& Input::State() {
    if (!World::HasCurrent()) return Empty();
    auto* in = World::Current().GetModule<InputSystem>();
    return in ? in->Current() : Empty();
}
const InputState& Input::Prev() {
    if (!World::HasCurrent()) return Empty();
    auto* in = World::Current().GetModule<InputSystem>();
    return in ? in->Previous() : Empty();
}

int Input::TouchCount() { return static_cast<int>(State().touches.size()); }
Touch Input::GetTouch(int index) {
    const auto& t = State().touches;
    // An index out of range gives a default Touch, whose phase is Began, so check TouchCount
    // first.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : Touch{};
}
bool Input::GetKey(Key key) { return State().keys[static_cast<size_t>(key)]; }
bool Input::GetKeyDown(Key key) { return GetKey(key) && !Prev().keys[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(Key key) { return !GetKey(key) && Prev().keys[static_cast<size_t>(key)]; }
bool Input::GetPadButton(PadButton button) { return State().padButtons[static_cast<size_t>(button)]; }
bool Input::GetPadButtonDown(PadButton button) {
    return GetPadButton(button) && !Prev().padButtons[static_cast<size_t>(button)];
}
bool Input::GetAction(Action action) {
    const Bindings& b = CurrentBindings();
    // An unbound key or button reads slot 0 (Unknown or None), which counts as released as long as
    // no source sets it.
    return GetKey(b.KeyOf(action)) || GetPadButton(b.PadOf(action));
}
bool Input::GetActionDown(Action action) {
    // Pressed now and held by neither its key nor its button the frame before.
    const Bindings& b = CurrentBindings();
    // With Return held for confirm, pressing the pad's A as well is no second press. Both frames
    // are read through the present bindings.
    const bool wasHeld =
        Prev().keys[static_cast<size_t>(b.KeyOf(action))] || Prev().padButtons[static_cast<size_t>(b.PadOf(action))];
    return GetAction(action) && !wasHeld;
}
Key Input::AnyKeyDown() {
    // Starts at 1 to skip Unknown. When several keys go down in one frame, the lowest enum value
    // wins: Escape (1) before A (13).
    for (size_t i = 1; i < static_cast<size_t>(Key::Count); ++i)
        if (GetKeyDown(static_cast<Key>(i))) return static_cast<Key>(i);
    return Key::Unknown;
}
PadButton Input::AnyPadButtonDown() {
    for (size_t i = 1; i < static_cast<size_t>(PadButton::Count); ++i)
        if (GetPadButtonDown(static_cast<PadButton>(i))) return static_cast<PadButton>(i);
    return PadButton::None;
}
static InputSystem* System() { return World::HasCurrent() ? World::Current().GetModule<InputSystem>() : nullptr; }
const Bindings& Input::CurrentBindings() {
    // Static, because the function returns a reference that must outlive the call.
    static const Bindings defaults;
    const InputSystem* in = System();
    return in ? in->GetBindings() : defaults;
}
void Input::SetBindings(const Bindings& bindings) {
    if (InputSystem* in = System()) in->SetBindings(bindings);
}
const LookSettings& Input::CurrentLook() {
    static const LookSettings defaults;
    const InputSystem* in = System();
    return in ? in->Look() : defaults;
}
void Input::SetLook(const LookSettings& look) {
    if (InputSystem* in = System()) in->SetLook(look);
}
bool Input::GetMouseButton(MouseButton b) { return State().mouseButtons[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(MouseButton b) {
    return GetMouseButton(b) && !Prev().mouseButtons[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonUp(MouseButton b) {
    return !GetMouseButton(b) && Prev().mouseButtons[static_cast<size_t>(b)];
}
Vec2 Input::MousePosition() { return State().mousePosition; }
Vec2 Input::ScrollDelta() { return State().scrollDelta; }
const std::string& Input::TextInput() { return State().textInput; }
bool Input::GyroSupported() { return State().gyroSupported; }
bool Input::GyroEnabled() { return State().gyroEnabled; }
void Input::SetGyroEnabled(bool on) {
    // Written into the current snapshot, so GyroEnabled sees it at once and the source finds it at
    // its next poll.
    if (World::HasCurrent())
        if (auto* in = World::Current().GetModule<InputSystem>()) in->Mutable().gyroEnabled = on;
}
Quat Input::GyroAttitude() { return State().attitude; }
Vec3 Input::GyroRotationRate() { return State().rotationRate; }
Vec3 Input::Acceleration() { return State().acceleration; }
Vec2 Input::LookRate() { return State().lookRate; }
bool Input::HeadMountedViewer() {
    if (!World::HasCurrent()) return false;
    auto* in = World::Current().GetModule<InputSystem>();
    return in && in->HeadMountedViewer();
}
Vec2 Input::ScreenSize() { return State().screenSize; }
InputDevice Input::LastDevice() { return State().lastDevice; }

void Input::Recentre() {
    if (!World::HasCurrent()) return;
    if (auto* in = World::Current().GetModule<InputSystem>()) in->Recentre();
}

} // namespace engine
