// How a whole match ends, on a map written for it: the time running out, and the last
// lives lost on a floor that kills.

#include "core/gamemode.h"
#include "core/score.h"
#include "mapwriter/map_source.h"
#include "player/player.h"
#include "support/headless_match.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A solid shelf across the middle, where players spawn and can stand idle, and below it a
// floor of spikes.
const char kShelfOverSpikes[] = R"(name ShelfOverSpikes
background Land_Classic.png
music land
eyecandy none
theme grass
grid
....................
....................
....................
....................
....................
....................
....................
####################
....................
....................
....................
....................
....................
....................
^^^^^^^^^^^^^^^^^^^^
)";

constexpr int16_t kModeClassic = 0;
constexpr int16_t kModeTimeLimit = 2;
const int16_t kFourIdleHumans[4] = {CONTROL_HUMAN, CONTROL_HUMAN, CONTROL_HUMAN, CONTROL_HUMAN};

class MatchEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program.loaded());
        mapwriter::MapSource source;
        std::string error;
        ASSERT_TRUE(mapwriter::parseMapSource(kShelfOverSpikes, source, error)) << error;
        mapPath = dir.file("ShelfOverSpikes.map");
        ASSERT_TRUE(mapwriter::saveMap(mapPath, source.map, error)) << error;
    }
    void TearDown() override { CleanUp(); }

    // Idle humans on the shelf, the fade over.
    void startIdle(int16_t mode, int16_t goal) {
        MatchSetup setup;
        setup.map = mapPath;
        setup.mode = mode;
        setup.goal = goal;
        for (int s = 0; s < 4; s++)
            setup.controls[s] = kFourIdleHumans[s];
        ASSERT_TRUE(match.startPlaying(setup));
    }

    // Frames until every player stands ready without its spawn shield.
    void waitUntilAllStand() {
        for (int f = 0; f < 600; f++) {
            bool standing = true;
            for (int16_t i = 0; i < list_players_cnt; i++)
                standing = standing && list_players[i]->state == PLAYER_READY && !list_players[i]->shield;
            if (standing) return;
            ASSERT_TRUE(match.frame());
        }
        FAIL() << "the players never stood on the shelf";
    }

    // Frames until the mode says the match is over; their number.
    int framesUntilOver(int limit) {
        int frames = 0;
        while (!game_values.gamemode->gameover && frames < limit) {
            EXPECT_TRUE(match.frame());
            frames++;
        }
        return frames;
    }

    TempDir dir;
    std::string mapPath;
    HeadlessClock clock;
    HeadlessProgram program;
    HeadlessMatch match;
};

// Drops the player of a slot from (x, y) under the shelf, falling from rest.
void dropUnderTheShelf(int16_t slot, int16_t x, int16_t y) {
    CPlayer* p = GetPlayerFromGlobalID(slot);
    ASSERT_NE(p, nullptr);
    p->xi(x);
    p->yi(y);
    p->oldfx = p->fx;
    p->oldfy = p->fy;
    p->velx = 0.0f;
    p->vely = 0.0f;
    p->inair = true;
}

TEST_F(MatchEnd, TimeLimitEndsOnTheFirstThinkAfterTheLastSecondAndATieIsATie) {
    const int16_t seconds = 30;
    startIdle(kModeTimeLimit, seconds);
    // 62 frames a second, then the think that finds no time left ends the match.
    EXPECT_EQ(framesUntilOver(10000), 62 * seconds + 1);
    CGameMode* mode = game_values.gamemode;
    EXPECT_TRUE(mode->gameover);
    EXPECT_EQ(mode->winningteam, -1) << "every team at 0 kills";
    EXPECT_EQ(WinnerText(mode->winningteam), "Tie Game");
    EXPECT_EQ(list_players_cnt, 4) << "teams sharing the highest score all stay in";
}

TEST_F(MatchEnd, TimeLimitKeepsTheTeamsSharingTheBestScore) {
    startIdle(kModeTimeLimit, 30);
    score[1]->SetScore(3);
    score[3]->SetScore(3);
    score[0]->SetScore(1);
    framesUntilOver(10000);
    CGameMode* mode = game_values.gamemode;
    ASSERT_TRUE(mode->gameover);
    EXPECT_EQ(mode->winningteam, -1);
    EXPECT_EQ(WinnerText(mode->winningteam), "Tie Game");
    // The lower teams are out: their players leave in the next frame's clean-up.
    ASSERT_TRUE(match.frame());
    ASSERT_EQ(list_players_cnt, 2);
    EXPECT_EQ(list_players[0]->globalid, 1);
    EXPECT_EQ(list_players[1]->globalid, 3);
}

TEST_F(MatchEnd, TimeLimitWithOneBestTeamNamesItsPlayer) {
    startIdle(kModeTimeLimit, 30);
    score[2]->SetScore(4);
    framesUntilOver(10000);
    EXPECT_EQ(game_values.gamemode->winningteam, 2);
    EXPECT_EQ(WinnerText(2), "Player 3 Wins!");
}

TEST_F(MatchEnd, ClassicOneLifeEndsWhenOneTeamIsLeftStanding) {
    startIdle(kModeClassic, 1);
    waitUntilAllStand();
    // Slots 2 and 3 land together first, then slot 1; slot 0 falls last.
    dropUnderTheShelf(0, 40, 260);
    dropUnderTheShelf(1, 200, 300);
    dropUnderTheShelf(2, 360, 400);
    dropUnderTheShelf(3, 520, 400);
    framesUntilOver(300);
    CGameMode* mode = game_values.gamemode;
    ASSERT_TRUE(mode->gameover);
    EXPECT_EQ(mode->winningteam, 0);
    EXPECT_EQ(WinnerText(0), "Player 1 Wins!");
    ASSERT_EQ(list_players_cnt, 1);
    EXPECT_EQ(list_players[0]->globalid, 0);
}

TEST_F(MatchEnd, ClassicOneLifeWithTheLastTwoFallingTogetherHasNoWinner) {
    startIdle(kModeClassic, 1);
    waitUntilAllStand();
    dropUnderTheShelf(0, 40, 260);
    dropUnderTheShelf(1, 200, 260);
    dropUnderTheShelf(2, 360, 400);
    dropUnderTheShelf(3, 520, 330);
    framesUntilOver(300);
    CGameMode* mode = game_values.gamemode;
    ASSERT_TRUE(mode->gameover);
    EXPECT_EQ(mode->winningteam, -1);
    EXPECT_EQ(WinnerText(mode->winningteam), "Tie Game");
    EXPECT_EQ(list_players_cnt, 0);
}

} // namespace
