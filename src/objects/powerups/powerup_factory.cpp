// The powerup factory: one table row per powerup type, and the powerup object made for a
// type.

#include "core/game_values.h"
#include "objects/carried/carried_kinds.h"
#include "objects/powerups/powerup.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"

namespace {

// What a powerup block gives for each PowerupType 0-19; the shells (12-15) have no row data.
struct PowerupRow {
    gfxSprite* sprite;
    int16_t frames, speed;
    int16_t boxw, boxh, boxx, boxy;
};

const PowerupRow kPowerupRows[20] = {
    {&spr_poisonpowerup, 1, 32000, 30, 30, 1, 1},          // index 0: poison
    {&spr_1uppowerup, 1, 32000, 30, 30, 1, 1},             // index 1: 1-up
    {&spr_2uppowerup, 1, 32000, 30, 30, 1, 1},             // index 2: 2-up
    {&spr_3uppowerup, 1, 32000, 30, 30, 1, 1},             // index 3: 3-up
    {&spr_5uppowerup, 1, 32000, 30, 30, 1, 1},             // index 4: 5-up
    {&spr_firepowerup, 1, 32000, 30, 30, 1, 1},            // index 5: fire
    {&spr_starpowerup, 4, 2, 30, 30, 1, 1},                // index 6: star
    {&spr_clockpowerup, 1, 32000, 30, 30, 1, 1},           // index 7: clock
    {&spr_fusebudpowerup, 1, 32000, 30, 30, 1, 1},         // index 8: Fusebud
    {&spr_powpowerup, 8, 8, 30, 30, 1, 1},                 // index 9: POW
    {&spr_zoomrodpowerup, 1, 32000, 30, 30, 1, 1},         // index 10: Zoomrod
    {&spr_hammerpowerup, 1, 32000, 30, 30, 1, 1},          // index 11: hammer
    {nullptr, 0, 0, 0, 0, 0, 0},                           // index 12: shell
    {nullptr, 0, 0, 0, 0, 0, 0},                           // index 13: red shell
    {nullptr, 0, 0, 0, 0, 0, 0},                           // index 14: spiked shell
    {nullptr, 0, 0, 0, 0, 0, 0},                           // index 15: fireproof shell
    {&spr_modpowerup, 8, 8, 30, 30, 1, 1},                 // index 16: MOD
    {&spr_featherpowerup, 1, 32000, 30, 30, 1, 1},         // index 17: feather
    {&spr_mysterymushroompowerup, 1, 32000, 30, 30, 1, 1}, // index 18: mystery mushroom
    {&spr_boomerangpowerup, 1, 32000, 30, 26, 1, 5},       // index 19: boomerang
};

// The shells' four rule flags: dies on a moving player, on its holder, on fire, and kills a
// player bouncing on it.
struct ShellFlags {
    bool movingPlayer, holdingPlayer, fire, killBounce;
};

const ShellFlags kShellFlags[4] = {
    {true, true, true, false},   // shell
    {false, true, true, false},  // red shell
    {false, false, true, true},  // spiked shell
    {false, true, false, false}, // fireproof shell
};

template <class Item> CObject* makeItem(const PowerupRow& r, int16_t x, int16_t y, bool right) {
    return new Item(r.sprite, x, y, r.frames, right, r.speed, r.boxw, r.boxh, r.boxx, r.boxy);
}

CObject* makeExtraGuy(const PowerupRow& r, int16_t x, int16_t y, bool right, int16_t lives) {
    return new PU_ExtraGuyPowerup(r.sprite, x, y, r.frames, right, r.speed, r.boxw, r.boxh, r.boxx, r.boxy,
                                  lives);
}

CObject* makePowerup(int16_t type, int16_t x, int16_t y, bool right) {
    if (type == POWERUP_FURTAIL) return new PU_Furtail(x, y);
    if (type < 0 || type > 19) return nullptr;

    const PowerupRow& r = kPowerupRows[type];
    switch (type) {
    case POWERUP_POISON:
        return makeItem<PU_PoisonPowerup>(r, x, y, right);
    case POWERUP_1UP:
        return makeExtraGuy(r, x, y, right, 1);
    case POWERUP_2UP:
        return makeExtraGuy(r, x, y, right, 2);
    case POWERUP_3UP:
        return makeExtraGuy(r, x, y, right, 3);
    case POWERUP_5UP:
        return makeExtraGuy(r, x, y, right, 5);
    case POWERUP_FIRE:
        return makeItem<PU_FirePowerup>(r, x, y, right);
    case POWERUP_STAR:
        return makeItem<PU_StarPowerup>(r, x, y, right);
    case POWERUP_CLOCK:
        return makeItem<PU_ClockPowerup>(r, x, y, right);
    case POWERUP_FUSEBUD:
        return makeItem<PU_FusebudPowerup>(r, x, y, right);
    case POWERUP_POW:
        return makeItem<PU_PowPowerup>(r, x, y, right);
    case POWERUP_ZOOMROD:
        return makeItem<PU_ZoomrodPowerup>(r, x, y, right);
    case POWERUP_HAMMER:
        return makeItem<PU_HammerPowerup>(r, x, y, right);
    case POWERUP_MOD:
        return makeItem<PU_ModPowerup>(r, x, y, right);
    case POWERUP_FEATHER:
        return makeItem<PU_FeatherPowerup>(r, x, y, right);
    case POWERUP_MYSTERYMUSHROOM:
        return makeItem<PU_MysteryMushroomPowerup>(r, x, y, right);
    case POWERUP_BOOMERANG:
        return makeItem<PU_BoomerangPowerup>(r, x, y, right);
    default: { // the shells
        const int16_t kind = static_cast<int16_t>(type - POWERUP_SHELL);
        const ShellFlags& f = kShellFlags[kind];
        return new CO_Shell(kind, x, y, f.movingPlayer, f.holdingPlayer, f.fire, f.killBounce);
    }
    }
}

} // namespace

CObject* CreatePowerup(int16_t type, int16_t x, int16_t y, bool moveToRight, bool useSpawnSound) {
    CObject* item = makePowerup(type, x, y, moveToRight);
    if (item && useSpawnSound && game_values.sound) sfx_sprout.play();
    return item;
}
