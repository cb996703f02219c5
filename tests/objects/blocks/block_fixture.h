#pragma once

// A hand-built scene for the block tests: sprites of the real sheet sizes, a map whose block
// cells the test fills, players and moving objects made by hand, and a guard that puts back
// every global the blocks touch.

#include "core/game_values.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "objects/kill_recording_mode.h"
#include "map/map.h"
#include "objects/blocks/block.h"
#include "objects/object.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "player/player.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

// A sprite whose only property that matters is its size.
inline void SizeSprite(gfxSprite& sprite, int w, int h) {
    sprite.setSurface(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0, 0, 0, 0));
}

// A moving object of any moving type; counts its landings.
struct TestMover : IO_MovingObject {
    TestMover(MovingObjectType type, float nbounce, int16_t nstate = 0)
        : IO_MovingObject(nullptr, 0, 0, 1, 0, 30, 30, 0, 0, -1, -1, -1, -1) {
        movingobjecttype = type;
        bounce = nbounce;
        state = nstate;
    }
    float BottomBounce() override {
        bottombounces++;
        return bounce;
    }
    int bottombounces = 0;
};

class BlockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = game_values_snapshot();
        savedfurtail = g_furtailFlag;
        savedyshake = y_shake; // a real death may shake the screen
        std::copy(&g_map.blocks[0][0], &g_map.blocks[0][0] + MAPWIDTH * MAPHEIGHT, &savedblocks[0][0]);
        for (int i = 0; i < 8; i++)
            savedlists[i] = g_map.switch_lists[i];
        clearScene();

        game_values.sound = false;
        game_values.friendlyfire = false;
        game_values.itemspawntime = 1860;
        game_values.hammerkills = 3;
        game_values.gamemode = &mode;
        mode.gameover = false;

        SizeSprite(sheet4x2, 128, 64);  // powerup and throw blocks: 4 frames, 2 rows
        SizeSprite(sheet4x1, 128, 32);  // breakable, note and flip blocks
        SizeSprite(single, 32, 32);     // donut and bounce blocks
        SizeSprite(switches, 128, 128); // the switch sheet: 4 colours, 4 rows
    }

    void TearDown() override {
        clearScene();
        restore_game_values(saved);
        g_furtailFlag = savedfurtail;
        y_shake = savedyshake;
        std::copy(&savedblocks[0][0], &savedblocks[0][0] + MAPWIDTH * MAPHEIGHT, &g_map.blocks[0][0]);
        for (int i = 0; i < 8; i++)
            g_map.switch_lists[i] = savedlists[i];
    }

    // A block at the cell, entered into the map's block table.
    template <class B, class... Args> B* place(int16_t col, int16_t row, gfxSprite* spr, Args... args) {
        auto block =
            std::make_unique<B>(spr, static_cast<int16_t>(col * 32), static_cast<int16_t>(row * 32), args...);
        B* raw = block.get();
        g_map.blocks[col][row] = raw;
        blocks.push_back(std::move(block));
        return raw;
    }

    CPlayer* player(int16_t id, int16_t team) {
        scores.push_back(std::make_unique<CScore>(team));
        players.push_back(
            std::make_unique<CPlayer>(id, id, team, 0, id, nullptr, scores.back().get(), nullptr, nullptr));
        CPlayer* p = players.back().get();
        p->state = PLAYER_READY;
        return p;
    }

    // A player standing on the block: its feet were above the block at the frame's start.
    void standOn(CPlayer* p, IO_Block* b) {
        p->xi(b->homeix);
        p->yf(b->homeiy - 25.2f);
        p->oldfy = p->fy;
        p->vely = 1.0f;
    }

    std::vector<std::unique_ptr<IO_Block>> blocks;
    std::vector<std::unique_ptr<CPlayer>> players;
    std::vector<std::unique_ptr<CScore>> scores;
    KillRecordingMode mode;
    gfxSprite sheet4x2, sheet4x1, single, switches;

  private:
    struct Snapshot {
        bool sound, friendlyfire;
        int16_t itemspawntime, hammerkills;
        int16_t weights[NUM_POWERUP_WEIGHTS];
        CGameMode* gamemode;
    };
    static Snapshot game_values_snapshot() {
        Snapshot s{game_values.sound,
                   game_values.friendlyfire,
                   game_values.itemspawntime,
                   game_values.hammerkills,
                   {},
                   game_values.gamemode};
        std::copy(game_values.powerupweights, game_values.powerupweights + NUM_POWERUP_WEIGHTS, s.weights);
        return s;
    }
    static void restore_game_values(const Snapshot& s) {
        game_values.sound = s.sound;
        game_values.friendlyfire = s.friendlyfire;
        game_values.itemspawntime = s.itemspawntime;
        game_values.hammerkills = s.hammerkills;
        game_values.gamemode = s.gamemode;
        std::copy(s.weights, s.weights + NUM_POWERUP_WEIGHTS, game_values.powerupweights);
    }
    static void clearScene() {
        for (int x = 0; x < MAPWIDTH; x++)
            for (int y = 0; y < MAPHEIGHT; y++)
                g_map.blocks[x][y] = nullptr;
        for (auto& list : g_map.switch_lists)
            list.clear();
        eyecandyfront.clean();
        objectsplayer.clean();
        objectcollisionitems.clean();
    }

    Snapshot saved{};
    int32_t savedfurtail = 0;
    int16_t savedyshake = 0;
    IO_Block* savedblocks[MAPWIDTH][MAPHEIGHT]{};
    std::vector<IO_Block*> savedlists[8];
};
