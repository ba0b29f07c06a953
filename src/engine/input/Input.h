#pragma once
// Input as the game reads it: touches, mouse, keys, gyroscope, accelerometer, and the head-mounted
// viewer flag. Positions are in window pixels with the origin at the bottom left.
// Each frame an InputSource (SDL events, or a script in tests) fills the next state.
#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0}; // movement since the last frame
    float deltaTime = 0;      // seconds since the last change of this touch
    int tapCount = 1;
    bool fromGamepad = false; // the gamepad's A, a touch at the screen's centre
};

enum class Key {
    Unknown, Escape, Space, Return, Backspace, Tab, Delete, Left, Right, Up, Down, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, LeftShift, RightShift, LeftCtrl, RightCtrl,
    PageUp, PageDown, Minus, Equals, Count
};
// "Escape", "A", "F11", ...; Key::Unknown for anything else.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// The kind of device the player used last: what a screen explains follows it.
enum class InputDevice { KeyboardMouse, Gamepad, Touch };

struct InputState {
    std::vector<Touch> touches;
    std::array<bool, static_cast<size_t>(Key::Count)> keys{};
    Vec2 mousePosition{0, 0};
    std::array<bool, 3> mouseButtons{};
    Vec2 scrollDelta{0, 0};
    std::string textInput; // text typed this frame (UTF-8)
    bool gyroSupported = false;
    bool gyroEnabled = false;
    // The main camera's rotation relative to its parent (the game applies it as the camera's local
    // rotation). A source that aims the view at a world point (a scripted gaze) therefore writes
    // inverse(parent's world rotation) × the look rotation from the camera to the point.
    Quat attitude{1, 0, 0, 0};
    Vec3 rotationRate{0, 0, 0}; // radians per second
    Vec3 acceleration{0, 0, -1};
    // Right stick / arrow keys style look input, degrees per second (yaw, pitch).
    Vec2 lookRate{0, 0};
    Vec2 screenSize{1280, 720};
    InputDevice lastDevice = InputDevice::KeyboardMouse;
};

// Fills the state of the next frame from the previous one.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(InputState& next, int frame, float deltaTime) = 0;
};

class InputSystem : public EngineModule {
public:
    InputSystem();
    ~InputSystem() override;

    void SetSource(std::unique_ptr<InputSource> source) { m_source = std::move(source); }
    void OnInput(World& world) override;

    const InputState& Current() const { return m_current; }
    const InputState& Previous() const { return m_previous; }
    InputState& Mutable() { return m_current; }
    bool HeadMountedViewer() const { return m_viewer; }
    void SetHeadMountedViewer(bool on) { m_viewer = on; }

private:
    std::unique_ptr<InputSource> m_source;
    InputState m_current;
    InputState m_previous;
    bool m_viewer = false;
};

// The game's view of the current world's input.
class Input {
public:
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetMouseButton(MouseButton b);
    static bool GetMouseButtonDown(MouseButton b);
    static bool GetMouseButtonUp(MouseButton b);
    static Vec2 MousePosition();
    static Vec2 ScrollDelta();
    static const std::string& TextInput();
    static bool GyroSupported();
    static bool GyroEnabled();
    static void SetGyroEnabled(bool on);
    static Quat GyroAttitude();
    static Vec3 GyroRotationRate();
    static Vec3 Acceleration();
    static Vec2 LookRate();
    static bool HeadMountedViewer();
    static Vec2 ScreenSize();
    static InputDevice LastDevice();

private:
    static const InputState& State();
    static const InputState& Prev();
};

} // namespace engine
