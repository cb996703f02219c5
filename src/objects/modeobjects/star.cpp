// The star of the Star mode: the carried object that marks the star player.

#include "objects/modeobjects/star.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/movement.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "effects/text_effects.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

namespace {

constexpr int16_t kFrames = 8;
constexpr int16_t kFrameSize = 32;
constexpr int16_t kAnimationSpeed = 8;
constexpr int16_t kBoxSize = 30, kBoxOffset = 1;
constexpr int16_t kShineRow = 32; // the Shine look; the Ztar look is row 0

// Hands position: holder x + 11 facing right, - 21 facing left; y - 7.
constexpr int16_t kHeldRight = 11, kHeldLeft = -21, kHeldDy = -7;
constexpr float kThrowSide = 3.0f; // added to the holder's speed
constexpr float kThrowUp = -6.0f;

constexpr int16_t kLooseFrames = 300; // then back onto the star player
constexpr int16_t kLockFrames = 30;   // the old holder cannot take the star back at once
constexpr int16_t kShieldFrames = 60;

// The sparkle: 15 frames of 32 pixels, each shown 4 updates.
constexpr int16_t kSparkleDelay = 3;
constexpr int16_t kSparkleLastX = 479;

// The star centred on the holder's 22 x 25 box.
constexpr float kHolderCentreX = 11.0f - 16.0f, kHolderCentreY = 12.0f - 17.0f;

void puffAt(const CPlayer& player) {
    eyecandyfront.add(new EC_SingleAnimation(&spr_fireballexplosion, static_cast<int16_t>(player.ix - 5),
                                             static_cast<int16_t>(player.iy - 4), 3, 8));
}

} // namespace

CO_Star::CO_Star(gfxSprite* nspr)
    : MO_CarriedObject(nspr, 0, 0, kFrames, kAnimationSpeed, kBoxSize, kBoxSize, kBoxOffset, kBoxOffset, 0, 0,
                       kFrameSize, kFrameSize),
      loosetimer(0), typeoffset(game_values.modesettings.star.startype == STARTYPE_SHINE ? kShineRow : 0),
      sparkletimer(0), sparkleframe(0) {
    state = 1;
    bounce = kRestingSpeed;
    objecttype = OBJECT_STAR;
    movingobjecttype = MOVING_STAR;
    placeStar();
}

void CO_Star::update() {
    if (owner) {
        MoveToOwner();
        loosetimer = 0;
    } else if (++loosetimer > kLooseFrames) {
        placeStar();
    } else {
        ApplyFriction();
        IO_MovingObject::update();
    }

    if (++sparkletimer > kSparkleDelay) {
        sparkletimer = 0;
        sparkleframe = static_cast<int16_t>(sparkleframe + kFrameSize);
        if (sparkleframe > kSparkleLastX) sparkleframe = 0;
    }
}

void CO_Star::draw() {
    // NOTE: a star that moves shows its first frame; only a resting one turns.
    DrawFrame(owner || velx != 0.0f ? 0 : drawframe, typeoffset);

    int16_t hiddendirection = -1, hiddenplane = -1;
    if (owner && owner->iswarping()) {
        hiddendirection = static_cast<int16_t>(owner->state % 4);
        hiddenplane = owner->GetWarpPlane();
    }
    // The sparkle rows are the other way round: row 0 sparkles on the Shine star.
    const int16_t sparklerow = typeoffset == kShineRow ? 0 : kShineRow;
    spr_shinesparkle.draw(static_cast<int16_t>(ix - collisionoffsetx),
                          static_cast<int16_t>(iy - collisionoffsety), sparkleframe, sparklerow, kFrameSize,
                          kFrameSize, hiddendirection, hiddenplane);
}

bool CO_Star::collide(CPlayer* player) {
    loosetimer = 0;

    if (!owner && player->starlocktimer == 0 && player->AcceptItem(this)) owner = player;

    CGameMode* mode = game_values.gamemode;
    if (!mode || player->shield || player->invincible || mode->starholder == player || mode->gameover)
        return false;

    if (CPlayer* previous = mode->starholder) {
        previous->shield = true;
        previous->shieldtimer = kShieldFrames;
        puffAt(*previous);
        if (owner == previous) {
            previous->starlocktimer = kLockFrames;
            Kick(false);
        }
    }

    mode->starholder = player;

    const char* caption = typeoffset == kShineRow ? "Shine Get!" : "Ztarred!";
    eyecandyfront.add(new EC_GravText(&game_font_large, static_cast<int16_t>(player->ix + kPlayerWidth / 2),
                                      static_cast<int16_t>(player->iy + kPlayerHeight), caption, -13.5f));
    puffAt(*player);
    if (game_values.sound) sfx_transform.play();
    return false;
}

void CO_Star::MoveToOwner() {
    PlaceAtOwner(kHeldRight, kHeldLeft, kHeldDy);
}

void CO_Star::Kick(bool) {
    if (owner) {
        velx = owner->velx + (OwnerFacesRight() ? kThrowSide : -kThrowSide);
        vely = kThrowUp;
    }
    if (game_values.sound) sfx_kicksound.play();
    Drop();
}

void CO_Star::Drop() {
    ReleaseFromHolder();
    collision_detection_checksides();
}

void CO_Star::KilledByMap() {
    dead = false;
    placeStar();
}

void CO_Star::placeStar() {
    loosetimer = 0;

    const CGameMode* mode = game_values.gamemode;
    if (const CPlayer* holder = mode ? mode->starholder : nullptr) {
        xf(holder->fx + kHolderCentreX);
        yf(holder->fy + kHolderCentreY);
        velx = holder->velx;
        vely = holder->vely;
    }
    Drop();
}
