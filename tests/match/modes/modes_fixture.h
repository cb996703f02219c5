/*
 * Lets a test run a game mode on the game's global state without loading a match. SetUp copies the
 * globals aside and puts fresh score records and an empty player list in their place; SetTeams
 * then fills in the players, Start makes a mode current and initialises it, and P and SetScores
 * reach players and scores from there on. TearDown copies the saved globals back. SetTeams has to
 * come before Start, and SetScores after it if the mode sets scores of its own.
 */
#pragma once

// A match without a map: four team score records, hand-built players in list_players and
// the game values the modes and the scoreboard read, all restored after each test.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "objects/object.h"
#include "player/player.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

// Empties the object containers that the modes fill when a match starts and while it runs.
inline void ClearModeObjects() {
    // MatchFixture's TearDown leaves these containers alone, so a test whose objects must not
    // outlive it has to empty them itself.
    objectcollisionitems.clean();
    objectsfront.clean();
    objectsplayer.clean();
}

class MatchFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The copies have to be made before anything below overwrites the globals.
        memcpy(savedScore_, score, sizeof(score));
        savedScoreCnt_ = score_cnt;
        memcpy(savedPlayers_, list_players, sizeof(list_players));
        savedPlayersCnt_ = list_players_cnt;
        memcpy(savedRespawn_, respawn, sizeof(respawn));
        savedCurrentMode_ = currentgamemode;
        savedWinning_ = g_iWinningPlayer;
        saved_.copyFrom(game_values);

        // A record exists for every possible team, even if a test uses fewer. An eliminated value
        // of -1 marks a team that is still in the match.
        for (int16_t t = 0; t < NUM_TEAMS; t++) {
            scores_[t] = std::make_unique<CScore>(t);
            score[t] = scores_[t].get();
            score[t]->eliminated = -1;
        }
        score_cnt = 0;
        list_players_cnt = 0;
        for (auto& p : list_players)
            p = nullptr;
        memset(respawn, 0, sizeof(respawn));
        game_values.sound = false;
        game_values.music = false;
        game_values.teamsremoved = 0;
        game_values.scoreboardshown = false;
        game_values.swapping = false;
        game_values.tour = false;
        game_values.tourstops.clear();
        memset(game_values.standings, 0, sizeof(game_values.standings));
        memset(game_values.teamcounts, 0, sizeof(game_values.teamcounts));
        game_values.gamemode = nullptr;
    }

    // Runs before the fixture's members are destroyed, so the globals no longer point at its
    // players and score records when those go. It also drops the pointer to a mode that lived
    // inside the test body.
    void TearDown() override {
        memcpy(score, savedScore_, sizeof(score));
        score_cnt = savedScoreCnt_;
        memcpy(list_players, savedPlayers_, sizeof(list_players));
        list_players_cnt = savedPlayersCnt_;
        memcpy(respawn, savedRespawn_, sizeof(respawn));
        currentgamemode = savedCurrentMode_;
        g_iWinningPlayer = savedWinning_;
        saved_.copyTo(game_values);
    }

    // One list of player slots per team; players join list_players team by team, in the
    // order given.
    void SetTeams(std::initializer_list<std::initializer_list<int16_t>> teams) {
        // For {{0, 1}, {2}} the slots 0, 1 and 2 take list places 0, 1 and 2, teamcounts becomes 2
        // and 1, and score_cnt becomes 2. Places continue from list_players_cnt, so a test that
        // calls this again must first clear players_ and set that count to 0.
        int16_t t = 0;
        for (const auto& members : teams) {
            int16_t m = 0;
            for (int16_t slot : members) {
                game_values.teamids[t][m] = slot;
                players_.push_back(std::make_unique<CPlayer>(slot, list_players_cnt, t, m, slot, nullptr,
                                                             score[t], &respawn[slot], nullptr));
                CPlayer* player = players_.back().get();
                // Ready from the start, so that kills can be played without waiting for a spawn.
                player->state = PLAYER_READY;
                list_players[list_players_cnt++] = player;
                m++;
            }
            game_values.teamcounts[t] = m;
            t++;
        }
        score_cnt = t;
    }

    // The player of a slot.
    CPlayer& P(int16_t slot) {
        // Looks the slot up instead of using it as an index, because a list place need not match
        // the slot, for instance after a player has been removed.
        for (int16_t i = 0; i < list_players_cnt; i++)
            if (list_players[i]->globalid == slot) return *list_players[i];
        ADD_FAILURE() << "no player in slot " << slot;
        // Gives the caller a valid reference after the failure is recorded, which needs at least
        // one player in the list.
        return *list_players[0];
    }

    void SetScores(std::initializer_list<int16_t> values) {
        // Values go to teams from 0 upwards; teams beyond the end of the list keep their score.
        int16_t t = 0;
        for (int16_t v : values)
            score[t++]->SetScore(v);
    }

    // Starts a match of `mode`, which becomes the current mode.
    void Start(CGameMode& mode) {
        // Set before init so that the mode is already current while it initialises. Only the
        // address is kept, so the mode must outlive its use in the test.
        game_values.gamemode = &mode;
        mode.init();
    }

    // Owns the players, while list_players holds plain pointers to them. Growing the vector moves
    // the owners but not the players.
    std::vector<std::unique_ptr<CPlayer>> players_;
    std::unique_ptr<CScore> scores_[NUM_TEAMS];

  private:
    // The fields of the game values these tests change.
    struct SavedValues {
        // A field takes part only if it is declared here and copied in both copyFrom and copyTo; a
        // test that changes another one must add it in all three places.
        bool sound, music, scoreboardshown, swapping, tour, tournament;
        int16_t teamsremoved, tourstopcurrent, tourstoptotal, tournamentwinner, matchtype, pointspeed,
            scoreposition;
        int16_t teamids[NUM_TEAMS][MAX_TEAM_MEMBERS], teamcounts[NUM_TEAMS], colorids[4], storeditems[4];
        TeamStanding standings[NUM_TEAMS];
        // Holding the shared pointers keeps the stops alive after SetUp clears the game's own
        // list.
        std::vector<std::shared_ptr<TourStop>> tourstops;
        CGameMode* gamemode;

        void copyFrom(const gv& v) {
            sound = v.sound, music = v.music, scoreboardshown = v.scoreboardshown, swapping = v.swapping;
            tour = v.tour, tournament = v.tournament, teamsremoved = v.teamsremoved;
            tourstopcurrent = v.tourstopcurrent, tourstoptotal = v.tourstoptotal;
            tournamentwinner = v.tournamentwinner, matchtype = v.matchtype, pointspeed = v.pointspeed;
            scoreposition = v.scoreposition;
            memcpy(teamids, v.teamids, sizeof(teamids));
            memcpy(teamcounts, v.teamcounts, sizeof(teamcounts));
            memcpy(colorids, v.colorids, sizeof(colorids));
            memcpy(storeditems, v.storeditems, sizeof(storeditems));
            memcpy(standings, v.standings, sizeof(standings));
            tourstops = v.tourstops;
            gamemode = v.gamemode;
        }
        void copyTo(gv& v) const {
            v.sound = sound, v.music = music, v.scoreboardshown = scoreboardshown, v.swapping = swapping;
            v.tour = tour, v.tournament = tournament, v.teamsremoved = teamsremoved;
            v.tourstopcurrent = tourstopcurrent, v.tourstoptotal = tourstoptotal;
            v.tournamentwinner = tournamentwinner, v.matchtype = matchtype, v.pointspeed = pointspeed;
            v.scoreposition = scoreposition;
            memcpy(v.teamids, teamids, sizeof(teamids));
            memcpy(v.teamcounts, teamcounts, sizeof(teamcounts));
            memcpy(v.colorids, colorids, sizeof(colorids));
            memcpy(v.storeditems, storeditems, sizeof(storeditems));
            memcpy(v.standings, standings, sizeof(standings));
            v.tourstops = tourstops;
            v.gamemode = gamemode;
        }
    };

    // SetUp takes its copy sizes from the globals, so these arrays must be at least as large as
    // those.
    CScore* savedScore_[NUM_TEAMS]{};
    int16_t savedScoreCnt_{};
    CPlayer* savedPlayers_[4]{};
    int16_t savedPlayersCnt_{};
    int16_t savedRespawn_[4]{};
    int16_t savedCurrentMode_{};
    int16_t savedWinning_{};
    SavedValues saved_{};
};
