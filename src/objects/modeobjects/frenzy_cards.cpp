// Frenzy cards: each hangs in the air carrying one item for the first player who touches it.

#include "objects/modeobjects/frenzy_cards.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "map/map.h"
#include "objects/carried/carried_kinds.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "player/player.h"

namespace {

constexpr int16_t kCardSize = 32;
// Updates without a taker before the card moves elsewhere.
constexpr int16_t kCardLifetime = 1500;
// The nearest other card must be farther than this from a new place.
constexpr float kCardSpacing = 150.0f;
constexpr int16_t kPlacementTries = 32;

constexpr int16_t kSparkleDelay = 3;
constexpr int16_t kSparkleLastX = 479;

// The rule flags of a shell handed over in place of a stored one, by shell kind: dies after
// a kill while sliding, dies after a kill while held, fire kills it, stomping it kills the
// stomper.
struct ShellFlags {
    bool diesliding, dieheld, dieonfire, hurtsstomper;
};
constexpr ShellFlags kShellFlags[4] = {
    {true, true, true, false},   // shell
    {false, true, true, false},  // red shell
    {false, false, true, true},  // spiked shell
    {false, true, false, false}, // fireproof shell
};

// SetPowerup's code for a card: the kind itself for the walking bomb and the four weapons,
// two more for the stored items.
int16_t powerupCode(int16_t cardtype) {
    return static_cast<int16_t>(cardtype <= FRENZY_BOOMERANG ? cardtype : cardtype + 2);
}

} // namespace

MO_FrenzyCard::MO_FrenzyCard(gfxSprite* nspr, int16_t frames, int16_t speed, int16_t type)
    : IO_MovingObject(nspr, 0, 0, frames, speed, kCardSize, kCardSize, 0, 0, 0,
                      static_cast<int16_t>(type * kCardSize), kCardSize, kCardSize),
      lifetime(0), cardtype(type), sparkletimer(0), sparkleframe(0) {
    state = 1;
    objecttype = OBJECT_FRENZYCARD;
    placeFrenzyCard();
}

void MO_FrenzyCard::placeFrenzyCard() {
    lifetime = 0;

    int16_t x = 0, y = 0;
    for (int16_t tries = 0; tries < kPlacementTries; tries++) {
        g_map.findspawnpoint(1, &x, &y, collisionwidth, collisionheight, false);
        if (objectsplayer.getClosestObject(x, y, OBJECT_FRENZYCARD) > kCardSpacing) break;
    }
    xi(x);
    yi(y);
}

void MO_FrenzyCard::update() {
    animate();

    if (++sparkletimer > kSparkleDelay) {
        sparkletimer = 0;
        sparkleframe = static_cast<int16_t>(sparkleframe + kCardSize);
        if (sparkleframe > kSparkleLastX) sparkleframe = 0;
    }

    if (++lifetime > kCardLifetime) placeFrenzyCard();
}

void MO_FrenzyCard::draw() {
    const int16_t x = static_cast<int16_t>(ix - collisionoffsetx);
    const int16_t y = static_cast<int16_t>(iy - collisionoffsety);
    sprite->draw(x, y, drawframe, animationoffsety, framewidth, frameheight);
    spr_shinesparkle.draw(x, y, sparkleframe, 0, kCardSize, kCardSize);
}

bool MO_FrenzyCard::collide(CPlayer* player) {
    if (cardtype < FRENZY_SHELL || game_values.modesettings.frenzy.storeshells) {
        player->SetPowerup(powerupCode(cardtype));
        if (game_values.gamemode) game_values.gamemode->frenzyowner = player;
    } else {
        const int16_t kind = static_cast<int16_t>(cardtype - FRENZY_SHELL);
        const ShellFlags& f = kShellFlags[kind];
        auto* shell = new CO_Shell(kind, 0, 0, f.diesliding, f.dieheld, f.dieonfire, f.hurtsstomper);
        // A shell the container refused is already deleted and must not reach the hands.
        if (objectsplayer.add(shell)) shell->UsedAsStoredPowerup(player);
    }

    dead = true;
    return false;
}
