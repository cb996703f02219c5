// The moving platforms' collisions with players and moving objects. A platform is a grid of
// tile-set tiles, so it stops, carries and kills by the same tile types as the map; every
// test runs in the platform's own coordinates, by the mover's speed relative to it.

#include "core/match_services.h"
#include "core/movement.h"
#include "core/playfield.h"
#include "map/map.h"
#include "map/moving_platform.h"
#include "objects/blocks/block.h"
#include "objects/object.h"
#include "player/player.h"

namespace {

// Platform positions from screen positions; `top` is the platform's y for this test.
float platformX(const MovingPlatform& p, float u) {
    return u - p.x + p.half_width;
}

float platformY(const MovingPlatform& p, float v, float top) {
    return v - top + p.half_height;
}

bool onPlatformX(const MovingPlatform& p, float position) {
    return position >= 0.0f && position < p.width_px;
}

bool onPlatformY(const MovingPlatform& p, float position) {
    return position >= 0.0f && position < p.height_px;
}

// The type of the platform cell at platform position (px, py); free off the platform.
TileType typeAt(const MovingPlatform& p, float px, float py) {
    if (!onPlatformX(p, px) || !onPlatformY(p, py)) return TILE_FREE;
    return g_map.tileset_types[p.tiles[CellOf(px)][CellOf(py)]];
}

// A right edge past the screen's right border (strictly) is looked at one screen further left.
float wrappedRightEdge(float fx, int16_t width) {
    float edge = fx + width;
    if (edge > kPlayfieldWidth) edge -= kPlayfieldWidth;
    return edge;
}

// The relative speed of a mover (vx, vy) against platform p, given what it rides.
void relativeSpeed(const MovingPlatform& p, float velx, float vely, bool inair, const MovingPlatform* riding,
                   float* rvx, float* rvy) {
    *rvx = velx - p.old_vel_x;
    *rvy = vely - p.old_vel_y;
    if (!riding) {
        if (!inair) *rvy -= kRestingSpeed;
    } else {
        *rvy += riding->old_vel_y - kRestingSpeed;
        if (velx < -0.6f || velx > 0.6f) *rvx += riding->old_vel_x;
    }
}

// Both movers overlap a platform the same way: horizontally, also one screen width away
// across either edge; vertically at nextfy.
bool overlaps(const MovingPlatform& p, float fx, float nextfy, int16_t w, int16_t h) {
    const float left = p.x - p.half_width;
    const float right = p.x + p.half_width;
    const float a = fx;
    const float b = fx + w;

    bool horizontal;
    if (b < left)
        horizontal = a + kPlayfieldWidth < right && b + kPlayfieldWidth >= left;
    else if (right < a)
        horizontal = a < right + kPlayfieldWidth && b >= left + kPlayfieldWidth;
    else
        horizontal = a < right && b >= left;

    const bool vertical = nextfy < p.y + p.half_height && nextfy + h >= p.y - p.half_height;
    return horizontal && vertical;
}

// NOTE: a plain deadly tile does not stop an object sideways; every other stopping type does.
bool stopsObject(TileType type) {
    return TileStopsSideways(type) && type != TILE_DEATH;
}

} // namespace

// Where a mover's sides meet a platform: its top and bottom in the platform's coordinates,
// and the map rows of its top and bottom for the walls behind.
struct MoverSpan {
    float platformtop;
    float platformbottom;
    int16_t toprow;
    int16_t bottomrow;
};

namespace {

// The sides are tested where the platform stood before this frame, unless it is ridden.
MoverSpan sideSpan(const MovingPlatform& p, const MovingPlatform* riding, float fy, int16_t h) {
    const float sidetop = riding == &p ? p.y : p.old_y;
    MoverSpan span;
    span.platformtop = platformY(p, fy, sidetop);
    span.platformbottom = platformY(p, fy + h, sidetop);
    span.toprow = CellOf(fy);
    span.bottomrow = static_cast<int16_t>((static_cast<int>(fy) + h) / TILESIZE);
    return span;
}

// A platform tile that stops the mover at platform column px, level with its top or bottom.
bool wallAt(const MovingPlatform& p, float px, const MoverSpan& span, bool (*stops)(TileType)) {
    return onPlatformX(p, px) &&
           (stops(typeAt(p, px, span.platformtop)) || stops(typeAt(p, px, span.platformbottom)));
}

// A mover pushed out of a platform's side into a map wall stands against that wall instead.
template <typename Mover> void keepOutOfMapWallOnRight(Mover* mover, int16_t w, const MoverSpan& span) {
    int mapedge = static_cast<int>(mover->fx) + w;
    // NOTE: the float sum can reach the width where the whole-number sum does not.
    if (mover->fx + w >= kPlayfieldWidth) mapedge -= kPlayfieldWidth;
    const int16_t wallcolumn = static_cast<int16_t>(mapedge / TILESIZE);
    if (WallCellAt(wallcolumn, span.toprow) || WallCellAt(wallcolumn, span.bottomrow)) {
        mover->xf(wallcolumn * TILESIZE - w - kRestGap);
        mover->flipsidesifneeded();
    }
}

template <typename Mover> void keepOutOfMapWallOnLeft(Mover* mover, const MoverSpan& span) {
    const int16_t wallcolumn = static_cast<int16_t>(static_cast<int>(mover->fx) / TILESIZE);
    if (WallCellAt(wallcolumn, span.toprow) || WallCellAt(wallcolumn, span.bottomrow)) {
        mover->xf((wallcolumn + 1) * TILESIZE + kRestGap);
        mover->flipsidesifneeded();
    }
}

} // namespace

void CMap::movingPlatformCollision(CPlayer* player) {
    for (int16_t i = 0; i < platform_count; i++) {
        platforms[i]->collide(player);
        // A player killed by one platform is not tested against the rest.
        if (!player->isready()) return;
    }
}

void CMap::movingPlatformCollision(IO_MovingObject* object) {
    for (int16_t i = 0; i < platform_count; i++)
        platforms[i]->collide(object);
}

bool MovingPlatform::coldec_player(CPlayer* player) {
    return overlaps(*this, player->fx, player->nextfy, kPlayerWidth, kPlayerHeight);
}

bool MovingPlatform::coldec_object(IO_MovingObject* object) {
    return overlaps(*this, object->fx, object->nextfy, object->collisionwidth, object->collisionheight);
}

void MovingPlatform::gettiletypes(CPlayer* player, TileType* lefttile, TileType* righttile) {
    *lefttile = TILE_FREE;
    *righttile = TILE_FREE;
    const float feet = platformY(*this, player->nextfy + kPlayerHeight, y);
    if (!onPlatformY(*this, feet)) return;
    *lefttile = typeAt(*this, platformX(*this, player->fx), feet);
    *righttile = typeAt(*this, platformX(*this, wrappedRightEdge(player->fx, kPlayerWidth)), feet);
}

void MovingPlatform::collide(CPlayer* player) {
    if (!coldec_player(player)) {
        // Clear of the platform: a rider is carried no more.
        if (player->platform == this) player->platform = nullptr;
        return;
    }

    float rvx, rvy;
    relativeSpeed(*this, player->velx, player->vely, player->inair, player->platform, &rvx, &rvy);
    const bool isprotected = player->invincible || player->shield;

    if (pushPlayerSideways(player, rvx)) return;

    // The feet and the head are tested where the sides left the player.
    const float leftx = platformX(*this, player->fx);
    const float rightx = platformX(*this, wrappedRightEdge(player->fx, kPlayerWidth));
    if (rvy >= 0.0f)
        landPlayer(player, leftx, rightx, isprotected);
    else
        bumpPlayerHead(player, leftx, rightx, isprotected);
}

bool MovingPlatform::pushPlayerSideways(CPlayer* player, float rvx) {
    const MoverSpan span = sideSpan(*this, player->platform, player->fy, kPlayerHeight);
    if (rvx > kSpeedDeadZone || player->platformhitx == COLLIDE_LEFT)
        return stopPlayerMovingRight(player, span);
    if (rvx < -kSpeedDeadZone || player->platformhitx == COLLIDE_RIGHT)
        return stopPlayerMovingLeft(player, span);
    return false;
}

bool MovingPlatform::stopPlayerMovingRight(CPlayer* player, const MoverSpan& span) {
    // NOTE: here the edge wraps already at 640, elsewhere only past it.
    const float edge = wrapRightSide(player->fx + kPlayerWidth);
    const float px = platformX(*this, edge);
    if (!wallAt(*this, px, span, TileStopsSideways)) return false;
    // Pressed against the wall by a platform on the other side: crushed.
    if (player->platformhitx == COLLIDE_LEFT) {
        player->KillPlayerMapHazard();
        return true;
    }
    player->xf(CellOf(px) * TILESIZE - kPlayerWidth - kRestGap + x - half_width);
    player->flipsidesifneeded();
    keepOutOfMapWallOnRight(player, kPlayerWidth, span);

    player->oldfx = old_vel_x < 0.0f ? x + 10.0f : x - 10.0f;
    player->platformhitx = COLLIDE_RIGHT;
    if (player->velx > 0.0f) player->velx = 0.0f;
    return false;
}

bool MovingPlatform::stopPlayerMovingLeft(CPlayer* player, const MoverSpan& span) {
    const float px = platformX(*this, player->fx);
    if (!wallAt(*this, px, span, TileStopsSideways)) return false;
    // Pressed against the wall by a platform on the other side: crushed.
    if (player->platformhitx == COLLIDE_RIGHT) {
        player->KillPlayerMapHazard();
        return true;
    }
    player->xf((CellOf(px) + 1) * TILESIZE + kRestGap + x - half_width);
    player->flipsidesifneeded();
    keepOutOfMapWallOnLeft(player, span);

    player->oldfx = old_vel_x < 0.0f ? x + 10.0f : x - 10.0f;
    player->platformhitx = COLLIDE_LEFT;
    if (player->velx < 0.0f) player->velx = 0.0f;
    return false;
}

void MovingPlatform::landPlayer(CPlayer* player, float leftx, float rightx, bool isprotected) {
    const float q = platformY(*this, player->nextfy + kPlayerHeight, y);
    if (!onPlatformY(*this, q)) return;
    const int16_t row = CellOf(q);
    const TileType t1 = typeAt(*this, leftx, q);
    const TileType t2 = typeAt(*this, rightx, q);
    const bool floor = TileIsFloor(t1) || TileIsFloor(t2);

    // One-way tiles catch feet that were at or above their top before the platform moved.
    if ((t1 == TILE_SOLID_ON_TOP || t2 == TILE_SOLID_ON_TOP) &&
        player->oldfy + kPlayerHeight <= row * TILESIZE + old_y - half_height) {
        catchPlayerOnOneWayTile(player, row, floor);
        return;
    }
    landPlayerOnFloor(player, row, t1, t2, floor, isprotected);
}

void MovingPlatform::carryPlayer(CPlayer* player, int16_t row) {
    player->platform = this;
    player->platformhity = COLLIDE_DOWN;
    player->nextfy = row * TILESIZE - kPlayerHeight - kRestGap + y - half_height;
    player->vely = kRestingSpeed;
    player->landed();
}

void MovingPlatform::catchPlayerOnOneWayTile(CPlayer* player, int16_t row, bool floor) {
    if (!player->fallthrough || floor) {
        // Pressed up into the tile by a platform below: crushed.
        if (player->platformhity == COLLIDE_UP) {
            player->KillPlayerMapHazard();
            return;
        }
        carryPlayer(player, row);
    } else {
        // Dropping through: the feet pass the tile's top and the player keeps falling.
        player->nextfy =
            row * TILESIZE - kPlayerHeight + (vel_y > 0.0f ? vel_y : 0.0f) + kRestGap + y - half_height;
        player->inair = true;
        player->platform = nullptr;
    }
    player->oldfy = player->nextfy - vel_y;
    player->fallthrough = false;
    player->onice = false;
}

void MovingPlatform::landPlayerOnFloor(CPlayer* player, int16_t row, TileType t1, TileType t2, bool floor,
                                       bool isprotected) {
    // A floor carries the player, and so does a deadly top a protected player lands on; any
    // other player dies on a deadly top. Off the platform's floor a rider walks off.
    if (floor || (isprotected && (TileDeadlyFromAbove(t1) || TileDeadlyFromAbove(t2)))) {
        if (player->platformhity == COLLIDE_UP) {
            player->KillPlayerMapHazard();
            return;
        }
        carryPlayer(player, row);
        player->oldfy = player->nextfy - vel_y;
        player->fallthrough = false;
        player->onice = LandsOnIce(t1, t2);
    } else if (TileDeadlyFromAbove(t1) || TileDeadlyFromAbove(t2)) {
        player->KillPlayerMapHazard();
    } else if (player->platform == this) {
        player->platform = nullptr; // walked off the platform's floor
    }
}

void MovingPlatform::bumpPlayerHead(CPlayer* player, float leftx, float rightx, bool isprotected) {
    const float q =
        platformY(*this, player->inair || player->platform == this ? player->nextfy : player->fy, y);
    if (!onPlatformY(*this, q)) return;
    const int16_t row = CellOf(q);
    const TileType t1 = typeAt(*this, leftx, q);
    const TileType t2 = typeAt(*this, rightx, q);

    // Solid tiles stop the head, and so do deadly ones for a protected player; deadly ones
    // kill any other player from below.
    if (TileStopsHead(t1, isprotected) || TileStopsHead(t2, isprotected)) {
        // Pressed down against the tile by a platform above: crushed.
        if (player->platformhity == COLLIDE_DOWN) {
            player->KillPlayerMapHazard();
            return;
        }
        player->nextfy = (row + 1) * TILESIZE + kRestGap + y - half_height;
        player->oldfy = player->nextfy - vel_y - kRestingSpeed;
        if (player->vely < 0.0f && vel_y > 0.0f) player->nextfy += vel_y;
        if (player->vely < 0.0f) player->vely = CapFallingVelocity(player->vely * -0.5f + vel_y);
        player->platformhity = COLLIDE_UP;
    } else if (TileIsDeadly(t1) || TileIsDeadly(t2)) {
        player->KillPlayerMapHazard();
    }
}

void MovingPlatform::collide(IO_MovingObject* object) {
    if (!coldec_object(object)) {
        // Clear of the platform: a rider is carried no more.
        if (object->platform == this) object->platform = nullptr;
        return;
    }

    float rvx, rvy;
    relativeSpeed(*this, object->velx, object->vely, object->inair, object->platform, &rvx, &rvy);

    if (pushObjectSideways(object, rvx)) return;

    // The bottom and the top are tested where the sides left the object.
    const float leftx = platformX(*this, object->fx);
    const float rightx = platformX(*this, wrappedRightEdge(object->fx, object->collisionwidth));
    if (rvy >= 0.0f)
        landObject(object, leftx, rightx);
    else
        bumpObjectTop(object, leftx, rightx);
}

bool MovingPlatform::pushObjectSideways(IO_MovingObject* object, float rvx) {
    const int16_t w = object->collisionwidth;
    const MoverSpan span = sideSpan(*this, object->platform, object->fy, object->collisionheight);
    const bool movingright = rvx > kSpeedDeadZone || object->platformhitx == COLLIDE_LEFT;
    const bool movingleft = !movingright && (rvx < -kSpeedDeadZone || object->platformhitx == COLLIDE_RIGHT);
    if (!movingright && !movingleft) return false;

    const float px = platformX(*this, movingright ? wrappedRightEdge(object->fx, w) : object->fx);
    if (!wallAt(*this, px, span, stopsObject)) return false;
    // Pressed against the wall by a platform on the other side: crushed.
    if (object->platformhitx == (movingright ? COLLIDE_LEFT : COLLIDE_RIGHT)) {
        object->KillObjectMapHazard();
        return true;
    }

    if (movingright) {
        object->xf(CellOf(px) * TILESIZE - w - kRestGap + x - half_width);
        object->flipsidesifneeded();
        keepOutOfMapWallOnRight(object, w, span);
    } else {
        object->xf((CellOf(px) + 1) * TILESIZE + kRestGap + x - half_width);
        object->flipsidesifneeded();
        keepOutOfMapWallOnLeft(object, span);
    }

    // The object bounces back off the wall.
    object->oldfx = old_vel_x < 0.0f ? x + 10.0f : x - 10.0f;
    if (movingright) {
        object->platformhitx = COLLIDE_RIGHT;
        if (object->velx > 0.0f) object->velx = -object->velx;
    } else {
        object->platformhitx = COLLIDE_LEFT;
        if (object->velx < 0.0f) object->velx = -object->velx;
    }
    removeifprojectile(object, true, true);
    object->SideBounce();
    return false;
}

void MovingPlatform::landObject(IO_MovingObject* object, float leftx, float rightx) {
    // Deadly tiles are floors for objects.
    const int16_t h = object->collisionheight;
    const float q = platformY(*this, object->nextfy + h, y);
    if (!onPlatformY(*this, q)) return;
    const int16_t row = CellOf(q);
    const TileType t1 = typeAt(*this, leftx, q);
    const TileType t2 = typeAt(*this, rightx, q);
    const bool oneway = (t1 == TILE_SOLID_ON_TOP || t2 == TILE_SOLID_ON_TOP) &&
                        object->oldfy + h <= row * TILESIZE + old_y - half_height;
    const bool floor = TileStopsSideways(t1) || TileStopsSideways(t2);

    if (oneway || floor) {
        // Pressed up into the tile by a platform below: crushed.
        if (object->platformhity == COLLIDE_UP) {
            object->KillObjectMapHazard();
            return;
        }
        // NOTE: a bouncing object (negative bounce) is never carried.
        if (object->bounce >= 0.0f) object->platform = this;
        object->platformhity = COLLIDE_DOWN;
        object->nextfy = row * TILESIZE - h - kRestGap + y - half_height;
        object->oldfy = object->nextfy - vel_y;
        object->vely = object->BottomBounce();
        object->inair = false;
        object->onice = oneway ? false : LandsOnIce(t1, t2);
    } else if (object->platform == this) {
        object->platform = nullptr;
    }
}

void MovingPlatform::bumpObjectTop(IO_MovingObject* object, float leftx, float rightx) {
    // No platform tile kills an object from below.
    const float q =
        platformY(*this, object->inair || object->platform == this ? object->nextfy : object->fy, y);
    if (!onPlatformY(*this, q)) return;
    const int16_t row = CellOf(q);
    const TileType t1 = typeAt(*this, leftx, q);
    const TileType t2 = typeAt(*this, rightx, q);
    if (!TileStopsSideways(t1) && !TileStopsSideways(t2)) return;
    // Pressed down against the tile by a platform above: crushed.
    if (object->platformhity == COLLIDE_DOWN) {
        object->KillObjectMapHazard();
        return;
    }
    object->nextfy = (row + 1) * TILESIZE + kRestGap + y - half_height;
    object->oldfy = object->nextfy - vel_y - kRestingSpeed;
    if (object->vely < 0.0f && vel_y > 0.0f) object->nextfy += vel_y;
    if (object->vely < 0.0f) object->vely = CapFallingVelocity(vel_y - object->vely);
    object->platformhity = COLLIDE_UP;
}
