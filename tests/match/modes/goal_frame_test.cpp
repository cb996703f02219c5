// Teams that reach the goal in the same frame: in every mode whose goal is watched once the
// frame's points are in, the winner named, the tournament's count and a tour stop's places
// must all be the team the scores rank first, and a highest score two teams share a tie.

#include "effects/effect_layers.h"
#include "match/modes/collect_modes.h"
#include "match/modes/kill_modes.h"
#include "match/modes/modes_fixture.h"
#include "match/modes/spawn_modes.h"
#include "match/modes/zone_modes.h"
#include "platform/eyecandy.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "platform/wav_fixture.h"
#include "support/restore.h"
#include "support/temp_dir.h"

#include <functional>
#include <memory>
#include <string>

namespace {

// Brings the three teams to `scores` within one frame of the mode and runs that frame.
using Frame = std::function<void(CGameMode& mode, const int16_t (&scores)[3])>;

// The objects and enemies give their points straight to the team scores before the mode
// thinks.
void pointsThenThink(CGameMode& mode, const int16_t (&scores)[3]) {
    for (int16_t t = 0; t < 3; t++)
        score[t]->SetScore(scores[t]);
    mode.think();
}

// Owned pays in its point step: slots 0 and 1 own each other, so each of their teams earns a
// point in it, one after the other in list order.
void ownedPointStep(CGameMode& mode, const int16_t (&scores)[3]) {
    score[0]->SetScore(scores[0] - 1);
    score[1]->SetScore(scores[1] - 1);
    score[2]->SetScore(scores[2]);
    list_players[0]->ownerid = list_players[1]->globalid;
    list_players[1]->ownerid = list_players[0]->globalid;
    mode.think();
}

struct Mode {
    const char* name;
    int16_t listindex; // what the tournament records
    std::function<std::unique_ptr<CGameMode>()> make;
    int16_t goal;
    bool capped; // one team alone at the goal shows exactly the goal
    Frame frame;
};

const Mode kModes[] = {
    {"Coin Collection", 4, [] { return std::make_unique<CGM_Coins>(); }, 20, false, pointsThenThink},
    {"Kobin's Eggs", 6, [] { return std::make_unique<CGM_Eggs>(); }, 20, false, pointsThenThink},
    {"Capture The Flag", 7, [] { return std::make_unique<CGM_CaptureTheFlag>(); }, 20, false,
     pointsThenThink},
    {"Domination", 11, [] { return std::make_unique<CGM_Domination>(); }, 200, false, pointsThenThink},
    {"King Of The Hill", 12, [] { return std::make_unique<CGM_KingOfTheHill>(); }, 200, false,
     pointsThenThink},
    {"Stomp", 5, [] { return std::make_unique<CGM_Stomp>(); }, 20, true, pointsThenThink},
    {"Owned", 14, [] { return std::make_unique<CGM_Owned>(); }, 200, true, ownedPointStep},
};

class GoalFrameTest : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        game_values.modesettings.coins.quantity = 0;
        game_values.modesettings.domination.quantity = 0;
        game_values.pointspeed = 1;
    }
    void TearDown() override {
        ClearModeObjects();
        MatchFixture::TearDown();
    }

    // A new match of the mode on fresh teams, the last match's mode gone.
    std::unique_ptr<CGameMode> startAnew(const Mode& m,
                                         std::initializer_list<std::initializer_list<int16_t>> teams) {
        players_.clear();
        list_players_cnt = 0;
        game_values.gamemode = nullptr;
        SetTeams(teams);
        auto mode = m.make();
        mode->goal = m.goal;
        Start(*mode);
        return mode;
    }

  private:
    ScopedRestore<GameModeSettings> keptsettings{game_values.modesettings};
};

struct Row {
    const char* name;
    int16_t above[3]; // each team's score as the goal plus this
    int16_t winner;   // -1 a tie
};

// Team 0 (slot 0) comes first in the player list, team 1 (slots 1 and 3) after it; team 2
// stays short of the goal.
const Row kRows[] = {
    {"the later team ahead", {0, 1, -5}, 1},
    {"the earlier team ahead", {1, 0, -5}, 0},
    {"level", {0, 0, -5}, -1},
    {"level past the goal", {3, 3, -5}, -1},
    {"the later team alone", {-1, 2, -5}, 1},
};

TEST_F(GoalFrameTest, TheTeamTheScoresRankFirstWinsIsCountedAndPlacedFirst) {
    for (const Mode& m : kModes) {
        for (const Row& row : kRows) {
            SCOPED_TRACE(std::string(m.name) + ": " + row.name);
            auto mode = startAnew(m, {{0}, {1, 3}, {2}});
            currentgamemode = m.listindex;
            const int16_t scores[3] = {static_cast<int16_t>(m.goal + row.above[0]),
                                       static_cast<int16_t>(m.goal + row.above[1]),
                                       static_cast<int16_t>(m.goal + row.above[2])};

            m.frame(*mode, scores);

            ASSERT_TRUE(mode->gameover);
            EXPECT_EQ(mode->winningteam, row.winner);
            const char* texts[] = {"Tie Game", "Player 1 Wins!", "Team 2 Wins!"};
            EXPECT_EQ(WinnerText(mode->winningteam), texts[row.winner + 1]);
            for (int16_t i = 0; i < list_players_cnt; i++) {
                const int16_t t = list_players[i]->teamid;
                const bool stays = row.winner < 0 ? t < 2 : t == row.winner;
                EXPECT_EQ(list_players[i]->state == PLAYER_READY, stays)
                    << "slot " << list_players[i]->globalid;
            }
            const bool alone = row.above[0] < 0 || row.above[1] < 0;
            for (int16_t t = 0; t < 3; t++) {
                const bool cappedhere = m.capped && alone && t == row.winner;
                EXPECT_EQ(score[t]->score, cappedhere ? m.goal : scores[t]) << "team " << t;
            }

            // From the next frame on "Winner!" rises over each player of the winning team.
            eyecandyfront.clean();
            mode->think();
            EXPECT_EQ(eyecandyfront.count, row.winner < 0 ? 0 : game_values.teamcounts[row.winner]);
            eyecandyfront.clean();

            // A tournament of three counts the game for the winner, and a tie for nobody.
            memset(game_values.standings, 0, sizeof(game_values.standings));
            game_values.tournament = true;
            game_values.tour = false;
            game_values.matchtype = 3;
            game_values.tournamentwinner = -1;
            UpdateScoreBoard();
            for (int16_t t = 0; t < 3; t++) {
                EXPECT_EQ(game_values.standings[t].wins, t == row.winner ? 1 : 0) << "team " << t;
                if (t == row.winner) {
                    EXPECT_EQ(game_values.standings[t].results[0], m.listindex);
                }
            }
            EXPECT_EQ(game_values.tournamentwinner, -1);

            // A tour stop places the winner first; a tie leaves the stop to be played again.
            memset(game_values.standings, 0, sizeof(game_values.standings));
            game_values.tour = true;
            game_values.tourstops.assign(1, std::make_shared<TourStop>());
            game_values.tourstops[0]->points = 1;
            game_values.tourstoptotal = 3;
            game_values.tourstopcurrent = 0;
            UpdateScoreBoard();
            EXPECT_EQ(game_values.tourstopcurrent, row.winner < 0 ? 0 : 1);
            if (row.winner >= 0) {
                const int16_t loser = 1 - row.winner;
                EXPECT_EQ(game_values.standings[row.winner].results[0], 0);
                EXPECT_EQ(game_values.standings[loser].results[0], 1);
                EXPECT_EQ(game_values.standings[2].results[0], 2);
                EXPECT_GT(game_values.standings[row.winner].points, game_values.standings[loser].points);
            }
            ClearModeObjects();
        }
    }
}

// The near-goal warning is given once a match, whichever rule asks for it again: each time
// it is given it cuts the invincibility music and starts the warning sound anew.
class NearGoalWarning : public GoalFrameTest {
  protected:
    static void SetUpTestSuite() { sfx_init(); }
    static void TearDownTestSuite() { sfx_close(); }
    void TearDown() override {
        sfx_timewarning.reset();
        GoalFrameTest::TearDown();
    }
    TempDir dir;
};

TEST_F(NearGoalWarning, IsGivenOnceAMatch) {
    ASSERT_TRUE(sfx_timewarning.init(dir.write("warning.wav", longWav())));
    game_values.sound = true;
    // Each rule asked twice from a score near the goal (two short of a goal of 20, four fifths
    // of 200) and still below it after both: an extra life is worth 1 or 10 points here.
    struct Rule {
        const char* name;
        int16_t start20, start200;
        std::function<void(CGameMode& mode)> ask;
    } const rules[] = {
        {"the goal watch", 19, 170, [](CGameMode& mode) { mode.think(); }},
        {"an extra life", 17, 160, [](CGameMode& mode) { mode.playerextraguy(*list_players[0], 1); }},
    };
    for (const Mode& m : kModes) {
        for (const Rule& rule : rules) {
            SCOPED_TRACE(std::string(m.name) + ": " + rule.name);
            auto mode = startAnew(m, {{0}, {1}});
            score[0]->SetScore(m.goal == 20 ? rule.start20 : rule.start200);

            rule.ask(*mode);
            ASSERT_FALSE(mode->gameover);
            EXPECT_TRUE(mode->playedwarningsound);
            EXPECT_TRUE(sfx_timewarning.isplaying());
            sfx_timewarning.stop();
            rule.ask(*mode);
            ASSERT_FALSE(mode->gameover);
            EXPECT_FALSE(sfx_timewarning.isplaying()) << "given a second time";
            sfx_timewarning.stop();
            ClearModeObjects();
        }
    }
}

} // namespace
