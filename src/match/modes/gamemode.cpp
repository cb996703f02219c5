// The game mode base: the scoring of kills and deaths every mode starts from, the mode's
// names, the highest scorer and the end of a match for a team.

#include "core/gamemode.h"

#include "core/game_values.h"
#include "core/score.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

CGameMode::CGameMode() {
    SetupModeStrings("Free Play", "Frags", 5);
}

// Derived modes call this first and then put their own starting values on top, as Classic does
// with its lives. Doing it the other way round would wipe those scores back to 0.
void CGameMode::init() {
    // Team scores show three digits.
    if (goal == 1000) goal = 999;

    chicken = nullptr;
    tagged = nullptr;
    starholder = nullptr;
    frenzyowner = nullptr;
    // −1 stands for no winning team; displayplayertext shows nothing while it holds.
    winningteam = -1;
    gameover = false;
    playedwarningsound = false;

    for (int16_t t = 0; t < score_cnt; t++)
        score[t]->SetScore(0);
}

void CGameMode::think() {}
void CGameMode::draw() {}

// A kill within the team costs a point instead of earning one. The answer is false because this
// scoring never removes a team or ends the match; overrides answer true when the kill did that.
bool CGameMode::playerkilledplayer(CPlayer& killer, CPlayer& victim) {
    if (!gameover) killer.score->AdjustScore(killer.teamid == victim.teamid ? -1 : 1);
    return false;
}

bool CGameMode::playerkilledself(CPlayer& player) {
    if (player.fusebud) player.deathskin = 2;
    return false;
}

void CGameMode::playerextraguy(CPlayer& player, int16_t amount) {
    if (!gameover) player.score->AdjustScore(amount);
}

bool CGameMode::CheckWinner(CPlayer&) {
    return false;
}

// Fills the twenty multiples of the spacing and puts "Unlimited" (−1) last at index 20. A spacing
// of 30 gives 30, 60 and so on up to 600.
void CGameMode::SetupModeStrings(const char* szMode, const char* szGoal, int16_t iGoalSpacing) {
    snprintf(modename, sizeof(modename), "%s", szMode);
    snprintf(goalname, sizeof(goalname), "%s", szGoal);

    for (int16_t i = 0; i < 20; i++) {
        options[i].value = iGoalSpacing * (i + 1);
        snprintf(options[i].text, sizeof(options[i].text), "%d", options[i].value);
    }
    snprintf(options[20].text, sizeof(options[20].text), "Unlimited");
    options[20].value = -1;
}

// Looks at the twenty numbered choices only, so "Unlimited" is never the result. The strict
// comparison keeps the lower choice on a tie: with a spacing of 30, 45 is 15 away from both 30 and
// 60 and gives 30.
int16_t CGameMode::GetClosestGoal(int16_t value) {
    int best = 16000;
    int16_t result = 0;
    for (int16_t i = 0; i < 20; i++) {
        const int distance = abs(options[i].value - value);
        if (distance < best) {
            best = distance;
            result = options[i].value;
        }
    }
    return result;
}

// Picks the best scorer, or the lowest when `highest` is false, among players who are not dead,
// with rand() deciding between equals. Scores 3, 5, 5 leave the two fives as candidates.
CPlayer* CGameMode::GetHighestScorePlayer(bool highest) {
    CPlayer* candidates[4];
    int16_t count = 0;
    CPlayer* best = nullptr;

    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer* player = list_players[i];
        if (player->state == PLAYER_DEAD) continue;

        if (!best) {
            best = player;
            candidates[count++] = player;
            continue;
        }

        const int16_t s = player->score->score;
        const int16_t b = best->score->score;
        if (highest ? s > b : s < b) {
            best = player;
            // A strictly better score drops the ties gathered for the old one.
            count = 0;
            candidates[count++] = player;
        } else if (s == b) {
            candidates[count++] = player;
        }
    }

    // NOTE: with no live player there is nobody to pick; the callers cope with null.
    if (count == 0) return nullptr;
    return candidates[rand() % count];
}

void CGameMode::playwarningsound() {
    // Set even with sound off: callers test this flag so that the warning is given once a match.
    playedwarningsound = true;

    if (game_values.sound) {
        sfx_invinciblemusic.stop();
        sfx_drakmorlaugh.stop();
    }
    if (game_values.music && game_values.sound) backgroundmusic[0].stop();
    if (game_values.sound) sfx_timewarning.play();
}

void CGameMode::displayplayertext() {
    if (winningteam < 0) return;
    for (int16_t i = 0; i < list_players_cnt; i++)
        if (list_players[i]->teamid == winningteam) list_players[i]->spawnText("Winner!");
}

// With `capped` the winner's score is set to exactly the goal, so a team that jumps from 198 to
// 203 with a goal of 200 ends on 200.
void CGameMode::EndMatchForTeam(int16_t team, bool capped) {
    if (capped && team >= 0 && team < score_cnt) score[team]->SetScore(goal);

    winningteam = team;
    gameover = true;
    RemovePlayersButTeam(team);
    SetupScoreBoard(false);
    ShowScoreBoard();
}

void CGameMode::EndMatchForHighestScoring() {
    SetupScoreBoard(false);
    ShowScoreBoard();
    RemovePlayersButHighestScoring();
    gameover = true;

    // Counted after the removal, so that only the highest scorers' side is left to be reported;
    // the value stays −1 if no team is written.
    int16_t lastteam = -1;
    CountAliveTeams(&lastteam);
    winningteam = lastteam;
}

// Meant to run from a mode's think. It reads the scores of the whole list before ending anything,
// so two teams past the goal in the same step are settled by score, not by list order.
void CGameMode::WatchGoal(bool capped, bool (*nearGoal)(int16_t points, int16_t goal)) {
    if (gameover) {
        displayplayertext();
        return;
    }
    if (goal == -1) return;

    int16_t team = -1;    // a team at or past the goal
    bool several = false; // and another one beside it
    for (int16_t i = 0; i < list_players_cnt; i++) {
        const CPlayer* player = list_players[i];
        if (!player->score) continue;
        const int16_t points = player->score->score;
        if (points < goal) {
            if (nearGoal(points, goal) && !playedwarningsound) playwarningsound();
        } else if (team < 0) {
            team = player->teamid;
        } else if (player->teamid != team) {
            several = true;
        }
    }

    if (several)
        EndMatchForHighestScoring();
    else if (team >= 0)
        EndMatchForTeam(team, capped);
}

// With a goal of 20 this holds from 18 points. WatchGoal asks only below the goal, so no upper
// limit is needed.
bool TwoShortOfGoal(int16_t points, int16_t goal) {
    return points >= goal - 2;
}

// Multiplying both sides avoids a rounded division: with a goal of 200, 160 points give 800 >=
// 800, while 159 give 795.
bool FourFifthsOfGoal(int16_t points, int16_t goal) {
    return points * 5 >= goal * 4;
}
