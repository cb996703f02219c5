/*
 * Drives whole game frames with injected key presses to check pausing, the exit dialog and leaving
 * a match. The fixture opens the graphics and puts a match in the running state; each test then
 * feeds keys through frame() and reads the flags the frame left in game_values. That state carries
 * over from one frame to the next, so the order of the calls within a test matters.
 */
#include "match/game_loop.h"
#include "match/match_draw.h"
#include "match/pause.h"
#include "match_world.h"
#include "platform/gfx.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

namespace {

class PauseAndExit : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failure here ends SetUp and skips the test body, though googletest still calls
        // TearDown.
        ASSERT_TRUE(gfx_init(640, 480, false));
        blitdest = screen;
        game_values.framelimit = 0;
        game_values.sound = game_values.music = false;
        game_values.runstate = RUN_IN_GAME;
        useDefaultKeyboards();
        SetupMatch();
        game_values.fadealpha = 0;
        game_values.fadestep = 0;
    }
    void TearDown() override { gfx_close(); }

    // One frame with these keys pressed; whether the match goes on.
    bool frame(std::initializer_list<SDLKey> keys) {
        for (SDLKey key : keys)
            pushKey(key);
        return RunGameFrame(rates);
    }

    MatchWorld world;
    ManualClock clock;
    FrameRates rates;
};

TEST_F(PauseAndExit, PauseTogglesAndTwoSlotsInOneFrameCancelOut) {
    EXPECT_TRUE(frame({SDLK_RETURN}));
    EXPECT_TRUE(game_values.paused);
    // The frame still reports that the match goes on; only the mode's thinking stops.
    EXPECT_TRUE(frame({}));
    EXPECT_EQ(world.mode.thinks, 0) << "nothing moves while paused";
    EXPECT_TRUE(frame({SDLK_ESCAPE}));
    EXPECT_FALSE(game_values.exitdialog) << "Exit does nothing while paused";
    EXPECT_TRUE(frame({SDLK_RETURN}));
    EXPECT_FALSE(game_values.paused);

    // With a second slot bound to P, both presses toggle in the same frame: false to true to
    // false. Merging them into one press would leave the game paused.
    game_values.inputconfigs[1][0].keys[KEYSET_GAME][GAMEKEY_PAUSE] = SDLK_p;
    EXPECT_TRUE(frame({SDLK_RETURN, SDLK_p}));
    EXPECT_FALSE(game_values.paused);
}

TEST_F(PauseAndExit, TheExitDialogOpensOnNoAndAnswers) {
    EXPECT_TRUE(frame({SDLK_ESCAPE}));
    ASSERT_TRUE(game_values.exitdialog);
    EXPECT_FALSE(game_values.exityes);

    EXPECT_TRUE(frame({SDLK_LEFT}));
    EXPECT_TRUE(game_values.exityes);
    EXPECT_TRUE(frame({SDLK_RIGHT}));
    EXPECT_FALSE(game_values.exityes);
    EXPECT_TRUE(frame({SDLK_ESCAPE}));
    EXPECT_TRUE(game_values.exitdialog) << "Cancel does not close the dialog";

    EXPECT_TRUE(frame({SDLK_RETURN}));
    EXPECT_FALSE(game_values.exitdialog) << "No resumes the match";
    EXPECT_EQ(game_values.runstate, RUN_IN_GAME);

    // The player makes the final count meaningful: it must drop from one to zero when Yes is
    // confirmed.
    addPlayer(0);
    EXPECT_TRUE(frame({SDLK_ESCAPE}));
    EXPECT_TRUE(frame({SDLK_LEFT}));
    EXPECT_FALSE(frame({SDLK_RETURN}));
    EXPECT_EQ(game_values.runstate, RUN_AT_MENU);
    EXPECT_FALSE(game_values.exitdialog);
    EXPECT_FALSE(game_values.exityes);
    EXPECT_EQ(list_players_cnt, 0);
}

TEST_F(PauseAndExit, AFinishedMatchIsLeftAtOnceByPauseOrExit) {
    // Leaving resets the run state and empties the player list, so each pass sets both up again.
    for (SDLKey key : {SDLK_RETURN, SDLK_ESCAPE}) {
        game_values.runstate = RUN_IN_GAME;
        world.mode.gameover = true;
        addPlayer(0);
        EXPECT_FALSE(frame({key}));
        EXPECT_EQ(game_values.runstate, RUN_AT_MENU);
        EXPECT_FALSE(game_values.exitdialog) << "no dialog once the match is over";
        EXPECT_EQ(list_players_cnt, 0);
    }
}

TEST_F(PauseAndExit, APendingBossRewardKeepsHumansInTheMatch) {
    struct Case {
        bool pending;
        PlayerControl control;
        bool allowed;
    };
    for (const Case& c : {Case{true, CONTROL_HUMAN, false}, Case{true, CONTROL_BOT, true},
                          Case{false, CONTROL_HUMAN, true}}) {
        game_values.bossrewardpending = c.pending;
        game_values.playercontrol[0] = c.control;
        addPlayer(0);
        EXPECT_EQ(IsExitAllowed(), c.allowed);
        // No frame runs here to clear the list, so the player is removed by hand. The next pass
        // can then refill slot 0, and the check after the loop sees an empty match.
        delete list_players[0];
        list_players[0] = nullptr;
        list_players_cnt = 0;
    }
    game_values.bossrewardpending = true;
    EXPECT_TRUE(IsExitAllowed()) << "an empty match can be left";

    game_values.playercontrol[0] = CONTROL_HUMAN;
    addPlayer(0);
    world.mode.gameover = true;
    EXPECT_TRUE(frame({SDLK_ESCAPE}));
    EXPECT_FALSE(game_values.exitdialog);
    EXPECT_EQ(game_values.runstate, RUN_IN_GAME) << "the finished match cannot be left yet";

    // The player and gameover stay as they were, so this flag alone turns the same key press from
    // refused to accepted.
    game_values.bossrewardpending = false; // the reward was taken, or lost
    EXPECT_FALSE(frame({SDLK_ESCAPE}));
    EXPECT_EQ(game_values.runstate, RUN_AT_MENU);
}

} // namespace
