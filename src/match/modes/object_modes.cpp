#include "match/modes/object_modes.h"

CGM_Race::CGM_Race() {
    SetupModeStrings("Race", "Laps", 5);
    gamemode = GAME_MODE_RACE;
    goal = 10;
}

// NOTE: answers the first goal until the race rules are played.
int16_t CGM_Race::getNextGoal(int16_t) {
    return 0;
}
