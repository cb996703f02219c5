// The coin mode's coins: they sparkle, score for whoever touches them and jump to a new
// place.

#include "objects/modeobjects/coins.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "objects/carried/carried_rules.h"
#include "objects/modeobjects/flags.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

namespace {

constexpr int16_t kLifetime = 1500; // untouched updates before the coin moves on
constexpr float kCoinsApart = 150.0f;
// The shine sparkle: 15 frames of 32 x 32, 4 updates each.
constexpr int16_t kSparkleDelay = 3, kSparkleSize = 32, kSparkleLast = 479;
// The sparkle of a taken coin: 7 frames, 4 updates each.
constexpr int16_t kTakenFrames = 7, kTakenSpeed = 4;

} // namespace

MO_Coin::MO_Coin(gfxSprite* nspr, int16_t frames, int16_t speed)
    : IO_MovingObject(nspr, 0, 0, frames, speed, -1, -1, -1, -1, -1, -1, -1, -1) {
    state = 1;
    objecttype = OBJECT_COIN;
    placeCoin();
}

void MO_Coin::placeCoin() {
    lifetime = 0;
    PlaceSpaced(*this, SpacedCandidate::SpawnPoint, objectsplayer, OBJECT_COIN, kCoinsApart, false);
}

void MO_Coin::update() {
    animate();
    if (++sparkletimer > kSparkleDelay) {
        sparkletimer = 0;
        sparkleframe = static_cast<int16_t>(sparkleframe + kSparkleSize);
        if (sparkleframe > kSparkleLast) sparkleframe = 0;
    }
    if (++lifetime > kLifetime) placeCoin();
}

void MO_Coin::draw() {
    const int16_t x = static_cast<int16_t>(ix - collisionoffsetx);
    const int16_t y = static_cast<int16_t>(iy - collisionoffsety);
    if (sprite) sprite->draw(x, y, drawframe, animationoffsety, framewidth, frameheight);
    spr_shinesparkle.draw(x, y, sparkleframe, 0, kSparkleSize, kSparkleSize);
}

bool MO_Coin::collide(CPlayer* player) {
    const bool over = game_values.gamemode && game_values.gamemode->gameover;
    if (!over && player->score) player->score->AdjustScore(1);
    eyecandyfront.add(new EC_SingleAnimation(&spr_coinsparkle, ix, iy, kTakenFrames, kTakenSpeed));
    carried::playSound(sfx_coin);
    placeCoin();
    return false;
}
