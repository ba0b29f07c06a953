// The player's bindings: a key or a button changes hands, never does two things, and the names the
// settings file stores are the only ones taken.
#include "engine/input/Bindings.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(BindingsTest, AKeyTakenFromAnotherActionGivesItTheOldKey) {
    Bindings b;
    b.BindKey(Action::Confirm, Key::Up); // Up looked up
    EXPECT_EQ(b.KeyOf(Action::Confirm), Key::Up);
    EXPECT_EQ(b.KeyOf(Action::LookUp), Key::Return);
    b.BindKey(Action::Confirm, Key::K); // a free key: nothing else moves
    EXPECT_EQ(b.KeyOf(Action::Confirm), Key::K);
    EXPECT_EQ(b.KeyOf(Action::LookUp), Key::Return);
    for (int a = 0; a < static_cast<int>(Action::Count); ++a) {
        if (static_cast<Action>(a) != Action::Confirm) {
            EXPECT_NE(b.KeyOf(static_cast<Action>(a)), Key::K);
        }
    }
}

TEST(BindingsTest, TheSharedEscapeOfBackAndPauseMovesAsOne) {
    Bindings b;
    b.BindKey(Action::Confirm, Key::Escape);
    EXPECT_EQ(b.KeyOf(Action::Back), Key::Return);
    EXPECT_EQ(b.KeyOf(Action::Pause), Key::Return);
    b.BindKey(Action::Confirm, Key::Return);
    EXPECT_TRUE(b.IsDefault());
}

// Pause taking Up from looking up: back, which shared Escape with it, moves along, so Escape (now
// looking up's) does one thing; and pause back on Escape leaves back where it is.
TEST(BindingsTest, OneOfTheSharedPairTakingAnotherActionsKeyTakesItsPartnerAlong) {
    Bindings b;
    b.BindKey(Action::Pause, Key::Up);
    EXPECT_EQ(b.KeyOf(Action::LookUp), Key::Escape);
    EXPECT_EQ(b.KeyOf(Action::Back), Key::Up);
    EXPECT_TRUE(b.IsConsistent());
    Bindings free;
    free.BindKey(Action::Pause, Key::P); // a free key: the pair parts, nothing does two things
    EXPECT_EQ(free.KeyOf(Action::Back), Key::Escape);
    free.BindKey(Action::Pause, Key::Escape);
    EXPECT_TRUE(free.IsDefault());
}

TEST(BindingsTest, PadButtonsChangeHandsAndResetRestoresTheDefaults) {
    Bindings b;
    b.BindPad(Action::Back, PadButton::A);
    EXPECT_EQ(b.PadOf(Action::Back), PadButton::A);
    EXPECT_EQ(b.PadOf(Action::Confirm), PadButton::B);
    b.BindPad(Action::Fullscreen, PadButton::X); // fullscreen had none: only it changes
    EXPECT_EQ(b.PadOf(Action::Fullscreen), PadButton::X);
    b.Reset();
    EXPECT_TRUE(b.IsDefault());
    EXPECT_EQ(b.PadOf(Action::Confirm), PadButton::A);
}

TEST(BindingsTest, NamesRoundTripAndUnknownOnesAreRefused) {
    for (int a = 0; a < static_cast<int>(Action::Count); ++a)
        EXPECT_EQ(ActionFromName(ActionName(static_cast<Action>(a))), static_cast<Action>(a));
    for (int p = 0; p < static_cast<int>(PadButton::Count); ++p)
        EXPECT_EQ(PadButtonFromName(PadButtonName(static_cast<PadButton>(p))), static_cast<PadButton>(p));
    for (const char* bad : {"", "Confirm", "look up", "jump"}) EXPECT_FALSE(ActionFromName(bad)) << bad;
    for (const char* bad : {"", "A", "dpad_up", "trigger"}) EXPECT_FALSE(PadButtonFromName(bad)) << bad;
}

} // namespace
