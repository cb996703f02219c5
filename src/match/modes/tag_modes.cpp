// The modes that turn on one special player: Jail, Chicken, Tag and Star.

#include "match/modes/tag_modes.h"

#include "core/game_values.h"
#include "core/movement.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "effects/text_effects.h"
#include "objects/modeobjects/star.h"
#include "objects/object.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

namespace {

constexpr int16_t kJailWarningDistance = 3; // kills before the goal
constexpr int16_t kChickenKillPoints = 5;
constexpr int16_t kTagDeathPoints = 5;
constexpr int16_t kExtraGuyPoints = 10; // per life of the item
constexpr int16_t kTagShieldFrames = 60;
constexpr float kChickenTopSpeed = 2.9f;

bool sameTeam(const CPlayer& a, const CPlayer& b) {
    return a.teamid == b.teamid;
}

// The scores of every team of the match but `team`.
int16_t othersTotal(int16_t team) {
    int16_t total = 0;
    for (int16_t t = 0; t < score_cnt; t++)
        if (t != team) total = static_cast<int16_t>(total + score[t]->score);
    return total;
}

// Is `points` at most a fifth of `goal`? (Kept in integers: exact for any goal.)
bool withinFifth(int16_t points, int16_t goal) {
    return points * 5 <= goal;
}

// Is there a team whose opponents together hold at most `limit`?
bool someTeamsOpponentsAtMost(int16_t limit) {
    for (int16_t t = 0; t < score_cnt; t++)
        if (othersTotal(t) <= limit) return true;
    return false;
}

// Is there a team whose opponents together hold at most a fifth of `goal`?
bool someTeamsOpponentsWithinFifth(int16_t goal) {
    for (int16_t t = 0; t < score_cnt; t++)
        if (withinFifth(othersTotal(t), goal)) return true;
    return false;
}

void playSound(sfxSound& sound) {
    if (game_values.sound) sound.play();
}

// The puff of a player who changes role or breaks out of jail.
void transformEffect(const CPlayer& player) {
    eyecandyfront.add(new EC_SingleAnimation(&spr_fireballexplosion, static_cast<int16_t>(player.ix - 5),
                                             static_cast<int16_t>(player.iy - 4), 3, 8));
    playSound(sfx_transform);
}

// A caption thrown up from the player, with the puff.
void announceRole(const CPlayer& player, const char* caption) {
    eyecandyfront.add(new EC_GravText(&game_font_large, static_cast<int16_t>(player.ix + kPlayerWidth / 2),
                                      static_cast<int16_t>(player.iy + kPlayerHeight), caption, -13.5f));
    transformEffect(player);
}

bool isJailed(const CPlayer& player) {
    return player.jailtimer > 0;
}

// The number of teams that still have a free player, counting each team's full size
// against the prisoners still in the match.
int16_t teamsWithFreePlayers() {
    int16_t teams = 0;
    for (int16_t t = 0; t < score_cnt; t++) {
        int16_t free = game_values.teamcounts[t];
        for (int16_t i = 0; i < list_players_cnt; i++)
            if (list_players[i]->teamid == t && isJailed(*list_players[i])) free--;
        if (free > 0) teams++;
    }
    return teams;
}

} // namespace

// ---- Jail ----

CGM_Jail::CGM_Jail() {
    SetupModeStrings("Jail", "Kills", 5);
    gamemode = GAME_MODE_JAIL;
    goal = 20;
}

bool CGM_Jail::playerkilledplayer(CPlayer& killer, CPlayer& victim) {
    if (gameover) return false;

    if (sameTeam(killer, victim)) {
        killer.score->AdjustScore(-1);
    } else {
        killer.score->AdjustScore(1);
        if (isJailed(killer)) {
            transformEffect(killer);
            killer.jailtimer = 0;
        }
        victim.jailtimer = game_values.modesettings.jail.timetofree;

        // The jailbreak: when only the killer's team is free, everyone walks out, and
        // catching more than one opponent earns a bonus kill.
        if (teamsWithFreePlayers() == 1) {
            int16_t opponentprisoners = 0;
            for (int16_t i = 0; i < list_players_cnt; i++) {
                CPlayer& p = *list_players[i];
                if (!isJailed(p)) continue;
                if (&p != &victim) transformEffect(p);
                if (!sameTeam(p, killer)) opponentprisoners++;
                p.jailtimer = 0;
            }
            if (opponentprisoners > 1) killer.score->AdjustScore(1);
        }
    }

    if (goal == -1) return false;
    if (killer.score->score >= goal) {
        EndMatchForTeam(killer.teamid, false);
        return true;
    }
    if (killer.score->score >= goal - kJailWarningDistance && !playedwarningsound) playwarningsound();
    return false;
}

void CGM_Jail::playerextraguy(CPlayer& player, int16_t amount) {
    if (gameover) return;

    player.score->AdjustScore(amount);
    player.jailtimer = 0;

    if (goal == -1) return;
    if (player.score->score >= goal)
        EndMatchForTeam(player.teamid, true);
    else if (player.score->score >= goal - kJailWarningDistance && !playedwarningsound)
        playwarningsound();
}

// ---- Chicken ----

CGM_Chicken::CGM_Chicken() {
    SetupModeStrings("Chicken", "Points", 50);
    gamemode = GAME_MODE_CHICKEN;
    goal = 200;
}

void CGM_Chicken::think() {
    if (gameover) {
        displayplayertext();
        return;
    }
    if (!chicken) return;

    if (chicken->velx > kChickenTopSpeed) chicken->velx = kChickenTopSpeed;
    if (chicken->velx < -kChickenTopSpeed) chicken->velx = -kChickenTopSpeed;

    if (chicken->isready() && chicken->statuetimer == 0 && ++pointcounter >= game_values.pointspeed) {
        pointcounter = 0;
        chicken->score->AdjustScore(1);
    }
    CheckWinner(*chicken);
}

void CGM_Chicken::draw() {
    if (!game_values.modesettings.chicken.showtarget || gameover || !chicken) return;

    const int16_t x = static_cast<int16_t>(chicken->ix - 21), y = static_cast<int16_t>(chicken->iy - 20);
    if (chicken->iswarping())
        spr_chicken.draw(x, y, 0, 0, 64, 64, static_cast<int16_t>(chicken->state % 4),
                         chicken->GetWarpPlane());
    else if (chicken->isready())
        spr_chicken.draw(x, y);
}

bool CGM_Chicken::playerkilledplayer(CPlayer& killer, CPlayer& victim) {
    // NOTE: the role passes on even once the match is over; only the points stop.
    if (!chicken) {
        chicken = &killer;
        announceRole(killer, "Chicken!");
        return false;
    }
    if (chicken == &victim) {
        victim.deathskin = 1;
        chicken = &killer;
        announceRole(killer, "Chicken!");
        return false;
    }
    if (chicken == &killer && !gameover) {
        killer.score->AdjustScore(kChickenKillPoints);
        return CheckWinner(killer);
    }
    return false;
}

bool CGM_Chicken::playerkilledself(CPlayer& player) {
    CGameMode::playerkilledself(player);
    if (chicken == &player) {
        player.deathskin = 1;
        if (!gameover) chicken = nullptr;
    }
    return false;
}

void CGM_Chicken::playerextraguy(CPlayer& player, int16_t amount) {
    if (gameover) return;
    player.score->AdjustScore(static_cast<int16_t>(kExtraGuyPoints * amount));
    CheckWinner(player);
}

bool CGM_Chicken::CheckWinner(CPlayer& player) {
    if (goal == -1) return false;

    if (player.score->score >= goal) {
        EndMatchForTeam(player.teamid, true);
        return true;
    }
    if (player.score->score * 5 >= goal * 4 && !playedwarningsound) playwarningsound();
    return false;
}

// ---- Tag ----

CGM_Tag::CGM_Tag() {
    SetupModeStrings("Tag", "Points", 50);
    gamemode = GAME_MODE_TAG;
    goal = 200;
}

void CGM_Tag::init() {
    CGameMode::init();
    StartScoresAtGoal(*this);
}

void CGM_Tag::think() {
    if (gameover) {
        displayplayertext();
        return;
    }

    // The chase goes to a player of the team with the most points to lose (or the fewest
    // counted).
    if (!tagged) tagged = GetHighestScorePlayer(!reversescoring);
    if (!tagged) return;

    if (tagged->isready() && ++pointcounter >= game_values.pointspeed) {
        pointcounter = 0;
        tagged->score->AdjustScore(reversescoring ? 1 : -1);
    }
    if (reversescoring) return;

    if (!playedwarningsound && someTeamsOpponentsWithinFifth(goal)) playwarningsound();
    if (tagged->score->score <= 0) {
        RemoveTeam(tagged->teamid);
        tagged = nullptr;
    }
}

bool CGM_Tag::playerkilledplayer(CPlayer& killer, CPlayer& victim) {
    if (tagged == &killer) {
        tagged = &victim;
        killer.shield = true;
        killer.shieldtimer = kTagShieldFrames;
        announceRole(victim, "Tagged!");
    }
    if (gameover) return false;

    if (reversescoring) {
        victim.score->AdjustScore(kTagDeathPoints);
        return false;
    }

    victim.score->AdjustScore(-kTagDeathPoints);
    if (!playedwarningsound && withinFifth(othersTotal(killer.teamid), goal)) playwarningsound();
    if (victim.score->score <= 0) {
        victim.score->SetScore(0);
        RemoveTeam(victim.teamid);
        return true;
    }
    return false;
}

bool CGM_Tag::playerkilledself(CPlayer& player) {
    CGameMode::playerkilledself(player);
    if (gameover) return false;

    if (reversescoring) {
        player.score->AdjustScore(kTagDeathPoints);
        return false;
    }

    player.score->AdjustScore(-kTagDeathPoints);
    if (!playedwarningsound && someTeamsOpponentsWithinFifth(goal)) playwarningsound();
    if (player.score->score <= 0) {
        RemoveTeam(player.teamid);
        return true;
    }
    return false;
}

void CGM_Tag::playerextraguy(CPlayer& player, int16_t amount) {
    if (gameover) return;
    const int16_t points = static_cast<int16_t>(kExtraGuyPoints * amount);
    player.score->AdjustScore(reversescoring ? static_cast<int16_t>(-points) : points);
}

// ---- Star ----

CGM_Star::CGM_Star() {
    SetupModeStrings("Star", "Lives", 1);
    gamemode = GAME_MODE_STAR;
    goal = 5;
}

CPlayer* CGM_Star::chooseHolder() {
    const bool ztar = game_values.modesettings.star.startype == STARTYPE_ZTAR;
    return GetHighestScorePlayer(ztar && !reversescoring);
}

void CGM_Star::init() {
    CGM_TimeLimit::init();
    timeleft = game_values.modesettings.star.time;
    SetDigitCounters();
    reversescoring = goal == -1;

    // Every team score is still 0 here, so any live player may be chosen.
    starholder = chooseHolder();

    // The container takes the star whatever happens; a full one deletes it at once.
    star = new CO_Star(&spr_star);
    if (!objectsplayer.add(star)) star = nullptr;

    for (int16_t t = 0; t < score_cnt; t++)
        score[t]->SetScore(reversescoring ? 0 : goal);
}

void CGM_Star::think() {
    if (gameover) {
        displayplayertext();
        return;
    }

    if (!starholder) starholder = chooseHolder();

    if (timeleft > 0 && --framesleft <= 0) {
        timeleft--;
        framesleft = framespersecond;
        SetDigitCounters();
        if (timeleft >= 1 && timeleft <= 5) playSound(sfx_starwarning);
    }
    if (timeleft <= 0) endPeriod();
}

void CGM_Star::endPeriod() {
    const GameModeSettings& settings = game_values.modesettings;
    timeleft = settings.star.time;
    SetDigitCounters();
    playSound(sfx_thunder);

    // NOTE: with nobody live there is no star player to judge; the period passes.
    CPlayer* holder = starholder;
    if (!holder) return;
    const int16_t holderteam = holder->teamid;

    // Only players in play die at a period end: one already dead and waiting, or still
    // spawning, keeps its respawn instead of dying a second time.
    if (settings.star.startype == STARTYPE_SHINE) {
        // A team on its last life is taken out below without its players dying first.
        for (int16_t i = 0; i < list_players_cnt; i++) {
            CPlayer& p = *list_players[i];
            if (p.teamid != holderteam && p.score->score > 1 && p.isready()) p.KillPlayerMapHazard();
        }

        if (reversescoring) {
            score[holderteam]->AdjustScore(1);
        } else {
            for (int16_t t = 0; t < score_cnt; t++) {
                if (t == holderteam) continue;
                score[t]->AdjustScore(-1);
                if (score[t]->score <= 0) RemoveTeam(t);
            }
        }
        starholder = GetHighestScorePlayer(false);
        if (star) star->placeStar();
    } else {
        if (holder->score->score > 1 && holder->isready()) holder->KillPlayerMapHazard();

        if (reversescoring) {
            score[holderteam]->AdjustScore(1);
        } else {
            score[holderteam]->AdjustScore(-1);
            if (score[holderteam]->score <= 0) {
                RemoveTeam(holderteam);
                starholder = nullptr;
            }
        }
    }

    if (!reversescoring && !playedwarningsound && someTeamsOpponentsAtMost(1)) playwarningsound();
}

void CGM_Star::draw() {
    if (!gameover) drawtime();
}

bool CGM_Star::playerkilledplayer(CPlayer&, CPlayer&) {
    return false;
}

bool CGM_Star::playerkilledself(CPlayer& player) {
    CGameMode::playerkilledself(player);
    return false;
}

void CGM_Star::playerextraguy(CPlayer& player, int16_t amount) {
    if (gameover) return;
    const int16_t lives = amount == 5 ? 2 : 1;
    player.score->AdjustScore(reversescoring ? static_cast<int16_t>(-lives) : lives);
}
