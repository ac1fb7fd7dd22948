/*
 * Tests the turntable's dragging, coasting and limits by feeding it touch points and times
 * directly, with no scene. The angle follows the finger's direction as seen from a pivot far
 * below, and coast() is called until the motion dies.
 */
#include "features/city/scene/Turntable.h"

#include <gtest/gtest.h>

namespace {

using city::Turntable;

constexpr engine::Vec2 kPivot{480, -2160};

/// 200 points to the right in a tenth of a second.
void swipe(Turntable& table, double pauseBeforeRelease) {
    table.grab({400, 240}, 0);
    for (int step = 1; step <= 5; ++step) table.drag({400.f + 40.f * static_cast<float>(step), 240}, 0.02 * step);
    // The last drag comes at 0.1 seconds; a pause moves only the release, so the finger has rested
    // that long.
    table.release(0.1 + pauseBeforeRelease);
}

TEST(Turntable, FollowsTheFingerUpToItsLimitAndComesBackAtOnce) {
    Turntable table(kPivot, 18);
    table.grab({480, 240}, 0);
    table.drag({490, 240}, 0.1);
    // The finger starts 2400 points straight above the pivot, so 10 points aside turn it by
    // atan(10 / 2400) = 0.24 degrees: 18 + 0.24.
    EXPECT_NEAR(table.angle(), 18.24, 0.01);
    EXPECT_FALSE(table.wasDragged());

    table.drag({900, 240}, 0.2);
    EXPECT_EQ(table.angle(), 20);
    EXPECT_FALSE(table.wasDragged()) << "pushed against the limit, the drag starts afresh under the finger";
    EXPECT_EQ(table.skyColor(), (engine::Color{78, 219, 251}));

    table.drag({860, 240}, 0.3);
    // Measured from 900, where the limit was met: 9.93 - 9.00 degrees, taken off 20.
    EXPECT_NEAR(table.angle(), 19.07, 0.01);
    EXPECT_TRUE(table.wasDragged());
}

TEST(Turntable, FlingsOnlyWhileTheFingerStillMoves) {
    Turntable flung(kPivot, 0), stopped(kPivot, 0);
    swipe(flung, 0);
    swipe(stopped, 0.15);
    EXPECT_FALSE(stopped.isCoasting());
    while (flung.isCoasting()) flung.coast();
    EXPECT_NEAR(flung.angle() - stopped.angle(), 8.5, 0.1);
}

TEST(Turntable, ATurnFromCodeLeavesTheCoastGoingFromThere) {
    Turntable table(kPivot, 0);
    swipe(table, 0);
    ASSERT_TRUE(table.isCoasting());
    table.setAngle(-5);
    EXPECT_EQ(table.angle(), -5);
    EXPECT_TRUE(table.isCoasting());
    table.coast();
    EXPECT_GT(table.angle(), -5);
    table.setAngle(20);
    EXPECT_GT(table.angle(), -5) << "the limit itself is ignored";
}

TEST(Turntable, BouncesGentlyOffItsLimit) {
    Turntable table(kPivot, 12);
    // The swipe turns from 12 to about 16.8, and a free coast of 8.5 more would pass 20.
    swipe(table, 0);
    float furthest = 0;
    while (table.isCoasting()) {
        table.coast();
        furthest = std::max(furthest, table.angle());
    }
    EXPECT_LE(furthest, 20);
    EXPECT_NEAR(furthest - table.angle(), 0.54, 0.05);
}

} // namespace
