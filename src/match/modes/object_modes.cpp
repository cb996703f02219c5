// The race, played around numbered goals.

#include "match/modes/object_modes.h"

#include "core/game_values.h"
#include "core/score.h"
#include "objects/modeobjects/zones.h"
#include "platform/manifests.h"
#include "player/player.h"

// Runs a race in which every team has its own counter in nextgoal. setNextGoal raises it and turns
// a full round into a lap, while a death goes through PenalizeRaceGoals and may lower it. Laps
// reach the score through scoreLaps, which also ends the match, so think has only the end text to
// show.
CGM_Race::CGM_Race() {
    SetupModeStrings("Race", "Laps", 5);
    gamemode = GAME_MODE_RACE;
    goal = 10;
}

void CGM_Race::init() {
    CGameMode::init();
    for (int16_t i = 0; i < game_values.modesettings.race.quantity; i++)
        objectsfront.add(new OMO_RaceGoal(&spr_racegoal, i));
    // The mode object is made once and outlives a match, so counters left from the last race must
    // be cleared.
    for (int16_t& next : nextgoal)
        next = 0;
}

void CGM_Race::think() {
    // The goal is tested where laps are scored.
    if (gameover) displayplayertext();
}

bool CGM_Race::playerkilledplayer(CPlayer&, CPlayer& victim) {
    PenalizeRaceGoals(victim);
    return false;
}

bool CGM_Race::playerkilledself(CPlayer& player) {
    CGameMode::playerkilledself(player);
    PenalizeRaceGoals(player);
    return false;
}

void CGM_Race::playerextraguy(CPlayer& player, int16_t amount) {
    if (!gameover) scoreLaps(player.teamid, amount == 5 ? 2 : 1);
}

int16_t CGM_Race::getNextGoal(int16_t teamID) {
    return nextgoal[teamID];
}

void CGM_Race::setNextGoal(int16_t teamID) {
    // With a quantity of 4 the counter runs from 0 to 3, and the fourth call wraps it to 0 and
    // scores a lap.
    if (++nextgoal[teamID] < game_values.modesettings.race.quantity) return;

    nextgoal[teamID] = 0;
    removePlayerRaceGoals(objectsfront, teamID, -1);
    if (!gameover) scoreLaps(teamID, 1);
}

void CGM_Race::PenalizeRaceGoals(CPlayer& player) {
    const int16_t team = player.teamid;
    // This must come before the switch, since it needs the counter as it stood at the death.
    removePlayerRaceGoals(objectsfront, team, static_cast<int16_t>(nextgoal[team] - 1));

    switch (game_values.modesettings.race.penalty) {
    case RACEPENALTY_ALL_GOALS:
        nextgoal[team] = 0;
        break;
    case RACEPENALTY_ONE_GOAL:
        if (nextgoal[team] > 0) nextgoal[team]--;
        break;
    default:
        break;
    }
}

void CGM_Race::scoreLaps(int16_t teamID, int16_t laps) {
    score[teamID]->AdjustScore(laps);
    if (goal == -1) return;

    // Tested with >= because two laps can come at once, taking 9 past a goal of 10.
    if (score[teamID]->score >= goal)
        EndMatchForTeam(teamID, true);
    else if (score[teamID]->score >= goal - 2 && !playedwarningsound)
        playwarningsound();
}
