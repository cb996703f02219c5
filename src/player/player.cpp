#include "player/player.h"

#include "core/game_values.h"
#include "player/bot.h"

// NOTE: only the construction's stores are done here; everything else is a stub until the
// player's own modules replace it.
CPlayer::CPlayer(int16_t iGlobalID, int16_t iLocalID, int16_t iTeamID, int16_t iSubTeamID, int16_t iColorID,
                 gfxSprite** nsprites, CScore* nscore, int16_t* nrespawncounter, CPlayerAI* nai)
    : score(nscore), globalid(iGlobalID), localid(iLocalID), teamid(iTeamID), subteamid(iSubTeamID),
      colorid(iColorID), ai(nai), respawncounter(nrespawncounter) {
    if (ai) ai->SetPlayer(this);
    playerkeys = &game_values.playerinput.outputcontrols[globalid];
    const CInputControl* config = game_values.playerinput.inputcontrols[globalid];
    playerdevice = config ? config->device : -1;
    spriteframe = 4;
    for (int i = 0; i < 10; i++)
        skinsprites[i] = nsprites ? nsprites[i] : nullptr;
    currentsprites = skinsprites;
    ownerid = -1;
    floattexttimer = 20;
    usingitem = -1;
    platformhitx = -1;
    platformhity = -1;
    state = PLAYER_WAITING;
    if (respawncounter) *respawncounter = 0;
}

CPlayer::~CPlayer() {
    delete ai;
}

void CPlayer::SetupNewPlayer() {}
void CPlayer::FindSpawnPoint() {}
void CPlayer::move() {}
void CPlayer::cpu_think() {}

void CPlayer::Jump(int16_t, float) {}
bool CPlayer::bouncejump() {
    return false;
}

void CPlayer::enterwarp(Warp*) {}
void CPlayer::increasewarpcounter(int16_t) {}
void CPlayer::decreasewarpcounter() {}
void CPlayer::chooseWarpExit() {}
