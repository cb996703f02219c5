/*
 * Spins the bonus wheel without drawing it and checks which prize it picks, where it comes to rest
 * and who receives the item. The prize is already settled by Reset, which the tests read from
 * selectedpowerup; the updates that follow only turn the selector to that prize's slot. When it
 * rests, the item goes into game_values.bonusitems and the continue button appears. The wheel
 * takes teams, weights and options from the global game_values, so a test sets those before it
 * calls Reset.
 */
#include "ui/bonus_wheel.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "support/game_values_guard.h"
#include "ui/basic_widgets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <map>

namespace {

const int16_t kX = 144, kY = 38;
const double kTwoPi = 6.283185307179586;

// The wheel of the bonus wheel screen, spun for team 1 (player slots 1 and 3) after a
// tournament win.
class BonusWheel : public testing::Test {
  protected:
    void SetUp() override {
        game_values.tournamentwinner = 1;
        game_values.teamcounts[0] = 1;
        game_values.teamids[0][0] = 0;
        game_values.teamcounts[1] = 2;
        game_values.teamids[1][0] = 1;
        game_values.teamids[1][1] = 3;
    }

    void weights(std::initializer_list<std::pair<int, int16_t>> set) {
        // The weights are cleared first, so only the powerups named in the call can be drawn,
        // whatever an earlier case left behind.
        std::fill(std::begin(game_values.powerupweights), std::end(game_values.powerupweights), 0);
        for (auto [powerup, weight] : set)
            game_values.powerupweights[powerup] = weight;
    }

    // Updates until the selector rests; the number of frames it turned.
    int spin() {
        int frames = 0;
        // The limit of 1000 turns a wheel that never rests into a failed expectation instead of a
        // test that hangs.
        while (!wheel.GetPowerupSelectionDone() && frames < 1000) {
            wheel.Update();
            frames++;
        }
        return frames;
    }

    // The wheel slot nearest to the selector.
    int restingSlot() const {
        // The angle keeps its whole turns, so it is first brought into 0 to 2 pi. An angle just
        // short of a full turn rounds up to 19, which is slot 0 again: 6.2 gives 18.75, then 19,
        // then 0.
        double a = std::fmod((double)wheel.spinangle, kTwoPi);
        if (a < 0) a += kTwoPi;
        return (int)std::lround(a * 19 / kTwoPi) % 19;
    }

    // How far, in radians either way, the selector rests from the middle of a wheel slot.
    double offsetFromSlot(int slot) const {
        // std::remainder takes the nearest whole turn, so the distance is right across the zero
        // point too: an angle of 6.28 is about 0.003 from slot 0, not a full turn away.
        const double d = std::remainder((double)wheel.spinangle - slot * kTwoPi / 19, kTwoPi);
        return std::fabs(d);
    }

    // Declared before the wheel, so it is built first and destroyed last.
    ScopedGameValues values;
    MI_BonusWheel wheel{nullptr, nullptr, kX, kY};
};

TEST_F(BonusWheel, ThePrizeFollowsTheWeights) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int16_t>> weights;
        std::map<int, int> expected; // prize -> spins out of 200 (0: any number above 0)
    };
    const Case cases[] = {
        {"only powerup 5", {{5, 3}}, {{5, 200}}},
        {"only the last powerup", {{19, 1}}, {{19, 200}}},
        {"powerups 1 and 2", {{1, 1}, {2, 1}}, {{1, 0}, {2, 0}}},
        {"the poison mushroom alone is no prize", {{0, 10}}, {{-1, 200}}},
        {"no weights", {}, {{-1, 200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        weights(c.weights);
        srand(11);
        std::map<int, int> seen;
        for (int i = 0; i < 200; i++) {
            // One Reset is one draw of the prize; no spin is needed to read it.
            wheel.Reset(true);
            seen[wheel.selectedpowerup]++;
        }
        // Equal sizes rule out a prize that the case does not list, which the loop below would not
        // notice.
        ASSERT_EQ(seen.size(), c.expected.size());
        for (auto [prize, count] : c.expected) {
            if (count) {
                EXPECT_EQ(seen[prize], count) << "prize " << prize;
            } else {
                // About 100 of the 200 draws are expected for each of two equal weights, so more
                // than 60 leaves wide room for chance.
                EXPECT_GT(seen[prize], 60) << "prize " << prize << " about half the time";
            }
        }
    }
}

TEST_F(BonusWheel, EveryPowerupHasItsOwnSlotAndTheSelectorRestsOnThePrize) {
    weights({{3, 2}, {8, 5}, {14, 1}, {19, 4}});
    for (unsigned seed = 1; seed <= 20; seed++) {
        SCOPED_TRACE(seed);
        srand(seed);
        wheel.Reset(true);
        // Sorted, the 19 slots must read 0 to 18, which proves that no two powerups share one.
        std::vector<int16_t> slots(std::begin(wheel.powerupslots), std::end(wheel.powerupslots));
        std::sort(slots.begin(), slots.end());
        for (int j = 0; j < 19; j++)
            ASSERT_EQ(slots[j], j);

        const int frames = spin();
        EXPECT_GE(frames, 250);
        EXPECT_LE(frames, 301);
        // Prizes count from 1 and the slot table from 0, hence the - 1. The nearest slot alone
        // would accept a selector up to 0.165 rad off.
        EXPECT_EQ(restingSlot(), wheel.powerupslots[wheel.selectedpowerup - 1]);
        // On the prize itself, not only nearer to it than to its neighbours: a slot is 0.33
        // rad wide, and a hundredth of a radian is about a pixel on the wheel.
        EXPECT_LT(offsetFromSlot(wheel.powerupslots[wheel.selectedpowerup - 1]), 0.01);
    }
}

TEST_F(BonusWheel, TheWinnersGetThePrizeOnceAndTheOthersKeepTheirsOnlyWhenAsked) {
    weights({{6, 1}});
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "Keep Always" : "Until Next Spin");
        game_values.keepbonusitem = keep;
        for (int16_t& item : game_values.bonusitems)
            item = 9;
        // The second pass reuses the wheel after a finished spin, so Reset must also hide the
        // continue button again and allow another handing out.
        wheel.Reset(true);
        EXPECT_EQ(wheel.Modify(true), MENU_CODE_NONE) << "Select does nothing while it turns";
        EXPECT_FALSE(wheel.continuebutton->IsVisible());
        EXPECT_EQ(game_values.bonusitems[1], 9) << "nothing is handed out while it turns";

        spin();
        const int16_t others = keep ? 9 : -1;
        EXPECT_EQ(game_values.bonusitems[0], others);
        EXPECT_EQ(game_values.bonusitems[1], 6);
        EXPECT_EQ(game_values.bonusitems[2], others);
        EXPECT_EQ(game_values.bonusitems[3], 6);
        EXPECT_TRUE(wheel.continuebutton->IsVisible());
        EXPECT_EQ(wheel.continuebutton->code, MENU_CODE_BONUS_WHEEL_DONE);
        EXPECT_EQ(wheel.Modify(true), MENU_CODE_BONUS_WHEEL_DONE) << "Select now answers Continue";

        // A different item in a winner's slot reveals a second handing out: further updates would
        // put the 6 back.
        game_values.bonusitems[1] = 2;
        for (int i = 0; i < 10; i++)
            wheel.Update();
        EXPECT_EQ(game_values.bonusitems[1], 2) << "handed out once per spin";
        EXPECT_EQ(wheel.spinspeed, 0.0f);
    }
}

TEST_F(BonusWheel, WithoutAnyWeightTheWheelStopsAndGivesNothing) {
    weights({});
    for (int16_t& item : game_values.bonusitems)
        item = 4;
    srand(3);
    wheel.Reset(true);
    // With no prize there is no slot to aim for, yet the wheel must still come to rest.
    spin();
    EXPECT_TRUE(wheel.GetPowerupSelectionDone());
    EXPECT_TRUE(wheel.continuebutton->IsVisible());
    for (int16_t item : game_values.bonusitems)
        EXPECT_EQ(item, -1) << "the old items go as after any spin; no prize comes";
}

TEST_F(BonusWheel, PlayerIconsStandCentredUnderTheWheel) {
    game_values.teamcounts[2] = 3;
    for (int16_t m = 0; m < 3; m++)
        game_values.teamids[2][m] = m;
    game_values.tournamentwinner = 2;
    wheel.Reset(true);
    ASSERT_EQ(wheel.playercount, 3);
    for (int16_t l = 0; l < 3; l++) {
        // The icons stand 34 apart around offset 160: three start at 160 - 34 = 126, and a single
        // one, as below, stands at 160 itself.
        EXPECT_EQ(wheel.playerimages[l]->x, kX + 126 + 34 * l);
        EXPECT_EQ(wheel.playerimages[l]->y, kY + 210);
    }

    // The winning team of the game just played, when no tournament was won.
    CGameMode mode;
    mode.winningteam = 0;
    game_values.gamemode = &mode;
    // tournamentwinner is still 2 here, so it is the false argument that makes the wheel take the
    // winner from the game mode. Team 0 has the one player given in SetUp.
    wheel.Reset(false);
    EXPECT_EQ(wheel.winningteam, 0);
    ASSERT_EQ(wheel.playercount, 1);
    EXPECT_EQ(wheel.playerimages[0]->x, kX + 160);
}

} // namespace
