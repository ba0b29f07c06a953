// The window's input source keeps the kind of device the player used last, from real SDL events.
#include "engine/input/SdlInputSource.h"

#include <SDL.h>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using engine::InputDevice;

SDL_Event Event(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST(SdlInputDevice, TheLastDeviceFollowsTheEventsAndIgnoresWhatNoHandMoved) {
    SDL_Event key = Event(SDL_KEYDOWN);
    key.key.keysym.sym = SDLK_LEFT;
    SDL_Event finger = Event(SDL_FINGERDOWN);
    SDL_Event touchMouse = Event(SDL_MOUSEMOTION);
    touchMouse.motion.which = SDL_TOUCH_MOUSEID; // SDL's mouse copy of a touch
    SDL_Event padButton = Event(SDL_CONTROLLERBUTTONDOWN);
    padButton.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    SDL_Event restingStick = Event(SDL_CONTROLLERAXISMOTION);
    restingStick.caxis.axis = SDL_CONTROLLER_AXIS_RIGHTX;
    restingStick.caxis.value = 2000; // drift in the dead zone
    SDL_Event mouse = Event(SDL_MOUSEMOTION);
    SDL_Event pushedStick = restingStick;
    pushedStick.caxis.value = 30000;
    const struct {
        const char* what;
        SDL_Event event;
        InputDevice device;
    } steps[] = {
        {"a key", key, InputDevice::KeyboardMouse},
        {"a finger", finger, InputDevice::Touch},
        {"the touch's mouse copy", touchMouse, InputDevice::Touch},
        {"a gamepad button", padButton, InputDevice::Gamepad},
        {"the mouse", mouse, InputDevice::KeyboardMouse},
        {"a resting stick", restingStick, InputDevice::KeyboardMouse},
        {"a pushed stick", pushedStick, InputDevice::Gamepad},
    };
    engine::SdlInputSource source;
    engine::InputState state;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        source.Handle(step.event, 720);
        source.Poll(state, 0, 1.0f / 60);
        EXPECT_EQ(state.lastDevice, step.device);
    }
}

} // namespace

namespace {

// A press whose down and up both arrive between two frames (a browser's tap, a quick click or key)
// is down for one frame and up the next, as a slower one is: nothing reads it as never pressed.
TEST(SdlInputInstantPress, DownAndUpBetweenTwoFramesStillCountsAsOnePress) {
    auto button = [](Uint32 type) {
        SDL_Event e = Event(type);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 100;
        e.button.y = 20;
        return e;
    };
    auto finger = [](Uint32 type) {
        SDL_Event e = Event(type);
        e.tfinger.fingerId = 3;
        e.tfinger.x = 0.25f;
        e.tfinger.y = 0.5f;
        return e;
    };
    auto key = [](Uint32 type) {
        SDL_Event e = Event(type);
        e.key.keysym.sym = SDLK_ESCAPE;
        return e;
    };
    auto padA = [](Uint32 type) {
        SDL_Event e = Event(type);
        e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
        return e;
    };
    const auto down = [](const engine::InputState& s) {
        return s.mouseButtons[0] || s.keys[static_cast<size_t>(engine::Key::Escape)] ||
               std::find(s.padButtons.begin(), s.padButtons.end(), true) != s.padButtons.end();
    };
    const struct {
        const char* what;
        SDL_Event press, release;
        bool touch, button; // it makes a touch; it holds a button or key
    } cases[] = {
        {"a mouse click", button(SDL_MOUSEBUTTONDOWN), button(SDL_MOUSEBUTTONUP), true, true},
        {"a finger's tap", finger(SDL_FINGERDOWN), finger(SDL_FINGERUP), true, false},
        {"a key", key(SDL_KEYDOWN), key(SDL_KEYUP), false, true},
        {"the gamepad's A", padA(SDL_CONTROLLERBUTTONDOWN), padA(SDL_CONTROLLERBUTTONUP), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SdlInputSource source;
        engine::InputState state;
        source.Handle(c.press, 720);
        source.Handle(c.release, 720);
        source.Poll(state, 1, 1.0f / 60);
        EXPECT_EQ(down(state), c.button);
        ASSERT_EQ(state.touches.size(), c.touch ? 1u : 0u);
        if (c.touch) { EXPECT_EQ(state.touches[0].phase, engine::TouchPhase::Began); }

        source.Poll(state, 2, 1.0f / 60);
        EXPECT_FALSE(down(state));
        ASSERT_EQ(state.touches.size(), c.touch ? 1u : 0u);
        if (c.touch) { EXPECT_EQ(state.touches[0].phase, engine::TouchPhase::Ended); }

        source.Poll(state, 3, 1.0f / 60);
        EXPECT_TRUE(state.touches.empty());
    }
}

// A press held over frames is still released on the frame after its up, never held longer.
TEST(SdlInputInstantPress, AHeldPressEndsOnTheFrameAfterItsRelease) {
    SDL_Event press = Event(SDL_MOUSEBUTTONDOWN), release = Event(SDL_MOUSEBUTTONUP);
    press.button.button = release.button.button = SDL_BUTTON_LEFT;
    engine::SdlInputSource source;
    engine::InputState state;
    source.Handle(press, 720);
    source.Poll(state, 1, 1.0f / 60);
    source.Poll(state, 2, 1.0f / 60);
    EXPECT_TRUE(state.mouseButtons[0]);
    ASSERT_EQ(state.touches.size(), 1u);
    EXPECT_EQ(state.touches[0].phase, engine::TouchPhase::Stationary);
    source.Handle(release, 720);
    source.Poll(state, 3, 1.0f / 60);
    EXPECT_FALSE(state.mouseButtons[0]);
    ASSERT_EQ(state.touches.size(), 1u);
    EXPECT_EQ(state.touches[0].phase, engine::TouchPhase::Ended);
    source.Poll(state, 4, 1.0f / 60);
    EXPECT_TRUE(state.touches.empty());
}

} // namespace
