#pragma once

// A hand-built scene for the enemy and hazard tests: sprites of the real sheet sizes, an
// empty map, players made by hand and listed in the match, a mode that records deaths, and
// guards that put back every global the enemies touch, pass or fail.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "objects/kill_recording_mode.h"
#include "objects/object.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "player/player.h"
#include "support/empty_map_cells.h"
#include "support/game_values_guard.h"
#include "support/restore.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A moving object of any moving type, standing in for objects whose owner does not matter.
struct Mover : IO_MovingObject {
    explicit Mover(MovingObjectType type, int16_t nstate = 1)
        : IO_MovingObject(nullptr, 0, 0, 1, 0, 30, 30, 0, 0, -1, -1, -1, -1) {
        movingobjecttype = type;
        state = nstate;
    }
};

class EnemyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game_values.sound = false;
        game_values.gamemode = &mode;
        game_values.hammerkills = 3;
        mode.gamemode = GAME_MODE_STOMP;
        mode.goal = 10;
        list_players_cnt = 0;
        // No spawn areas: the map answers the middle of the screen for every spawn point.
        for (int16_t& total : g_map.spawn_area_total)
            total = 0;
        clearScene();

        size(plodkin, 64, 32);
        size(turvik, 64, 108);
        size(finnip, 64, 192);
        size(zoomrod, 96, 256);
        size(lavlet, 128, 320);
        size(slammo, 48, 48);
        size(fire, 162, 320);
    }
    void TearDown() override { clearScene(); }

    // A ready player of the slot and team, listed in the match unless told otherwise; its
    // colour is its slot.
    CPlayer* player(int16_t slot, int16_t team, bool listed = true) {
        scores.push_back(std::make_unique<CScore>(team));
        players.push_back(std::make_unique<CPlayer>(slot, list_players_cnt, team, 0, slot, nullptr,
                                                    scores.back().get(), nullptr, nullptr));
        CPlayer* p = players.back().get();
        p->state = PLAYER_READY;
        p->xi(300);
        p->yi(200);
        p->oldfy = p->fy;
        game_values.colorids[slot] = slot;
        if (listed) {
            list_players[list_players_cnt++] = p;
            game_values.teamids[team][game_values.teamcounts[team]++] = slot;
        }
        return p;
    }

    // A player whose feet were at `feet` when the frame started and are at `feetnow` now.
    static void feet(CPlayer* p, float before, int16_t now) {
        p->oldfy = before - 25;
        p->yi(static_cast<int16_t>(now - 25));
    }

    // The deaths the mode was told of, as (killer, victim) pairs.
    size_t deaths() const { return mode.deaths.size(); }

    KillRecordingMode mode;
    gfxSprite plodkin, turvik, finnip, zoomrod, lavlet, slammo, fire;
    std::vector<std::unique_ptr<CPlayer>> players;
    std::vector<std::unique_ptr<CScore>> scores;

  private:
    static void size(gfxSprite& sprite, int w, int h) {
        sprite.setSurface(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0, 0, 0, 0));
    }
    static void clearScene() {
        eyecandyfront.clean();
        eyecandyback.clean();
        objectsfront.clean();
        objectsplayer.clean();
        objectcollisionitems.clean();
    }

    ScopedGameValues values;
    ScopedEmptyMapCells cells;
    ScopedRestore<decltype(CMap::spawn_area_total)> spawnareas{g_map.spawn_area_total};
    ScopedRestore<decltype(list_players)> listed{list_players};
    ScopedRestore<int16_t> listedcount{list_players_cnt};
    ScopedRestore<int16_t> teams{score_cnt, 4}; // every team may be looked up
    ScopedRestore<decltype(projectiles)> thrown{projectiles};
    ScopedRestore<int16_t> shake{y_shake}; // a real death shakes the screen
};
