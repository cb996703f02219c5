#pragma once

// The world of the projectile tests: the physics fixture's empty map and recording mode,
// the game values and the player list kept as they were, players of chosen slots and teams
// put straight into list_players, and sheets of the shipped sizes on the projectile sprites
// that are still empty.

#include "core/game_values.h"
#include "core/score.h"
#include "effects/effects.h"
#include "objects/physics_fixture.h"
#include "objects/projectiles/projectiles.h"
#include "platform/manifests.h"
#include "support/game_values_guard.h"
#include "support/restore.h"

#include <SDL.h>

#include <memory>
#include <vector>

// A sprite that gets a blank sheet of the given size for one test, unless it already has
// one (then its own size holds and is left alone).
class ScopedSheet {
  public:
    ScopedSheet(gfxSprite& sprite, int w, int h) : sprite(sprite), made(sprite.getSurface() == nullptr) {
        if (made) sprite.setSurface(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0, 0, 0, 0));
    }
    ~ScopedSheet() {
        if (made) sprite.freeSurface();
    }
    ScopedSheet(const ScopedSheet&) = delete;
    ScopedSheet& operator=(const ScopedSheet&) = delete;

  private:
    gfxSprite& sprite;
    bool made;
};

class ProjectileTest : public PhysicsTest {
  protected:
    void TearDown() override {
        objectsfront.clean();
        objectcollisionitems.clean();
        objectsplayer.clean();
        for (int16_t i = 0; i < list_players_cnt; i++)
            list_players[i] = nullptr;
        list_players_cnt = 0;
        PhysicsTest::TearDown();
    }

    // A ready player of the slot and team in list_players (owned by the test).
    CPlayer& addPlayer(int16_t slot, int16_t team, int16_t x = 300, int16_t y = 200) {
        scores.push_back(std::make_unique<CScore>(team));
        players.push_back(std::make_unique<CPlayer>(slot, list_players_cnt, team, 0, slot, nullptr,
                                                    scores.back().get(), nullptr, nullptr));
        CPlayer& p = *players.back();
        p.state = PLAYER_READY;
        p.xi(x);
        p.yi(y);
        list_players[list_players_cnt++] = &p;
        return p;
    }

    // Adds a thrown projectile the way a thrower does: into its container, then one more on
    // the slot's count.
    template <class T> T* thrown(CObjectContainer& container, T* projectile, int16_t slot) {
        EXPECT_TRUE(container.add(projectile));
        projectiles[slot]++;
        return projectile;
    }

    // The live (not dead) projectiles of the slot in the four containers.
    static int liveProjectiles(int16_t slot) {
        int count = 0;
        for (CObjectContainer* c : {&objectblocks, &objectcollisionitems, &objectsfront, &objectsplayer})
            for (int16_t i = 0; i < c->objects_cnt; i++) {
                CObject* o = c->objects[i];
                if (o->dead || o->getObjectType() != OBJECT_MOVING) continue;
                IO_MovingObject* m = static_cast<IO_MovingObject*>(o);
                if (ownerOf(m) == slot) count++;
            }
        return count;
    }

    static int16_t ownerOf(IO_MovingObject* m) {
        switch (m->getMovingObjectType()) {
        case MOVING_FIREBALL:
            return static_cast<MO_Fireball*>(m)->playerid;
        case MOVING_SUPERFIREBALL:
            return static_cast<MO_SuperFireball*>(m)->playerid;
        case MOVING_HAMMER:
            return static_cast<MO_Hammer*>(m)->playerid;
        case MOVING_SLEDGEHAMMER:
            return static_cast<MO_SledgeHammer*>(m)->playerid;
        case MOVING_BOOMERANG:
            return static_cast<MO_Boomerang*>(m)->playerid;
        default:
            return -1;
        }
    }

    // The single-pass animations of that sheet in the front effect layer.
    static int effectsOf(const gfxSprite& sheet) {
        int n = 0;
        for (int16_t i = 0; i < eyecandyfront.count; i++) {
            auto* a = dynamic_cast<EC_SingleAnimation*>(eyecandyfront.items[i]);
            if (a && a->spr == &sheet) n++;
        }
        return n;
    }

    static void cleanDead() {
        objectsfront.cleandeadobjects();
        objectcollisionitems.cleandeadobjects();
        objectsplayer.cleandeadobjects();
    }

    ScopedGameValues values;
    ScopedRestore<decltype(list_players)> keeplist{list_players};
    ScopedRestore<int16_t> keepcount{list_players_cnt};
    ScopedSheet fireballsheet{spr_fireball, 72, 144};
    ScopedSheet superfiresheet{spr_superfireball, 128, 320};
    ScopedSheet hammersheet{spr_hammer, 168, 112};
    ScopedSheet sledgesheet{spr_sledgehammer, 256, 160};
    ScopedSheet boomerangsheet{spr_boomerang, 128, 256};
    ScopedSheet explosionsheet{spr_explosion, 384, 128};
    ScopedSheet puffsheet{spr_fireballexplosion, 96, 32};
    ScopedSheet smokesheet{spr_fusebudsmoke, 64, 16};

    std::vector<std::unique_ptr<CScore>> scores;
    std::vector<std::unique_ptr<CPlayer>> players;
};
