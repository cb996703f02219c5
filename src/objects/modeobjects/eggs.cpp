// The egg mode's objects: the eggs players carry or throw, and the Kobin they bring them to.

#include "objects/modeobjects/eggs.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/movement.h"
#include "core/playfield.h"
#include "core/score.h"
#include "map/map.h"
#include "objects/carried/carried_rules.h"
#include "objects/modeobjects/flags.h"
#include "platform/gfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cstdlib>

namespace {

// The egg's sheet: 32-pixel frames, 8 updates each; the frame at x 64 is the held or
// moving look (the idle loop runs over the whole sheet, that frame included).
constexpr int16_t kEggFrames = 2, kEggAnimationSpeed = 8, kEggFrameWidth = 32, kEggBox = 30;
constexpr int16_t kCarriedLook = 64;
// Held in front: holder x + 11 facing right, - 21 facing left; y - 7.
constexpr int16_t kHeldRight = 11, kHeldLeft = -21, kHeldDy = -7;
constexpr float kThrowSide = 2.0f; // added to the holder's speed
constexpr float kThrowUp = -4.0f;
// Frames a thrown egg can still score for its thrower (it counts down to 0 on the 62nd).
constexpr int16_t kThrowWindow = 62;
constexpr int16_t kLooseFrames = 1500; // then the egg is placed anew
constexpr float kFromKobin = 250.0f;
constexpr float kPlacedDrop = 0.4f;

constexpr int16_t kKobinFrames = 2, kKobinAnimationSpeed = 8;
constexpr int16_t kKobinStay = 2000;
constexpr int kKobinTries = 64;
constexpr int16_t kItemSpawnAreas = 1;
constexpr int16_t kLastRow = 14;

bool gameOver() {
    return game_values.gamemode && game_values.gamemode->gameover;
}

// A corner cell the Kobin's box may stand in.
bool roomyCell(int16_t col, int16_t row) {
    // Both tests must pass: the tile has to be free or solid only on top, and the cell may hold no
    // block.
    const TileType t = g_map.map(col, row);
    return (t == TILE_FREE || t == TILE_SOLID_ON_TOP) && !g_map.block(col, row);
}

} // namespace

// ---- CO_Egg ----------------------------------------------------------------------------

CO_Egg::CO_Egg(gfxSprite* nspr)
    : MO_CarriedObject(nspr, 0, 0, kEggFrames, kEggAnimationSpeed, kEggBox, kEggBox, 1, 1, 0, 0, -1,
                       kEggFrameWidth) {
    // The type fields are set by hand because other code casts on them: OMO_Kobin::collide takes
    // anything reporting MOVING_EGG to be a CO_Egg.
    state = 1;
    bounce = kRestingSpeed;
    objecttype = OBJECT_EGG;
    movingobjecttype = MOVING_EGG;
    placeEgg();
}

// Serves the first placement, a delivery, the loose timeout and destruction by the map alike. Drop
// at the end sets lastholdertimer back to 62, which has no effect because update counts it down
// only while lastholder is set.
void CO_Egg::placeEgg() {
    loosetimer = 0;
    PlaceSpaced(*this, SpacedCandidate::SpawnPoint, objectsplayer, OBJECT_KOBIN, kFromKobin, true);
    vely = kPlacedDrop;
    velx = 0.0f;
    setLastHolder(nullptr);
    lastholdertimer = 0;
    Drop();
}

// Pointer and slot are always written together, so a null holder goes with slot -1.
void CO_Egg::setLastHolder(CPlayer* player) {
    lastholder = player;
    lastholderid = player ? player->globalid : -1;
}

// The pointer is only tested for null here; the player handed out comes from the slot lookup.
CPlayer* CO_Egg::LastHolder() const {
    return lastholder ? GetPlayerFromGlobalID(lastholderid) : nullptr;
}

void CO_Egg::ForgetHolder(const CPlayer* gone) {
    if (!gone || lastholder != gone) return;
    setLastHolder(nullptr);
    lastholdertimer = 0;
}

// Leaves lastholder in place on purpose: together with the fresh 62-frame window it is what lets a
// thrown or dropped egg still score.
void CO_Egg::Drop() {
    ReleaseFromHolder();
    collision_detection_checksides();
    lastholdertimer = kThrowWindow;
}

void CO_Egg::MoveToOwner() {
    PlaceAtOwner(kHeldRight, kHeldLeft, kHeldDy);
}

void CO_Egg::Kick(bool) {
    if (!owner) return;
    // The owner's speed and facing are read before Drop releases the egg. A holder running right
    // at 3 throws at 5, one running left at -3 throws at -5.
    velx = owner->velx + (owner->IsPlayerFacingRight() ? kThrowSide : -kThrowSide);
    vely = kThrowUp;
    carried::playSound(sfx_kicksound);
    Drop();
}

void CO_Egg::KilledByMap() {
    // Clearing dead keeps the egg in play; placeEgg then moves it away from whatever destroyed it.
    dead = false;
    placeEgg();
}

void CO_Egg::update() {
    // While held, the egg has no motion of its own and its loose time stays at 0, so the 1500
    // frames start over with each drop.
    if (owner) {
        MoveToOwner();
        loosetimer = 0;
        setLastHolder(owner);
        return;
    }

    if (++loosetimer > kLooseFrames) {
        placeEgg();
        setLastHolder(nullptr);
        return;
    }
    // Once the window closes LastHolder gives null, and the Kobin ignores the egg until somebody
    // picks it up again.
    if (lastholder && --lastholdertimer <= 0) {
        lastholdertimer = 0;
        setLastHolder(nullptr);
    }
    ApplyFriction();
    IO_MovingObject::update();
}

void CO_Egg::draw() {
    const bool carriedlook = owner || velx != 0.0f;
    DrawFrame(carriedlook ? kCarriedLook : drawframe, 0);
}

bool CO_Egg::collide(CPlayer* player) {
    // A held egg cannot be taken over, and a refusal by AcceptItem leaves the egg as it was.
    if (!owner && player->AcceptItem(this)) {
        owner = player;
        setLastHolder(player);
    }
    return false;
}

// ---- OMO_Kobin -------------------------------------------------------------------------

OMO_Kobin::OMO_Kobin(gfxSprite* nspr) : IO_OverMapObject(nspr, 0, 0, kKobinFrames, kKobinAnimationSpeed) {
    state = 1;
    placeKobin();
    objecttype = OBJECT_KOBIN;
}

void OMO_Kobin::update() {
    animate();
    if (++relocationtimer > kKobinStay) placeKobin();
}

// Each try draws a random spot, checks the cells under its four corners, then looks down both edge
// columns for ground to stand on. The x is kept as drawn, but y is replaced by the height of the
// ground found.
void OMO_Kobin::placeKobin() {
    relocationtimer = 0;
    // Guarded for a picture as wide or high as the playfield, which no asset has.
    const int spanx = kPlayfieldWidth - framewidth, spany = 448 - frameheight;

    for (int tries = 0; tries < kKobinTries; tries++) {
        const int16_t x = static_cast<int16_t>(spanx > 0 ? rand() % spanx : 0);
        const int16_t y = static_cast<int16_t>(spany > 0 ? rand() % spany : 0);
        const int16_t lx = static_cast<int16_t>(x / TILESIZE),
                      rx = static_cast<int16_t>((x + framewidth) / TILESIZE);
        const int16_t ty = static_cast<int16_t>(y / TILESIZE),
                      by = static_cast<int16_t>((y + frameheight) / TILESIZE);

        if (!roomyCell(lx, ty) || !roomyCell(rx, ty) || !roomyCell(lx, by) || !roomyCell(rx, by)) continue;

        // The search starts in the row of the bottom corners, because roomyCell accepts tiles that
        // are solid on top and that row may itself be the ground. Ground under one corner is
        // enough.
        for (int16_t j = by; j <= kLastRow; j++) {
            if (GroundCellAt(lx, j) || GroundCellAt(rx, j)) {
                // Items must be allowed both in the row of the Kobin's top and in the row just
                // above the ground. With 32-pixel tiles, ground in row 10 and a frame 56 high, the
                // top is at 264, so rows 8 and 9 are checked.
                const int16_t sy = static_cast<int16_t>((j * TILESIZE - frameheight) / TILESIZE);
                const int16_t above = static_cast<int16_t>(j - 1);
                if (g_map.spawn(kItemSpawnAreas, lx, sy) && g_map.spawn(kItemSpawnAreas, rx, sy) &&
                    g_map.spawn(kItemSpawnAreas, lx, above) && g_map.spawn(kItemSpawnAreas, rx, above)) {
                    xi(x);
                    yi(static_cast<int16_t>(j * TILESIZE - frameheight));
                    return;
                }
                // Only the first ground below counts; if items are not allowed there, the next try
                // draws a new spot.
                break;
            }
            // A deadly tile met before any ground ends the try, so the Kobin is not set down
            // beneath it.
            if (TileDeadlyFromAbove(g_map.map(lx, j)) || TileDeadlyFromAbove(g_map.map(rx, j))) break;
        }
    }

    xi(320);
    yi(240);
}

bool OMO_Kobin::collide(CPlayer* player) {
    if (player->carrieditem && player->carrieditem->getObjectType() == OBJECT_EGG)
        deliver(static_cast<CO_Egg*>(player->carrieditem), player);
    return false;
}

void OMO_Kobin::collide(IO_MovingObject* object) {
    if (object->getMovingObjectType() != MOVING_EGG) return;
    CO_Egg* egg = static_cast<CO_Egg*>(object);
    // An egg nobody has held lately has no last holder and passes without a delivery.
    if (CPlayer* thrower = egg->LastHolder()) deliver(egg, thrower);
}

void OMO_Kobin::deliver(CO_Egg* egg, CPlayer* player) {
    if (!gameOver() && player->score) player->score->AdjustScore(1);
    // The Kobin moves first, so that placeEgg measures its 250 pixels from the new place. placeEgg
    // also clears the last holder, so one throw cannot score twice.
    placeKobin();
    egg->placeEgg();
    carried::playSound(sfx_kobin);
}
