/*
 * Checks the easing curves as plain functions, then plays tweens on objects in a headless world.
 * The fixture fixes the frame rate at 10, so stepping n frames moves a tween on by n × 0.1 s and
 * the expected positions can be worked out by hand. Each tween test starts a tween from named
 * arguments, steps the world, and then reads the transform, the completion calls or the number of
 * tweens left.
 */
#include "TestSupport.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

TEST(Easing, CurvesAtKnownPoints) {
    // The in-bounce is the out-bounce mirrored: at 0.5 the out curve is 7.5625 × (0.5 − 1.5 /
    // 2.75)² + 0.75 = 0.765625, which leaves 0.234375.
    struct Case {
        EaseType type;
        float t, expect;
    } cases[] = {
        {EaseType::Linear, 0.25f, 0.25f},
        {EaseType::EaseInSine, 0.5f, 1 - std::cos(3.14159265f / 4)},
        {EaseType::EaseInOutSine, 0.25f, (1 - std::cos(3.14159265f * 0.25f)) / 2},
        {EaseType::EaseInOutSine, 0.5f, 0.5f},
        {EaseType::EaseOutSine, 0.5f, std::sin(3.14159265f / 4)},
        {EaseType::EaseInBounce, 0.5f, 0.234375f},
        {EaseType::EaseOutBounce, 1 / 2.75f, 1.0f},   // the first landing
        {EaseType::EaseInBounce, 1 - 1 / 2.75f, 0.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Ease(c.type, c.t), c.expect, 1e-5f) << static_cast<int>(c.type) << " at " << c.t;
    // Relies on the enumerators running without gaps from 0 to EaseInOutBounce. A type added after
    // that one would not be reached.
    for (int e = 0; e <= static_cast<int>(EaseType::EaseInOutBounce); ++e) {
        EXPECT_NEAR(Ease(static_cast<EaseType>(e), 0), 0, 1e-6f) << e;
        EXPECT_NEAR(Ease(static_cast<EaseType>(e), 1), 1, 1e-6f) << e;
    }
}

class MessageCounter : public Component, public MessageReceiver {
public:
    int ends = 0;
    // The return value says whether the name was answered. CompletionIsCalledByNameOnTheObject
    // also covers a name that gets no answer, which is logged.
    bool OnMessage(std::string_view name) override {
        if (name != "OnTweenEnd") return false;
        ++ends;
        return true;
    }
};

class TweenTest : public ::testing::Test {
protected:
    testing_support::HeadlessWorld hw;
    World& world = hw.world();
    void SetUp() override { world.SetTargetFrameRate(10); } // 0.1 s frames
};

TEST_F(TweenTest, MoveToALocalPointKeepsTheAxesNotGiven) {
    auto* o = world.CreateObject("Box");
    o->transform().SetLocalPosition({1, 2, 3});
    Tween::MoveTo(*o, {{"x", 11.0f}, {"time", 1.0f}, {"islocal", true}, {"easetype", EaseType::Linear}});
    // Half of the 1 s has passed, so x is 1 + 10 × 0.5 = 6.
    world.StepFrames(5);
    EXPECT_TRUE(math::Approximately(o->transform().LocalPosition(), Vec3(6, 2, 3)));
    // One frame more than the tween needs, so rounding in the summed frame times can't leave it
    // unfinished.
    world.StepFrames(6);
    EXPECT_TRUE(math::Approximately(o->transform().LocalPosition(), Vec3(11, 2, 3)));
    EXPECT_EQ(Tween::Count(*o), 0);
}

TEST_F(TweenTest, FromFormsJumpToTheGivenPointAndReturn) {
    auto* o = world.CreateObject("Box");
    o->transform().SetLocalScale({2, 2, 2});
    Tween::ScaleFrom(*o, {{"x", 0.0f}, {"y", 0.0f}, {"time", 0.4f}, {"easetype", EaseType::EaseInSine}});
    // Read before any frame is stepped: the jump happens inside the call. The z axis was not given
    // and stays at 2.
    EXPECT_TRUE(math::Approximately(o->transform().LocalScale(), Vec3(0, 0, 2)));
    world.StepFrames(2);
    float expect = 2 * Ease(EaseType::EaseInSine, 0.5f);
    EXPECT_NEAR(o->transform().LocalScale().x, expect, 1e-4f);
    world.StepFrames(3);
    EXPECT_TRUE(math::Approximately(o->transform().LocalScale(), Vec3(2, 2, 2)));
}

TEST_F(TweenTest, CompletionIsCalledByNameOnTheObject) {
    auto* o = world.CreateObject("Box");
    auto& counter = o->AddComponent<MessageCounter>();
    Tween::ScaleTo(*o, {{"x", 3.0f}, {"time", 0.3f}, {"oncomplete", std::string("OnTweenEnd")}});
    world.StepFrames(2);
    EXPECT_EQ(counter.ends, 0);
    world.StepFrames(1);
    EXPECT_EQ(counter.ends, 1);
    Tween::ScaleTo(*o, {{"x", 1.0f}, {"time", 0.2f}, {"oncomplete", std::string("Nobody")}});
    world.StepFrames(3);
    EXPECT_TRUE(Log::Contains("nothing on \"Box\" answers \"Nobody\""));
}

// With no easetype given the swing is linear: 0.2 s into the 0.5 s return, x is 10 × (1 − 0.4) =
// 6. The callback runs at each end of the swing, hence two cycles after 1 s.
TEST_F(TweenTest, PingPongSwingsAndLoopRestarts) {
    auto* o = world.CreateObject("Box");
    int cycles = 0;
    Tween::MoveTo(*o, {{"x", 10.0f}, {"time", 0.5f}, {"islocal", true}, {"looptype", LoopType::PingPong},
                       {"oncomplete", std::function<void()>([&] { ++cycles; })}});
    world.StepFrames(5);
    EXPECT_NEAR(o->transform().LocalPosition().x, 10, 1e-4f);
    world.StepFrames(2);
    EXPECT_NEAR(o->transform().LocalPosition().x, 6, 1e-4f); // on the way back
    world.StepFrames(3);
    EXPECT_NEAR(o->transform().LocalPosition().x, 0, 1e-4f);
    EXPECT_EQ(cycles, 2);
    Tween::MoveTo(*o, {{"x", 10.0f}, {"time", 0.5f}, {"islocal", true}, {"looptype", LoopType::Loop}});
    // 0.6 s is one full cycle of 0.5 s plus 0.1 s of the next, so x is 10 × 0.2 = 2.
    world.StepFrames(6);
    EXPECT_NEAR(o->transform().LocalPosition().x, 2, 1e-3f); // a new cycle from the start
    EXPECT_EQ(Tween::Count(*o), 1);                          // the new move replaced the old one
}

// A tween of zero length still completes through a frame and calls back once. Destroying the
// object drops its tween without calling back, even after the second it would have taken.
TEST_F(TweenTest, ZeroTimeJumpsAndADestroyedObjectEndsItsTween) {
    auto* o = world.CreateObject("Box");
    int done = 0;
    Tween::MoveTo(*o, {{"y", 5.0f}, {"time", 0.0f}, {"oncomplete", std::function<void()>([&] { ++done; })}});
    world.StepFrames(1);
    EXPECT_NEAR(o->transform().Position().y, 5, 1e-5f);
    EXPECT_EQ(done, 1);
    Tween::MoveTo(*o, {{"y", 0.0f}, {"time", 1.0f}, {"oncomplete", std::function<void()>([&] { ++done; })}});
    world.Destroy(o);
    world.StepFrames(12);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(TweenSystem::Get(world).Size(), 0u);
}
