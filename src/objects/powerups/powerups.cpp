// The powerups players collect: each sprouts from its block, moves on its own, and on
// contact gives its effect or goes into the player's item store.

#include "objects/powerups/powerup.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/match_services.h"
#include "core/movement.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

namespace {

// The power code of the walking-bomb form.
constexpr int16_t kFusebudForm = 0;

// Does nothing while game_values.sound is off, so the pickup code below can call it without
// testing the setting itself.
void playSound(sfxSound& sound) {
    if (game_values.sound) sound.play();
}

// The item goes into the taker's reserve slot, replacing whatever was there.
void storeItem(const CPlayer* player, int16_t item) {
    playSound(sfx_storepowerup);
    // The slot is chosen by globalid, which therefore has to be a valid index into storeditems. No
    // check is made here, and the taker must not be null.
    game_values.storeditems[player->globalid] = item;
}

// The puff is placed 5 px left of and 4 px above the player's position. The new effect is handed
// to eyecandyfront and no pointer to it is kept here.
void puffAt(const CPlayer* player) {
    eyecandyfront.add(new EC_SingleAnimation(&spr_fireballexplosion, static_cast<int16_t>(player->ix - 5),
                                             static_cast<int16_t>(player->iy - 4), 3, 8));
}

// Turns a plain speed into a signed one, as x grows to the right: a speed of 2 gives 2 for a
// right-moving item and -2 for a left-moving one.
float sideSpeed(bool moveToRight, float speed) {
    return moveToRight ? speed : -speed;
}

// While sprouting only the part above the top of the block shows.
int16_t sproutedHeight(const CObject& item, float desty) {
    // The item starts collisionheight below desty, so with a 32 px frame and a 30 px collision box
    // 2 rows show at first. After ten updates it has risen 20 px and 22 rows show; at desty the
    // whole frame does.
    return static_cast<int16_t>(item.frameheight - item.fy + desty);
}

} // namespace

// ---- MO_Powerup ------------------------------------------------------------------------

MO_Powerup::MO_Powerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed,
                       int16_t iCollisionWidth, int16_t iCollisionHeight, int16_t iCollisionOffsetX,
                       int16_t iCollisionOffsetY)
    : IO_MovingObject(nspr, x, y, iNumSpr, aniSpeed, iCollisionWidth, iCollisionHeight, iCollisionOffsetX,
                      iCollisionOffsetY, -1, -1, -1, -1),
      desty(fy - collisionheight) {
    // These are defaults: a derived constructor's body runs after this one, so the star can
    // replace the bounce and the two mushrooms below can replace the type.
    movingobjecttype = MOVING_POWERUP;
    bounce = kRestingSpeed; // a landing powerup comes to rest
}

// In state 0 the item rises without any map collision, since it is still inside its block. Any
// other state hands it to the map physics, which is why a derived class can skip the sprouting by
// starting in state 2.
void MO_Powerup::update() {
    if (state == 0) {
        yf(fy - 2.0f);
        // The test is <= because steps of 2 px can pass the target: a collision height of 31 takes
        // 16 updates and ends 1 px above desty.
        if (fy <= desty) {
            state = 1;
            // A small downward speed, as y grows downwards, starts the fall when the map physics
            // takes over.
            vely = 1.0f;
        }
    } else {
        // The old position must be saved before the map step. Nothing else in this method applies
        // velx or vely, so that call does the moving.
        oldfx = fx;
        oldfy = fy;
        collision_detection_map();
    }

    // The animation also runs while the item sprouts. The drawframe is a source x in pixels, not a
    // frame number: with 32 px frames and an animationwidth of 128 it goes 0, 32, 64, 96 and back
    // to 0.
    if (++animationtimer == animationspeed) {
        animationtimer = 0;
        drawframe = static_cast<int16_t>(drawframe + framewidth);
        if (drawframe >= animationwidth) drawframe = 0;
    }
}

void MO_Powerup::draw() {
    if (!sprite) return;
    // The position is that of the collision box, so the picture's own corner lies up and left of
    // it by the collision offsets.
    const int16_t x = static_cast<int16_t>(ix - collisionoffsetx);
    const int16_t y = static_cast<int16_t>(iy - collisionoffsety);
    if (state == 0) {
        const int16_t visible = sproutedHeight(*this, desty);
        // Only the top rows of the picture are drawn, which hides the part still inside the block.
        // The height can be 0 at the start, when the collision box is as tall as the frame, and
        // then nothing is drawn.
        if (visible > 0) sprite->draw(x, y, drawframe, 0, framewidth, visible);
    } else {
        sprite->draw(x, y, drawframe, 0, framewidth, frameheight);
    }
}

// The plain powerup just vanishes on contact. The result tells whether the contact killed the
// player: among the classes here only the poison mushroom returns true, and only after its kill.
bool MO_Powerup::collide(CPlayer*) {
    dead = true;
    return false;
}

// ---- Weapon powers ---------------------------------------------------------------------

PU_FirePowerup::PU_FirePowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool, int16_t aniSpeed,
                               int16_t cw, int16_t ch, int16_t cox, int16_t coy)
    : MO_Powerup(nspr, x, y, iNumSpr, aniSpeed, cw, ch, cox, coy) {}

bool PU_FirePowerup::collide(CPlayer* player) {
    dead = true;
    player->SetPowerup(PLAYER_POWERUP_FIRE);
    return false;
}

// The unnamed bool is the direction that the sliding powerups take. It is ignored here, so no
// sideways speed is set and the item is not sent off to either side.
PU_HammerPowerup::PU_HammerPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool,
                                   int16_t aniSpeed, int16_t cw, int16_t ch, int16_t cox, int16_t coy)
    : MO_Powerup(nspr, x, y, iNumSpr, aniSpeed, cw, ch, cox, coy) {}

bool PU_HammerPowerup::collide(CPlayer* player) {
    dead = true;
    player->SetPowerup(PLAYER_POWERUP_HAMMER);
    return false;
}

PU_BoomerangPowerup::PU_BoomerangPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool,
                                         int16_t aniSpeed, int16_t cw, int16_t ch, int16_t cox, int16_t coy)
    : MO_Powerup(nspr, x, y, iNumSpr, aniSpeed, cw, ch, cox, coy) {}

bool PU_BoomerangPowerup::collide(CPlayer* player) {
    dead = true;
    player->SetPowerup(PLAYER_POWERUP_BOOMERANG);
    return false;
}

// ---- Items that are always stored ------------------------------------------------------

PU_ClockPowerup::PU_ClockPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool,
                                 int16_t aniSpeed, int16_t cw, int16_t ch, int16_t cox, int16_t coy)
    : MO_Powerup(nspr, x, y, iNumSpr, aniSpeed, cw, ch, cox, coy) {}

// Touching it does not start the effect. Only the item code goes into the reserve slot, whatever
// the player's state, and the same holds for the three items that follow.
bool PU_ClockPowerup::collide(CPlayer* player) {
    dead = true;
    storeItem(player, POWERUP_CLOCK);
    return false;
}

PU_PowPowerup::PU_PowPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool, int16_t aniSpeed,
                             int16_t cw, int16_t ch, int16_t cox, int16_t coy)
    : MO_Powerup(nspr, x, y, iNumSpr, aniSpeed, cw, ch, cox, coy) {}

bool PU_PowPowerup::collide(CPlayer* player) {
    dead = true;
    storeItem(player, POWERUP_POW);
    return false;
}

PU_ZoomrodPowerup::PU_ZoomrodPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool,
                                     int16_t aniSpeed, int16_t cw, int16_t ch, int16_t cox, int16_t coy)
    : MO_Powerup(nspr, x, y, iNumSpr, aniSpeed, cw, ch, cox, coy) {}

bool PU_ZoomrodPowerup::collide(CPlayer* player) {
    dead = true;
    storeItem(player, POWERUP_ZOOMROD);
    return false;
}

PU_ModPowerup::PU_ModPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool, int16_t aniSpeed,
                             int16_t cw, int16_t ch, int16_t cox, int16_t coy)
    : MO_Powerup(nspr, x, y, iNumSpr, aniSpeed, cw, ch, cox, coy) {}

bool PU_ModPowerup::collide(CPlayer* player) {
    dead = true;
    storeItem(player, POWERUP_MOD);
    return false;
}

// ---- Transformations -------------------------------------------------------------------

PU_StarPowerup::PU_StarPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight,
                               int16_t aniSpeed, int16_t cw, int16_t ch, int16_t cox, int16_t coy)
    : MO_Powerup(nspr, x, y, iNumSpr, aniSpeed, cw, ch, cox, coy) {
    velx = sideSpeed(moveToRight, 2.0f);
    bounce = -8.1f; // hops at every landing
}

bool PU_StarPowerup::collide(CPlayer* player) {
    dead = true;
    // This must be tested before makeinvincible is called, or the star would find its own effect
    // and be stored as well.
    if (player->invincible)
        storeItem(player, POWERUP_STAR); // the running star power is not renewed
    else
        player->makeinvincible();
    return false;
}

PU_FusebudPowerup::PU_FusebudPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool,
                                     int16_t aniSpeed, int16_t cw, int16_t ch, int16_t cox, int16_t coy)
    : MO_Powerup(nspr, x, y, iNumSpr, aniSpeed, cw, ch, cox, coy) {}

bool PU_FusebudPowerup::collide(CPlayer* player) {
    dead = true;
    // The player's own power entry stores the item for a Fusebud, else transforms with a puff.
    player->SetPowerup(kFusebudForm);
    return false;
}

// Picture and sizes are fixed here instead of coming from the caller: a 30x30 collision box set 1
// px into the picture. With one frame and a period of 32000 updates the picture stands still in
// practice.
PU_Furtail::PU_Furtail(int16_t x, int16_t y) : MO_Powerup(&spr_furtail, x, y, 1, 32000, 30, 30, 1, 1) {}

bool PU_Furtail::collide(CPlayer* player) {
    dead = true;
    // The suit is a flag and cannot be worn twice, so a second one goes to the reserve slot.
    // storeItem plays its own sound, which is why the collect sound belongs to the other branch
    // only.
    if (player->furtailsuit) {
        storeItem(player, POWERUP_FURTAIL);
    } else {
        playSound(sfx_collectpowerup);
        player->furtailsuit = true;
    }
    return false;
}

// ---- Extra lives -----------------------------------------------------------------------

PU_ExtraGuyPowerup::PU_ExtraGuyPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr,
                                       bool moveToRight, int16_t aniSpeed, int16_t cw, int16_t ch,
                                       int16_t cox, int16_t coy, int16_t nlives)
    : MO_Powerup(nspr, x, y, iNumSpr, aniSpeed, cw, ch, cox, coy), lives(nlives) {
    // The more lives it gives, the faster it runs away: 1 life moves at 2 px per update, 3 lives
    // at 4 and 5 lives at 6.
    velx = sideSpeed(moveToRight, static_cast<float>(lives + 1));
}

bool PU_ExtraGuyPowerup::collide(CPlayer* player) {
    dead = true;
    game_values.gamemode->playerextraguy(*player, lives);
    playSound(sfx_extraguysound);
    // The icon sheet has one 38x16 column per colour and rows for 1, 2, 3 and 5 lives.
    const int16_t row = static_cast<int16_t>(lives == 5 ? 48 : (lives - 1) * 16);
    // The rows for 1, 2 and 3 lives start at y 0, 16 and 32. Five lives need their own case,
    // because the formula would give 64 instead of 48. Colour 2 takes the column at x 76.
    eyecandyfront.add(new EC_FloatingObject(&spr_extralife, static_cast<int16_t>(player->ix - 8),
                                            static_cast<int16_t>(player->iy - 16), 0.0f, -1.5f, 62,
                                            static_cast<int16_t>(player->colorid * 38), row, 38, 16));
    return false;
}

// ---- Mystery mushroom ------------------------------------------------------------------

PU_MysteryMushroomPowerup::PU_MysteryMushroomPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr,
                                                     bool moveToRight, int16_t aniSpeed, int16_t cw,
                                                     int16_t ch, int16_t cox, int16_t coy)
    : MO_Powerup(nspr, x, y, iNumSpr, aniSpeed, cw, ch, cox, coy) {
    velx = sideSpeed(moveToRight, 2.0f);
    // This replaces the type set by the base constructor, so code that goes by the type can tell
    // the mushroom from an ordinary powerup.
    movingobjecttype = MOVING_MYSTERYMUSHROOM;
}

bool PU_MysteryMushroomPowerup::collide(CPlayer* player) {
    // The mark has to be set before the swap; set afterwards, it would be written into an object
    // that may already be deleted.
    dead = true;
    // NOTE: a swap cleans the dead collision items at once, which deletes this mushroom:
    // nothing of it may be touched once SwapPlayers has run.
    if (!SwapPlayers(player->localid)) {
        // Without a swap the player gets a puff and a sound instead. Both use only the player and
        // globals, not the mushroom.
        puffAt(player);
        playSound(sfx_spit);
    }
    return false;
}

// ---- Poison mushroom -------------------------------------------------------------------

PU_PoisonPowerup::PU_PoisonPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight,
                                   int16_t aniSpeed, int16_t cw, int16_t ch, int16_t cox, int16_t coy)
    : MO_Powerup(nspr, x, y, iNumSpr, aniSpeed, cw, ch, cox, coy) {
    velx = sideSpeed(moveToRight, 2.0f);
    movingobjecttype = MOVING_POISON;
}

bool PU_PoisonPowerup::collide(CPlayer* player) {
    // Invincibility is tested before the shield, so a player who has both uses the mushroom up
    // rather than leaving it there.
    if (player->invincible) {
        dead = true; // used up without harm
        return false;
    }
    // Here dead stays false, so the mushroom goes on moving and can still kill once the shield is
    // gone.
    if (player->shield) return false; // stays for the next touch

    KillPlayerWithoutCredit(*player);
    dead = true;
    return true;
}
