// The walking figure of the answer: moves and turns by its own tweens.
#include "TestSupport.h"

#include "game/gameflow/Adventurer.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;

// Drives the figure's move and turn tweens in a headless world and checks where it ends up and
// when it reports idle. The offset is added to the target, so (4, 0, -8) becomes (4, 0.5, -8), and
// a zero duration arrives without a frame being stepped.
TEST(Adventurer, AMoveWithoutDurationPlacesItAtOnceWithItsOffset) {
    testing_support::HeadlessWorld hw;
    auto& figure = hw.world().CreateObject("Figure")->AddComponent<game::Adventurer>();
    figure.m_offset = {0, 0.5f, 0};
    figure.Move({0, 0, 0}, {4, 0, -8}, 0);
    EXPECT_EQ(figure.transform().Position(), Vec3(4, 0.5f, -8));
    EXPECT_TRUE(figure.IsIdle());
    figure.Move({4, 0.5f, -8}, {8, 0, -8}, 0.5f);
    EXPECT_FALSE(figure.IsIdle());
    // Half a second is 30 frames at 60 a second; one more absorbs rounding.
    hw.Step(31);
    EXPECT_TRUE(engine::math::Approximately(figure.transform().Position(), Vec3(8, 0.5f, -8)));
    EXPECT_TRUE(figure.IsIdle());
}

TEST(Adventurer, TwoQuarterTurnsLeftFaceItTheOtherWay) {
    testing_support::HeadlessWorld hw;
    auto& figure = hw.world().CreateObject("Figure")->AddComponent<game::Adventurer>();
    const auto left = engine::math::AngleAxis(-90, engine::math::Up);
    figure.RotateFromSelf(left, 0.65f);
    hw.Step(40);
    ASSERT_TRUE(figure.IsIdle());
    EXPECT_TRUE(engine::math::Approximately(figure.transform().Forward(), Vec3(-1, 0, 0)));
    // The second turn starts from the facing the first one left, so the two add up to 180 degrees.
    figure.RotateFromSelf(left, 0.65f);
    hw.Step(40);
    EXPECT_TRUE(engine::math::Approximately(figure.transform().Forward(), Vec3(0, 0, -1)));
}

} // namespace
