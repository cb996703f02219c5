/*
 * Drives the two walking enemies, Plodkin and Turvik, through spawning, walking, long falls and
 * contact, by calling update() and collide() directly instead of running a game loop. Most contact
 * tests take an enemy from walker(), set up a player or object, make the call, then read what it
 * left in shared state: the effect layers, the carried-object list, the mode's deaths, the scores
 * and game_values.hammerkills. Because that state outlasts a single call, loops must reset
 * counters and empty the layers between cases. Turvik goes through the same checks as Plodkin,
 * with its own sprites, sizes and a shell in place of a corpse.
 */
#include "enemy_fixture.h"

#include "effects/effects.h"
#include "objects/blocks/block.h"
#include "objects/carried/carried_kinds.h"
#include "objects/enemies/enemies.h"
#include "objects/enemies/hazards.h"
#include "objects/projectiles/projectiles.h"
#include "platform/manifests.h"

#include <cstdlib>

namespace {

class WalkingEnemyTest : public EnemyTest {
  protected:
    // A Plodkin as the Stomp mode makes it, or a Turvik, already walking at (200, 300)
    // with the given start-of-frame top.
    MO_Plodkin* walker(bool isTurvik, bool red = false) {
        // The last numbers are the collision box: width, height, then x and y offset. With the top
        // at 300, a Plodkin's bottom edge is 320 and a Turvik's 328, which later position checks
        // build on.
        MO_Plodkin* e = isTurvik ? new MO_Turvik(&turvik, 2, 8, true, 30, 28, 1, 25, red)
                                 : new MO_Plodkin(&plodkin, 2, 8, true, 30, 20, 1, 11);
        owned.emplace_back(e);
        // Skips emergence, during which contact has no effect; otherwise a test would need 46
        // updates before the enemy reacted.
        e->state = 1;
        e->xi(200);
        e->yi(300);
        // Contact from above is judged against the previous frame's top, so oldfy must agree with
        // the new position or a stomp could be taken for a side hit.
        e->oldfy = e->fy;
        return e;
    }

    // What a contact left behind.
    template <class T> static T* effect(CEyecandyContainer& layer, int16_t i = 0) {
        // Gives null both for a missing entry and for an effect of another type, so a null check
        // on the result covers either failure. A negative index is not guarded.
        return i < layer.count ? dynamic_cast<T*>(layer.items[i]) : nullptr;
    }
    // The first effect of that kind in the layer, whatever came before it.
    template <class T> static T* firstEffect(CEyecandyContainer& layer) {
        for (int16_t i = 0; i < layer.count; i++)
            if (T* e = dynamic_cast<T*>(layer.items[i])) return e;
        return nullptr;
    }

    // Keeps walkers alive until the test ends, so the raw pointers walker() hands out stay valid
    // even after the enemy is marked dead.
    std::vector<std::unique_ptr<MO_Plodkin>> owned;
};

TEST_F(WalkingEnemyTest, ConstructionSetsTheKindsValuesAndTakesTheMapsSpawnPoint) {
    // A red Turvik takes its soul image 32 pixels further right than a plain one, 144 against 112,
    // which is one frame width.
    const struct {
        bool turvik, red, right;
        MovingObjectType type;
        int16_t soul, frameheight;
        killstyle style;
    } cases[] = {
        {false, false, true, MOVING_PLODKIN, 64, 32, KILL_STYLE_PLODKIN},
        {false, false, false, MOVING_PLODKIN, 64, 32, KILL_STYLE_PLODKIN},
        {true, false, true, MOVING_TURVIK, 112, 54, KILL_STYLE_TURVIK},
        {true, true, false, MOVING_TURVIK, 144, 54, KILL_STYLE_TURVIK},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MO_Plodkin> e;
        if (c.turvik)
            e.reset(new MO_Turvik(&turvik, 2, 8, c.right, 30, 28, 1, 25, c.red));
        else
            e.reset(new MO_Plodkin(&plodkin, 2, 8, c.right, 30, 20, 1, 11));
        EXPECT_EQ(e->getMovingObjectType(), c.type);
        EXPECT_EQ(e->getObjectType(), OBJECT_MOVING);
        EXPECT_EQ(e->soulsrcx, c.soul);
        EXPECT_EQ(e->frameheight, c.frameheight);
        EXPECT_EQ(e->framewidth, 32);
        EXPECT_EQ(e->killstyle, c.style);
        EXPECT_FLOAT_EQ(e->velx, c.right ? 1.0f : -1.0f);
        EXPECT_FLOAT_EQ(e->bounce, 0.4f);
        EXPECT_TRUE(e->inair);
        EXPECT_EQ(e->state, 0);
        EXPECT_FLOAT_EQ(e->spawnradius, 100.0f);
        // Checked as a range, so the test does not depend on which angle within one turn the
        // constructor picked.
        EXPECT_GE(e->spawnangle, 0.0f);
        EXPECT_LT(e->spawnangle, 6.28f);
        // The map has no spawn areas here: its answer is the middle of the screen.
        EXPECT_EQ(e->ix, 320);
        EXPECT_EQ(e->iy, 224);
        EXPECT_FLOAT_EQ(e->fx, 320.0f);
        EXPECT_FLOAT_EQ(e->fy, 224.0f);
    }
}

// Emergence takes 46 updates: the first 45 leave state at 0 while the spawn radius shrinks from
// 100 to 10, an average of 2 per update. The 46th sets state to 1 without moving the enemy, and
// the 47th takes the first step, from 320 to 321.
TEST_F(WalkingEnemyTest, AnEmergingEnemyIsHarmlessAndStillAndWalksOnTheFortySeventhFrame) {
    CPlayer* p = player(0, 0);
    MO_Fireball ball(nullptr, 0, 0, 4, true, 4, 0, 0, 0);
    MO_Plodkin e(&plodkin, 2, 8, true, 30, 20, 1, 11);
    // Puts the player right on the spawn point, so the harmless result comes from the state and
    // not from distance.
    p->xi(e.ix);
    p->yi(e.iy);

    for (int frame = 1; frame <= 45; frame++) {
        e.update();
        ASSERT_EQ(e.state, 0) << frame;
    }
    // A false answer and an empty death list show that the player is spared; the fireball call
    // then shows that the enemy is equally out of reach while emerging.
    EXPECT_FALSE(e.collide(p));
    e.collide(&ball);
    EXPECT_FALSE(e.dead);
    EXPECT_EQ(deaths(), 0u);
    EXPECT_EQ(e.ix, 320);
    EXPECT_EQ(e.iy, 224);
    EXPECT_FLOAT_EQ(e.spawnradius, 10.0f);

    e.update();
    EXPECT_EQ(e.state, 1);
    e.update();
    EXPECT_FLOAT_EQ(e.fx, 321.0f); // one pixel per frame
    e.update();
    EXPECT_FLOAT_EQ(e.fx, 322.0f);
    EXPECT_GT(e.fy, 224.0f); // and falls: the map is empty
}

TEST_F(WalkingEnemyTest, ATurvikShowsTheRowOfItsWay) {
    MO_Plodkin* e = walker(true);
    e->update();
    EXPECT_EQ(e->animationoffsety, 0);
    // Turning the speed round by hand is enough: the next update picks the row from the sign of
    // velx, and the left-facing row starts one frame height, 54, down.
    e->velx = -1.0f;
    e->update();
    EXPECT_EQ(e->animationoffsety, 54);
}

// burntimer counts the frames spent at top falling speed. Past 20 each further frame adds one
// puff, so frame 21 leaves 1 and frame 80 leaves 60. The 81st update kills the enemy and adds no
// smoke to the back layer, which is why its count stays at 60.
TEST_F(WalkingEnemyTest, AnEnemyFallingAtTheCapSmokesFromItsTwentyFirstFrameAndBurnsUpOnItsEightyFirst) {
    MO_Plodkin* e = walker(false);
    e->vely = 20.0f;
    for (int frame = 1; frame <= 80; frame++) {
        e->update();
        ASSERT_FALSE(e->dead) << frame;
        ASSERT_EQ(e->burntimer, frame);
        ASSERT_EQ(eyecandyback.count, frame < 21 ? 0 : frame - 20) << frame;
    }
    // Index 59 is the sixtieth puff, the one added on frame 80.
    auto* smoke = effect<EC_SingleAnimation>(eyecandyback, 59);
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->spr, &spr_burnup);
    EXPECT_EQ(smoke->frames, 5);

    e->update();
    EXPECT_TRUE(e->dead);
    EXPECT_EQ(eyecandyback.count, 60);
    EXPECT_EQ(eyecandyfront.count, 1); // the map hazard's puff

    // A frame below the cap starts the count again.
    MO_Plodkin* other = walker(false);
    other->vely = 20.0f;
    for (int frame = 0; frame < 30; frame++)
        other->update();
    // Slow enough that the pull of one more update cannot bring it back to the cap, so the timer
    // drops from 30 to 0.
    other->vely = 5.0f;
    other->update();
    EXPECT_EQ(other->burntimer, 0);
}

// Runs each contact against both enemies. A stomp or an invincible player kills the enemy and adds
// to killsinrow in any mode tried here, while the score rises only in the Stomp mode before game
// over. A shield spares both sides.
TEST_F(WalkingEnemyTest, PlayerContactStompsKillsOrSpares) {
    enum Contact { Stomp, StompExactEdge, FromBelow, Side };
    const struct {
        const char* name;
        Contact contact;
        bool invincible, shield;
        GameModeType gamemode;
        bool gameover;
        bool playerdies, enemydies, credited;
        int16_t points;
        // The value collide() returns; in these cases it is true exactly when the player dies.
        bool answer;
    } cases[] = {
        {"stomp", Stomp, false, false, GAME_MODE_STOMP, false, false, true, true, 1, false},
        {"stomp from the very top", StompExactEdge, false, false, GAME_MODE_STOMP, false, false, true, true,
         1, false},
        {"stomp, other mode", Stomp, false, false, GAME_MODE_CLASSIC, false, false, true, true, 0, false},
        {"stomp, game over", Stomp, false, false, GAME_MODE_STOMP, true, false, true, true, 0, false},
        {"rising into it", FromBelow, false, false, GAME_MODE_STOMP, false, true, false, false, 0, true},
        {"side", Side, false, false, GAME_MODE_STOMP, false, true, false, false, 0, true},
        {"side, shielded", Side, false, true, GAME_MODE_STOMP, false, false, false, false, 0, false},
        {"side, invincible", Side, true, false, GAME_MODE_STOMP, false, false, true, true, 1, false},
        {"side, invincible, other mode", Side, true, false, GAME_MODE_FRAG, false, false, true, true, 0,
         false},
    };
    for (bool isTurvik : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (isTurvik ? " (Turvik)" : " (Plodkin)"));
            mode.gamemode = c.gamemode;
            mode.gameover = c.gameover;
            mode.deaths.clear();
            // Starts above zero so that a restart to 0 can be told from a count left alone.
            game_values.hammerkills = 3;
            MO_Plodkin* e = walker(isTurvik);
            CPlayer* p = player(0, 0, false);
            p->invincible = c.invincible;
            p->shield = c.shield;
            // The two heights are where the feet were last frame and where they are now. With the
            // enemy's top at 300, Stomp goes from 296 to 303, StompExactEdge stays at 300,
            // FromBelow rises from 320 to 310, and Side stays at 310. Feet that were at or above
            // the old top make a stomp; the others count as a hit.
            switch (c.contact) {
            case Stomp:
                feet(p, e->oldfy - 4, static_cast<int16_t>(e->iy + 3));
                break;
            case StompExactEdge:
                feet(p, e->oldfy, e->iy);
                break;
            case FromBelow:
                feet(p, e->oldfy + 20, static_cast<int16_t>(e->iy + 10));
                break;
            case Side:
                feet(p, e->oldfy + 10, static_cast<int16_t>(e->iy + 10));
                break;
            }

            EXPECT_EQ(e->collide(p), c.answer);
            EXPECT_EQ(deaths(), c.playerdies ? 1u : 0u);
            if (c.playerdies) {
                // The enemy's kill is credited to no player.
                EXPECT_EQ(mode.deaths[0].killer, nullptr);
            }
            EXPECT_EQ(e->dead, c.enemydies);
            EXPECT_EQ(p->killsinrow, c.credited ? 1 : 0);
            EXPECT_EQ(p->score->score, c.points);

            const bool stomped = c.enemydies && !c.invincible;
            if (stomped) {
                // The stomp also lifts the player clear of the enemy: from a top of 300 to 274
                // over a Plodkin and 261 over a Turvik.
                EXPECT_EQ(p->iy, e->iy - (isTurvik ? 39 : 26));
                EXPECT_LT(p->vely, 0.0f);          // the rebound
                EXPECT_EQ(eyecandyfront.count, 0); // no falling remains
                // A stomp leaves the hammer count alone, unlike the invincible kill below, which
                // restarts it.
                EXPECT_EQ(game_values.hammerkills, 3);
                if (isTurvik) {
                    EXPECT_EQ(eyecandyback.count, 0);
                    // The one object is the shell; its details are checked in the next test.
                    EXPECT_EQ(objectsplayer.objects_cnt, 1);
                } else {
                    auto* corpse = effect<EC_Corpse>(eyecandyback);
                    ASSERT_NE(corpse, nullptr);
                    EXPECT_EQ(corpse->spr, &spr_plodkindead);
                    // Undoes the collision offset of 1, so the corpse lines up with the enemy's
                    // drawn frame.
                    EXPECT_FLOAT_EQ(corpse->x, e->ix - 1.0f);
                    // Measured up from the enemy's bottom edge: 300 + 20 - 32 = 288, so a corpse
                    // 32 high ends at 320, where the enemy stood.
                    EXPECT_FLOAT_EQ(corpse->y, e->iy + 20 - 32.0f);
                }
            } else if (c.enemydies) {
                auto* remains = effect<EC_FallingObject>(eyecandyfront);
                ASSERT_NE(remains, nullptr);
                EXPECT_EQ(remains->spr, isTurvik ? &spr_shelldead : &spr_plodkindeadflying);
                EXPECT_FLOAT_EQ(remains->vely, -4.5f);
                EXPECT_EQ(game_values.hammerkills, 0);
            }
            // The next case reads the first effect and exact counts, so leftovers would fail it or
            // hide a missing effect.
            eyecandyfront.clean();
            eyecandyback.clean();
            objectsplayer.clean();
        }
    }
}

TEST_F(WalkingEnemyTest, AStompedTurvikLeavesARestingShellOfItsColour) {
    for (bool red : {false, true}) {
        MO_Plodkin* e = walker(true, red);
        CPlayer* p = player(0, 0, false);
        feet(p, e->oldfy - 2, e->iy);
        e->collide(p);

        ASSERT_EQ(objectsplayer.objects_cnt, 1);
        auto* shell = dynamic_cast<CO_Shell*>(objectsplayer.objects[0]);
        ASSERT_NE(shell, nullptr);
        EXPECT_EQ(shell->kind, red ? 1 : 0);
        // State 2 is the resting shell, the one that does not kill a walker in the table of the
        // next test.
        EXPECT_EQ(shell->state, 2);
        EXPECT_EQ(shell->ix, e->ix - 1);
        // With the Turvik's top at 300 the shell starts at 308, which is 20 above the Turvik's
        // bottom edge of 328.
        EXPECT_EQ(shell->iy, e->iy + 8);
        objectsplayer.clean();
    }
}

// Tries each kind against both enemies in two modes. Unlike contact with a player, a kill by an
// object adds to killsinrow and restarts the hammer count only in the Stomp mode; in Classic the
// enemy still dies but those counters stay as they were.
TEST_F(WalkingEnemyTest, TouchingObjectsKillByKindAndCreditTheirOwnerOnlyInTheStompMode) {
    CPlayer* owner = player(1, 1);
    player(2, 2); // a bystander: never credited
    const struct {
        const char* name;
        MovingObjectType type;
        int16_t state;
        bool kills;
        bool killerdies; // checked only where this family decides it
    } kinds[] = {
        {"fireball", MOVING_FIREBALL, 1, true, false},
        {"super fireball", MOVING_SUPERFIREBALL, 1, true, false},
        {"boomerang", MOVING_BOOMERANG, 1, true, false},
        {"sliding shell", MOVING_SHELL, 1, true, false},
        {"held shell", MOVING_SHELL, 3, true, false},
        {"resting shell", MOVING_SHELL, 2, false, false},
        {"throw block", MOVING_THROWBLOCK, 1, true, true},
        {"Zoomrod", MOVING_ZOOMROD, 1, true, true},
        {"owned Lavlet", MOVING_LAVLET, 1, true, false},
        {"powerup", MOVING_POWERUP, 1, false, false},
        {"Finnip", MOVING_FINNIP, 1, false, false},
        {"another Plodkin", MOVING_PLODKIN, 1, false, false},
    };
    // Builds a killer that belongs to player 1 where the kind has an owner. Kinds without a case
    // of their own become a plain Mover that merely reports the type. The caller owns the result.
    auto make = [&](MovingObjectType type, int16_t state) -> IO_MovingObject* {
        IO_MovingObject* o = nullptr;
        switch (type) {
        case MOVING_FIREBALL:
            o = new MO_Fireball(nullptr, 0, 0, 4, true, 4, 1, 1, 1);
            break;
        case MOVING_SUPERFIREBALL:
            o = new MO_SuperFireball(nullptr, 0, 0, 4, 5, 0, 4, 1, 1, 1);
            break;
        case MOVING_BOOMERANG:
            o = new MO_Boomerang(nullptr, 0, 0, 4, true, 4, 1, 1, 1, false);
            break;
        case MOVING_SHELL: {
            auto* s = new CO_Shell(0, 0, 0, true, true, true, false);
            // The shell's constructor takes no player, so the owner is set by hand; without it the
            // kill could not be credited to player 1.
            s->playerid = 1;
            o = s;
            break;
        }
        case MOVING_THROWBLOCK: {
            auto* b = new CO_ThrowBlock(nullptr, 0, 0, false);
            b->playerid = 1;
            o = b;
            break;
        }
        case MOVING_ZOOMROD:
            o = new OMO_Zoomrod(&zoomrod, 100, 3.0f, 1, false);
            break;
        case MOVING_LAVLET:
            o = new OMO_Lavlet(&lavlet, 100, -8.0f, 1, 1, 1);
            break;
        default:
            o = new Mover(type);
            break;
        }
        // Set last, to override whatever the constructor chose; this is how one shell case serves
        // the sliding, resting and held rows.
        o->state = state;
        return o;
    };

    for (GameModeType gamemode : {GAME_MODE_STOMP, GAME_MODE_CLASSIC}) {
        for (const auto& k : kinds) {
            SCOPED_TRACE(std::string(k.name) + (gamemode == GAME_MODE_STOMP ? " in Stomp" : " in Classic"));
            mode.gamemode = gamemode;
            game_values.hammerkills = 3;
            // Reset per kind and not per enemy, so a scoring kind ends at 2: one for the Plodkin
            // and one for the Turvik.
            owner->killsinrow = 0;
            owner->score->SetScore(0);
            for (bool isTurvik : {false, true}) {
                MO_Plodkin* e = walker(isTurvik);
                std::unique_ptr<IO_MovingObject> killer(make(k.type, k.state));
                e->collide(killer.get());

                EXPECT_EQ(e->dead, k.kills);
                if (k.kills) {
                    // A projectile's puff comes before the enemy's remains, and a killer
                    // that breaks adds its own after them.
                    auto* remains = firstEffect<EC_FallingObject>(eyecandyfront);
                    ASSERT_NE(remains, nullptr);
                    EXPECT_EQ(remains->spr, isTurvik ? &spr_shelldead : &spr_plodkindeadflying);
                }
                if (k.killerdies) {
                    EXPECT_TRUE(killer->dead);
                }
                // A Lavlet survives the contact, unlike the throw block and the Zoomrod, which die
                // with the enemy.
                if (k.type == MOVING_LAVLET) {
                    EXPECT_FALSE(killer->dead);
                }
                eyecandyfront.clean();
            }
            const bool scores = k.kills && gamemode == GAME_MODE_STOMP;
            EXPECT_EQ(owner->killsinrow, scores ? 2 : 0);
            EXPECT_EQ(owner->score->score, scores ? 2 : 0);
            EXPECT_EQ(game_values.hammerkills, scores ? 0 : 3);
        }
    }
}

TEST_F(WalkingEnemyTest, NothingHappensWhenTheTouchingObjectIsGoneOrTheOwnerLeftTheMatch) {
    MO_Plodkin* e = walker(false);
    MO_Fireball gone(nullptr, 0, 0, 4, true, 4, 0, 0, 0);
    // A dead object still in hand must not kill, so collide() has to look at this flag before
    // anything else takes effect.
    gone.dead = true;
    e->collide(&gone);
    EXPECT_FALSE(e->dead);

    // Slot 3 plays no longer: the enemy dies, nobody scores, the hammer count restarts.
    CPlayer* left = player(3, 3, false);
    // Tied to slot 3, whose player object still exists, so its counters can be read to show that
    // nothing was added.
    MO_Fireball orphan(nullptr, 0, 0, 4, true, 4, 3, 3, 3);
    e->collide(&orphan);
    EXPECT_TRUE(e->dead);
    EXPECT_EQ(left->killsinrow, 0);
    EXPECT_EQ(left->score->score, 0);
    EXPECT_EQ(game_values.hammerkills, 0);
}

// Other credited kills restart the hammer count, but a hammer's own kill must not, or a run of
// hammer kills could never build up.
TEST_F(WalkingEnemyTest, HammersLeaveTheHammerCountToTheMatch) {
    player(1, 1);
    for (bool sledge : {false, true}) {
        game_values.hammerkills = 3;
        MO_Plodkin* e = walker(false);
        std::unique_ptr<IO_MovingObject> hammer;
        if (sledge)
            hammer.reset(new MO_SledgeHammer(nullptr, 0, 0, 4, 0, 0, 4, 1, 1, 1, false));
        else
            hammer.reset(new MO_Hammer(nullptr, 0, 0, 4, 0, 0, 4, 1, 1, 1, false));
        e->collide(hammer.get());
        EXPECT_TRUE(e->dead);
        // Rules out a restart without fixing whether the count stays at 3 or goes up.
        EXPECT_NE(game_values.hammerkills, 0) << sledge; // counted, not restarted
    }
}

TEST_F(WalkingEnemyTest, ABlockBumpedFromBelowKillsTheEnemyWithItsRemainsAndCreditsTheBumper) {
    CPlayer* bumper = player(0, 0);
    for (bool isTurvik : {false, true}) {
        bumper->score->SetScore(0);
        MO_Plodkin* e = walker(isTurvik);
        // The block's top at 320 is exactly the bottom edge of a Plodkin placed at 300. The bounce
        // is called directly, so no map or player movement is needed.
        IO_Block block(nullptr, 192, 320);
        block.bumpplayer = bumper;
        block.BounceMovingObject(e);

        EXPECT_TRUE(e->dead);
        auto* remains = effect<EC_FallingObject>(eyecandyfront);
        ASSERT_NE(remains, nullptr);
        EXPECT_EQ(remains->spr, isTurvik ? &spr_shelldead : &spr_plodkindeadflying);
        EXPECT_EQ(bumper->score->score, 1);
        // Without this, effect() would find the Plodkin's remains at index 0 again when the Turvik
        // is checked.
        eyecandyfront.clean();
    }
}

TEST_F(WalkingEnemyTest, TheModesEnemiesDrawTheirWayAndTheRedTurviksSetting) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        srand(seed);
        // Draws the number the factory is expected to draw first, then seeds again so that it gets
        // the same one: even means right, odd means left. A further rand() call ahead of the
        // direction in the factory would break this match.
        const bool right = rand() % 2 == 0;
        srand(seed);
        std::unique_ptr<MO_Plodkin> p(NewWalkingPlodkin());
        EXPECT_FLOAT_EQ(p->velx, right ? 1.0f : -1.0f);
        EXPECT_EQ(p->sprite, &spr_plodkin);
        EXPECT_EQ(p->collisionwidth, 30);
        EXPECT_EQ(p->collisionheight, 20);
        EXPECT_EQ(p->collisionoffsety, 11);
    }
    for (bool red : {false, true}) {
        // Must be set before the enemy is made, as the factory reads it to choose both the red
        // flag and the sprite.
        game_values.redturviks = red;
        std::unique_ptr<MO_Turvik> t(NewWalkingTurvik());
        EXPECT_EQ(t->red, red);
        EXPECT_EQ(t->sprite, red ? &spr_redturvik : &spr_turvik);
        EXPECT_EQ(t->collisionheight, 28);
        EXPECT_EQ(t->collisionoffsety, 25);
    }
}

} // namespace
