// The game modes and team score records of the whole program, made once at start-up and
// deleted at shutdown.

#include "match/modes/modes.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "match/mode_goals.h"
#include "match/modes/collect_modes.h"
#include "match/modes/kill_modes.h"
#include "match/modes/spawn_modes.h"
#include "match/modes/tag_modes.h"
#include "match/modes/zone_modes.h"

namespace {

// The mode at a place in the mode list.
static_assert(NUM_GAMEMODES == 17, "one case per mode of the list");
CGameMode* createMode(int index) {
    switch (index) {
    case 0:
        return new CGM_Classic();
    case 1:
        return new CGM_Frag();
    case 2:
        return new CGM_TimeLimit();
    case 3:
        return new CGM_Jail();
    case 4:
        return new CGM_Coins();
    case 5:
        return new CGM_Stomp();
    case 6:
        return new CGM_Eggs();
    case 7:
        return new CGM_CaptureTheFlag();
    case 8:
        return new CGM_Chicken();
    case 9:
        return new CGM_Tag();
    case 10:
        return new CGM_Star();
    case 11:
        return new CGM_Domination();
    case 12:
        return new CGM_KingOfTheHill();
    case 13:
        return new CGM_Race();
    case 14:
        return new CGM_Owned();
    case 15:
        return new CGM_Frenzy();
    default: // 16, the last
        return new CGM_Survival();
    }
}

} // namespace

void CreateModesAndScores() {
    for (int16_t i = 0; i < NUM_TEAMS; i++)
        score[i] = new CScore(i);

    for (int i = 0; i < NUM_GAMEMODES; i++) {
        gamemodes[i] = createMode(i);
        // NOTE: also the Stomp mode's goal, which its own rules leave unset.
        gamemodes[i]->goal = g_iDefaultModeGoals[i];
    }
    bossgamemode = new CGM_Boss();

    currentgamemode = 0;
    game_values.gamemode = gamemodes[0];
}

void DeleteModesAndScores() {
    game_values.gamemode = nullptr;

    delete bossgamemode;
    bossgamemode = nullptr;
    for (int i = 0; i < NUM_GAMEMODES; i++) {
        delete gamemodes[i];
        gamemodes[i] = nullptr;
    }
    for (int16_t i = 0; i < NUM_TEAMS; i++) {
        delete score[i];
        score[i] = nullptr;
    }
}

void SetModeGoals(const int16_t goals[]) {
    for (int i = 0; i < NUM_GAMEMODES; i++) {
        CGameMode* mode = gamemodes[i];
        if (!mode) continue;

        int16_t goal = goals[i];
        // NOTE: a match plays a goal of 1000 as 999 and the mode keeps it so; read back, it
        // is still the player's choice of 1000.
        if (goal == 999 && IsModeGoalChoice(i, 1000)) goal = 1000;
        mode->goal = IsModeGoalChoice(i, goal) ? goal : g_iDefaultModeGoals[i];
    }
}

void GetModeGoals(int16_t goals[]) {
    for (int i = 0; i < NUM_GAMEMODES; i++)
        goals[i] = gamemodes[i] ? gamemodes[i]->goal : g_iDefaultModeGoals[i];
}
