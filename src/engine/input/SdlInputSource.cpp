#include "engine/input/SdlInputSource.h"

#include "engine/input/DeviceAttitude.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace engine {
namespace {

Key FromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftCtrl;
    case SDLK_RCTRL: return Key::RightCtrl;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_EQUALS: return Key::Equals;
    default: return Key::Unknown;
    }
}

PadButton PadFromSdl(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE: return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return PadButton::None;
    }
}

constexpr float kMouseLookDegreesPerPixel = 0.25f;
constexpr float kKeyLookDegreesPerSecond = 90.0f;
constexpr float kStickLookDegreesPerSecond = 120.0f;
constexpr int kMouseFinger = 0;
constexpr int kFingerBase = 10; // touch-screen fingers come after the mouse's touch

} // namespace

struct SdlInputSource::Pending {
    std::array<bool, static_cast<size_t>(Key::Count)> keys{};
    std::array<bool, static_cast<size_t>(PadButton::Count)> padButtons{};
    std::array<bool, 3> buttons{};
    // Went down since the last frame: a key or button pressed and released between two frames
    // (a tap the browser delivers at once) is still down for one frame, then up the next.
    std::array<bool, static_cast<size_t>(Key::Count)> keysUnseen{};
    std::array<bool, static_cast<size_t>(PadButton::Count)> padButtonsUnseen{};
    std::array<bool, 3> buttonsUnseen{};
    bool lookLatched = false;  // the right mouse button's look, where it toggles
    bool recentreHeld = false; // the recentre action acts once per press
    bool recentreAsked = false; // by the game (Recentre), at the next poll
    Vec2 mouse{0, 0};
    Vec2 scroll{0, 0};
    Vec2 mouseLook{0, 0};
    std::string text;
    struct Finger {
        Vec2 pos;
        bool down = true;
        bool moved = false;
        bool began = true;
        bool pad = false; // the gamepad's A
    };
    std::map<int, Finger> fingers;
    float yaw = 0, pitch = 0;
    Vec2 stick{0, 0};
    SDL_GameController* pad = nullptr;
    // A real gyroscope (the device's own, or a game controller's): its latest turn rates and the
    // attitude they add up to, from an upright start.
    SDL_Sensor* gyro = nullptr;
    SDL_Sensor* accel = nullptr;
    bool hasGyro = false;
    Vec3 gyroRate{0, 0, 0};
    Quat deviceAttitude = deviceattitude::Upright();
    bool absoluteAttitude = false; // the attitude is given whole (SetDeviceAttitude), not added up
    Vec3 acceleration{0, 0, -1};
    InputDevice lastDevice = InputDevice::KeyboardMouse;
};

namespace {

void OpenDeviceSensors(SdlInputSource::Pending& p) {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        const SDL_SensorType type = SDL_SensorGetDeviceType(i);
        if (type == SDL_SENSOR_GYRO && !p.gyro) p.gyro = SDL_SensorOpen(i);
        if (type == SDL_SENSOR_ACCEL && !p.accel) p.accel = SDL_SensorOpen(i);
    }
    p.hasGyro = p.gyro != nullptr;
}

void EnablePadGyro(SdlInputSource::Pending& p) {
    if (p.gyro || !p.pad || !SDL_GameControllerHasSensor(p.pad, SDL_SENSOR_GYRO)) return;
    p.hasGyro = SDL_GameControllerSetSensorEnabled(p.pad, SDL_SENSOR_GYRO, SDL_TRUE) == 0;
    if (p.hasGyro) p.deviceAttitude = deviceattitude::Upright();
}

// Which kind of device an event comes from; none for events of no device (window, sensors) and
// for a stick resting in its dead zone.
std::optional<InputDevice> DeviceOf(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_MOUSEWHEEL: return InputDevice::KeyboardMouse;
    case SDL_MOUSEMOTION: return e.motion.which == SDL_TOUCH_MOUSEID ? std::nullopt : std::optional(InputDevice::KeyboardMouse);
    case SDL_MOUSEBUTTONDOWN: return e.button.which == SDL_TOUCH_MOUSEID ? std::nullopt : std::optional(InputDevice::KeyboardMouse);
    case SDL_FINGERDOWN: return InputDevice::Touch;
    case SDL_CONTROLLERBUTTONDOWN: return InputDevice::Gamepad;
    case SDL_CONTROLLERAXISMOTION:
        return std::abs(e.caxis.value) > 32767 / 2 ? std::optional(InputDevice::Gamepad) : std::nullopt;
    default: return std::nullopt;
    }
}

// A key or button goes down or up; one that went down is seen down by the next frame however soon it rose.
template <size_t N> void Press(std::array<bool, N>& held, std::array<bool, N>& unseen, size_t i, bool down) {
    held[i] = down;
    if (down) unseen[i] = true;
}
// What the frame sees: held now, or down at some moment since the last frame.
template <size_t N> std::array<bool, N> Seen(const std::array<bool, N>& held, std::array<bool, N>& unseen) {
    std::array<bool, N> seen{};
    for (size_t i = 0; i < N; ++i) seen[i] = held[i] || unseen[i];
    unseen = {};
    return seen;
}

} // namespace

SdlInputSource::SdlInputSource() : m_p(new Pending) {
    // Phones and some controllers have a gyroscope; without one the view follows mouse-look only.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) OpenDeviceSensors(*m_p);
}
SdlInputSource::~SdlInputSource() {
    if (m_p->pad) SDL_GameControllerClose(m_p->pad);
    if (m_p->gyro) SDL_SensorClose(m_p->gyro);
    if (m_p->accel) SDL_SensorClose(m_p->accel);
    delete m_p;
}

void SdlInputSource::Handle(const SDL_Event& e, int windowHeight) {
    Pending& p = *m_p;
    auto flipY = [&](float y) { return static_cast<float>(windowHeight) - y; };
    if (auto device = DeviceOf(e)) p.lastDevice = *device;
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (Key k = FromSdl(e.key.keysym.sym); k != Key::Unknown)
            Press(p.keys, p.keysUnseen, static_cast<size_t>(k), e.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT: p.text += e.text.text; break;
    case SDL_MOUSEMOTION:
        p.mouse = {static_cast<float>(e.motion.x), flipY(static_cast<float>(e.motion.y))};
        if (Input::CurrentLook().toggleButton ? p.lookLatched : p.buttons[1])
            p.mouseLook += Vec2(e.motion.xrel, e.motion.yrel);
        if (auto it = p.fingers.find(kMouseFinger); it != p.fingers.end()) {
            it->second.pos = p.mouse;
            it->second.moved = true;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break; // real touches arrive as finger events
        int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        Press(p.buttons, p.buttonsUnseen, static_cast<size_t>(b), down);
        if (b == 1 && down) p.lookLatched = !p.lookLatched;
        p.mouse = {static_cast<float>(e.button.x), flipY(static_cast<float>(e.button.y))};
        if (b == 0) {
            if (down)
                p.fingers[kMouseFinger] = {p.mouse, true, false, true};
            else if (auto it = p.fingers.find(kMouseFinger); it != p.fingers.end())
                it->second.down = false;
        }
        break;
    }
    case SDL_MOUSEWHEEL: p.scroll += Vec2(e.wheel.x, e.wheel.y); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int id = kFingerBase + static_cast<int>(e.tfinger.fingerId % 1000);
        Vec2 pos{e.tfinger.x * m_screen.x, (1.0f - e.tfinger.y) * m_screen.y};
        if (e.type == SDL_FINGERDOWN)
            p.fingers[id] = {pos, true, false, true};
        else if (auto it = p.fingers.find(id); it != p.fingers.end()) {
            it->second.pos = pos;
            if (e.type == SDL_FINGERUP)
                it->second.down = false;
            else
                it->second.moved = true;
        }
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        if (!p.pad) {
            p.pad = SDL_GameControllerOpen(e.cdevice.which);
            EnablePadGyro(p);
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (p.pad) {
            SDL_GameControllerClose(p.pad);
            p.pad = nullptr;
            if (!p.gyro && !p.absoluteAttitude) p.hasGyro = false;
        }
        break;
    case SDL_SENSORUPDATE:
        if (p.gyro && e.sensor.which == SDL_SensorGetInstanceID(p.gyro))
            p.gyroRate = Vec3(e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]);
        if (p.accel && e.sensor.which == SDL_SensorGetInstanceID(p.accel))
            p.acceleration = Vec3(e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]) / SDL_STANDARD_GRAVITY;
        break;
    case SDL_CONTROLLERSENSORUPDATE:
        if (!p.gyro && e.csensor.sensor == SDL_SENSOR_GYRO)
            p.gyroRate = Vec3(e.csensor.data[0], e.csensor.data[1], e.csensor.data[2]);
        break;
    case SDL_CONTROLLERAXISMOTION: {
        float v = static_cast<float>(e.caxis.value) / 32767.0f;
        if (std::abs(v) < 0.15f) v = 0; // dead zone
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTX) p.stick.x = v;
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY) p.stick.y = v;
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
        const PadButton button = PadFromSdl(e.cbutton.button);
        if (button == PadButton::None) break;
        Press(p.padButtons, p.padButtonsUnseen, static_cast<size_t>(button), down);
        // The confirm button is also a touch at the screen's centre: it presses what the gaze is on.
        if (button == Input::CurrentBindings().PadOf(Action::Confirm)) {
            Press(p.buttons, p.buttonsUnseen, 0, down);
            if (down)
                p.fingers[kMouseFinger] = {Vec2(m_screen.x / 2, m_screen.y / 2), true, false, true, true};
            else if (auto it = p.fingers.find(kMouseFinger); it != p.fingers.end())
                it->second.down = false;
        }
        break;
    }
    default: break;
    }
}

void SdlInputSource::Recentre() { m_p->recentreAsked = true; }

void SdlInputSource::Poll(InputState& next, int, float dt) {
    Pending& p = *m_p;
    next.keys = Seen(p.keys, p.keysUnseen);
    next.padButtons = Seen(p.padButtons, p.padButtonsUnseen);
    next.mouseButtons = Seen(p.buttons, p.buttonsUnseen);
    next.mousePosition = p.mouse;
    next.scrollDelta = p.scroll;
    next.textInput = p.text;
    next.screenSize = m_screen;
    next.lastDevice = p.lastDevice;
    p.scroll = {0, 0};
    p.text.clear();

    // Touches: carry over the previous ones, then apply what the events said.
    std::vector<Touch> touches;
    for (auto it = p.fingers.begin(); it != p.fingers.end();) {
        auto& [id, f] = *it;
        Touch t;
        t.fingerId = id;
        t.position = f.pos;
        t.fromGamepad = f.pad;
        for (const auto& old : next.touches)
            if (old.fingerId == id) {
                t.deltaPosition = f.pos - old.position;
                t.deltaTime = old.deltaTime + dt;
            }
        if (f.began) {
            t.phase = TouchPhase::Began;
            t.deltaPosition = {0, 0};
            t.deltaTime = 0;
        } else if (!f.down) {
            t.phase = TouchPhase::Ended;
        } else if (f.moved) {
            t.phase = TouchPhase::Moved;
            t.deltaTime = dt;
        } else {
            t.phase = TouchPhase::Stationary;
        }
        touches.push_back(t);
        // A finger that went down and up since the last frame begins now and ends the next frame.
        const bool endsNextFrame = f.began && !f.down;
        f.began = false;
        f.moved = false;
        if (!f.down && !endsNextFrame)
            it = p.fingers.erase(it);
        else
            ++it;
    }
    next.touches = std::move(touches);

    // The view attitude: mouse-look, the look actions' keys and buttons and the right stick turn it,
    // as fast and in the direction the player chose; the recentre action faces it forward again.
    const Bindings& bindings = Input::CurrentBindings();
    const LookSettings& look = Input::CurrentLook();
    auto held = [&](Action action) {
        return next.keys[static_cast<size_t>(bindings.KeyOf(action))] || next.padButtons[static_cast<size_t>(bindings.PadOf(action))];
    };
    const bool recentre = held(Action::Recentre);
    if ((recentre && !p.recentreHeld) || p.recentreAsked) {
        p.yaw = p.pitch = 0;
        if (!p.absoluteAttitude) p.deviceAttitude = deviceattitude::Upright();
    }
    p.recentreHeld = recentre;
    p.recentreAsked = false;
    Vec2 keyLook{0, 0};
    if (held(Action::LookLeft)) keyLook.x -= 1;
    if (held(Action::LookRight)) keyLook.x += 1;
    if (held(Action::LookUp)) keyLook.y -= 1;
    if (held(Action::LookDown)) keyLook.y += 1;
    Vec2 rate = look.Apply(keyLook * kKeyLookDegreesPerSecond + p.stick * kStickLookDegreesPerSecond);
    const Vec2 mouseTurn = look.Apply(p.mouseLook * kMouseLookDegreesPerPixel);
    next.lookRate = rate;
    p.yaw += rate.x * dt + mouseTurn.x;
    p.pitch += rate.y * dt + mouseTurn.y;
    p.pitch = std::clamp(p.pitch, -89.0f, 89.0f);
    p.mouseLook = {0, 0};
    next.gyroSupported = true;
    next.acceleration = p.acceleration;
    if (p.hasGyro) {
        // The real gyroscope turns the view; mouse-look still turns it further, about the vertical
        // and the view's own sideways axis.
        if (!p.absoluteAttitude) p.deviceAttitude = deviceattitude::Integrate(p.deviceAttitude, p.gyroRate, dt);
        next.attitude = math::Euler(0, p.yaw, 0) * deviceattitude::ToView(p.deviceAttitude) * math::Euler(p.pitch, 0, 0);
        next.rotationRate = p.gyroRate;
    } else {
        next.attitude = math::Euler(p.pitch, p.yaw, 0);
        next.rotationRate = glm::radians(Vec3(rate.y, rate.x, 0));
    }
}

void SdlInputSource::ContinueFrom(const InputState& state) {
    if (m_p->hasGyro) return; // a real sensor turns the view: it stays where the device points
    // The look's yaw and pitch that give this attitude (a script's looks and gazes never roll).
    const Vec3 euler = math::EulerAngles(state.attitude);
    auto signedDegrees = [](float a) { return std::remainder(a, 360.0f); };
    m_p->yaw = signedDegrees(euler.y);
    m_p->pitch = std::clamp(signedDegrees(euler.x), -89.0f, 89.0f);
}

void SdlInputSource::SetDeviceAttitude(const Quat& deviceAttitude) {
    m_p->hasGyro = true;
    m_p->absoluteAttitude = true;
    m_p->deviceAttitude = deviceAttitude;
}

} // namespace engine
