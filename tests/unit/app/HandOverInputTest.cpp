// A script that hands over: it drives up to its hand-over, then the window's input source (fed real
// SDL events) does, while the script's own timeline still reaches its quit.
#include "engine/input/HandOverInput.h"
#include "engine/input/SdlInputSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using namespace engine;

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

const Touch* FingerOf(const InputState& s, int id) {
    for (const Touch& t : s.touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

TEST(HandOverInput, TheScriptDrivesUntilItsHandOverThenTheDevicesGoOnFromWhereItLeftTheView) {
    auto devices = std::make_unique<SdlInputSource>();
    SdlInputSource& sdl = *devices;
    HandOverInput input(std::make_unique<ScriptedInput>(ScriptedInput::Parse(
                            "1 touch-down 100 100\n1 attitude 10 90 0\n3 hand-over\n5 quit\n")),
                        std::move(devices));
    const float dt = 1.0f / 60;
    InputState state;
    // A finger and a key go down on the devices while the script drives: the game does not see them.
    sdl.Handle(Finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f), 720);
    sdl.Handle(KeyDown(SDLK_ESCAPE), 720);
    input.Poll(state, 1, dt);
    ASSERT_EQ(state.touches.size(), 1u);
    EXPECT_EQ(state.touches[0].fingerId, 0);
    EXPECT_FALSE(state.keys[static_cast<size_t>(Key::Escape)]);
    input.Poll(state, 2, dt);
    input.Poll(state, 3, dt); // the hand-over: the script's finger lifts
    ASSERT_TRUE(input.Script().HandedOver());
    ASSERT_NE(FingerOf(state, 0), nullptr);
    EXPECT_EQ(FingerOf(state, 0)->phase, TouchPhase::Ended);
    EXPECT_FALSE(state.mouseButtons[0]);

    // From here the devices give the input: the finger held all along, and one that goes down now.
    sdl.Handle(Finger(SDL_FINGERDOWN, 2, 0.75f, 0.5f), 720);
    input.Poll(state, 4, dt);
    EXPECT_EQ(FingerOf(state, 0), nullptr) << "the script's finger is gone";
    ASSERT_NE(FingerOf(state, 11), nullptr);
    EXPECT_EQ(FingerOf(state, 11)->phase, TouchPhase::Stationary) << "down before the hand-over: no new start";
    ASSERT_NE(FingerOf(state, 12), nullptr);
    EXPECT_EQ(FingerOf(state, 12)->phase, TouchPhase::Began);
    EXPECT_NEAR(FingerOf(state, 12)->position.x, 0.75f * 1280, 1e-3);
    const Vec3 looking = state.attitude * math::Forward, left = math::Euler(10, 90, 0) * math::Forward;
    EXPECT_TRUE(glm::length(looking - left) < 1e-4f) << "the view stays where the script left it";
    EXPECT_FALSE(input.Script().QuitReached());
    input.Poll(state, 5, dt);
    EXPECT_TRUE(input.Script().QuitReached()) << "the script's timeline goes on after the hand-over";
}

} // namespace
