// The modes that score by holding ground: Domination and King Of The Hill.

#include "match/modes/zone_modes.h"

#include "core/game_values.h"
#include "core/score.h"
#include "objects/modeobjects/zones.h"
#include "platform/manifests.h"
#include "player/player.h"

// ---- Domination ----

CGM_Domination::CGM_Domination() {
    SetupModeStrings("Domination", "Points", 50);
    gamemode = GAME_MODE_DOMINATION;
    goal = 200;
}

// The code falls in three bands: up to 10 it is the count itself, 11 to 18 is offset from the
// player count, and higher codes from twice that count. With 4 players, 11 gives 3, 18 gives 10,
// 19 gives 5 and 24 gives 10.
int16_t CGM_Domination::AreaCount(int16_t quantity, int16_t players) {
    if (quantity <= 10) return quantity;
    if (quantity <= 18) return static_cast<int16_t>(players + quantity - 12);
    return static_cast<int16_t>(2 * players + quantity - 22);
}

void CGM_Domination::init() {
    CGameMode::init();
    const int16_t areas = AreaCount(game_values.modesettings.domination.quantity, list_players_cnt);
    for (int16_t i = 0; i < areas; i++)
        objectcollisionitems.add(new OMO_Area(&spr_areas, areas));
}

// King Of The Hill inherits this step, so a change here affects both modes.
void CGM_Domination::think() {
    WatchGoal(false, FourFifthsOfGoal);
}

bool CGM_Domination::playerkilledplayer(CPlayer& killer, CPlayer& victim) {
    adjustPlayerAreas(objectcollisionitems, &killer, &victim);
    return false;
}

bool CGM_Domination::playerkilledself(CPlayer& player) {
    CGameMode::playerkilledself(player);
    // A self-kill has no killer, so null stands in that place.
    adjustPlayerAreas(objectcollisionitems, nullptr, &player);
    return false;
}

void CGM_Domination::playerextraguy(CPlayer& player, int16_t amount) {
    if (gameover) return;

    player.score->AdjustScore(static_cast<int16_t>(10 * amount));
    // Without this exit an unlimited goal of -1 would count as reached by a score of 0.
    if (goal < 0) return;
    if (player.score->score >= goal)
        EndMatchForTeam(player.teamid, true);
    else if (FourFifthsOfGoal(player.score->score, goal) && !playedwarningsound)
        playwarningsound();
}

// ---- King Of The Hill ----

CGM_KingOfTheHill::CGM_KingOfTheHill() {
    SetupModeStrings("King Of The Hill", "Points", 50);
    gamemode = GAME_MODE_KING_OF_THE_HILL;
    goal = 200;
}

void CGM_KingOfTheHill::init() {
    // Calls the base init directly, because Domination's would also add its areas.
    CGameMode::init();
    objectsfront.add(new OMO_KingOfTheHillZone(&spr_kingofthehillarea));
}

// Overrides Domination's version so that kills adjust no areas.
bool CGM_KingOfTheHill::playerkilledplayer(CPlayer&, CPlayer&) {
    return false;
}

bool CGM_KingOfTheHill::playerkilledself(CPlayer& player) {
    return CGameMode::playerkilledself(player);
}
