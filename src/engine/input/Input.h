#pragma once
// Input as the game reads it: touches, mouse, keys, gyroscope, accelerometer, and the head-mounted
// viewer flag. Positions are in window pixels with the origin at the bottom left.
// Each frame an InputSource (SDL events, or a script in tests) fills the next state.
#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/input/Bindings.h"
#include "engine/input/Keys.h"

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


enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// The kind of device the player used last: what a screen explains follows it.
enum class InputDevice { KeyboardMouse, Gamepad, Touch };

struct InputState {
    std::vector<Touch> touches;
    std::array<bool, static_cast<size_t>(Key::Count)> keys{};
    std::array<bool, static_cast<size_t>(PadButton::Count)> padButtons{};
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

// How the player likes the look: its speed (a factor on mouse, stick and key look), the vertical look
// upside down, and whether the right mouse button holds the look or toggles it.
struct LookSettings {
    float sensitivity = 1;
    bool invertVertical = false;
    bool toggleButton = false;

    // A look turn (yaw, pitch) as the player wants it.
    Vec2 Apply(Vec2 turn) const { return Vec2(turn.x, invertVertical ? -turn.y : turn.y) * sensitivity; }
    bool operator==(const LookSettings&) const = default;
};

// Fills the state of the next frame from the previous one.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(InputState& next, int frame, float deltaTime) = 0;
    // Another source gave the input until now (a script handing over): go on from its state,
    // e.g. look where it left the view.
    virtual void ContinueFrom(const InputState&) {}
    // The view faces forward again from the next poll, as the recentre action makes it (a control
    // of the game's own asks for it: the pause mark's long press).
    virtual void Recentre() {}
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
    // The keys and buttons of the player's actions, and the look's settings (the sources read them).
    const Bindings& GetBindings() const { return m_bindings; }
    void SetBindings(const Bindings& bindings) { m_bindings = bindings; }
    const LookSettings& Look() const { return m_look; }
    void SetLook(const LookSettings& look) { m_look = look; }
    void Recentre() {
        if (m_source) m_source->Recentre();
    }

private:
    std::unique_ptr<InputSource> m_source;
    Bindings m_bindings;
    LookSettings m_look;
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
    // An action is held while its key or its gamepad button is (as the current bindings say).
    static bool GetAction(Action action);
    static bool GetActionDown(Action action);
    static bool GetPadButton(PadButton button);
    static bool GetPadButtonDown(PadButton button);
    // The first key (or gamepad button) pressed this frame: what a rebinding waits for.
    static Key AnyKeyDown();
    static PadButton AnyPadButtonDown();
    // The current world's bindings and look settings (the defaults where there is none).
    static const Bindings& CurrentBindings();
    static void SetBindings(const Bindings& bindings);
    static const LookSettings& CurrentLook();
    static void SetLook(const LookSettings& look);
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
    // The view faces forward again (InputSource::Recentre).
    static void Recentre();

private:
    static const InputState& State();
    static const InputState& Prev();
};

} // namespace engine
