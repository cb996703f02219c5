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

// The modes whose rules are not played yet: their identity and goal field, by mode list
// index (null for the modes that have their own class).
struct PlainMode {
    GameModeType type;
    const char* name;
    const char* goalname;
};
const PlainMode kPlainModes[NUM_GAMEMODES] = {
    {GAME_MODE_CLASSIC, nullptr, nullptr},
    {GAME_MODE_FRAG, nullptr, nullptr},
    {GAME_MODE_TIME_LIMIT, nullptr, nullptr},
    {GAME_MODE_JAIL, "Jail", "Kills"},
    {GAME_MODE_COINS, "Coin Collection", "Coins"},
    {GAME_MODE_STOMP, "Stomp", "Kills"},
    {GAME_MODE_EGGS, "Kobin's Eggs", "Eggs"},
    {GAME_MODE_CAPTURE_THE_FLAG, "Capture The Flag", "Flags"},
    {GAME_MODE_CHICKEN, "Chicken", "Points"},
    {GAME_MODE_TAG, "Tag", "Points"},
    {GAME_MODE_STAR, "Star", "Lives"},
    {GAME_MODE_DOMINATION, "Domination", "Points"},
    {GAME_MODE_KING_OF_THE_HILL, "King Of The Hill", "Points"},
    {GAME_MODE_RACE, nullptr, nullptr},
    {GAME_MODE_OWNED, nullptr, nullptr},
    {GAME_MODE_FRENZY, "Frenzy", "Kills"},
    {GAME_MODE_SURVIVAL, "Survival", "Lives"},
};

CGameMode* createMode(int index) {
    switch (kPlainModes[index].type) {
    case GAME_MODE_CLASSIC:
        return new CGM_Classic();
    case GAME_MODE_FRAG:
        return new CGM_Frag();
    case GAME_MODE_TIME_LIMIT:
        return new CGM_TimeLimit();
    case GAME_MODE_COINS:
        return new CGM_Coins();
    case GAME_MODE_EGGS:
        return new CGM_Eggs();
    case GAME_MODE_CAPTURE_THE_FLAG:
        return new CGM_CaptureTheFlag();
    case GAME_MODE_DOMINATION:
        return new CGM_Domination();
    case GAME_MODE_KING_OF_THE_HILL:
        return new CGM_KingOfTheHill();
    case GAME_MODE_RACE:
        return new CGM_Race();
    case GAME_MODE_OWNED:
        return new CGM_Owned();
    case GAME_MODE_STOMP:
        return new CGM_Stomp();
    case GAME_MODE_FRENZY:
        return new CGM_Frenzy();
    case GAME_MODE_SURVIVAL:
        return new CGM_Survival();
    case GAME_MODE_JAIL:
        return new CGM_Jail();
    case GAME_MODE_CHICKEN:
        return new CGM_Chicken();
    case GAME_MODE_TAG:
        return new CGM_Tag();
    case GAME_MODE_STAR:
        return new CGM_Star();
    default:
        break;
    }

    CGameMode* mode = new CGameMode();
    mode->SetupModeStrings(kPlainModes[index].name, kPlainModes[index].goalname, g_iModeGoalSteps[index]);
    mode->gamemode = kPlainModes[index].type;
    return mode;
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
