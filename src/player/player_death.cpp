// Deaths, kill credit and the kill-streak awards.

#include "player/player.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/movement.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "effects/text_effects.h"
#include "objects/carried/carried_object.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/skins.h"
#include "platform/sound_manifest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Carries a death from its cause to the victim's return. A credited kill updates the killer's
// streak, shows the victim's awards, asks the game mode, and calls die() if the mode has not
// settled the matter; an uncredited one skips the killer's part. The awards read the victim's
// streak, icons and position, so they run before die(), which ends in SetupNewPlayer(). The
// killsinrow count and the ten awardicons slots are shared: AddAwardKill() fills them, and the
// effects at the end of the file read them.
constexpr float kPi = 3.1415926535f;
constexpr float kTwoPi = 2.0f * kPi;

// Announcer clips beside the streak clips 0 to 8.
constexpr int kAnnouncerInAir = 9;
constexpr int kAnnouncerStreakEnded = 10;

void playSound(sfxSound& sound) {
    if (game_values.sound) sound.play();
}

// A clip counts as played only when it really started, so the next candidate gets its chance.
bool playAnnouncer(int slot) {
    if (!game_values.sound) return false;
    sfxSound& clip = sfx_announcer[slot];
    if (!clip.isready()) return false;
    return clip.play() != -1;
}

bool isChicken(const CPlayer& player) {
    return game_values.gamemode && game_values.gamemode->chicken == &player;
}

// The award caption of a streak of two or more.
const STextAward& awardFor(int16_t streak) {
    // A streak of 2 gives entry 0 and a streak of 10 gives entry 8, which longer streaks share.
    // Callers must check for at least 2 first, since a streak of 1 would index -1.
    return awards[std::min(streak - 2, 8)];
}

// Kills that count toward the in-air award when the killer is airborne.
bool countsInAir(killstyle style) {
    switch (style) {
    case KILL_STYLE_STOMP:
    case KILL_STYLE_PLODKIN:
    case KILL_STYLE_TURVIK:
    case KILL_STYLE_FINNIP:
    case KILL_STYLE_ZOOMROD:
    case KILL_STYLE_FEATHER:
        return true;
    default:
        return false;
    }
}

// The souls-style icon of an enemy kill (no victim).
int16_t enemySoulIcon(killstyle style) {
    switch (style) {
    case KILL_STYLE_PLODKIN:
        return 4;
    case KILL_STYLE_ZOOMROD:
        return 5;
    case KILL_STYLE_FINNIP:
        return 6;
    case KILL_STYLE_TURVIK:
        return 7;
    default:
        return 8;
    }
}

void addGravText(const STextAward& award, int16_t x, int16_t y, const char* text, float vely) {
    eyecandyfront.add(new EC_GravText(award.font, x, y, text, vely));
}

} // namespace

void PlayerKilledPlayer(CPlayer& killer, CPlayer& killed, int16_t deathstyle, killstyle style) {
    // A victim who is in a pipe, spawning or otherwise not ready is left untouched: no sound, no
    // credit, no death.
    if (killed.state != PLAYER_READY) return;

    // A Fusebud's form passes to its killer.
    if (killed.fusebud) {
        // Value 2 makes die() pick the fusebud body for the corpse.
        killed.deathskin = 2;
        killer.fusebud = true;
        eyecandyfront.add(new EC_SingleAnimation(&spr_fireballexplosion, int16_t(killer.ix - 5),
                                                 int16_t(killer.iy - 4), 3, 8));
        playSound(sfx_transform);
    }

    if (game_values.sound) {
        // The chicken's own sound outranks the sound of the death style, except for a POW kill,
        // which falls through to the tests below.
        if (isChicken(killer) && style != KILL_STYLE_POW)
            sfx_chicken.play();
        else if (deathstyle == DEATH_STYLE_JUMP)
            sfx_deathsound.play();
        else if (deathstyle == DEATH_STYLE_SQUISH)
            sfx_mip.play();
    }

    // Team kills (friendly fire) earn no streak.
    if (killer.teamid != killed.teamid) AddAwardKill(&killer, &killed, style);

    if (game_values.awardstyle != AWARDSTYLE_NONE) killed.DeathAwards();

    // The mode answers true when it has already dealt with the victim (out for good).
    bool dealtwith = game_values.gamemode && game_values.gamemode->playerkilledplayer(killer, killed);
    // The false marks a death that is not final, so die() goes on to set the player up again.
    if (!dealtwith) killed.die(deathstyle, false);
}

void CPlayer::KillPlayerMapHazard() {
    // A player swapped in by a mystery mushroom shortly before dies by its user's hand.
    if (killcredit) {
        // The environment style is not one countsInAir() accepts, so this kill can lengthen the
        // streak but not the in-air count.
        PlayerKilledPlayer(*killcredit, *this, DEATH_STYLE_JUMP, KILL_STYLE_ENVIRONMENT);
        return;
    }

    KillPlayerWithoutCredit(*this);
}

// The owner is spared by its own object even with friendly fire on; team-mates are spared when it
// is off.
bool SparedByOwner(const CPlayer& player, int16_t ownerid, int16_t teamid) {
    if (player.globalid == ownerid) return true;
    return !game_values.friendlyfire && player.teamid == teamid;
}

// Changes no killer's streak and, unlike PlayerKilledPlayer(), does not look at the victim's
// state, so the caller decides whether the victim can die now.
void KillPlayerWithoutCredit(CPlayer& victim) {
    victim.DeathAwards();
    // The mode answers true when it has already dealt with the victim (out for good).
    const bool dealtwith = game_values.gamemode && game_values.gamemode->playerkilledself(victim);
    if (!dealtwith) victim.die(DEATH_STYLE_JUMP, false);
    playSound(sfx_deathsound);
}

// Returns the player credited, or null when the owner is not found or is the victim itself. A
// non-null result does not prove a death, because PlayerKilledPlayer() turns back when the victim
// is not ready.
CPlayer* KillPlayerForOwner(int16_t ownerid, CPlayer& victim, killstyle style) {
    CPlayer* owner = GetPlayerFromGlobalID(ownerid);
    if (owner && owner != &victim) {
        PlayerKilledPlayer(*owner, victim, DEATH_STYLE_JUMP, style);
        return owner;
    }
    KillPlayerWithoutCredit(victim);
    return nullptr;
}

void BounceStomper(CPlayer& player, int16_t y) {
    // The move comes first so that the top check below works from the new height.
    player.yi(y);
    player.bouncejump();
    player.collision_detection_checktop();
    player.platform = nullptr;
}

void CPlayer::die(int16_t deathstyle, bool finaldeath) {
    // The player's own skin is the fallback when the special sheet for this colour is null. The
    // fusebud body is tested before the pluvet one and wins if both apply.
    gfxSprite** bodyset = skinsprites;
    if ((deathskin == 2 || fusebud) && spr_fusebud[colorid])
        bodyset = spr_fusebud[colorid];
    else if ((deathskin == 1 || isChicken(*this)) && spr_pluvet[colorid])
        bodyset = spr_pluvet[colorid];

    if (deathstyle == DEATH_STYLE_SQUISH)
        eyecandyback.add(new EC_Corpse(bodyset[9], float(ix - 5), float(iy - 7), variantoffsetx));
    else
        eyecandyfront.add(new EC_FallingObject(bodyset[8], int16_t(ix - 5), int16_t(iy - 7), -10.2f,
                                               variantoffsetx, 0, 32, 32));

    // Comes before the final-death return, so a player who is out for good also lets go of the
    // item.
    if (carrieditem) {
        carrieditem->Drop();
        carrieditem = nullptr;
    }

    if (finaldeath) return;

    if (game_values.screencrunch) y_shake = int16_t(y_shake + 16);
    // Caps the shake when deaths pile up: three at once from rest would give 16, 32 and 48, and
    // the last is cut to 32.
    if (y_shake > 32) y_shake = 32;

    SetupNewPlayer();
}

// The killed player may be null, for an enemy kill. Must run before the victim's die(), because
// the victim's own streak is read here.
void AddAwardKill(CPlayer* killer, CPlayer* killed, killstyle style) {
    // Raised first, so each threshold below already includes this kill.
    killer->killsinrow++;

    // A long streak may bring the flame boss's peeker (entering its code then starts the boss game).
    if (killer->killsinrow > 9 && game_values.secrets && rand() % 5 == 0) {
        bool gameover = game_values.gamemode && game_values.gamemode->gameover;
        // A bosspeeker of -1 means no boss is on its way, so a second peeker is not sent while one
        // is pending.
        if (!gameover && game_values.bosspeeker == -1) {
            eyecandyfront.add(
                new EC_BossPeeker(&spr_sledgehulkmaws, int16_t(90 + rand() % 90), BOSS_TYPE_FLAME));
            backgroundmusic[0].stop();
            if (game_values.sound) {
                sfx_invinciblemusic.stop();
                sfx_timewarning.stop();
                sfx_drakmorlaugh.play();
            }
        }
    }

    if (killer->inair && countsInAir(style)) killer->killsinrowinair++;

    // At most one announcer clip per kill; a clip that cannot play lets the next one try.
    bool announced = false;
    if (killer->killsinrowinair >= 2) announced = playAnnouncer(kAnnouncerInAir);
    if (!announced && killed && killed->killsinrow >= 2) announced = playAnnouncer(kAnnouncerStreakEnded);
    // Streaks of 2 to 10 map to clips 0 to 8 and longer ones stay at 8, clear of slots 9 and 10
    // used above.
    if (!announced && killer->killsinrow >= 2) playAnnouncer(std::min(killer->killsinrow - 2, 8));

    if (game_values.awardstyle == AWARDSTYLE_NONE) return;

    // The slots form a ring of ten: kill 1 goes to slot 0, kill 10 to slot 9, and kill 11
    // overwrites slot 0.
    int16_t slot = int16_t((killer->killsinrow - 1) % 10);
    switch (game_values.awardstyle) {
    case AWARDSTYLE_RING:
        // What a slot holds depends on the award style: the kill style here, a colour or an enemy
        // icon for souls.
        killer->awardicons[slot] = style;
        break;
    case AWARDSTYLE_SOULS:
        killer->awardicons[slot] = killed ? killed->colorid : enemySoulIcon(style);
        break;
    case AWARDSTYLE_SPIRAL:
        killer->addswirlingawards();
        break;
    case AWARDSTYLE_FIREWORKS:
        killer->addrocketawards();
        break;
    default:
        break;
    }

    if (killer->killsinrowinair >= 2) killer->AddKillsInRowInAirAward();

    if (game_values.awardstyle != AWARDSTYLE_TEXT) return;

    char text[128];
    if (killer->killsinrow >= 2) {
        const STextAward& award = awardFor(killer->killsinrow);
        snprintf(text, sizeof(text), "%d - %s", killer->killsinrow, award.name);
        addGravText(award, int16_t(killer->ix + kPlayerWidth / 2), int16_t(killer->iy + kPlayerHeight), text,
                    -9.0f);
    }
    if (killed && killed->killsinrow >= 2) {
        const STextAward& award = awardFor(killed->killsinrow);
        snprintf(text, sizeof(text), "%s Stopped!", award.name);
        addGravText(award, int16_t(killed->ix + kPlayerWidth / 2), int16_t(killed->iy + kPlayerHeight), text,
                    -11.7f);
    }
}

void CPlayer::DeathAwards() {
    if (game_values.awardstyle == AWARDSTYLE_RING) {
        explodeawards();
    } else if (game_values.awardstyle == AWARDSTYLE_SOULS && killsinrow >= 3) {
        // The effect copies at most ten icons.
        eyecandyfront.add(new EC_SoulsAward(&spr_awardsouls, &spr_awardsoulspawn,
                                            int16_t(ix + kPlayerWidth / 2), int16_t(iy + kPlayerHeight / 2),
                                            60, 9.0f, killsinrow, awardicons));
    }
}

void CPlayer::AddKillsInRowInAirAward() {
    // Fifteen pieces fan out over half a circle, from right through up to left, since a negative
    // sine points up the screen. Piece 0 leaves rightward at 7 and piece 7, at about -90 degrees,
    // goes straight up at 12.
    for (int i = 0; i < 15; i++) {
        float angle = -float(i) * 0.22439493f;
        float speed = (i % 2 == 0) ? 7.0f : 12.0f;
        eyecandyfront.add(new EC_FallingObject(&spr_bonus, int16_t(ix + 3), int16_t(iy + 4),
                                               speed * cosf(angle), speed * sinf(angle), 4, 2, 0,
                                               int16_t(colorid * 16), 16, 16));
    }
}

void CPlayer::addrocketawards() {
    if (killsinrow < 3) return;
    playSound(sfx_cannon);

    int16_t n = std::min<int16_t>(killsinrow, 10);
    // Centres the fan on straight up with rockets 4.5 degrees apart. Three rockets start at -94.5
    // degrees and continue at -90 and -85.5.
    float start = -kPi / 2.0f - (kPi / 80.0f) * float(n - 1);
    for (int i = 0; i < n; i++) {
        float angle = start + float(i) * kPi / 40.0f;
        eyecandyfront.add(new EC_RocketAward(&spr_awardkillsinrow[colorid], int16_t(ix + 3), int16_t(iy + 4),
                                             9.0f * cosf(angle), 9.0f * sinf(angle), 80, int16_t(n - 1), 10));
    }
}

void CPlayer::addswirlingawards() {
    if (killsinrow < 3) return;
    playSound(sfx_cannon);

    int16_t n = std::min<int16_t>(killsinrow, 10);
    // Spaces the awards evenly round the full circle, so four of them stand 90 degrees apart.
    float step = kTwoPi / float(n);
    for (int i = 0; i < n; i++) {
        eyecandyfront.add(new EC_SwirlingAward(&spr_awardkillsinrow[colorid], int16_t(ix + 3),
                                               int16_t(iy + 4), awardangle + float(i) * step, 30.0f, 0.05f,
                                               60, int16_t(n - 1)));
    }
}

void CPlayer::explodeawards() {
    if (killsinrow < 3) return;
    playSound(sfx_cannon);

    int16_t n = std::min<int16_t>(killsinrow, 10);
    float step = kTwoPi / float(n);
    for (int i = 0; i < n; i++) {
        // Uses the angle, radius of 30 and offsets with which draw() places the ring, so each icon
        // flies outward from where it was last shown.
        float a = awardangle + float(i) * step;
        eyecandyfront.add(new EC_ExplodingAward(&spr_awardsolid, int16_t(ix + int(30.0f * cosf(a)) + 3),
                                                int16_t(iy + int(30.0f * sinf(a)) + 4), 7.0f * cosf(a),
                                                7.0f * sinf(a), 30, awardicons[i]));
    }
}
