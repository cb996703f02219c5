// The player record: construction, the per-life reset, the spawn point and the fixed order
// of work inside one frame. The work of each step lives with its concern (physics, spawning
// and pipes, map collision, items, drawing).

#include "player/player.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/movement.h"
#include "map/map.h"
#include "player/bot.h"
#include "player/player_draw.h"

#include <cstdlib>

namespace {

// Frames of spawn shield in Survival when the "Shield" option gives none.
constexpr int16_t kSurvivalDefaultShield = 62;

} // namespace

CPlayer::CPlayer(int16_t iGlobalID, int16_t iLocalID, int16_t iTeamID, int16_t iSubTeamID, int16_t iColorID,
                 gfxSprite** nsprites, CScore* nscore, int16_t* nrespawncounter, CPlayerAI* nai)
    : score(nscore), globalid(iGlobalID), localid(iLocalID), teamid(iTeamID), subteamid(iSubTeamID),
      colorid(iColorID), ai(nai) {
    if (ai) ai->SetPlayer(this);

    playerkeys = &game_values.playerinput.outputcontrols[globalid];
    const CInputControl* config = game_values.playerinput.inputcontrols[globalid];
    playerdevice = config ? config->device : DEVICE_KEYBOARD;

    spriteframe = 4;
    for (int i = 0; i < 10; i++)
        skinsprites[i] = nsprites ? nsprites[i] : nullptr;
    animationtimer = 0;
    shield = false;
    shieldtimer = 0;
    carrieditem = nullptr;
    ownerid = -1;
    ownertagx = 0;
    jailtimer = 0;
    floattexttimer = 20;
    usingitem = -1;
    respawncounter = nrespawncounter;

    SetupNewPlayer();

    // A new player enters on its very first frame, whatever the respawn option says.
    if (respawncounter) *respawncounter = 0;
    acceptingitem = false;
    pressedacceptitem = false;
    killcredit = nullptr;
    killcredittimer = 0;
    classiccodeindex = 0;
    springcodeindex = 0;
    spikecodeindex = 0;
}

CPlayer::~CPlayer() {
    delete ai;
}

void CPlayer::SetupNewPlayer() {
    currentsprites = skinsprites;

    FindSpawnPoint();
    collision_detection_checksides();

    velx = 0.0f;
    vely = game_values.spawnstyle == SPAWNSTYLE_DOOR ? 0.0f : -4.5f;
    oldfx = fx;
    oldfy = fy;
    inair = true;
    onice = false;
    lockjump = true;

    superjumpwindow = 0;
    powerup = PLAYER_POWERUP_NONE;
    projectilelimit = 0;
    fusebud = false;
    throwdelay = 0;
    furtailsuit = false;
    statuelock = false;
    statuetimer = 0;

    // NOTE: a completed classic, spring or spike sequence stays completed for the whole match.
    if (classiccodeindex != 11) classiccodeindex = 0;
    if (springcodeindex != 9) springcodeindex = 0;
    if (spikecodeindex != 6) spikecodeindex = 0;
    downpresses = 0;
    fireballleftcodeindex = fireballrightcodeindex = 0;
    superfireballleft = superfireballright = false;
    sledgecodeindex = 0;
    supersledge = false;
    hammerleftcodeindex = hammerrightcodeindex = 0;
    superhammerright = superhammerleft = false;
    boomerangleftcodeindex = boomerangrightcodeindex = 0;
    superboomerang = false;
    fusebudcodeindex = 0;
    superfusebud = false;
    powcodeindex = 0;
    superpow = false;
    superpowtimer = 0;
    modcodeindex = 0;
    supermod = false;
    supermodtimer = 0;
    stardashleftpresses = stardashrightpresses = 0;
    stardashleft = stardashright = false;
    stardashsparkle = 0;
    homingcodeindex = 0;
    homingzoomrods = false;
    redturvikcodeindex = redthrowblockcodeindex = viewblockcodeindex = 0;
    for (int16_t& index : bosscodeindex)
        index = 0;

    invincible = false;
    invincibletimer = 0;
    starvariant = 0;
    starvarianttimer = 0;
    killsinrow = 0;
    killsinrowinair = 0;
    awardangle = 0.0f;
    featherjumps = 0;
    downheldframes = downreleaseframes = 0;
    leftheldframes = leftreleaseframes = 0;
    rightheldframes = rightreleaseframes = 0;
    featherflying = false;
    featherflighttimer = 0;
    capetimer = capeframex = capeframey = capemoving = capeoffsety = 0;
    frictionsmoketimer = 0;
    fusebudsmoketimer = 0;

    spawnangle = static_cast<float>(rand() % 1000) * 0.00628f;
    spawnradius = 100.0f;
    spawntimer = 0;
    respawnsubtimer = 0;
    if (respawncounter) *respawncounter = game_values.respawntime;
    state = PLAYER_WAITING;

    fallthrough = false;
    deathskin = 0;
    variantoffsetx = 0;
    burnuptimer = 0;
    burnupstarttimer = 0;
    outofboundstimer = 0;
    outofboundsseconds = static_cast<int16_t>(game_values.boundstime - 1);
    warpcounter = 0;
    usingitem = -1;
    platform = nullptr;
    platformhitx = -1;
    platformhity = -1;

    // A life without a spawn shield starts unshielded: the statue's shield has no timer and
    // would otherwise last the whole next life.
    // NOTE: a shield still running from the last life keeps its frames; its timer gives the
    // shield back once the player is in play.
    const CGameMode* mode = game_values.gamemode;
    shield = false;
    if (mode && mode->getgamemode() == GAME_MODE_SURVIVAL) {
        if (game_values.modesettings.survival.shield) {
            shieldtimer = game_values.shieldtime > 0 ? game_values.shieldtime : kSurvivalDefaultShield;
            shield = true;
        }
    } else if (game_values.shieldtime > 0) {
        shieldtimer = game_values.shieldtime;
        shield = true;
    }

    starlocktimer = 0;
}

void CPlayer::FindSpawnPoint() {
    g_map.findspawnpoint(0, &ix, &iy, kPlayerWidth, kPlayerHeight, false);
    fx = ix;
    fy = iy;
}

void CPlayer::cpu_think() {
    if (ai) ai->Think(playerkeys);
}

void CPlayer::updatestarpower() {
    if (!invincible) return;

    starvarianttimer++;
    if ((starvarianttimer > 3 && invincibletimer <= 479) || starvarianttimer > 6) {
        starvarianttimer = 0;
        starvariant = static_cast<int16_t>(starvariant + 32);
        if (starvariant > 96) starvariant = 0;
    }

    if (++invincibletimer > 580) {
        invincible = false;
        invincibletimer = 0;
        starvariant = 0;
        starvarianttimer = 0;
    }
}

void CPlayer::move() {
    // A shining player keeps the star music playing.
    if (invincible) game_values.playerinvincible = true;

    // The secret sequences count in every state, dead or alive.
    if (game_values.secrets) updatesecrets();

    if (furtailsuit && state == PLAYER_READY) updatestatue();

    // The short timers: the throw delay, the star throw lock and the kill credit.
    if (throwdelay > 0) throwdelay--;
    if (starlocktimer > 0) starlocktimer--;
    if (killcredit) {
        if (--killcredittimer <= 0) killcredit = nullptr;
    }

    // The colour variant is chosen before the state step may change the state.
    variantoffsetx = ChooseVariantOffset(*this);

    // The state step. A state changed here already counts in the rest of the frame.
    switch (state) {
    case PLAYER_READY:
        if (usingitem >= 0) updateitemring();
        break;
    case PLAYER_WAITING:
        updaterespawnwait();
        return;
    case PLAYER_SPAWNING:
        updatespawneffect();
        break;
    case PLAYER_DEAD:
        break;
    default:
        updatewarptravel();
        break;
    }

    updatestarpower();

    // A ready player: the shield timer, the bot's think, the controls and the move.
    if (state == PLAYER_READY) {
        // NOTE: the shield flag follows the timer only while the timer runs, so the statue's
        // shield (given without a timer) holds.
        if (shieldtimer > 0) {
            shieldtimer--;
            shield = shieldtimer > 0;
        }

        if (ai && globalid == game_values.botturn) cpu_think();

        updatecontrols();

        // The move may have killed the player or sent it into a pipe.
        if (state == PLAYER_READY && updateaftermove()) return;
    }

    SetSprite();
}
