// Point, ListPosition, Timer and Tweener: the small value types every subsystem stands on.
#include "game/foundation/ListPosition.h"
#include "game/foundation/Point.h"
#include "game/foundation/Timer.h"
#include "game/foundation/Tweener.h"

#include <gtest/gtest.h>

#include <climits>

using namespace game;

// Pins the edge behaviour of the small value types: integer points, a scrolling list selection, a
// timer and the tweeners. No world is needed, since time reaches Timer and Tweener solely through
// the deltas passed to Update. The expected numbers are mostly limits, such as overflow, empty
// lists, crossed bounds and zero or negative durations, so changing one changes what callers may
// rely on.
TEST(PointTest, ArithmeticEqualityHashAndText) {
    // Division works per component, and a zero divisor yields 0 for that component instead of
    // trapping: 7 / 2 = 3 and -7 / 0 = 0.
    EXPECT_EQ(Point(7, -7) / Point(2, 0), Point(3, 0));
    EXPECT_EQ(Point(-7, 7) / Point(2, 2), Point(-3, 3)); // truncates toward zero
    EXPECT_TRUE(Point(1, 2) == Point(1, 2));
    EXPECT_TRUE(Point(1, 2) != Point(2, 1));
    EXPECT_EQ(Point(5, 5).GetHashCode(), 0);
    EXPECT_EQ(Point(3, -1).ToString(), "{X:3 Y:-1}");
    EXPECT_EQ(Point(3, -1).DebugDisplayString(), "3  -1");
    EXPECT_EQ(Point(4), Point(4, 4));
    EXPECT_EQ(Point(INT_MAX, 0) + Point(1, 0), Point(INT_MIN, 0)); // wraps
    // INT_MIN / -1 does not fit in an int and is undefined in plain C++, so Point has to handle
    // this divisor itself.
    EXPECT_EQ(Point(INT_MIN, 1) / Point(-1, 1), Point(INT_MIN, 1));
    EXPECT_EQ(Point::zeroPoint, Point::Zero());
}

// With a count of 0 there is no valid index, so selecting and stepping, looped or not, must leave
// Index at 0 and the range empty.
TEST(ListPositionTest, EmptyListStaysAtZero) {
    ListPosition lp;
    lp.Select(3, true);
    lp.Next(1, true);
    lp.Back(2, false);
    int32_t s, e;
    lp.GetRange(s, e);
    EXPECT_EQ(lp.Index, 0);
    EXPECT_EQ(lp.Top(), 0);
    EXPECT_EQ(e, 0);
}

TEST(ListPositionTest, SelectNextBackWithAndWithoutLooping) {
    struct Case {
        int start;
        char op; // 's' select, 'n' next, 'b' back
        int arg;
        bool loop;
        int expected;
    };
    // Looping does not carry the excess over. Selecting 7 of 5 gives 0, not 7 mod 5 = 2. A step of
    // 3 from index 3 stops at the last entry, 4, and a step from 4 itself goes round to 0; Back
    // mirrors this at the front.
    const Case cases[] = {
        {0, 's', 7, true, 0},  {0, 's', -3, true, 4}, {0, 's', 7, false, 4}, {0, 's', -3, false, 0},
        {4, 'n', 1, true, 0},  {3, 'n', 3, true, 4},  {0, 'b', 1, true, 4},  {1, 'b', 2, true, 0},
        {4, 'n', 1, false, 4}, {0, 'b', 1, false, 0},
    };
    for (const Case& c : cases) {
        ListPosition lp;
        lp.SetCount(5);
        lp.Select(c.start, false);
        if (c.op == 's') lp.Select(c.arg, c.loop);
        if (c.op == 'n') lp.Next(c.arg, c.loop);
        if (c.op == 'b') lp.Back(c.arg, c.loop);
        EXPECT_EQ(lp.Index, c.expected) << c.start << c.op << c.arg << (c.loop ? " loop" : "");
    }
}

TEST(ListPositionTest, WindowFollowsTheSelection) {
    ListPosition lp;
    lp.SetCount(10);
    lp.SetHeight(3);
    int32_t s, e;
    // The window moves just far enough to show the selection: with height 3, index 9 gives a top
    // of 9 - 3 + 1 = 7 and an offset of 2. The range end is exclusive, hence 10.
    lp.Select(9, false);
    lp.GetRange(s, e);
    EXPECT_EQ(lp.Top(), 7);
    EXPECT_EQ(s, 7);
    EXPECT_EQ(e, 10);
    EXPECT_EQ(lp.Offset(), 2);
    lp.Select(0, false);
    lp.GetRange(s, e);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 3);
    lp.Select(5, false);
    lp.GetRange(s, e);
    EXPECT_EQ(s, 3);
    EXPECT_EQ(e, 6);
    // Shrinking the list pulls the selection along, from index 5 to the new last entry, 1.
    lp.SetCount(2);
    EXPECT_EQ(lp.Index, 1);
    EXPECT_EQ(ListPosition::Clamp(5, 3, 1), 3);
}

TEST(TimerTest, CountsUpToItsDurationAndNotBelowZero) {
    Timer t(2);
    for (int i = 0; i < 4; ++i) t.Update(0.5f);
    EXPECT_TRUE(t.IsTimeUp());
    EXPECT_EQ(t.RemainingTime(), 0);
    t.Update(0.5f);
    EXPECT_EQ(t.CurrentTime(), 2);
    Timer u(2);
    u.Update(0.3f);
    // 0.3 - 1 would be -0.7, but the time stops at 0, so the full 2 seconds remain before 10 more
    // are added.
    u.Update(-1);
    EXPECT_EQ(u.CurrentTime(), 0);
    u.AddRemainingTime(10);
    EXPECT_FLOAT_EQ(u.RemainingTime(), 12);
}

TEST(TimerTest, NegativeDurationIsUpAtOnce) {
    Timer t(-1);
    EXPECT_TRUE(t.IsTimeUp());
    EXPECT_EQ(t.RemainingTime(), 0);
    // The upper limit wins over the floor at zero: with a duration of -1 the current time ends at
    // -1, not 0.
    t.Update(0.5f);
    EXPECT_EQ(t.CurrentTime(), -1);
}

TEST(TweenerTest, LinerRunsTheCallbackBeforeTheFinalValue) {
    Tweener<float> tw = MakeFloatTweener();
    float seenInCallback = -1;
    tw.Start(0, 10, 2, [&] { seenInCallback = tw.CurrentValue; });
    tw.Update(0.5f);
    EXPECT_FLOAT_EQ(tw.CurrentValue, 2.5f);
    tw.Update(0.5f);
    EXPECT_FLOAT_EQ(tw.CurrentValue, 5);
    // This step passes the end (1 + 1.5 > 2). The callback runs while CurrentValue still holds 5
    // from the step before, so a callback that needs the end value cannot read it there.
    tw.Update(1.5f);
    EXPECT_FLOAT_EQ(seenInCallback, 5);
    EXPECT_FLOAT_EQ(tw.CurrentValue, 10);
    EXPECT_FALSE(tw.IsActive);
    EXPECT_EQ(tw.RemainingTime(), 0);
}

TEST(TweenerTest, EaseBlendsFromTheCurrentValue) {
    Tweener<float> tw = MakeFloatTweener();
    // Ease blends from the current value, not from the start: at 0.5 it reaches 5, at 0.75 it goes
    // 5 + (10 - 5) * 0.75 = 8.75, where a linear tween would show 7.5. The result therefore
    // depends on how the time is cut into steps.
    tw.Start(0, 10, 1, TweenType::Ease, {});
    tw.Update(0.5f);
    EXPECT_FLOAT_EQ(tw.CurrentValue, 5);
    tw.Update(0.25f);
    EXPECT_FLOAT_EQ(tw.CurrentValue, 8.75f);
    tw.Update(0.25f);
    EXPECT_FLOAT_EQ(tw.CurrentValue, 10);
}

TEST(TweenerTest, ZeroDurationNeverRunsAndReverseGoesBack) {
    Tweener<float> tw = MakeFloatTweener();
    bool called = false;
    // A zero duration leaves the tween inactive at its start value, 3. It neither jumps to 7 nor
    // runs the callback, so callers must handle an instant change themselves.
    tw.Start(3, 7, 0, [&] { called = true; });
    tw.Update(1);
    EXPECT_FALSE(tw.IsActive);
    EXPECT_FALSE(called);
    EXPECT_EQ(tw.CurrentValue, 3);

    tw.Start(0, 10, 1, {});
    tw.Update(1);
    tw.StartReverse();
    EXPECT_EQ(tw.StartValue(), 10);
    EXPECT_EQ(tw.TargetValue(), 0);
    tw.Update(0.5f);
    EXPECT_FLOAT_EQ(tw.CurrentValue, 5);
}

TEST(TweenerTest, RotationsTakeTheShorterArc) {
    Tweener<engine::Quat> tw = MakeRotationTweener();
    // Negating a quaternion keeps the rotation but flips its sign, so a plain blend would go the
    // long way round. Halfway between 10 and 50 degrees must still be 30.
    engine::Quat a = engine::math::Euler(0, 10, 0), b = -engine::math::Euler(0, 50, 0);
    tw.Start(a, b, 1, {});
    tw.Update(0.5f);
    EXPECT_NEAR(engine::math::Angle(tw.CurrentValue, engine::math::Euler(0, 30, 0)), 0, 0.5f);
}
