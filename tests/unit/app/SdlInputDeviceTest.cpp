// The window's input source keeps the kind of device the player used last, from real SDL events.
#include "engine/input/SdlInputSource.h"

#include <SDL.h>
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
