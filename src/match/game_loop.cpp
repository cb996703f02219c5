#include "match/game_loop.h"

#include "core/game_values.h"
#include "core/match_services.h"

void RunGame() {
    game_values.runstate = RUN_AT_MENU;
}

void LoadMapObjects() {}

void CleanUp() {}

void CleanDeadPlayers() {}

bool SwapPlayers(int16_t) {
    return false;
}

void AddHammerKill(int16_t) {}

void EnterBossMode(int16_t) {}

bool IsExitAllowed() {
    return true;
}
