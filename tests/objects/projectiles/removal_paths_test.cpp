// A thrower's projectile count against its projectiles in play, over every way a projectile
// leaves play.

#include "map/map.h"
#include "match/game_loop.h"
#include "projectile_fixture.h"

#include <functional>

namespace {

// The slot whose count is under test: it indexes projectiles and superboomerang, and
// liveProjectiles compares each owner with it. The victim uses slot 2 and team 2, so a hit on it
// is a hit on an enemy.
constexpr int16_t kThrower = 1;
constexpr int16_t kTeam = 1;

// Each helper throws through thrown(), so one call puts one object into a container and adds one
// to projectiles[kThrower]. The returned pointer belongs to the container and may be used only
// until that container deletes the object.
class RemovalPaths : public ProjectileTest {
  protected:
    // Fireballs go into objectcollisionitems while the other helpers use objectsfront, so a reset
    // between scenes has to empty both.
    MO_Fireball* fireball(int16_t x = 300, int16_t y = 100, bool right = true) {
        return thrown(objectcollisionitems,
                      new MO_Fireball(&spr_fireball, x, y, 4, right, 5, kThrower, kTeam, kThrower), kThrower);
    }
    MO_Hammer* hammer(int16_t x, int16_t y, float vx, float vy, bool straight = false) {
        return thrown(objectsfront,
                      new MO_Hammer(&spr_hammer, x, y, 6, vx, vy, 5, kThrower, kTeam, kThrower, straight),
                      kThrower);
    }
    MO_SledgeHammer* sledge(int16_t x, int16_t y, float vy, bool explodes = false) {
        return thrown(
            objectsfront,
            new MO_SledgeHammer(&spr_sledgehammer, x, y, 8, 0.0f, vy, 5, kThrower, kTeam, kThrower, explodes),
            kThrower);
    }
    MO_SuperFireball* superfireball(int16_t y, float vy) {
        return thrown(
            objectsfront,
            new MO_SuperFireball(&spr_superfireball, 300, y, 4, 0.0f, vy, 4, kThrower, kTeam, kThrower),
            kThrower);
    }
    MO_Boomerang* boomerang(int16_t x, bool right, bool super = false) {
        return thrown(objectsfront,
                      new MO_Boomerang(&spr_boomerang, x, 200, 4, right, 5, kThrower, kTeam, kThrower, super),
                      kThrower);
    }
    // Steps the object directly, without a container pass, so a dead object is not deleted under
    // the loop and its dead flag can still be read. n is an upper limit: stepping stops at the
    // update that kills the object.
    static void updates(CObject* o, int n) {
        for (int i = 0; i < n && !o->dead; i++)
            o->update();
    }
};

// Plays each way out as one row of a table and compares the slot's count with the projectiles
// really alive. The scenes call collide, update or removeifprojectile themselves, so each one runs
// just the path it names.
TEST_F(RemovalPaths, EveryWayOutGivesTheSlotBackExactlyOnce) {
    struct Case {
        const char* name;
        std::function<void()> scene; // throws (through the fixture) and plays the path
        int left;                    // the scene's projectiles still in play afterwards
    };
    CPlayer& thrower = addPlayer(kThrower, kTeam, 100, 300);
    CPlayer& victim = addPlayer(2, 2);
    // Run before each scene, because an earlier one may have hit the victim or made it invincible.
    auto ready = [&] {
        victim.state = PLAYER_READY;
        victim.invincible = victim.shield = false;
    };

    const Case cases[] = {
        {"fireball: its life ends",
         [&] {
             // With a life of 3 and at most three updates, the fireball has to die by the third
             // one, neither later nor only at the clean-up.
             game_values.fireball_life = 3;
             updates(fireball(), 3);
         },
         0},
        {"fireball: hits a player", [&] { fireball()->collide(&victim); }, 0},
        {"fireball: hits an invincible player",
         [&] {
             victim.invincible = true;
             fireball()->collide(&victim);
         },
         0},
        {"fireball: hits a wall",
         [&] {
             // A life of 100 cannot run out within three updates, so a fireball dead by then was
             // stopped by the wall. The falling and straight hammers below use the same margin.
             game_values.fireball_life = 100;
             tile(12, 6, TILE_SOLID);
             tile(12, 7, TILE_SOLID);
             updates(fireball(360, 200), 3);
         },
         0},
        {"fireball: hits a block",
         [&] {
             game_values.fireball_life = 100;
             block(12, 6);
             block(12, 7);
             updates(fireball(360, 200), 3);
         },
         0},
        {"fireball: crushed by the map, then hit by an enemy",
         [&] {
             // Two removals meet on one object: the hazard kills it, then the contact arrives
             // while it is still in the container. If both gave the slot back, the count would end
             // at 0 instead of the 1 held by the fireball that stays in flight.
             MO_Fireball* f = fireball();
             f->KillObjectMapHazard();
             removeifprojectile(f, false, false);
         },
         0},
        {"fireball: an enemy's contact", [&] { removeifprojectile(fireball(), false, false); }, 0},
        {"fireball: removed twice",
         [&] {
             MO_Fireball* f = fireball();
             removeifprojectile(f, true, true);
             removeifprojectile(f, true, true);
         },
         0},
        {"hammer: falls out below",
         [&] {
             game_values.hammer_life = 100;
             updates(hammer(300, 470, 0.0f, 12.0f), 3);
         },
         0},
        {"hammer: its life ends",
         [&] {
             game_values.hammer_life = 4;
             updates(hammer(300, 100, 2.0f, -8.5f), 4);
         },
         0},
        {"straight hammer: leaves at the top",
         [&] {
             game_values.hammer_life = 100;
             updates(hammer(300, -20, 0.0f, -5.0f, true), 4);
         },
         0},
        {"hammer, One Kill: hits a player",
         [&] {
             // Set for this scene only; the loop puts it back to false, which the Multiple Kills
             // rows below depend on. There the hammer survives the contact and must keep its slot,
             // hence 1 left.
             game_values.hammer_onekill = true;
             hammer(300, 100, 2.0f, 0.0f)->collide(&victim);
         },
         0},
        {"hammer, Multiple Kills: hits a player and flies on",
         [&] { hammer(300, 100, 2.0f, 0.0f)->collide(&victim); }, 1},
        {"hammer, Multiple Kills: an enemy's contact",
         [&] { removeifprojectile(hammer(300, 100, 2.0f, 0.0f), false, false); }, 1},
        {"sledge hammer: falls out below", [&] { updates(sledge(300, 460, 12.0f), 3); }, 0},
        {"sledge hammer: hits a player and splits", [&] { sledge(300, 200, 0.0f)->collide(&victim); }, 3},
        {"exploding sledge hammer: hits a player", [&] { sledge(300, 200, 0.0f, true)->collide(&victim); },
         0},
        {"super fireball: its life ends", [&] { updates(superfireball(200, 0.0f), 90); }, 0},
        {"super fireball: leaves at the bottom", [&] { updates(superfireball(470, 12.0f), 3); }, 0},
        {"super fireball: hits a player", [&] { superfireball(200, 0.0f)->collide(&victim); }, 0},
        {"boomerang: caught on the way back",
         [&] {
             MO_Boomerang* b = boomerang(300, true);
             // Set by hand to skip the outward flight. The flag decides the case: the next row
             // makes the same contact without it, and the boomerang stays in play with its slot.
             b->returning = true;
             b->collide(&thrower);
         },
         0},
        {"boomerang: touched by its thrower on the way out", [&] { boomerang(300, true)->collide(&thrower); },
         1},
        {"boomerang: hits a player", [&] { boomerang(300, true)->collide(&victim); }, 0},
        {"boomerang: lost at the far edge", [&] { updates(boomerang(10, false), 200); }, 0},
        {"boomerang: its homing life ends",
         [&] {
             game_values.boomerang_style = BOOMERANGSTYLE_TOLVO;
             // A life of 30 gets 31 updates, one more than its number, so the end of the homing
             // flight falls inside the run.
             game_values.boomerang_life = 30;
             updates(boomerang(300, true), 31);
         },
         0},
        {"boomerang: forced dead", [&] { boomerang(300, true)->forcedead(); }, 0},
        {"super boomerang: detonated",
         [&] {
             MO_Boomerang* b = boomerang(300, true, true);
             // The request is made after the throw and picked up by the next update. The loop sets
             // it back to SUPERBOOMERANG_NONE so that it cannot reach a later boomerang.
             game_values.superboomerang[kThrower] = SUPERBOOMERANG_DETONATE;
             b->update();
         },
         0},
    };

    // The rows share one world, so everything a scene may leave in these containers, settings and
    // counters is reset before the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        objectsfront.clean();
        objectcollisionitems.clean();
        eyecandyfront.clean();
        game_values.hammer_onekill = false;
        game_values.boomerang_style = BOOMERANGSTYLE_FLAT;
        game_values.superboomerang[kThrower] = SUPERBOOMERANG_NONE;
        ready();
        // Set by hand after the containers are emptied, since leftovers such as the three hammers
        // of a split would otherwise stay on the count. Containers and count must both start from
        // zero for the comparison to mean anything.
        projectiles[kThrower] = 0;

        // A fireball that stays in flight: a slot given back twice shows against it.
        fireball(20, 20);
        c.scene();

        // The 1 is the fireball that stays in flight. For the sledge hammer that splits, the count
        // starts at 2, loses the sledge hammer's slot and gains three hammers: 2 - 1 + 3 = 4,
        // which is 1 + 3.
        EXPECT_EQ(liveProjectiles(kThrower), 1 + c.left);
        EXPECT_EQ(projectiles[kThrower], 1 + c.left);
        // Dead projectiles have left the live count but still sit in their containers until this
        // step. Deleting them must not give their slots back again.
        cleanDead();
        EXPECT_EQ(projectiles[kThrower], liveProjectiles(kThrower)) << "after the containers' clean-up step";
    }
}

TEST_F(RemovalPaths, ASplitWithRoomForOneHammerCountsThatHammerOnly) {
    addPlayer(kThrower, kTeam);
    CPlayer& victim = addPlayer(2, 2);
    MO_SledgeHammer* s = sledge(300, 200, 0.0f);
    // The sledge hammer is already in the container, so the boxes fill it up to one free place.
    // Boxes take no projectile slot, which the check below confirms.
    while (objectsfront.objects_cnt < CObjectContainer::kCapacity - 1)
        objectsfront.add(new Box(0, 0));
    ASSERT_EQ(projectiles[kThrower], 1);

    // The dead sledge hammer keeps its place until a clean-up, so just one of the split's hammers
    // fits. Hammers that find no room must not be counted: 1 - 1 + 1 = 1.
    s->collide(&victim);

    EXPECT_EQ(objectsfront.objects_cnt, CObjectContainer::kCapacity);
    EXPECT_EQ(projectiles[kThrower], 1) << "the sledge hammer's slot went, the one hammer added took one";
    EXPECT_EQ(liveProjectiles(kThrower), 1);

    // The added hammer took the last free place, so it sits at the last index. The type is checked
    // before the pointer is used as a hammer.
    MO_Hammer* last = static_cast<MO_Hammer*>(objectsfront.objects[CObjectContainer::kCapacity - 1]);
    ASSERT_EQ(last->getMovingObjectType(), MOVING_HAMMER);
    // In the table above a hammer outlives this call with false as the last argument; with true it
    // is removed and gives its slot back.
    removeifprojectile(last, false, true);
    EXPECT_EQ(projectiles[kThrower], 0) << "back where it was before the throw";
}

// Follows the count over the end of one match and the start of the next: CleanUp deletes the three
// projectiles but leaves the count at 3, and SetupMatch is what brings it to 0. Skipping
// SetupMatch would carry the old count into the new match.
TEST_F(RemovalPaths, AMatchEndedWithProjectilesInFlightStartsTheNextOneWithNone) {
    addPlayer(kThrower, kTeam);
    fireball();
    hammer(300, 100, 2.0f, -8.5f);
    boomerang(300, true);
    ASSERT_EQ(projectiles[kThrower], 3);

    // A map without blocks, so that the clean-up's rebuilding of the blocks makes none.
    ScopedRestore<decltype(CMap::block_codes)> codes(g_map.block_codes);
    for (auto& column : g_map.block_codes)
        for (int16_t& code : column)
            code = BLOCKCELL_NONE;
    list_players_cnt = 0; // the fixture owns the players
    CleanUp();
    EXPECT_EQ(liveProjectiles(kThrower), 0);
    EXPECT_EQ(projectiles[kThrower], 3) << "the clean-up deletes without giving slots back";

    ScopedRestore<int16_t> x(x_shake);
    game_values.gamemode = nullptr;
    SetupMatch(); // no playing slot: no players
    EXPECT_EQ(projectiles[kThrower], 0);
    // ProjectileTest's TearDown does not empty this layer, so anything the set-up put there is
    // dropped here.
    eyecandyback.clean();
}

} // namespace
