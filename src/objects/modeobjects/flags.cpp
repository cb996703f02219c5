// The capture-the-flag objects: the flags and their bases, and the spaced placement every
// mode object uses.

#include "objects/modeobjects/flags.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/movement.h"
#include "core/playfield.h"
#include "core/score.h"
#include "map/map.h"
#include "objects/carried/carried_rules.h"
#include "platform/gfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kSpacedTries = 32;
constexpr int16_t kItemSpawnAreas = 1;

// The flag's sheet: 4 frames of 32 x 32, 8 updates each; a colour's rows start at
// colour x 64, its right-facing row 32 below.
constexpr int16_t kFlagFrames = 4, kFlagAnimationSpeed = 8, kFlagSize = 32, kFlagBox = 30;
constexpr int16_t kRowsPerColour = 64, kFacingRightRow = 32;
// Carried behind the holder: holder x - 21 facing right, + 11 facing left; y - 13.
constexpr int16_t kHeldRight = -21, kHeldLeft = 11, kHeldDy = -13;
constexpr float kThrowSide = 2.0f; // added to the holder's speed
constexpr float kThrowUp = -4.0f;
// Frames a thrown flag can still score for its thrower.
constexpr int16_t kThrowWindow = 62;

// The base: a 48 x 48 picture around a 32 x 32 box, parked off screen while it is moved.
constexpr int16_t kBaseBox = 32, kBasePicture = 48, kBaseMargin = 8, kBaseColourStep = 48;
constexpr int16_t kParkX = 1280, kParkY = 960;
constexpr float kBasesApart = 200.0f;
constexpr int16_t kRightEdge = kPlayfieldRight, kBottomEdge = kPlayfieldBottom;

bool gameOver() {
    return game_values.gamemode && game_values.gamemode->gameover;
}

// A turn of the drift: -0.01 to 0.01 radians per frame, for 100 to 149 frames.
float newAngleChange() {
    return static_cast<float>(rand() % 101 - 50) * 0.0002f;
}
int16_t newTurnTime() {
    return static_cast<int16_t>(rand() % 50 + 100);
}

} // namespace

// ---- Spaced placement ------------------------------------------------------------------

void PlaceSpaced(CObject& object, SpacedCandidate candidate, CObjectContainer& container, ObjectType type,
                 float distance, bool orequal) {
    // The last candidate drawn stays in x and y when the loop runs out, so the object is placed
    // even if no candidate was far enough away.
    int16_t x = 0, y = 0;
    for (int tries = 0; tries < kSpacedTries; tries++) {
        if (candidate == SpacedCandidate::ScreenPoint) {
            // Guarded for a box as wide or high as the screen, which no asset has.
            const int spanx = kPlayfieldWidth - object.collisionwidth,
                      spany = kPlayfieldHeight - object.collisionheight;
            // The remainder runs from 0 to span - 1, which keeps the whole collision box on the
            // screen.
            x = static_cast<int16_t>(spanx > 0 ? rand() % spanx : 0);
            y = static_cast<int16_t>(spany > 0 ? rand() % spany : 0);
        } else {
            g_map.findspawnpoint(kItemSpawnAreas, &x, &y, object.collisionwidth, object.collisionheight,
                                 candidate == SpacedCandidate::SpawnPointCentred);
        }
        const float nearest = container.getClosestObject(x, y, type);
        if (orequal ? nearest >= distance : nearest > distance) break;
    }
    // The position is written only after the search, so during all tries the object still stands
    // at its old place. A caller that does not want that place to count has to move the object
    // away first, as scoreFlag does.
    object.xi(x);
    object.yi(y);
}

// ---- CO_Flag ---------------------------------------------------------------------------

CO_Flag::CO_Flag(gfxSprite* nspr, OMO_FlagBase* nbase, int16_t iTeamID, int16_t iColorID)
    : MO_CarriedObject(nspr, 0, 0, kFlagFrames, kFlagAnimationSpeed, kFlagBox, kFlagBox, 1, 1, 0,
                       static_cast<int16_t>(iColorID * kRowsPerColour), kFlagSize, kFlagSize),
      base(nbase), teamid(iTeamID) {
    state = 1;
    bounce = kRestingSpeed;
    objecttype = OBJECT_FLAG;
    movingobjecttype = MOVING_FLAG;
    // Reads the base's position, so the base has to be constructed and placed before its flag.
    placeFlag();
}

void CO_Flag::placeFlag() {
    if (base) {
        // Drop comes first because it frees any holder and restarts the 62-frame window, which the
        // lines below then set to 0.
        Drop();
        inbase = true;
        xi(base->ix);
        yi(base->iy);
        facingright = false;
        // Tells the base that its flag is home; scoreFlag relies on this when Need Home is on.
        base->setFlag(this);
    }
    setLastHolder(nullptr);
    lastholdertimer = 0;
    loosetimer = 0;
}

// The slot is stored beside the pointer so that LastHolder can look the player up without reading
// through the pointer.
void CO_Flag::setLastHolder(CPlayer* player) {
    lastholder = player;
    lastholderid = player ? player->globalid : -1;
}

CPlayer* CO_Flag::LastHolder() const {
    return lastholder ? GetPlayerFromGlobalID(lastholderid) : nullptr;
}

void CO_Flag::ForgetHolder(const CPlayer* gone) {
    // Compares addresses only. A flag last held by somebody else keeps its holder and its window.
    if (!gone || lastholder != gone) return;
    setLastHolder(nullptr);
    lastholdertimer = 0;
}

void CO_Flag::Drop() {
    ReleaseFromHolder();
    collision_detection_checksides();
    // The window restarts on each drop, thrown or not, while lastholder stays set so that the base
    // can credit that player.
    lastholdertimer = kThrowWindow;
}

void CO_Flag::MoveToOwner() {
    if (!owner) return;
    // The facing is stored in the flag, so a dropped flag keeps the direction its holder last had.
    facingright = owner->IsPlayerFacingRight();
    PlaceAtOwner(kHeldRight, kHeldLeft, kHeldDy);
}

void CO_Flag::Kick(bool) {
    if (!owner) return;
    // The flag is carried behind the holder but thrown the way he faces: standing still and facing
    // left gives -2, running left at -3 gives -5. Speed and facing are read before Drop releases
    // the flag.
    velx = owner->velx + (owner->IsPlayerFacingRight() ? kThrowSide : -kThrowSide);
    vely = kThrowUp;
    carried::playSound(sfx_kicksound);
    Drop();
}

void CO_Flag::KilledByMap() {
    // With dead cleared the flag stays in play, and placeFlag sends it home.
    dead = false;
    placeFlag();
}

void CO_Flag::update() {
    // The flag is in one of three states: held, resting in its base, or loose. Being held is
    // tested first, since collide sets the owner but leaves inbase for this branch to clear.
    if (owner) {
        MoveToOwner();
        loosetimer = 0;
        inbase = false;
        setLastHolder(owner);
    } else if (inbase) {
        // The base drifts, so a resting flag copies its position in each update.
        if (base) {
            xf(base->fx);
            yf(base->fy);
        }
        // With no last holder, a resting flag that touches its own base does not reach scoreFlag.
        setLastHolder(nullptr);
    } else {
        const int16_t autoreturn = game_values.modesettings.capturetheflag.autoreturn;
        // A setting of 0 or less turns the automatic return off. With 300 the flag goes home on
        // its 301st loose update.
        if (autoreturn > 0 && ++loosetimer > autoreturn) {
            loosetimer = 0;
            placeFlag();
        } else {
            // Counting from 62, the timer reaches 0 on the 62nd loose update and -1 on the 63rd,
            // which is when the thrower is forgotten.
            if (lastholder && --lastholdertimer < 0) {
                lastholdertimer = 0;
                setLastHolder(nullptr);
            }
            ApplyFriction();
            oldfx = fx;
            oldfy = fy;
            collision_detection_map();
        }
    }
    animate();
}

void CO_Flag::draw() {
    // Colour 2 starts at row 128 facing left and uses row 160 facing right.
    DrawFrame(drawframe, static_cast<int16_t>(animationoffsety + (facingright ? kFacingRightRow : 0)));
}

bool CO_Flag::collide(CPlayer* player) {
    if (owner) return false;
    // A teammate leaves a resting flag alone. A loose one he sends home if touchreturn is on, and
    // otherwise picks up like anyone else. Other teams may take the flag from the base or from the
    // ground.
    const bool ownteam = player->teamid == teamid;
    if (inbase && ownteam) return false;

    if (ownteam && game_values.modesettings.capturetheflag.touchreturn) {
        placeFlag();
        carried::playSound(sfx_areatag);
    } else if (player->AcceptItem(this)) {
        owner = player;
        setLastHolder(player);
        // The base now counts its flag as away, which blocks this team's captures while Need Home
        // is on.
        if (base) base->setFlag(nullptr);
    }
    return false;
}

// ---- OMO_FlagBase ----------------------------------------------------------------------

OMO_FlagBase::OMO_FlagBase(gfxSprite* nspr, int16_t iTeamID, int16_t iColorID)
    : IO_OverMapObject(nspr, kParkX, kParkY, 5, 32000), teamid(iTeamID),
      coloroffset(static_cast<int16_t>(iColorID * kBaseColourStep)) {
    // Both boxes are 32 pixels, while draw shows a 48-pixel picture that reaches 8 pixels past the
    // box on each side.
    framewidth = frameheight = kBaseBox;
    collisionwidth = collisionheight = kBaseBox;
    state = 1;
    objecttype = OBJECT_FLAGBASE;

    // Gives 0 to about 6.27 radians, just under a full turn, so the first heading can be any
    // direction.
    angle = static_cast<float>(rand() % 1000) * 0.00628f;
    // The first turn goes one way only, from 0 to 0.0198 radians per frame; later ones come from
    // newAngleChange and may go either way.
    anglechange = static_cast<float>(rand() % 100) * 0.0002f;
    turntimer = newTurnTime();
    homeflag = nullptr;
    placeFlagBase();
    // The setting is in quarter pixels per frame: 6 gives 1.5.
    speed = static_cast<float>(game_values.modesettings.capturetheflag.speed) / 4.0f;
}

void OMO_FlagBase::placeFlagBase() {
    PlaceSpaced(*this, SpacedCandidate::SpawnPointCentred, objectcollisionitems, OBJECT_FLAGBASE, kBasesApart,
                false);
}

void OMO_FlagBase::update() {
    if (--turntimer <= 0) {
        anglechange = newAngleChange();
        turntimer = newTurnTime();
    }
    angle += anglechange;
    // Sine drives x and cosine drives y, so angle 0 heads straight down the screen. The speed is
    // worked out anew from the angle in each update.
    velx = speed * std::sin(angle);
    vely = speed * std::cos(angle);

    IO_OverMapObject::update();
    // NOTE: both truncated toward zero here, y too (unlike yf).
    ix = static_cast<int16_t>(fx);
    iy = static_cast<int16_t>(fy);

    // Because of the truncation, an fx of -0.5 still gives ix 0; the bounce starts once fx reaches
    // -1.
    if (ix < 0) {
        velx = -velx;
        ix = 0;
        fx = 0.0f;
        // The heading has to follow the flipped speed, or the next update would compute the old
        // direction again and push the base back into the edge. The arguments are x then y, to
        // match the sine and cosine above: speeds of 1 and 1 give 0.785.
        angle = std::atan2(velx, vely);
    } else if (ix + collisionwidth > kRightEdge) {
        velx = -velx;
        ix = static_cast<int16_t>(kRightEdge - collisionwidth);
        fx = ix;
        angle = std::atan2(velx, vely);
    }

    // Tested apart from the sides, so a base that reaches a corner turns back on both axes in one
    // update.
    if (iy < 0) {
        vely = -vely;
        iy = 0;
        fy = 0.0f;
        angle = std::atan2(velx, vely);
    } else if (iy + collisionheight > kBottomEdge) {
        vely = -vely;
        iy = static_cast<int16_t>(kBottomEdge - collisionheight);
        fy = iy;
        angle = std::atan2(velx, vely);
    }
}

void OMO_FlagBase::draw() {
    if (sprite)
        sprite->draw(static_cast<int16_t>(ix - kBaseMargin), static_cast<int16_t>(iy - kBaseMargin),
                     coloroffset, 0, kBasePicture, kBasePicture);
}

bool OMO_FlagBase::collide(CPlayer* player) {
    // The carrier's team has to match, not the flag's: scoreFlag tells a capture from the team's
    // own flag coming home. The type test is what makes the cast valid.
    if (player->teamid == teamid && player->carrieditem &&
        player->carrieditem->getObjectType() == OBJECT_FLAG)
        scoreFlag(static_cast<CO_Flag*>(player->carrieditem), player);
    return false;
}

void OMO_FlagBase::collide(IO_MovingObject* object) {
    if (object->getMovingObjectType() != MOVING_FLAG) return;
    CO_Flag* flag = static_cast<CO_Flag*>(object);
    CPlayer* thrower = flag->LastHolder();
    // The thrower's team decides, so a flag thrown at another team's base does nothing there.
    if (thrower && thrower->teamid == teamid) scoreFlag(flag, thrower);
}

void OMO_FlagBase::scoreFlag(CO_Flag* flag, CPlayer* player) {
    // Bringing the own flag back earns no point and does not move the base.
    if (flag->teamid == teamid) {
        flag->placeFlag();
        carried::playSound(sfx_areatag);
        return;
    }

    // NOTE: with Need Home on, the carrier keeps the enemy flag until his own is back.
    if (game_values.modesettings.capturetheflag.needhome && !homeflag) return;

    // Going home also releases the carrier and clears the last holder, so the same flag cannot
    // score again on the next contact. This happens even when the game is over and no point is
    // given.
    flag->placeFlag();
    if (!gameOver() && player->score) player->score->AdjustScore(1);
    carried::playSound(sfx_racesound);

    if (game_values.modesettings.capturetheflag.pointmove) {
        // Parked off screen first, so that its old place does not count against itself.
        xi(kParkX);
        yi(kParkY);
        // A flag resting here needs no move of its own, as its next update copies the base's new
        // position.
        placeFlagBase();
    }
}
