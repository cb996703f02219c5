// The object base, the object containers and the two bases of moving and over-map
// objects, with the moving objects' step through the map.

#include "objects/object.h"

#include "core/game_values.h"
#include "core/match_services.h"
#include "core/movement.h"
#include "core/playfield.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "map/corner_push.h"
#include "map/map.h"
#include "map/moving_platform.h"
#include "objects/blocks/block.h"
#include "objects/projectiles/projectiles.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

// ---- CObject ---------------------------------------------------------------------------

CObject::CObject(gfxSprite* nspr, int16_t x, int16_t y)
    : networkid(g_iNextNetworkID++), ix(0), iy(0), collisionwidth(0), collisionheight(0), collisionoffsetx(0),
      collisionoffsety(0), framewidth(0), frameheight(0), fx(0.0f), fy(0.0f), velx(0.0f), vely(0.0f),
      sprite(nspr), state(0), dead(false) {
    // Both setters also fill the float twin, so ix/fx and iy/fy agree from the start. Without a
    // sprite the frame and the box keep size 0.
    xi(x);
    yi(y);
    if (sprite) {
        framewidth = static_cast<int16_t>(sprite->getWidth());
        frameheight = static_cast<int16_t>(sprite->getHeight());
    }
    collisionwidth = framewidth;
    collisionheight = frameheight;
}

void CObject::draw() {
    puts("CObject::draw() - NO!");
}

void CObject::update() {
    puts("CObject::update() - NO!");
}

bool CObject::collide(CPlayer*) {
    puts("CObject::collide() - NO!");
    return false;
}

void CObject::collide(IO_MovingObject*) {
    puts("CObject::collide() - NO!");
}

ObjectType CObject::getObjectType() {
    puts("CObject::getObjectType() - NO!");
    return OBJECT_NONE;
}

// The cast drops the fraction, so 5.9 gives ix 5 and -0.9 gives ix 0, while fx keeps the exact
// value for the next move.
void CObject::xf(float f) {
    fx = f;
    ix = static_cast<int16_t>(f);
}

void CObject::xi(int16_t n) {
    ix = n;
    fx = n;
}

void CObject::yf(float f) {
    fy = f;
    // Subtracting 1 before the cast puts a y just above the screen in a negative pixel instead of
    // pixel 0: -32.25 becomes -33.25 and is cut to -33.
    iy = static_cast<int16_t>(f >= 0.0f ? f : f - 1.0f);
}

void CObject::yi(int16_t n) {
    iy = n;
    fy = n;
}

// ---- CObjectContainer ------------------------------------------------------------------

CObjectContainer::CObjectContainer() : objects{}, objects_cnt(0) {}

CObjectContainer::~CObjectContainer() {
    clean();
}

bool CObjectContainer::add(CObject* object) {
    // With 299 objects the new one takes slot 299, the last; with 300 it is refused and deleted
    // here, so the caller must not touch the pointer after a false answer.
    if (objects_cnt > kCapacity - 1) {
        delete object;
        return false;
    }
    objects[objects_cnt++] = object;
    return true;
}

void CObjectContainer::update() {
    for (int16_t i = 0; i < objects_cnt; i++)
        objects[i]->update();
}

void CObjectContainer::draw() {
    for (int16_t i = 0; i < objects_cnt; i++)
        objects[i]->draw();
}

// Deletes every object marked dead in one pass. With five objects and slot 1 dead, the count drops
// to 4, the object of slot 4 moves into slot 1, and slot 1 is looked at again because the moved
// object may be dead too. Slots at or past the new count can still hold old pointers, so
// objects_cnt alone tells which slots may be read.
void CObjectContainer::cleandeadobjects() {
    for (int16_t i = 0; i < objects_cnt; i++) {
        if (!objects[i]->dead) continue;
        delete objects[i];
        objects_cnt--;
        if (i != objects_cnt) objects[i] = objects[objects_cnt];
        i--; // examine the slot again: it holds the former last object now
    }
}

// Deletes the live slots whether or not their objects are marked dead, then leaves the container
// empty and ready for reuse. The destructor relies on it as well.
void CObjectContainer::clean() {
    for (int16_t i = 0; i < objects_cnt; i++) {
        delete objects[i];
        objects[i] = nullptr;
    }
    objects_cnt = 0;
}

int16_t CObjectContainer::countTypes(ObjectType type) {
    int16_t count = 0;
    for (int16_t i = 0; i < objects_cnt; i++)
        if (objects[i]->getObjectType() == type) count++;
    return count;
}

CObject* CObjectContainer::getRandomObject() {
    // An empty container has to answer before the remainder below, which would divide by zero.
    if (objects_cnt == 0) return nullptr;
    return objects[rand() % objects_cnt];
}

float CObjectContainer::getClosestObject(int16_t x, int16_t y, int16_t type) {
    // The start value doubles as the limit: an object 900 pixels away leaves the answer at 800,
    // just as if there were none. Distances run to the object's top left corner, not to its
    // centre.
    float closest = 800.0f;
    for (int16_t i = 0; i < objects_cnt; i++) {
        if (objects[i]->getObjectType() != type) continue;
        const int16_t dx = static_cast<int16_t>(objects[i]->ix - x);
        const int16_t dy = static_cast<int16_t>(objects[i]->iy - y);
        const float distance = static_cast<float>(sqrt(static_cast<double>(dx * dx + dy * dy)));
        if (distance < closest) closest = distance;
    }
    return closest;
}

// The left and top edges belong to the block, the right and bottom ones do not: a block at ix 32
// with a 32-pixel frame covers x 32 to 63, so neighbouring blocks do not both claim a point.
bool CObjectContainer::isBlockAt(int16_t x, int16_t y) {
    for (int16_t i = 0; i < objects_cnt; i++) {
        CObject* o = objects[i];
        if (o->getObjectType() == OBJECT_BLOCK && o->ix <= x && x < o->ix + o->framewidth && o->iy <= y &&
            y < o->iy + o->frameheight)
            return true;
    }
    return false;
}

// ---- IO_MovingObject -------------------------------------------------------------------

IO_MovingObject::IO_MovingObject(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed,
                                 int16_t iCollisionWidth, int16_t iCollisionHeight, int16_t iCollisionOffsetX,
                                 int16_t iCollisionOffsetY, int16_t iAnimationOffsetX,
                                 int16_t iAnimationOffsetY, int16_t iAnimationHeight, int16_t iAnimationWidth)
    : CObject(nspr, x, y), oldfx(0.0f), oldfy(0.0f), nextfy(0.0f), numframes(iNumSpr), drawframe(0),
      animationtimer(0), bounce(0.0f), animationspeed(aniSpeed), animationwidth(0), animationoffsetx(0),
      animationoffsety(0), inair(false), onice(false), objecttype(OBJECT_MOVING),
      movingobjecttype(MOVING_NONE), platform(nullptr), platformhitx(-1), platformhity(-1) {
    const int16_t spritewidth = static_cast<int16_t>(nspr ? nspr->getWidth() : 0);
    const int16_t spriteheight = static_cast<int16_t>(nspr ? nspr->getHeight() : 0);
    // This stays the width of the whole sheet even when the caller gives a frame width, because
    // animate() compares the source x with it to find the end of the strip.
    animationwidth = spritewidth;

    // A 128-pixel sheet with 4 frames gives frames 32 wide. A frame count of 0 takes the whole
    // sheet and avoids the division.
    if (iAnimationWidth < 0)
        framewidth = static_cast<int16_t>(iNumSpr > 0 ? spritewidth / iNumSpr : spritewidth);
    else
        framewidth = iAnimationWidth;
    frameheight = iAnimationHeight < 0 ? spriteheight : iAnimationHeight;

    // The width alone decides: when it is negative, the collision height and both collision
    // offsets passed in are ignored.
    if (iCollisionWidth < 0) {
        collisionwidth = framewidth;
        collisionheight = frameheight;
        collisionoffsetx = 0;
        collisionoffsety = 0;
    } else {
        collisionwidth = iCollisionWidth;
        collisionheight = iCollisionHeight;
        collisionoffsetx = iCollisionOffsetX;
        collisionoffsety = iCollisionOffsetY;
    }

    if (iAnimationOffsetX >= 0) {
        animationoffsetx = iAnimationOffsetX;
        animationoffsety = iAnimationOffsetY;
    }
    drawframe = animationoffsetx;

    // CObject has set fy by now. The old y starts one frame height higher, so until update()
    // replaces it the object counts as having come from above.
    oldfx = fx;
    oldfy = fy - frameheight;
}

void IO_MovingObject::draw() {
    sprite->draw(static_cast<int16_t>(ix - collisionoffsetx), static_cast<int16_t>(iy - collisionoffsety),
                 drawframe, animationoffsety, framewidth, frameheight);
}

// The old position must be saved before the map step, since landOnOneWayFloor() uses oldfy to tell
// whether the object came from above.
void IO_MovingObject::update() {
    oldfx = fx;
    oldfy = fy;
    collision_detection_map();
    animate();
}

// With a speed of 4 the fourth call moves on one frame. Frames 32 wide on a 128-pixel sheet run 0,
// 32, 64, 96 and then return to animationoffsetx, so a strip that starts further right repeats
// from its own start.
void IO_MovingObject::animate() {
    if (++animationtimer != animationspeed) return;
    animationtimer = 0;
    drawframe = static_cast<int16_t>(drawframe + framewidth);
    if (drawframe >= animationwidth) drawframe = animationoffsetx;
}

// The default reaction to a touch is that the object is used up and the player is left unchanged;
// false lets the pass go on to the container's other objects.
bool IO_MovingObject::collide(CPlayer*) {
    dead = true;
    return false;
}

void IO_MovingObject::collide(IO_MovingObject*) {}

ObjectType IO_MovingObject::getObjectType() {
    return objecttype;
}

void IO_MovingObject::SideBounce() {}

float IO_MovingObject::BottomBounce() {
    return bounce;
}

void IO_MovingObject::KilledByMap() {}

void IO_MovingObject::collision_detection_map() {
    // KillObjectMapHazard() sets this flag but does not clear it, so a value left from an earlier
    // frame would end this step too soon.
    putback = false;

    // The horizontal move comes first; the vertical one is only planned in nextfy.
    xf(fx + velx);
    flipsidesifneeded();
    nextfy = fy + vely;

    float carryx = 0.0f;
    float carryy = 0.0f;
    // Riding may shift fy for the platform tests, so the y at the start of the frame is kept here
    // and restored before the map tests.
    const float startfy = fy;
    rideMovingPlatform(carryx, carryy);
    if (meetMovingPlatforms(startfy)) return;
    if (passAboveScreen()) return;
    if (wrapOutOfBottom()) return;
    // The platform's speed counts too, so an object standing still on a moving platform is still
    // tested against the wall it is carried towards.
    if (hitSideWalls(velx + carryx)) return;

    // The vertical tests use the columns after the side tests, and a rider's speed
    // relative to its platform.
    const int16_t leftcolumn = static_cast<int16_t>(ix / TILESIZE);
    const int16_t rightcolumn = wrappedColumn(ix + collisionwidth);
    // A resting rider's vely has just been set to its landing speed, so bounce is taken off to
    // leave the platform's own motion. With vely 0.4, bounce 0.4 and a platform rising at 2, the
    // result is -2 and the ceiling is tested; without the subtraction a slow lift could count as
    // falling.
    const float vspeed = platform ? vely + carryy - bounce : vely;
    const bool frameover = vspeed < -kSpeedDeadZone ? riseUnderCeiling(leftcolumn, rightcolumn)
                                                    : fallOntoFloor(leftcolumn, rightcolumn);
    if (frameover) return;

    // Nothing is on ice in the air.
    if (!platform && inair) onice = false;
}

void IO_MovingObject::rideMovingPlatform(float& carryx, float& carryy) {
    if (!platform) return;
    // NOTE: an object on ice is not carried sideways.
    if (!onice) {
        carryx = platform->vel_x;
        xf(fx + carryx);
        flipsidesifneeded();
    }
    carryy = platform->vel_y;
    // The platform's previous vertical speed is used here. With fy 100, vely 0.4 and old_vel_y -2,
    // fy becomes 98 and nextfy 98.4. The change to fy lasts only through the platform tests and
    // bypasses yf(), so iy stays as it was; the change to nextfy remains. A sinking platform
    // shifts nextfy alone.
    if (platform->old_vel_y < 0.0f) fy += platform->old_vel_y;
    nextfy += platform->old_vel_y;
}

bool IO_MovingObject::meetMovingPlatforms(float startfy) {
    // The platforms come before the map.
    platformhitx = -1;
    platformhity = -1;
    g_map.movingPlatformCollision(this);
    // An egg, the star or a flag that a platform crushed has been put somewhere new.
    if (putback) return true;
    // The map's side tests need the y from before the ride. An object put back in play has left
    // already, as this line would drag it to its old height.
    fy = startfy;
    return false;
}

bool IO_MovingObject::passAboveScreen() {
    // Above the screen: nothing to meet.
    if (nextfy + collisionheight < 0.0f) {
        yf(nextfy);
        vely = CapFallingVelocity(vely + kGravity);
        if (!platform) {
            inair = true;
            onice = false;
        }
        return true;
    }
    return false;
}

bool IO_MovingObject::wrapOutOfBottom() {
    // Out at the bottom: back in at the top with the same speed.
    if (nextfy + collisionheight >= kPlayfieldHeight) {
        yi(static_cast<int16_t>(-collisionheight));
        oldfy = fy - 1.0f;
        onice = false;
        return true;
    }
    return false;
}

bool IO_MovingObject::hitSideWalls(float sidespeed) {
    // Side tests, from the y at the start of the frame.
    const int16_t toprow = CellOf(fy);
    const int16_t bottomrow = static_cast<int16_t>((static_cast<int>(fy) + collisionheight) / TILESIZE);
    if (!(fy + collisionheight >= 0.0f)) return false; // wholly above the screen
    // A platform touching the left side pushes the object right, so the right side is tested even
    // when its own speed is zero or points left. The last argument below names that platform side,
    // which makes a wall hit a crush. The left test further down mirrors this.
    if (sidespeed > kSpeedDeadZone || platformhitx == COLLIDE_LEFT) {
        const float edge = fx + collisionwidth;
        int16_t column;
        // The edge's column and oldfx move together, so this stays apart from the wrap rules.
        if (edge >= kPlayfieldWidth) {
            // On a 640-pixel screen an edge at 650 is tested as 10, in column 0. A hit there
            // places the object at a negative x, which is why sideHit() calls flipsidesifneeded()
            // afterwards.
            column = CellOf(edge - kPlayfieldWidth);
            oldfx -= kPlayfieldWidth;
        } else {
            column = CellOf(edge);
        }
        return sideHit(column, toprow, bottomrow, COLLIDE_RIGHT, COLLIDE_LEFT);
    }
    if (sidespeed < -kSpeedDeadZone || platformhitx == COLLIDE_RIGHT) {
        int16_t column = CellOf(fx);
        // A left edge slightly past the screen's border would give column -1, which is off the
        // map, so it is tested against the first column.
        if (column < 0) column = 0;
        return sideHit(column, toprow, bottomrow, COLLIDE_LEFT, COLLIDE_RIGHT);
    }
    return false;
}

bool IO_MovingObject::crushedByPlatform(int16_t platformside) {
    if (platformhity != platformside) return false;
    KillObjectMapHazard();
    // The answer tells whether the object is back in play, not whether it was crushed. One that
    // stays dead gives false, and the caller goes on to place it as usual.
    return putback;
}

bool IO_MovingObject::riseUnderCeiling(int16_t leftcolumn, int16_t rightcolumn) {
    // The row comes from the planned top edge. Blocks are asked before tiles, the left corner
    // first, and a single block receives the hit even when both corners touch one.
    const int16_t row = CellOf(nextfy);
    IO_Block* hit = g_map.block(leftcolumn, row);
    if (!IsSolidBlock(hit)) hit = g_map.block(rightcolumn, row);
    if (IsSolidBlock(hit)) {
        // A platform pushing up into a block crushes the object.
        if (crushedByPlatform(COLLIDE_DOWN)) return true;
        hit->collide(this, COLLIDE_UP);
        return true;
    }

    if (TileStopsSideways(g_map.map(leftcolumn, row)) || TileStopsSideways(g_map.map(rightcolumn, row))) {
        if (crushedByPlatform(COLLIDE_DOWN)) return true;
        // The object is set just under the tile: with 32-pixel tiles, row 3 puts its top at 128
        // plus the gap. Its upward speed is then turned round, so -5 becomes 5.
        yf((row + 1) * TILESIZE + kRestGap);
        oldfy = fy - 1.0f;
        if (vely < 0.0f) vely = -vely;
    } else {
        yf(nextfy);
        vely += kGravity; // NOTE: no cap while rising
    }
    if (!platform) {
        inair = true;
        onice = false;
    }
    return false;
}

bool IO_MovingObject::fallOntoFloor(int16_t leftcolumn, int16_t rightcolumn) {
    // The fraction is cut before the height is added, which matters above the screen: nextfy -0.5
    // with height 32 gives 32 and row 1 with 32-pixel tiles, where the exact sum of 31.5 would
    // give row 0.
    const int16_t row = static_cast<int16_t>((static_cast<int>(nextfy) + collisionheight) / TILESIZE);
    // Blocks take precedence over tiles, and one-way floors over solid ones. Gravity and the
    // planned y are applied in this method only when none of them holds the object.
    if (landOnBlocks(leftcolumn, rightcolumn, row)) return true;

    const TileType lefttile = g_map.map(leftcolumn, row);
    const TileType righttile = g_map.map(rightcolumn, row);
    if (landOnOneWayFloor(lefttile, righttile, row)) return true;
    if (TileStopsSideways(lefttile) || TileStopsSideways(righttile))
        return landOnSolidTiles(lefttile, righttile, row);

    yf(nextfy);
    vely = CapFallingVelocity(vely + kGravity);
    if (!platform) inair = true;
    return false;
}

bool IO_MovingObject::landOnBlocks(int16_t leftcolumn, int16_t rightcolumn, int16_t row) {
    IO_Block* leftblock = g_map.block(leftcolumn, row);
    IO_Block* rightblock = g_map.block(rightcolumn, row);
    const bool leftsolid = IsSolidBlock(leftblock);
    const bool rightsolid = IsSolidBlock(rightblock);
    if (!leftsolid && !rightsolid) return false;

    bool goeson = true;
    if (leftsolid) {
        // The left block's answer decides whether a different block under the right corner reacts
        // as well; false leaves that one untouched.
        goeson = leftblock->collide(this, COLLIDE_DOWN);
        if (!platform) {
            inair = false;
            onice = false;
        }
    }
    // A block under both corners lands the object once, not twice.
    if (rightsolid && rightblock != leftblock && (!leftsolid || goeson)) {
        rightblock->collide(this, COLLIDE_DOWN);
        if (!platform) {
            inair = false;
            onice = false;
        }
    }
    // A platform pressing the object down onto a block crushes it.
    if (platformhity == COLLIDE_UP) KillObjectMapHazard();
    return true;
}

bool IO_MovingObject::landOnOneWayFloor(TileType lefttile, TileType righttile, int16_t row) {
    // A one-way floor holds only what was above it at the start of the frame.
    const bool oneway = lefttile == TILE_SOLID_ON_TOP || righttile == TILE_SOLID_ON_TOP;
    // With 32-pixel tiles, height 32 and row 3, an old y of 60 gives 92 / 32 = 2.875 and the floor
    // holds, while 65 gives about 3.03 and the object passes through. The division must keep its
    // fraction, and oldfy must still be the value from before the move.
    if (!oneway || !((oldfy + collisionheight) / TILESIZE < row)) return false;
    const float rowtop = row * TILESIZE;
    vely = BottomBounce();
    // The gap leaves the bottom edge above the tile's top, so the test above holds again next
    // frame and a resting object does not sink through.
    yf(rowtop - collisionheight - kRestGap);
    oldfy = fy - kRestingSpeed;
    if (!platform) {
        inair = false;
        onice = false;
    }
    // The ride ends after the flags are handled: the check above must still see the platform, so
    // that a rider set down on the map keeps the flags it had.
    platform = nullptr;
    if (platformhity == COLLIDE_UP) KillObjectMapHazard();
    return true;
}

bool IO_MovingObject::landOnSolidTiles(TileType lefttile, TileType righttile, int16_t row) {
    const float rowtop = row * TILESIZE;
    // The landing speed comes from the virtual call, so a subclass can change it. A negative
    // answer sends the object up again from the floor.
    vely = BottomBounce();
    yf(rowtop - collisionheight - kRestGap);
    oldfy = fy;
    if (!platform) {
        inair = false;
        // On ice when the corners stand on ice, or on ice beside nothing.
        onice = LandsOnIce(lefttile, righttile);
    }
    platform = nullptr;
    return crushedByPlatform(COLLIDE_UP);
}

// Both ends of the object are looked up in one column, blocks before tiles. A crush ends the step
// whether or not the object is put back; an ordinary hit answers false, so the vertical tests
// still run from the corrected x.
bool IO_MovingObject::sideHit(int16_t column, int16_t toprow, int16_t bottomrow, int16_t direction,
                              int16_t crushcode) {
    IO_Block* hit = g_map.block(column, toprow);
    if (!IsSolidBlock(hit)) hit = g_map.block(column, bottomrow);
    if (IsSolidBlock(hit)) {
        if (platformhitx == crushcode) {
            KillObjectMapHazard();
            return true;
        }
        hit->collide(this, direction);
    } else if (TileStopsSideways(g_map.map(column, toprow)) ||
               TileStopsSideways(g_map.map(column, bottomrow))) {
        if (platformhitx == crushcode) {
            KillObjectMapHazard();
            return true;
        }
        if (direction == COLLIDE_RIGHT) {
            // With 32-pixel tiles, column 5 and a 30-pixel box give x 130 minus the gap. The speed
            // is reversed only when it points at the wall, so an object that a platform carries
            // into the wall while it moves the other way keeps its direction.
            xf(column * TILESIZE - collisionwidth - kRestGap);
            oldfx = fx;
            if (velx > 0.0f) velx = -velx;
        } else {
            xf((column + 1) * TILESIZE + kRestGap);
            oldfx = fx;
            if (velx < 0.0f) velx = -velx;
        }
    } else {
        return false;
    }
    flipsidesifneeded();
    // This comes before SideBounce(), so a projectile is already out of play when its own reaction
    // runs.
    removeifprojectile(this, true, true);
    SideBounce();
    return false;
}

void IO_MovingObject::flipsidesifneeded() {
    // The wrap works on a copy, since fx and ix have to change together through xf().
    float x = fx;
    if (wrapSides(ix, x, oldfx)) xf(x);
}

bool IO_MovingObject::collision_detection_checksides() {
    const CornerCells cells = cornerCells(ix, iy, collisionwidth, collisionheight);

    // The map has columns 0 to 19. A corner beyond them counts as open, so an object crossing a
    // side border is not pushed by cells that do not exist.
    auto inwall = [](int16_t column, int16_t row) {
        if (column < 0 || column > 19) return false;
        return WallCellAt(column, row);
    };

    int mask = 0;
    // The top and bottom corners are checked for range separately, so an object partly above the
    // screen can still be pushed out of a wall by its lower corners.
    if (iy >= 0 && cells.toprow <= 14) {
        if (inwall(cells.leftcolumn, cells.toprow)) mask |= CORNER_TOPLEFT;
        if (inwall(cells.rightcolumn, cells.toprow)) mask |= CORNER_TOPRIGHT;
    }
    if (iy + collisionheight >= 0 && cells.bottomrow <= 14) {
        if (inwall(cells.leftcolumn, cells.bottomrow)) mask |= CORNER_BOTTOMLEFT;
        if (inwall(cells.rightcolumn, cells.bottomrow)) mask |= CORNER_BOTTOMRIGHT;
    }
    if (mask == 0) return false;

    // The set of corners inside walls selects the push, which may move either axis or both. Only a
    // sideways push can cross a screen border, hence the wrap after xf().
    const CornerPush push = cornerPush(mask, cells, ix, collisionwidth, collisionheight, kRestGap);
    if (push.movey) yf(push.y);
    if (push.movex) {
        xf(push.x);
        flipsidesifneeded();
    }
    return true;
}

void IO_MovingObject::KillObjectMapHazard() {
    // A second crush in the same step stops here, so the puff, the sound and the thrower's count
    // are not repeated for an object that is already dead.
    if (dead) return;
    dead = true;
    eyecandyfront.add(new EC_SingleAnimation(&spr_fireballexplosion,
                                             static_cast<int16_t>(ix + framewidth / 2 - 16),
                                             static_cast<int16_t>(iy + frameheight / 2 - 16), 3, 4));

    if (movingobjecttype == MOVING_FIREBALL) {
        // The thrower may throw again.
        const int16_t thrower = static_cast<MO_Fireball*>(this)->playerid;
        // The range check guards the array index against a thrower outside 0 to 3, and the last
        // test keeps the count from going below zero.
        if (thrower >= 0 && thrower < 4 && projectiles[thrower] > 0) projectiles[thrower]--;
        if (game_values.sound) sfx_hit.play();
    } else if (game_values.sound) {
        sfx_transform.play();
    }
    // The hook must run after dead is set, because a subclass that stays in play clears it again.
    // The line below reads that as the sign that the object was moved and the step must end.
    KilledByMap();
    if (!dead) putback = true;
}

// ---- IO_OverMapObject ------------------------------------------------------------------

IO_OverMapObject::IO_OverMapObject(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed)
    : CObject(nspr, x, y), numframes(iNumSpr), drawframe(0), animationtimer(0), animationwidth(0),
      animationspeed(aniSpeed), objecttype(OBJECT_OVERMAP) {
    const int16_t spritewidth = static_cast<int16_t>(nspr ? nspr->getWidth() : 0);
    animationwidth = spritewidth;
    // The base constructor took the whole sheet as frame and box, so both widths are cut down to
    // one frame here; the heights stay those of the sprite.
    framewidth = static_cast<int16_t>(iNumSpr > 0 ? spritewidth / iNumSpr : spritewidth);
    collisionwidth = framewidth;
}

void IO_OverMapObject::draw() {
    sprite->draw(ix, iy, drawframe, 0, framewidth, frameheight);
}

// The speed is applied directly to both axes, with no planned y, gravity or screen wrap.
void IO_OverMapObject::update() {
    xf(fx + velx);
    yf(fy + vely);
    animate();
}

void IO_OverMapObject::animate() {
    if (++animationtimer != animationspeed) return;
    animationtimer = 0;
    drawframe = static_cast<int16_t>(drawframe + framewidth);
    // Unlike the moving objects' strip, this one restarts at source x 0, as these objects have no
    // animation offset.
    if (drawframe >= animationwidth) drawframe = 0;
}

bool IO_OverMapObject::collide(CPlayer*) {
    // A touch changes neither side, and false lets the player's pass continue with the next
    // object.
    return false;
}

void IO_OverMapObject::collide(IO_MovingObject*) {}

ObjectType IO_OverMapObject::getObjectType() {
    return objecttype;
}
