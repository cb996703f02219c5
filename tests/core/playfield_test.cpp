// The screen wrap at its edges, as every body that wraps sees it.

#include "core/playfield.h"

#include <gtest/gtest.h>

namespace {

TEST(Playfield, ABodyWrapsOnlyPastASideAndNeverOntoColumn640) {
    struct Case {
        float x;
        bool wraps;
        float wrapped;
        float oldshift; // what the old x moves by
    };
    const Case cases[] = {
        {0.0f, false, 0.0f, 0.0f},
        {639.99f, false, 639.99f, 0.0f},
        {-0.0001f, true, 640.0f - 0.0001f, 640.0f},
        {-1e-5f, true, 0.0f, 0.0f}, // -1e-5 + 640 rounds to 640 in float: it stays at 0
        {-0.5f, true, 639.5f, 640.0f},
        {640.0f, true, 0.0f, -640.0f},
        {652.25f, true, 12.25f, -640.0f},
    };
    for (const Case& c : cases) {
        float fx = c.x, oldfx = 100.0f;
        EXPECT_EQ(wrapSides(static_cast<int16_t>(c.x), fx, oldfx), c.wraps) << c.x;
        EXPECT_FLOAT_EQ(fx, c.wrapped) << c.x;
        EXPECT_FLOAT_EQ(oldfx, 100.0f + c.oldshift) << c.x;
        EXPECT_GE(fx, 0.0f) << c.x;
        EXPECT_LT(fx, static_cast<float>(kPlayfieldWidth)) << c.x;
    }
}

TEST(Playfield, PointsOffsetsAndCopiesWrapByOneScreenWidth) {
    EXPECT_EQ(wrapX(-1), 639);
    EXPECT_EQ(wrapX(0), 0);
    EXPECT_EQ(wrapX(639), 639);
    EXPECT_EQ(wrapX(640), 0);
    EXPECT_EQ(wrapX(-700), -60) << "one width only";
    EXPECT_FLOAT_EQ(wrapX(-0.25f), 639.75f);
    EXPECT_FLOAT_EQ(wrapX(640.0f), 0.0f);
    // A box's side wraps over its own edge only.
    EXPECT_EQ(wrapLeftSide(700), 700);
    EXPECT_EQ(wrapRightSide(-1), -1);
    EXPECT_EQ(wrapRightSide(640), 0);

    // Half the width or less is the shorter way already; further goes round.
    EXPECT_EQ(shorterWayRound(320), 320);
    EXPECT_EQ(shorterWayRound(321), -319);
    EXPECT_EQ(shorterWayRound(-320), -320);
    EXPECT_EQ(shorterWayRound(-321), 319);

    EXPECT_TRUE(meetAcrossWrap(319, 321));
    EXPECT_FALSE(meetAcrossWrap(320, 321));
    EXPECT_FALSE(meetAcrossWrap(319, 320));

    EXPECT_EQ(wrapCopyOffset(0, 32), 0);
    EXPECT_EQ(wrapCopyOffset(607, 32), 0);
    EXPECT_EQ(wrapCopyOffset(608, 32), -640);
    EXPECT_EQ(wrapCopyOffset(-1, 32), 640);
    EXPECT_EQ(wrapCopyOffset(-10, 700), -640) << "the right edge is looked at first";
}

} // namespace
