// The modes that score with kills and deaths alone: Classic, Frag Limit, Time Limit and
// Owned.

#include "match/modes/kill_modes.h"

#include "core/game_values.h"
#include "core/score.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "player/player.h"

namespace {

// The lives of every team of the match but `team`.
int16_t livesOfOtherTeams(int16_t team) {
    // Feeds Classic's warning: when the others together hold two lives or fewer, the match is
    // close to its end.
    int16_t lives = 0;
    for (int16_t t = 0; t < score_cnt; t++)
        if (t != team) lives += score[t]->score;
    return lives;
}

bool sameTeam(const CPlayer& a, const CPlayer& b) {
    return a.teamid == b.teamid;
}

} // namespace

// ---- Classic ----

CGM_Classic::CGM_Classic() {
    SetupModeStrings("Classic", "Lives", 5);
    gamemode = GAME_MODE_CLASSIC;
    goal = 10;
}

// With a numbered goal, scores are lives counting down from it. With −1 they count deaths up from
// 0. It must follow CGameMode::init, which zeroes the scores and may lower the goal to 999.
void StartScoresAtGoal(CGameMode& mode) {
    mode.reversescoring = mode.goal == -1;
    for (int16_t t = 0; t < score_cnt; t++)
        score[t]->SetScore(mode.reversescoring ? 0 : mode.goal);
}

void CGM_Classic::init() {
    CGameMode::init();
    StartScoresAtGoal(*this);
}

void CGM_Classic::think() {
    if (gameover) displayplayertext();
}

// The killer gains nothing; the victim's team pays with a life, or gets a death added in an
// unlimited match. True means that the victim's team ran out of lives and was removed.
bool CGM_Classic::playerkilledplayer(CPlayer& killer, CPlayer& victim) {
    if (gameover) return false;

    if (reversescoring) {
        victim.score->AdjustScore(1);
        return false;
    }

    victim.score->AdjustScore(-1);
    if (!playedwarningsound && livesOfOtherTeams(killer.teamid) <= 2) playwarningsound();

    if (victim.score->score <= 0) {
        RemoveTeam(victim.teamid);
        return true;
    }
    return false;
}

bool CGM_Classic::playerkilledself(CPlayer& player) {
    CGameMode::playerkilledself(player);
    if (gameover) return false;

    if (reversescoring) {
        player.score->AdjustScore(1);
        return false;
    }

    player.score->AdjustScore(-1);
    // There is no killer to measure against, so each team is tried as the possible survivor. Lives
    // of 1, 1 and 6 warn at the third team, whose rivals hold 2.
    if (!playedwarningsound) {
        for (int16_t t = 0; t < score_cnt; t++) {
            if (livesOfOtherTeams(t) <= 2) {
                playwarningsound();
                break;
            }
        }
    }

    if (player.score->score <= 0) {
        RemoveTeam(player.teamid);
        return true;
    }
    return false;
}

void CGM_Classic::playerextraguy(CPlayer& player, int16_t amount) {
    // In an unlimited match the score counts deaths, so an extra life takes points off.
    if (!gameover) player.score->AdjustScore(reversescoring ? -amount : amount);
}

// ---- Frag Limit ----

CGM_Frag::CGM_Frag() {
    SetupModeStrings("Frag Limit", "Kills", 5);
    gamemode = GAME_MODE_FRAG;
    goal = 20;
}

void CGM_Frag::think() {
    if (gameover) displayplayertext();
}

bool CGM_Frag::playerkilledplayer(CPlayer& killer, CPlayer& victim) {
    if (gameover) return false;
    killer.score->AdjustScore(sameTeam(killer, victim) ? -1 : 1);
    return CheckWinner(killer);
}

// No look at the goal here, since losing a point cannot reach it.
bool CGM_Frag::playerkilledself(CPlayer& player) {
    CGameMode::playerkilledself(player);
    if (!gameover) player.score->AdjustScore(-1);
    return false;
}

void CGM_Frag::playerextraguy(CPlayer& player, int16_t amount) {
    if (gameover) return;
    player.score->AdjustScore(amount);
    CheckWinner(player);
}

// Called right after a score changes, so the match ends on the deciding kill and not in a later
// think. With a goal of 20 the warning comes at 18.
bool CGM_Frag::CheckWinner(CPlayer& player) {
    if (goal == -1) return false;

    if (player.score->score >= goal) {
        EndMatchForTeam(player.teamid, false);
        return true;
    }
    if (player.score->score >= goal - 2 && !playedwarningsound) playwarningsound();
    return false;
}

// ---- Time Limit ----

CGM_TimeLimit::CGM_TimeLimit() {
    SetupModeStrings("Time Limit", "Time", 30);
    gamemode = GAME_MODE_TIME_LIMIT;
    goal = 60;
}

void CGM_TimeLimit::init() {
    CGameMode::init();
    // The clock runs down from the goal in seconds, or up from 0 when the match is unlimited.
    timeleft = goal == -1 ? 0 : goal;
    // Needed before SetDigitCounters, which places the digits relative to it.
    timerx = game_values.scoreposition == SCOREPOS_TOP ? 5 : 291;
    SetDigitCounters();
    framesleft = framespersecond;
}

void CGM_TimeLimit::think() {
    if (gameover) displayplayertext();

    if (timeleft > 0 || goal == -1) {
        // Only every framespersecond-th call gets past this line and moves the clock by one
        // second.
        if (--framesleft > 0) return;
        framesleft = framespersecond;
        if (goal == -1) {
            timeleft++;
        } else {
            timeleft--;
            if (timeleft == 20 && !playedwarningsound) playwarningsound();
        }
        SetDigitCounters();
    } else if (timeleft == 0 && goal > 0) {
        // Moving on to −1 makes this branch run once; later calls match neither condition. The end
        // comes one call after the clock shows 0.
        timeleft = -1;
        EndMatchForHighestScoring();
    }
}

void CGM_TimeLimit::draw() {
    drawtime();
}

bool CGM_TimeLimit::playerkilledplayer(CPlayer& killer, CPlayer& victim) {
    if (!gameover) killer.score->AdjustScore(sameTeam(killer, victim) ? -1 : 1);
    return false;
}

bool CGM_TimeLimit::playerkilledself(CPlayer& player) {
    CGameMode::playerkilledself(player);
    // A team at 0 or below loses nothing more by its own deaths, while killing a teammate can
    // still push the score below 0.
    if (!gameover && player.score->score > 0) player.score->AdjustScore(-1);
    return false;
}

void CGM_TimeLimit::SetDigitCounters() {
    // NOTE: the 16-bit count of an unlimited match shows its last three digits.
    int16_t n = timeleft;
    // 1234 becomes 234; counts up to 999 pass unchanged.
    while (n >= 1000)
        n -= 1000;

    const int16_t hundreds = n / 100;
    const int16_t tens = (n % 100) / 10;
    const int16_t ones = n % 10;
    // Digits are 16 pixels wide in the sheet: 125 gives source columns 16, 32 and 80.
    digitsrcx[0] = hundreds * 16;
    digitsrcx[1] = tens * 16;
    digitsrcx[2] = ones * 16;

    // Leading zeros are left out and the rest is centred, 18 pixels apart. Only the positions in
    // use are written; the others keep old values, so drawtime must choose digits by the same
    // test.
    if (hundreds != 0) {
        digitx[0] = timerx + 3;
        digitx[1] = timerx + 21;
        digitx[2] = timerx + 39;
    } else if (tens != 0) {
        digitx[1] = timerx + 12;
        digitx[2] = timerx + 30;
    } else {
        digitx[2] = timerx + 21;
    }
}

void CGM_TimeLimit::drawtime() {
    spr_timershade.draw(timerx, 5);
    spr_scoretext.draw(digitx[2], 13, digitsrcx[2], 0, 16, 16);
    // A hundreds digit forces the tens to be drawn even when they are 0, as in 105.
    if (digitsrcx[0] != 0) {
        spr_scoretext.draw(digitx[1], 13, digitsrcx[1], 0, 16, 16);
        spr_scoretext.draw(digitx[0], 13, digitsrcx[0], 0, 16, 16);
    } else if (digitsrcx[1] != 0) {
        spr_scoretext.draw(digitx[1], 13, digitsrcx[1], 0, 16, 16);
    }
}

// ---- Owned ----

CGM_Owned::CGM_Owned() {
    SetupModeStrings("Owned", "Points", 50);
    gamemode = GAME_MODE_OWNED;
    goal = 200;
}

void CGM_Owned::think() {
    if (gameover) {
        displayplayertext();
        return;
    }

    // Points are paid once every pointspeed calls, and the goal is looked at only on those calls.
    if (++pointcounter < game_values.pointspeed) return;
    pointcounter = 0;

    // Every player is paid before the goal is looked at, so that the list's order does not
    // decide between two teams that reach it in the same step.
    for (int16_t i = 0; i < list_players_cnt; i++) {
        // Each player earns one point per player owned, so three owned players bring 3 points a
        // step.
        CPlayer* player = list_players[i];
        int16_t owned = 0;
        for (int16_t j = 0; j < list_players_cnt; j++)
            if (j != i && list_players[j]->ownerid == player->globalid) owned++;
        player->score->AdjustScore(owned);
    }
    WatchGoal(true, FourFifthsOfGoal);
}

// The order matters. The bonus of 5 needs the victim's old owner, so it is read before the claim.
// Freeing the victim's players first also frees a killer the victim owned, so the two never own
// each other.
bool CGM_Owned::playerkilledplayer(CPlayer& killer, CPlayer& victim) {
    if (gameover) return false;

    if (victim.ownerid == killer.globalid) killer.score->AdjustScore(5);

    for (int16_t i = 0; i < list_players_cnt; i++)
        if (list_players[i]->ownerid == victim.globalid) list_players[i]->ownerid = -1;

    // Killing a teammate claims nobody: the victim keeps any previous owner but has still lost its
    // own players.
    if (!sameTeam(killer, victim)) {
        victim.ownerid = killer.globalid;
        victim.ownertagx = 48 * killer.colorid;
    }
    return CheckWinner(killer);
}

bool CGM_Owned::playerkilledself(CPlayer& player) {
    CGameMode::playerkilledself(player);
    // Frees the players this one owned; its own owner, if any, stays.
    for (int16_t i = 0; i < list_players_cnt; i++)
        if (list_players[i]->ownerid == player.globalid) list_players[i]->ownerid = -1;
    return false;
}

void CGM_Owned::playerextraguy(CPlayer& player, int16_t amount) {
    if (gameover) return;
    // An extra life is worth ten points here, so the goal may be reached at once and is checked
    // right away.
    player.score->AdjustScore(10 * amount);
    CheckWinner(player);
}

// Unlike Frag Limit, the winning score is cut back to the goal, and the warning starts at four
// fifths of it: 160 of 200.
bool CGM_Owned::CheckWinner(CPlayer& player) {
    if (goal == -1) return false;

    if (player.score->score >= goal) {
        EndMatchForTeam(player.teamid, true);
        return true;
    }
    if (FourFifthsOfGoal(player.score->score, goal) && !playedwarningsound) playwarningsound();
    return false;
}
