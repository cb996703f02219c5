// The player's move against the map: platforms first, then side walls, then the ceiling or
// the floor, with pipes, blocks, one-way floors, ice and deadly tiles. The clearances (the
// rest gap off a surface, gravity and the resting speed, the speed dead zone, the
// pipe-centring margins) are part of the feel of the game and of the stomp test, which reads
// oldfy.

#include "player/player.h"

#include "core/game_values.h"
#include "core/match_services.h"
#include "core/movement.h"
#include "core/playfield.h"
#include "map/corner_push.h"
#include "map/map.h"
#include "map/moving_platform.h"
#include "objects/blocks/block.h"

namespace {

// Side-test wrap of a column that may lie one screen width out.
int16_t wrapColumn(int16_t c) {
    if (c < 0) return static_cast<int16_t>(c + MAPWIDTH);
    if (c >= MAPWIDTH) return static_cast<int16_t>(c - MAPWIDTH);
    return c;
}

bool inGrid(int c, int r) {
    return c >= 0 && c < MAPWIDTH && r >= 0 && r < MAPHEIGHT;
}

bool connectionHasExit(int16_t connection) {
    for (int16_t i = 0; i < g_map.warp_exit_count; i++)
        if (g_map.warp_exits[i].connection == connection) return true;
    return false;
}

// Both cells must open the same way into one unlocked connection that leads somewhere, and
// a team frozen by another team's clock cannot enter. NOTE: a connection without any exit
// is refused here, so the trip can never end on a missing exit.
bool pipeOpen(const CPlayer& player, const Warp* w1, const Warp* w2, int16_t direction) {
    if (w1->direction != direction || w2->direction != direction) return false;
    if (w1->connection != w2->connection || w1->connection < 0) return false;
    if (g_map.isconnectionlocked(w1->connection) || g_map.isconnectionlocked(w2->connection)) return false;
    if (game_values.slowdownfreeze && game_values.slowdownteam != player.teamid) return false;
    return connectionHasExit(w1->connection);
}

bool keyHeld(const CPlayer& player, GameKey key) {
    return player.playerkeys && player.playerkeys->keys[key].down;
}

} // namespace

void CPlayer::landed() {
    inair = false;
    featherjumps = 0;
    killsinrowinair = 0;
}

void CPlayer::flipsidesifneeded() {
    float x = fx;
    if (wrapSides(ix, x, oldfx)) xf(x);
}

bool CPlayer::collision_detection_checktop() {
    if (iy < 0) return false;
    int16_t r = static_cast<int16_t>(iy / TILESIZE);
    int16_t cl = static_cast<int16_t>(ix / TILESIZE);
    int16_t cr = wrappedColumn(ix + kPlayerWidth);
    if (!inGrid(cl, r) || !inGrid(cr, r)) return false;
    if (!WallCellAt(cl, r) && !WallCellAt(cr, r)) return false;
    yf((r + 1) * TILESIZE + kRestGap);
    return true;
}

bool CPlayer::collision_detection_checkleft() {
    if (fy < 0.0f) return false;
    int16_t rt = CellOf(fy);
    int16_t rb = static_cast<int16_t>((static_cast<int16_t>(fy) + kPlayerHeight) / TILESIZE);
    int16_t c = static_cast<int16_t>(ix / TILESIZE);
    if (!inGrid(c, rt) || !inGrid(c, rb)) return false;
    if (!WallCellAt(c, rt) && !WallCellAt(c, rb)) return false;
    xf((c + 1) * TILESIZE + kRestGap);
    flipsidesifneeded();
    return true;
}

bool CPlayer::collision_detection_checkright() {
    if (fy < 0.0f) return false;
    int16_t rt = CellOf(fy);
    int16_t rb = static_cast<int16_t>((static_cast<int16_t>(fy) + kPlayerHeight) / TILESIZE);
    int16_t c = wrappedColumn(ix + kPlayerWidth);
    if (!inGrid(c, rt) || !inGrid(c, rb)) return false;
    if (!WallCellAt(c, rt) && !WallCellAt(c, rb)) return false;
    xf(c * TILESIZE - kPlayerWidth - kRestGap);
    flipsidesifneeded();
    return true;
}

void CPlayer::collision_detection_checksides() {
    const CornerCells cells = cornerCells(ix, iy, kPlayerWidth, kPlayerHeight);

    const bool topRows = iy >= 0 && cells.toprow <= 14;
    // NOTE: the bottom corners count from iy + 22 >= 0 (22, not the box's height): a box whose
    // feet reach only one to three pixels into the screen is not pushed out at its feet.
    const bool bottomRows = iy + 22 >= 0 && cells.bottomrow <= 14;
    const bool leftCol = cells.leftcolumn >= 0 && cells.leftcolumn < MAPWIDTH;
    const bool rightCol = cells.rightcolumn >= 0 && cells.rightcolumn < MAPWIDTH;

    int code = 0;
    if (topRows && leftCol && WallCellAt(cells.leftcolumn, cells.toprow)) code |= CORNER_TOPLEFT;
    if (topRows && rightCol && WallCellAt(cells.rightcolumn, cells.toprow)) code |= CORNER_TOPRIGHT;
    if (bottomRows && leftCol && WallCellAt(cells.leftcolumn, cells.bottomrow)) code |= CORNER_BOTTOMLEFT;
    if (bottomRows && rightCol && WallCellAt(cells.rightcolumn, cells.bottomrow)) code |= CORNER_BOTTOMRIGHT;

    const CornerPush push = cornerPush(code, cells, ix, kPlayerWidth, kPlayerHeight, kRestGap);
    if (push.movey) yf(push.y);
    if (push.movex) {
        xf(push.x);
        flipsidesifneeded();
    }
}

// The body's columns for the ceiling and floor tests, and which of them holds more of it.
struct CPlayer::BodyColumns {
    int16_t left, middle, right;
    int16_t primary, secondary; // the column holding the larger part of the body, and the other
    float escapex;              // fx that moves the body wholly into the primary column
};

// One sideways move against the column ahead, with what the direction of travel decides.
struct CPlayer::SideMove {
    bool goingRight;
    int16_t column;
    int16_t toprow, bottomrow;
    int16_t pipedir;   // the pipe direction whose mouth faces the player
    GameKey key;       // the key that enters such a pipe
    int16_t blockdir;  // the direction a block is hit from
    int16_t crushcode; // the platform contact that pushes the player into this wall
    float wallx;       // fx against the wall
};

// The move runs the rules in order; each rule answers true when it ended the frame's move (a
// death, a pipe entered, or a box where no tile is tested).
void CPlayer::collision_detection_map() {
    moveBySpeed();

    float platvx = 0.0f;
    float platvy = 0.0f;
    const float startfy = fy;
    rideAlongWithPlatform(platvx, platvy);
    if (meetMovingPlatforms(startfy)) return;

    if (fallWhileAboveScreen()) return;
    if (wrapFromBottomToTop()) return;

    const bool protectedPlayer = invincible || shield;
    if (meetSideWalls(platvx, protectedPlayer)) return;

    const BodyColumns columns = bodyColumns();
    const float testvely = platform ? vely + platvy - kRestingSpeed : vely;
    if (testvely < -kSpeedDeadZone) {
        if (riseIntoCeiling(columns, protectedPlayer)) return;
    } else {
        if (fallOntoFloor(columns, protectedPlayer)) return;
    }

    settleAfterMove();
}

void CPlayer::moveBySpeed() {
    xf(fx + velx);
    flipsidesifneeded();
    nextfy = fy + vely;
}

// A rider goes along with its platform. A rising platform lifts fy for the platform test only.
void CPlayer::rideAlongWithPlatform(float& platvx, float& platvy) {
    if (!platform) return;
    platvx = platform->vel_x;
    platvy = platform->vel_y;
    xf(fx + platvx);
    flipsidesifneeded();
    if (platform->old_vel_y < 0.0f) fy += platform->old_vel_y;
    nextfy += platform->old_vel_y;
}

// The platforms come before any wall or floor; they may kill the player or carry it.
bool CPlayer::meetMovingPlatforms(float startfy) {
    platformhitx = -1;
    platformhity = -1;
    g_map.movingPlatformCollision(this);
    if (state != PLAYER_READY) return true;
    fy = startfy;
    return false;
}

// No tile is tested while the whole box is above the screen.
bool CPlayer::fallWhileAboveScreen() {
    if (nextfy + kPlayerHeight >= 0.0f) return false;
    yf(nextfy);
    vely = CapFallingVelocity(vely + kGravity);
    if (!platform) {
        inair = true;
        onice = false;
        superjumpwindow = 0;
        fallthrough = false;
    }
    return true;
}

// Out at the bottom, in again at the top with the same speed.
bool CPlayer::wrapFromBottomToTop() {
    if (nextfy + kPlayerHeight < kPlayfieldHeight) return false;
    yi(-kPlayerHeight);
    oldfy = -kPlayerHeight - 1.0f;
    fallthrough = false;
    onice = false;
    return true;
}

// The side walls, tested on the rows of the frame's starting fy: a pipe mouth, else blocks,
// else tiles. A platform that pushes the player into a wall crushes it.
bool CPlayer::meetSideWalls(float platvx, bool protectedPlayer) {
    if (fy + kPlayerHeight < 0.0f) return false;
    const float sidevel = velx + platvx;
    int dir = 0; // the way of the move: 1 right, -1 left
    if (sidevel > kSpeedDeadZone || platformhitx == COLLIDE_LEFT)
        dir = 1;
    else if (sidevel < -kSpeedDeadZone || platformhitx == COLLIDE_RIGHT)
        dir = -1;
    if (dir == 0) return false;

    const SideMove move = sideMove(dir > 0);
    if (enterSidePipe(move)) return true;
    // Blocks take the contact; the tiles of the column are not tested then.
    if (SolidBlockAt(move.column, move.toprow) || SolidBlockAt(move.column, move.bottomrow))
        return pushAgainstSideBlocks(move);
    return stopAtSideWall(move, protectedPlayer);
}

CPlayer::SideMove CPlayer::sideMove(bool goingRight) const {
    SideMove move;
    move.goingRight = goingRight;
    move.toprow = CellOf(fy);
    move.bottomrow = static_cast<int16_t>((static_cast<int16_t>(fy) + kPlayerHeight) / TILESIZE);
    move.column = wrapColumn(goingRight ? wrappedColumn(static_cast<int16_t>(fx + kPlayerWidth))
                                        : static_cast<int16_t>(static_cast<int16_t>(fx) / TILESIZE));
    move.pipedir = goingRight ? WARPDIR_LEFT : WARPDIR_RIGHT;
    move.key = goingRight ? GAMEKEY_RIGHT : GAMEKEY_LEFT;
    move.blockdir = goingRight ? COLLIDE_RIGHT : COLLIDE_LEFT;
    move.crushcode = goingRight ? COLLIDE_LEFT : COLLIDE_RIGHT;
    const int16_t c = move.column;
    move.wallx = goingRight ? c * TILESIZE - kPlayerWidth - kRestGap : (c + 1) * TILESIZE + kRestGap;
    return move;
}

// A side pipe: the player is put against its mouth and centred in it on the way in.
bool CPlayer::enterSidePipe(const SideMove& move) {
    const int16_t c = move.column;
    const int16_t rt = move.toprow;
    const int16_t rb = move.bottomrow;
    Warp* wt = g_map.warp(c, rt);
    Warp* wb = g_map.warp(c, rb);
    if (!keyHeld(*this, move.key) || !pipeOpen(*this, wt, wb, move.pipedir)) return false;
    xf(move.wallx);
    enterwarp(wb);
    warpplane = move.goingRight ? static_cast<int16_t>(ix + kPlayerWidth + 1) : ix;
    if (iy - 4 < rt * TILESIZE)
        yi(static_cast<int16_t>(rt * TILESIZE + 4));
    else if (iy + kPlayerHeight > (rb + 1) * TILESIZE - 3)
        yi(static_cast<int16_t>((rb + 1) * TILESIZE - 3 - kPlayerHeight));
    return true;
}

// Each solid block of the column, the top one first, reacts to the player.
bool CPlayer::pushAgainstSideBlocks(const SideMove& move) {
    IO_Block* bt = g_map.block(move.column, move.toprow);
    IO_Block* bb = g_map.block(move.column, move.bottomrow);
    const bool topSolid = IsSolidBlock(bt);
    const bool bottomSolid = IsSolidBlock(bb) && bb != bt;
    IO_Block* touched[2] = {topSolid ? bt : nullptr, bottomSolid ? bb : nullptr};
    for (IO_Block* block : touched) {
        if (!block) continue;
        if (platformhitx == move.crushcode) {
            KillPlayerMapHazard();
            return true;
        }
        block->collide(this, move.blockdir, true);
        flipsidesifneeded();
    }
    return false;
}

// A deadly tile kills an unprotected player; any other wall tile stops it.
bool CPlayer::stopAtSideWall(const SideMove& move, bool protectedPlayer) {
    const TileType t1 = g_map.map(move.column, move.toprow);
    const TileType t2 = g_map.map(move.column, move.bottomrow);
    if ((t1 == TILE_DEATH || t2 == TILE_DEATH) && !protectedPlayer) {
        KillPlayerMapHazard();
        return true;
    }
    if (!TileStopsSideways(t1) && !TileStopsSideways(t2)) return false;
    if (platformhitx == move.crushcode) {
        KillPlayerMapHazard();
        return true;
    }
    xf(move.wallx);
    oldfx = fx;
    if (move.goingRight ? velx > 0.0f : velx < 0.0f) velx = 0.0f;
    flipsidesifneeded();
    return false;
}

// NOTE: the boundary is wrapped but ix is not, so at the right edge the primary column is
// always the right one.
CPlayer::BodyColumns CPlayer::bodyColumns() const {
    BodyColumns cols;
    cols.left = wrapColumn(static_cast<int16_t>(ix / TILESIZE));
    cols.middle = wrappedColumn(ix + kPlayerWidth / 2);
    cols.right = wrappedColumn(ix + kPlayerWidth);
    const int b = wrapRightSide((cols.left + 1) * TILESIZE + 1);
    if (ix + kPlayerWidth / 2 < b) {
        cols.primary = cols.left;
        cols.secondary = cols.right;
        cols.escapex = cols.right * TILESIZE - kPlayerWidth - kRestGap;
    } else {
        cols.primary = cols.right;
        cols.secondary = cols.left;
        cols.escapex = (cols.left + 1) * TILESIZE + kRestGap;
    }
    return cols;
}

void CPlayer::centreInPipeMouth(const BodyColumns& cols) {
    if (ix - 5 < cols.left * TILESIZE + 1)
        xi(static_cast<int16_t>(cols.left * TILESIZE + 5));
    else if (ix + kPlayerWidth + 5 > (cols.right + 1) * TILESIZE)
        xi(static_cast<int16_t>((cols.right + 1) * TILESIZE - 5 - kPlayerWidth));
}

// A platform lifting the player into a ceiling or a stopping block crushes it.
void CPlayer::crushIfLiftedIntoCeiling() {
    if (platformhity == COLLIDE_DOWN) KillPlayerMapHazard();
}

// Rising: a ceiling pipe, then blocks and ceiling tiles over the head, then free rise.
bool CPlayer::riseIntoCeiling(const BodyColumns& cols, bool protectedPlayer) {
    fallthrough = false;
    const int16_t r = CellOf(nextfy);
    if (enterCeilingPipe(cols, r)) return true;

    // The block over the middle of the head.
    IO_Block* bm = g_map.block(cols.middle, r);
    if (IsSolidBlock(bm) && !bm->collide(this, COLLIDE_UP, true)) {
        crushIfLiftedIntoCeiling();
        return true;
    }

    const TileType tp = g_map.map(cols.primary, r);
    const TileType ts = g_map.map(cols.secondary, r);
    if (bumpHeadOnCeiling(tp, r, protectedPlayer)) return true;
    if (bumpHeadOnBlocks(cols, r)) return true;
    if (riseOnPastCorner(cols, tp, ts, protectedPlayer)) return true;

    if (!platform) {
        inair = true;
        onice = false;
    }
    return false;
}

bool CPlayer::enterCeilingPipe(const BodyColumns& cols, int16_t r) {
    Warp* wp = g_map.warp(cols.primary, r);
    Warp* ws = g_map.warp(cols.secondary, r);
    if (!keyHeld(*this, GAMEKEY_JUMP) || !pipeOpen(*this, wp, ws, WARPDIR_DOWN)) return false;
    yf((r + 1) * TILESIZE + kRestGap);
    enterwarp(ws);
    warpplane = iy;
    centreInPipeMouth(cols);
    return true;
}

// The ceiling over the larger part of the body sends the player down at half its speed.
bool CPlayer::bumpHeadOnCeiling(TileType tp, int16_t r, bool protectedPlayer) {
    if (!TileStopsHead(tp, protectedPlayer)) return false;
    yf((r + 1) * TILESIZE + kRestGap);
    oldfy = fy - 1.0f;
    if (vely < 0.0f) vely *= -0.5f;
    crushIfLiftedIntoCeiling();
    return true;
}

// Only the block over the larger part of the body gets its reaction; the other only stops.
bool CPlayer::bumpHeadOnBlocks(const BodyColumns& cols, int16_t r) {
    const int16_t cl = cols.left;
    const int16_t cr = cols.right;
    const bool leftSolid = SolidBlockAt(cl, r);
    const bool rightSolid = SolidBlockAt(cr, r);
    if (leftSolid && !g_map.block(cl, r)->collide(this, COLLIDE_UP, cols.primary == cl || !rightSolid)) {
        crushIfLiftedIntoCeiling();
        return true;
    }
    if (rightSolid && !g_map.block(cr, r)->collide(this, COLLIDE_UP, cols.primary == cr || !leftSolid)) {
        crushIfLiftedIntoCeiling();
        return true;
    }
    return false;
}

// A clipped corner slides the player into the free column; a deadly tile above kills.
bool CPlayer::riseOnPastCorner(const BodyColumns& cols, TileType tp, TileType ts, bool protectedPlayer) {
    if (TileStopsHead(ts, protectedPlayer)) {
        xf(cols.escapex);
        oldfx = fx;
        flipsidesifneeded();
        yf(nextfy);
        vely += kGravity;
    } else if (TileIsDeadly(tp) || TileIsDeadly(ts)) {
        KillPlayerMapHazard();
        return true;
    } else {
        yf(nextfy);
        vely += kGravity;
    }
    return false;
}

// Falling or level: a floor pipe, then blocks, one-way floors and floor tiles under the feet.
bool CPlayer::fallOntoFloor(const BodyColumns& cols, bool protectedPlayer) {
    const int16_t r = static_cast<int16_t>((static_cast<int16_t>(nextfy) + kPlayerHeight) / TILESIZE);
    if (enterFloorPipe(cols, r)) return true;
    if (landOnBlocks(cols, r)) return true;

    const TileType t1 = g_map.map(cols.left, r);
    const TileType t2 = g_map.map(cols.right, r);
    const bool floorUnder = TileIsFloor(t1) || TileIsFloor(t2);
    // A one-way floor holds only feet that were above its top.
    if ((t1 == TILE_SOLID_ON_TOP || t2 == TILE_SOLID_ON_TOP) && oldfy + kPlayerHeight <= r * TILESIZE) {
        landOnOneWayFloor(r, floorUnder);
        return true;
    }
    return landOnFloorOrFall(cols, r, t1, t2, floorUnder, protectedPlayer);
}

bool CPlayer::enterFloorPipe(const BodyColumns& cols, int16_t r) {
    Warp* wl = g_map.warp(cols.left, r);
    Warp* wr = g_map.warp(cols.right, r);
    if (!keyHeld(*this, GAMEKEY_DOWN) || !pipeOpen(*this, wl, wr, WARPDIR_UP)) return false;
    yf(r * TILESIZE - kPlayerHeight - kRestGap);
    enterwarp(wr);
    warpplane = static_cast<int16_t>(iy + kPlayerHeight + 1);
    fallthrough = false;
    platform = nullptr;
    centreInPipeMouth(cols);
    return true;
}

// Blocks carry the player, or let it on to the tiles. Only the block under the larger part of
// the body gets its reaction. A platform pressing the player down on a block crushes it.
bool CPlayer::landOnBlocks(const BodyColumns& cols, int16_t r) {
    const int16_t cl = cols.left;
    const int16_t cr = cols.right;
    const bool leftSolid = SolidBlockAt(cl, r);
    const bool rightSolid = SolidBlockAt(cr, r);
    if (!leftSolid && !rightSolid) return false;
    bool pass = true;
    if (leftSolid) {
        pass = g_map.block(cl, r)->collide(this, COLLIDE_DOWN, cols.primary == cl || !rightSolid);
        if (state != PLAYER_READY) return true;
    }
    if (rightSolid) {
        const bool answer = g_map.block(cr, r)->collide(this, COLLIDE_DOWN, cols.primary == cr || !leftSolid);
        pass = pass && answer;
        if (state != PLAYER_READY) return true;
    }
    if (pass) return false;
    platform = nullptr;
    onice = false;
    if (platformhity == COLLIDE_UP) KillPlayerMapHazard();
    return true;
}

// The player stands on the one-way floor, or drops through it when asked to and no solid
// floor is under the other foot.
void CPlayer::landOnOneWayFloor(int16_t r, bool floorUnder) {
    if (!fallthrough || floorUnder) {
        yf(r * TILESIZE - kPlayerHeight - kRestGap);
        vely = kRestingSpeed;
        if (!platform) landed();
    } else {
        yf(r * TILESIZE - kPlayerHeight + kRestGap);
        if (!platform) inair = true;
    }
    oldfy = fy - kRestingSpeed;
    if (!platform) {
        fallthrough = false;
        onice = false;
    }
    platform = nullptr;
    if (platformhity == COLLIDE_UP) KillPlayerMapHazard();
}

// One foot on a floor is a safe landing, even over a deadly tile; deadly tiles under both
// feet kill an unprotected player; with nothing under the feet the player falls on.
bool CPlayer::landOnFloorOrFall(const BodyColumns& cols, int16_t r, TileType t1, TileType t2, bool floorUnder,
                                bool protectedPlayer) {
    if (floorUnder || (protectedPlayer && (TileDeadlyFromAbove(t1) || TileDeadlyFromAbove(t2)))) {
        yf(r * TILESIZE - kPlayerHeight - kRestGap);
        vely = kRestingSpeed;
        if (!platform) {
            // NOTE: the ice goes by the column holding the larger part of the body, not by both
            // corners as on a platform (LandsOnIce).
            const TileType fp = g_map.map(cols.primary, r);
            const TileType fs = g_map.map(cols.secondary, r);
            onice = fp == TILE_ICE || (fp == TILE_FREE && fs == TILE_ICE);
            landed();
        }
        platform = nullptr;
        if (platformhity == COLLIDE_UP) {
            KillPlayerMapHazard();
            return true;
        }
    } else if (TileDeadlyFromAbove(t1) || TileDeadlyFromAbove(t2)) {
        KillPlayerMapHazard();
        return true;
    } else {
        yf(nextfy);
        vely = CapFallingVelocity(vely + kGravity);
        if (!platform) {
            superjumpwindow = 0;
            inair = true;
        }
    }
    return false;
}

// A drop through a one-way floor lasts one frame off a platform, so the next one-way floor
// below catches the player again.
void CPlayer::settleAfterMove() {
    if (!platform) fallthrough = false;
    if (inair) onice = false;
}
