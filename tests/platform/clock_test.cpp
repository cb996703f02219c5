/*
 * Checks that clockTicks and clockDelay run on a ManualClock until its scope ends: 500 plus 16
 * reads 516.
 */
#include "platform/clock.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

TEST(Clock, ManualClockReplacesTheSystemClockForItsLifetime) {
    {
        ManualClock clock(500);
        EXPECT_EQ(clockTicks(), 500u);
        clockDelay(16);
        EXPECT_EQ(clockTicks(), 516u);
        EXPECT_EQ(clock.delayed, 16u);
    }
    EXPECT_EQ(&currentClock(), &systemClock());
}
