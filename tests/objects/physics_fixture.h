#pragma once

// A small world for the physics tests: an empty 20x15 grid on g_map whose tile types, blocks
// and platforms the test sets by hand, and tile-set tiles 1 to 6 whose type is their number
// (1 solid, 2 solid on top, 3 ice, 4 death, 5 death on top, 6 death on bottom). Everything
// changed on g_map and the match globals is put back when the test ends, pass or fail.

#include "core/game_values.h"
#include "effects/effect_layers.h"
#include "kill_recording_mode.h"
#include "map/map.h"
#include "map/moving_platform.h"
#include "objects/blocks/block.h"
#include "objects/object.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "player/player.h"
#include "support/empty_map_cells.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

// A moving object with a box of its own size and no sprite.
struct Box : IO_MovingObject {
    Box(float x, float y, int16_t w = 16, int16_t h = 16, float nbounce = 0.4f)
        : IO_MovingObject(nullptr, static_cast<int16_t>(x), static_cast<int16_t>(y), 1, 0, w, h, 0, 0, 0, 0,
                          h, w) {
        xf(x);
        yf(y);
        oldfx = fx;
        oldfy = fy;
        bounce = nbounce;
    }
    void SideBounce() override { sidebounces++; }
    void KilledByMap() override {
        mapkills++;
        if (staysinplay) {
            dead = false;
            xf(putx);
            yf(puty);
        }
    }
    // One frame as the base update runs it.
    void step() { update(); }

    int sidebounces = 0;
    int mapkills = 0;
    bool staysinplay = false; // behaves like an egg, the star or a flag
    float putx = 0.0f, puty = 0.0f;
};

// A block that records the contacts it is offered.
struct ProbeBlock : IO_Block {
    ProbeBlock(int16_t col, int16_t row)
        : IO_Block(nullptr, static_cast<int16_t>(col * 32), static_cast<int16_t>(row * 32)) {}
    bool collide(IO_MovingObject*, int16_t direction) override {
        directions.push_back(direction);
        return answer;
    }
    using IO_Block::collide;
    bool isTransparent() override { return transparent; }

    std::vector<int16_t> directions;
    bool answer = true;
    bool transparent = false;
};

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::memcpy(savedtileset, g_map.tileset_types, sizeof savedtileset);
        savedsound = game_values.sound;
        savedmode = game_values.gamemode;
        savedyshake = y_shake; // a real death may shake the screen
        std::memcpy(savedprojectiles, projectiles, sizeof savedprojectiles);

        for (TileType& t : g_map.tileset_types)
            t = TILE_FREE;
        for (int t = 1; t <= 6; t++)
            g_map.tileset_types[t] = static_cast<TileType>(t);
        game_values.sound = false;
        game_values.gamemode = &mode;
        eyecandyfront.clean();
    }

    void TearDown() override {
        std::memcpy(g_map.tileset_types, savedtileset, sizeof savedtileset);
        game_values.sound = savedsound;
        game_values.gamemode = savedmode;
        y_shake = savedyshake;
        std::memcpy(projectiles, savedprojectiles, sizeof savedprojectiles);
        eyecandyfront.clean();
    }

    void tile(int col, int row, TileType type) { g_map.tile_types[col][row] = type; }

    ProbeBlock* block(int16_t col, int16_t row) {
        blocks.push_back(std::make_unique<ProbeBlock>(col, row));
        g_map.blocks[col][row] = blocks.back().get();
        return blocks.back().get();
    }

    // A platform of the given tiles (column by column) centred at (cx, cy) that has just
    // moved by (vx, vy) and goes on at that speed; it takes part in g_map's passes.
    MovingPlatform* platform(int16_t w, int16_t h, std::vector<int16_t> tiles, float cx, float cy,
                             float vx = 0.0f, float vy = 0.0f) {
        int16_t** grid = new int16_t*[w];
        for (int i = 0; i < w; i++) {
            grid[i] = new int16_t[h];
            for (int j = 0; j < h; j++)
                grid[i][j] = tiles[static_cast<size_t>(i * h + j)];
        }
        platforms.push_back(std::make_unique<MovingPlatform>(
            grid, w, h, new MovingPlatformPath(1.0f, cx, cy, cx + 100.0f, cy), true, false));
        MovingPlatform* p = platforms.back().get();
        p->vel_x = p->old_vel_x = vx;
        p->vel_y = p->old_vel_y = vy;
        p->old_x = cx - vx;
        p->old_y = cy - vy;
        list(p);
        return p;
    }

    // Takes the platforms out of g_map's list (they stay alive until the test ends), so that
    // the next ones are listed in a new order.
    void unlistPlatforms() {
        platformlist.clear();
        g_map.platforms = nullptr;
        g_map.platform_count = 0;
    }

    void list(MovingPlatform* p) {
        platformlist.push_back(p);
        g_map.platforms = platformlist.data();
        g_map.platform_count = static_cast<int16_t>(platformlist.size());
    }

    // One more update of travel at (vx, vy), as the platform's own update would leave it.
    static void travel(MovingPlatform* p, float vx, float vy) {
        p->old_x = p->x;
        p->old_y = p->y;
        p->vel_x = p->old_vel_x = vx;
        p->vel_y = p->old_vel_y = vy;
        p->xf(p->x + vx);
        p->yf(p->y + vy);
    }

    int puffs() const { return eyecandyfront.count; }

    KillRecordingMode mode; // the players' deaths

  private:
    TileType savedtileset[TILESETSIZE + 1];
    bool savedsound = false;
    CGameMode* savedmode = nullptr;
    int16_t savedyshake = 0;
    int16_t savedprojectiles[4];

    std::vector<std::unique_ptr<ProbeBlock>> blocks;
    std::vector<std::unique_ptr<MovingPlatform>> platforms;
    std::vector<MovingPlatform*> platformlist;
    ScopedEmptyMapCells cells; // last, so g_map lets go of the blocks and platforms before they go
};
