#include "core/gamemode.h"

// NOTE: the boss rules are not played yet; until then the boss mode answers the base hooks.
CGM_Boss::CGM_Boss() {
    SetupModeStrings("Boss", "Lives", 5);
    gamemode = GAME_MODE_BOSS;
}
