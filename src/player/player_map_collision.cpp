#include "player/player.h"

#include "core/game_values.h"
#include "core/match_services.h"
#include "map/corner_push.h"
#include "map/map.h"
#include "map/moving_platform.h"
#include "objects/blocks/block.h"

// The player's move against the map: platforms first, then side walls, then the ceiling or
// the floor, with pipes, blocks, one-way floors, ice and deadly tiles. The clearances (0.2
// from a surface, 0.4 gravity and resting speed, 0.01 speed dead zone, the pipe-centring
// margins) are part of the feel of the game and of the stomp test, which reads oldfy.

namespace {

constexpr float kClearance = 0.2f;
constexpr float kGravity = 0.4f;
constexpr float kDeadZone = 0.01f;

// Side-test wrap of a column that may lie one screen width out.
int16_t wrapColumn(int16_t c) {
    if (c < 0) return static_cast<int16_t>(c + MAPWIDTH);
    if (c >= MAPWIDTH) return static_cast<int16_t>(c - MAPWIDTH);
    return c;
}

int16_t floatCell(float v) {
    return static_cast<int16_t>(static_cast<int16_t>(v) / TILESIZE);
}

bool inGrid(int c, int r) {
    return c >= 0 && c < MAPWIDTH && r >= 0 && r < MAPHEIGHT;
}

bool solidBlock(IO_Block* block) {
    return block && !block->isTransparent();
}

bool solidBlockAt(int16_t c, int16_t r) {
    return solidBlock(g_map.block(c, r));
}

bool isDeadlyFloor(TileType t) {
    return t == TILE_DEATH || t == TILE_DEATH_ON_TOP;
}

bool isFloor(TileType t) {
    return t == TILE_SOLID || t == TILE_ICE || t == TILE_DEATH_ON_BOTTOM;
}

// The check functions' wall rule: anything but free or one-way, or a solid block.
bool blocksCheck(int16_t c, int16_t r) {
    TileType t = g_map.map(c, r);
    return (t != TILE_FREE && t != TILE_SOLID_ON_TOP) || solidBlockAt(c, r);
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

void CPlayer::flipsidesifneeded() {
    if (ix < 0 || fx < 0.0f) {
        // NOTE: a position a hair left of 0 rounds to exactly 640 when moved a screen to
        // the right; the player stays at 0 instead, the same place on the wrapping screen.
        if (fx + 640.0f >= 640.0f) {
            xf(0.0f);
            return;
        }
        xf(fx + 640.0f);
        oldfx += 640.0f;
    } else if (ix > 639 || fx >= 640.0f) {
        xf(fx - 640.0f);
        oldfx -= 640.0f;
    }
}

bool CPlayer::collision_detection_checktop() {
    if (iy < 0) return false;
    int16_t r = static_cast<int16_t>(iy / TILESIZE);
    int16_t cl = static_cast<int16_t>(ix / TILESIZE);
    int16_t cr = wrappedColumn(ix + 22);
    if (!inGrid(cl, r) || !inGrid(cr, r)) return false;
    if (!blocksCheck(cl, r) && !blocksCheck(cr, r)) return false;
    yf((r + 1) * TILESIZE + kClearance);
    return true;
}

bool CPlayer::collision_detection_checkleft() {
    if (fy < 0.0f) return false;
    int16_t rt = floatCell(fy);
    int16_t rb = static_cast<int16_t>((static_cast<int16_t>(fy) + 25) / TILESIZE);
    int16_t c = static_cast<int16_t>(ix / TILESIZE);
    if (!inGrid(c, rt) || !inGrid(c, rb)) return false;
    if (!blocksCheck(c, rt) && !blocksCheck(c, rb)) return false;
    xf((c + 1) * TILESIZE + kClearance);
    flipsidesifneeded();
    return true;
}

bool CPlayer::collision_detection_checkright() {
    if (fy < 0.0f) return false;
    int16_t rt = floatCell(fy);
    int16_t rb = static_cast<int16_t>((static_cast<int16_t>(fy) + 25) / TILESIZE);
    int16_t c = wrappedColumn(ix + 22);
    if (!inGrid(c, rt) || !inGrid(c, rb)) return false;
    if (!blocksCheck(c, rt) && !blocksCheck(c, rb)) return false;
    xf(c * TILESIZE - 22 - kClearance);
    flipsidesifneeded();
    return true;
}

void CPlayer::collision_detection_checksides() {
    const CornerCells cells = cornerCells(ix, iy, 22, 25);

    auto blocked = [](int16_t c, int16_t r) {
        return solidBlockAt(c, r) || TileStopsSideways(g_map.map(c, r));
    };
    const bool topRows = iy >= 0 && cells.toprow <= 14;
    const bool bottomRows = iy + 22 >= 0 && cells.bottomrow <= 14;
    const bool leftCol = cells.leftcolumn >= 0 && cells.leftcolumn < MAPWIDTH;
    const bool rightCol = cells.rightcolumn >= 0 && cells.rightcolumn < MAPWIDTH;

    int code = 0;
    if (topRows && leftCol && blocked(cells.leftcolumn, cells.toprow)) code |= CORNER_TOPLEFT;
    if (topRows && rightCol && blocked(cells.rightcolumn, cells.toprow)) code |= CORNER_TOPRIGHT;
    if (bottomRows && leftCol && blocked(cells.leftcolumn, cells.bottomrow)) code |= CORNER_BOTTOMLEFT;
    if (bottomRows && rightCol && blocked(cells.rightcolumn, cells.bottomrow)) code |= CORNER_BOTTOMRIGHT;

    const CornerPush push = cornerPush(code, cells, ix, 22, 25, kClearance);
    if (push.movey) yf(push.y);
    if (push.movex) {
        xf(push.x);
        flipsidesifneeded();
    }
}

void CPlayer::collision_detection_map() {
    // Step 1: the horizontal move.
    xf(fx + velx);
    flipsidesifneeded();
    nextfy = fy + vely;

    // Step 2: a rider goes along with its platform.
    float platvx = 0.0f;
    float platvy = 0.0f;
    const float startfy = fy;
    if (platform) {
        platvx = platform->vel_x;
        platvy = platform->vel_y;
        xf(fx + platvx);
        flipsidesifneeded();
        if (platform->old_vel_y < 0.0f) fy += platform->old_vel_y;
        nextfy += platform->old_vel_y;
    }

    // Step 3: the platforms, before any wall or floor.
    platformhitx = -1;
    platformhity = -1;
    g_map.movingPlatformCollision(this);
    if (state != PLAYER_READY) return;
    fy = startfy;

    // Step 4: no tile is tested while the whole box is above the screen.
    if (nextfy + 25.0f < 0.0f) {
        yf(nextfy);
        vely = CapFallingVelocity(vely + kGravity);
        if (!platform) {
            inair = true;
            onice = false;
            superjumpwindow = 0;
            fallthrough = false;
        }
        return;
    }

    // Step 5: out at the bottom, in again at the top with the same speed.
    if (nextfy + 25.0f >= 480.0f) {
        yi(-25);
        oldfy = -26.0f;
        fallthrough = false;
        onice = false;
        return;
    }

    const bool protectedPlayer = invincible || shield;

    // Step 6: side walls.
    if (fy + 25.0f >= 0.0f) {
        const int16_t rt = floatCell(fy);
        const int16_t rb = static_cast<int16_t>((static_cast<int16_t>(fy) + 25) / TILESIZE);
        const float sidevel = velx + platvx;
        int dir = 0; // 1 right, -1 left
        if (sidevel > kDeadZone || platformhitx == COLLIDE_LEFT)
            dir = 1;
        else if (sidevel < -kDeadZone || platformhitx == COLLIDE_RIGHT)
            dir = -1;

        if (dir != 0) {
            const bool goingRight = dir > 0;
            const int16_t c =
                wrapColumn(goingRight ? wrappedColumn(static_cast<int16_t>(fx + 22.0f))
                                      : static_cast<int16_t>(static_cast<int16_t>(fx) / TILESIZE));
            const int16_t pipedir = goingRight ? WARPDIR_LEFT : WARPDIR_RIGHT;
            const GameKey key = goingRight ? GAMEKEY_RIGHT : GAMEKEY_LEFT;
            const int16_t blockdir = goingRight ? COLLIDE_RIGHT : COLLIDE_LEFT;
            const int16_t crushcode = goingRight ? COLLIDE_LEFT : COLLIDE_RIGHT;
            const float wallx = goingRight ? c * TILESIZE - 22 - kClearance : (c + 1) * TILESIZE + kClearance;

            // 6.1: a side pipe.
            Warp* wt = g_map.warp(c, rt);
            Warp* wb = g_map.warp(c, rb);
            if (keyHeld(*this, key) && pipeOpen(*this, wt, wb, pipedir)) {
                xf(wallx);
                enterwarp(wb);
                warpplane = goingRight ? static_cast<int16_t>(ix + 23) : ix;
                if (iy - 4 < rt * TILESIZE)
                    yi(static_cast<int16_t>(rt * TILESIZE + 4));
                else if (iy + 25 > (rb + 1) * TILESIZE - 3)
                    yi(static_cast<int16_t>((rb + 1) * TILESIZE - 28));
                return;
            }

            // 6.2: blocks take the contact; the tiles of the column are not tested then.
            IO_Block* bt = g_map.block(c, rt);
            IO_Block* bb = g_map.block(c, rb);
            const bool topSolid = solidBlock(bt);
            const bool bottomSolid = solidBlock(bb) && bb != bt;
            if (topSolid || solidBlock(bb)) {
                IO_Block* touched[2] = {topSolid ? bt : nullptr, bottomSolid ? bb : nullptr};
                for (IO_Block* block : touched) {
                    if (!block) continue;
                    if (platformhitx == crushcode) {
                        KillPlayerMapHazard();
                        return;
                    }
                    block->collide(this, blockdir, true);
                    flipsidesifneeded();
                }
            } else {
                // 6.3: tiles.
                const TileType t1 = g_map.map(c, rt);
                const TileType t2 = g_map.map(c, rb);
                if ((t1 == TILE_DEATH || t2 == TILE_DEATH) && !protectedPlayer) {
                    KillPlayerMapHazard();
                    return;
                }
                if (TileStopsSideways(t1) || TileStopsSideways(t2)) {
                    if (platformhitx == crushcode) {
                        KillPlayerMapHazard();
                        return;
                    }
                    xf(wallx);
                    oldfx = fx;
                    if (goingRight ? velx > 0.0f : velx < 0.0f) velx = 0.0f;
                    flipsidesifneeded();
                }
            }
        }
    }

    // Step 7: the columns of the vertical test. NOTE: the boundary is wrapped but ix is not,
    // so at the right edge the primary column is always the right one.
    const int16_t cl = wrapColumn(static_cast<int16_t>(ix / TILESIZE));
    const int16_t cm = wrappedColumn(ix + 11);
    const int16_t cr = wrappedColumn(ix + 22);
    int b = (cl + 1) * TILESIZE + 1;
    if (b > 639) b -= 640;
    int16_t primary, secondary;
    float escapex;
    if (ix + 11 < b) {
        primary = cl;
        secondary = cr;
        escapex = cr * TILESIZE - 22 - kClearance;
    } else {
        primary = cr;
        secondary = cl;
        escapex = (cl + 1) * TILESIZE + kClearance;
    }
    const float testvely = platform ? vely + platvy - kGravity : vely;

    auto centreInPipe = [&] {
        if (ix - 5 < cl * TILESIZE + 1)
            xi(static_cast<int16_t>(cl * TILESIZE + 5));
        else if (ix + 27 > (cr + 1) * TILESIZE)
            xi(static_cast<int16_t>((cr + 1) * TILESIZE - 27));
    };

    if (testvely < -kDeadZone) {
        // Step 8: rising.
        fallthrough = false;
        const int16_t r = floatCell(nextfy);

        // 8.1: a ceiling pipe.
        Warp* wp = g_map.warp(primary, r);
        Warp* ws = g_map.warp(secondary, r);
        if (keyHeld(*this, GAMEKEY_JUMP) && pipeOpen(*this, wp, ws, WARPDIR_DOWN)) {
            yf((r + 1) * TILESIZE + kClearance);
            enterwarp(ws);
            warpplane = iy;
            centreInPipe();
            return;
        }

        auto stoppedByBlock = [&] {
            if (platformhity == COLLIDE_DOWN) KillPlayerMapHazard();
        };

        // 8.2: the block over the middle of the head.
        IO_Block* bm = g_map.block(cm, r);
        if (solidBlock(bm) && !bm->collide(this, COLLIDE_UP, true)) {
            stoppedByBlock();
            return;
        }

        // 8.3: the ceiling over the larger part of the body.
        auto stopsHead = [&](TileType t) { return (t & 0x1) || (protectedPlayer && (t & 0x4)); };
        const TileType tp = g_map.map(primary, r);
        const TileType ts = g_map.map(secondary, r);
        if (stopsHead(tp)) {
            yf((r + 1) * TILESIZE + kClearance);
            oldfy = fy - 1.0f;
            if (vely < 0.0f) vely *= -0.5f;
            stoppedByBlock();
            return;
        }

        // 8.4, 8.5: only the block over the larger part of the body gets its reaction.
        const bool leftSolid = solidBlockAt(cl, r);
        const bool rightSolid = solidBlockAt(cr, r);
        if (leftSolid && !g_map.block(cl, r)->collide(this, COLLIDE_UP, primary == cl || !rightSolid)) {
            stoppedByBlock();
            return;
        }
        if (rightSolid && !g_map.block(cr, r)->collide(this, COLLIDE_UP, primary == cr || !leftSolid)) {
            stoppedByBlock();
            return;
        }

        // 8.6: a clipped corner slides the player into the free column.
        if (stopsHead(ts)) {
            xf(escapex);
            oldfx = fx;
            flipsidesifneeded();
            yf(nextfy);
            vely += kGravity;
        } else if ((tp & 0x4) || (ts & 0x4)) {
            KillPlayerMapHazard();
            return;
        } else {
            yf(nextfy);
            vely += kGravity;
        }

        // 8.7
        if (!platform) {
            inair = true;
            onice = false;
        }
    } else {
        // Step 9: falling or level.
        const int16_t r = static_cast<int16_t>((static_cast<int16_t>(nextfy) + 25) / TILESIZE);

        // 9.1: a floor pipe.
        Warp* wl = g_map.warp(cl, r);
        Warp* wr = g_map.warp(cr, r);
        if (keyHeld(*this, GAMEKEY_DOWN) && pipeOpen(*this, wl, wr, WARPDIR_UP)) {
            yf(r * TILESIZE - 25 - kClearance);
            enterwarp(wr);
            warpplane = static_cast<int16_t>(iy + 26);
            fallthrough = false;
            platform = nullptr;
            centreInPipe();
            return;
        }

        // 9.2: blocks carry the player, or let it on to the tiles.
        const bool leftSolid = solidBlockAt(cl, r);
        const bool rightSolid = solidBlockAt(cr, r);
        if (leftSolid || rightSolid) {
            bool pass = true;
            if (leftSolid) {
                pass = g_map.block(cl, r)->collide(this, COLLIDE_DOWN, primary == cl || !rightSolid);
                if (state != PLAYER_READY) return;
            }
            if (rightSolid) {
                const bool answer =
                    g_map.block(cr, r)->collide(this, COLLIDE_DOWN, primary == cr || !leftSolid);
                pass = pass && answer;
                if (state != PLAYER_READY) return;
            }
            if (!pass) {
                platform = nullptr;
                onice = false;
                if (platformhity == COLLIDE_UP) KillPlayerMapHazard();
                return;
            }
        }

        // 9.3
        const TileType t1 = g_map.map(cl, r);
        const TileType t2 = g_map.map(cr, r);
        const bool floorUnder = isFloor(t1) || isFloor(t2);

        // 9.4: a one-way floor holds only feet that were above its top.
        if ((t1 == TILE_SOLID_ON_TOP || t2 == TILE_SOLID_ON_TOP) && oldfy + 25.0f <= r * TILESIZE) {
            if (!fallthrough || floorUnder) {
                yf(r * TILESIZE - 25 - kClearance);
                vely = kGravity;
                if (!platform) {
                    inair = false;
                    featherjumps = 0;
                    killsinrowinair = 0;
                }
            } else {
                yf(r * TILESIZE - 25 + kClearance);
                if (!platform) inair = true;
            }
            oldfy = fy - kGravity;
            if (!platform) {
                fallthrough = false;
                onice = false;
            }
            platform = nullptr;
            if (platformhity == COLLIDE_UP) KillPlayerMapHazard();
            return;
        }

        // 9.5: one foot on a floor is a safe landing, even over a deadly tile.
        if (floorUnder || (protectedPlayer && (isDeadlyFloor(t1) || isDeadlyFloor(t2)))) {
            yf(r * TILESIZE - 25 - kClearance);
            vely = kGravity;
            if (!platform) {
                const TileType fp = g_map.map(primary, r);
                const TileType fs = g_map.map(secondary, r);
                onice = fp == TILE_ICE || (fp == TILE_FREE && fs == TILE_ICE);
                inair = false;
                featherjumps = 0;
                killsinrowinair = 0;
            }
            platform = nullptr;
            if (platformhity == COLLIDE_UP) {
                KillPlayerMapHazard();
                return;
            }
        } else if (isDeadlyFloor(t1) || isDeadlyFloor(t2)) {
            // 9.6
            KillPlayerMapHazard();
            return;
        } else {
            yf(nextfy);
            vely = CapFallingVelocity(vely + kGravity);
            if (!platform) {
                superjumpwindow = 0;
                inair = true;
            }
        }
    }

    // Step 10.
    if (!platform) fallthrough = false;
    if (inair) onice = false;
}
