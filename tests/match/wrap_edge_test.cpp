// The screen wrap at its very edge, found by whole matches: a position a hair left of 0
// must not come out at exactly 640, one pixel column past the screen.

#include "match_world.h"

#include <gtest/gtest.h>

namespace {

TEST(WrapEdge, APlayerAHairLeftOfZeroStaysOnTheScreen) {
    MatchWorld world;
    CPlayer* p = addPlayer(0, 5, 100);
    for (float x : {-1e-5f, -3e-5f, -6e-5f, -0.5f, -21.0f}) {
        p->xf(x);
        p->oldfx = x + 2.0f;
        p->flipsidesifneeded();
        EXPECT_GE(p->ix, 0) << x;
        EXPECT_LE(p->ix, 639) << x;
        EXPECT_LT(p->fx, 640.0f) << x;
        EXPECT_GE(p->fx, 0.0f) << x;
    }
    p->xf(-0.5f);
    p->flipsidesifneeded();
    EXPECT_FLOAT_EQ(p->fx, 639.5f) << "a real step left still wraps a screen to the right";
}

TEST(WrapEdge, AnObjectAHairLeftOfZeroStaysOnTheScreen) {
    MatchWorld world;
    TestObject object("o", 5, 100);
    for (float x : {-1e-5f, -3e-5f, -0.25f}) {
        object.xf(x);
        object.flipsidesifneeded();
        EXPECT_GE(object.ix, 0) << x;
        EXPECT_LE(object.ix, 639) << x;
        EXPECT_LT(object.fx, 640.0f) << x;
    }
}

} // namespace
