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

void CPlayer::collision_detection_map() {}
void CPlayer::flipsidesifneeded() {}
bool CPlayer::collision_detection_checktop() {
    return false;
}
bool CPlayer::collision_detection_checkleft() {
    return false;
}
bool CPlayer::collision_detection_checkright() {
    return false;
}
void CPlayer::collision_detection_checksides() {}

void CPlayer::enterwarp(Warp*) {}
void CPlayer::increasewarpcounter(int16_t) {}
void CPlayer::decreasewarpcounter() {}
void CPlayer::chooseWarpExit() {}

bool CPlayer::isstomping(CPlayer&) {
    return false;
}

void CPlayer::die(int16_t, bool) {}
void CPlayer::KillPlayerMapHazard() {}
void CPlayer::DeathAwards() {}
void CPlayer::AddKillsInRowInAirAward() {}
void CPlayer::addrocketawards() {}
void CPlayer::addswirlingawards() {}
void CPlayer::explodeawards() {}

void CPlayer::SetPowerup(int16_t) {}
void CPlayer::DecreaseProjectileLimit() {}
bool CPlayer::AcceptItem(MO_CarriedObject*) {
    return false;
}
void CPlayer::makeinvincible() {}
void CPlayer::turnslowdownon(bool) {}

void CPlayer::SetSprite() {}
void CPlayer::draw() {}
void CPlayer::DrawCape() {}
void CPlayer::drawarrows() {}
void CPlayer::updateswap() {}
void CPlayer::drawswap() {}
void CPlayer::spawnText(const char*) {}
bool CPlayer::IsPlayerFacingRight() {
    return true;
}

void collisionhandler_p2p(CPlayer&, CPlayer&) {}
void _collisionhandler_p2p_pushback(CPlayer&, CPlayer&) {}
bool collisionhandler_p2o(CPlayer&, CObject&) {
    return false;
}

void PlayerKilledPlayer(CPlayer&, CPlayer&, int16_t, killstyle) {}
void AddAwardKill(CPlayer*, CPlayer*, killstyle) {}
