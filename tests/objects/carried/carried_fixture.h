#pragma once

// A hand-built scene for the carried-object tests: an empty map whose tiles the test sets,
// players entered into list_players (so kill credit finds them), sprites of the real sheet
// sizes, and a recording game mode. Every global touched is put back when the test ends,
// pass or fail.

#include "../kill_recording_mode.h"
#include "core/game_values.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "map/map.h"
#include "objects/carried/carried_kinds.h"
#include "objects/object.h"
#include "objects/projectiles/projectiles.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "player/player.h"
#include "support/empty_map_cells.h"
#include "support/game_values_guard.h"
#include "support/restore.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A sprite whose only property that matters is its size; emptied again by the fixture.
inline void SizeSprite(gfxSprite& sprite, int w, int h) {
    sprite.setSurface(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0, 0, 0, 0));
}

// An ownerless projectile of that moving type (a fireball for any type that is none), for
// the object-object contacts.
inline std::unique_ptr<IO_MovingObject> MakeProjectile(MovingObjectType type) {
    switch (type) {
    case MOVING_HAMMER:
        return std::make_unique<MO_Hammer>(nullptr, 0, 0, 6, 2.0f, -8.5f, 5, -1, -1, -1, false);
    case MOVING_SLEDGEHAMMER:
        return std::make_unique<MO_SledgeHammer>(nullptr, 0, 0, 8, 2.0f, -8.5f, 5, -1, -1, -1, false);
    case MOVING_BOOMERANG:
        return std::make_unique<MO_Boomerang>(nullptr, 0, 0, 4, true, 5, -1, -1, -1, false);
    case MOVING_SUPERFIREBALL:
        return std::make_unique<MO_SuperFireball>(nullptr, 0, 0, 4, 6.0f, 0.0f, 4, -1, -1, -1);
    default:
        return std::make_unique<MO_Fireball>(nullptr, 0, 0, 4, true, 5, -1, -1, -1);
    }
}

class CarriedTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sheets the carried kinds size their frames by.
        SizeSprite(spr_shell, 128, 128);
        SizeSprite(spr_blueblock, 128, 64);
        SizeSprite(spr_spring, 128, 32);
        SizeSprite(spr_spike, 128, 32);
        SizeSprite(spr_bomb, 140, 190);
        list_players_cnt = 0;
        for (CPlayer*& p : list_players)
            p = nullptr;
        for (int16_t& n : projectiles)
            n = 0;
        game_values.gamemode = &mode;
        y_shake = 0;
        clearLayers();
    }

    void TearDown() override {
        clearLayers();
        objectsplayer.clean();
        objectsfront.clean();
        for (gfxSprite* s : {&spr_shell, &spr_blueblock, &spr_spring, &spr_spike, &spr_bomb})
            s->freeSurface();
        list_players_cnt = 0; // the players go with the fixture
    }

    static void clearLayers() {
        eyecandyfront.clean();
        eyecandyback.clean();
    }

    // A ready player of the slot (also its colour) and team at (x, y), at rest.
    CPlayer* player(int16_t slot, int16_t team, int16_t x = 100, int16_t y = 200) {
        scores.push_back(std::make_unique<CScore>(team));
        players.push_back(std::make_unique<CPlayer>(slot, list_players_cnt, team, 0, slot, nullptr,
                                                    scores.back().get(), &respawncounters[slot], nullptr));
        CPlayer* p = players.back().get();
        list_players[list_players_cnt++] = p;
        place(p, x, y);
        p->state = PLAYER_READY;
        p->inair = false;
        p->shield = false;
        p->velx = 0.0f;
        p->vely = 0.0f;
        return p;
    }

    static void place(CPlayer* p, int16_t x, int16_t y) {
        p->xi(x);
        p->yi(y);
        p->oldfx = p->fx;
        p->oldfy = p->fy;
    }

    // The player comes down onto the object's top this frame.
    static void landOn(CPlayer* p, const CObject& o) {
        p->xi(o.ix);
        p->oldfy = o.iy - 30.0f;
        p->yi(static_cast<int16_t>(o.iy - 24));
        p->vely = 5.0f;
    }

    static void face(CPlayer* p, bool right) {
        game_values.playerinput.outputcontrols[p->globalid].keys[GAMEKEY_LEFT].down = !right;
        game_values.playerinput.outputcontrols[p->globalid].keys[GAMEKEY_RIGHT].down = right;
    }

    // The player takes the object into its hands as a reaching player does.
    template <class T> static void hold(CPlayer* p, T* object) {
        p->acceptingitem = true;
        ASSERT_TRUE(p->AcceptItem(object));
        object->owner = p;
        object->MoveToOwner();
    }

    // A solid floor whose top is at the row's top, across the whole screen.
    static void floorAt(int16_t row, TileType type = TILE_SOLID) {
        for (auto& column : g_map.tile_types)
            column[row] = type;
    }

    // Effects of the layer drawn from the sheet.
    static int effectsOf(CEyecandyContainer& layer, const gfxSprite& sheet) {
        int n = 0;
        for (int i = 0; i < layer.count; i++) {
            if (auto* a = dynamic_cast<EC_SingleAnimation*>(layer.items[i]); a && a->spr == &sheet) n++;
            if (auto* f = dynamic_cast<EC_FallingObject*>(layer.items[i]); f && f->spr == &sheet) n++;
        }
        return n;
    }

    ScopedGameValues values; // every field zero afterwards, as between tests
    ScopedEmptyMapCells cells;
    ScopedRestore<int16_t> yshake{y_shake};
    ScopedRestore<decltype(projectiles)> slots{projectiles};
    ScopedRestore<decltype(list_players)> listed{list_players};
    ScopedRestore<int16_t> listedcount{list_players_cnt};
    KillRecordingMode mode;
    int16_t respawncounters[4]{};
    std::vector<std::unique_ptr<CScore>> scores;
    std::vector<std::unique_ptr<CPlayer>> players;
};
