/*
 * Checks a shell in its four states: 0 sprouting, 1 sliding, 2 resting and 3 held. Helpers put a
 * shell straight into a state, and the tests then call collide, update, Kick or Drop themselves,
 * without a game loop. For a player, collide returns true when it killed that player; kicks,
 * pick-ups and breaking the shell return false. The playerid left by a kicker or holder decides
 * who is credited in mode.deaths. Most shells belong to the test through smart pointers, not to
 * the object containers.
 */
#include "carried_fixture.h"

#include <cstdlib>

namespace {

// The rule flags every creator passes for a kind.
struct KindFlags {
    bool moving, holding, fire, stomp;
};
// Rows are indexed by kind, with the fields in the constructor's order. Kind 0 alone has moving
// set, and it is the one that breaks when it kills while sliding. Kind 2 alone has stomp, so
// landing on it is deadly, and kind 3 alone lacks fire, so projectiles do not break it.
constexpr KindFlags kKinds[4] = {
    {true, true, true, false},
    {false, true, true, false},
    {false, false, true, true},
    {false, true, false, false},
};

class ShellTest : public CarriedTest {
  protected:
    // A shell of the kind resting on the floor of row 10 at x.
    std::unique_ptr<CO_Shell> restingShell(int16_t kind, int16_t x = 300) {
        floorAt(10);
        const KindFlags& f = kKinds[kind];
        auto shell = std::make_unique<CO_Shell>(kind, x, 320, f.moving, f.holding, f.fire, f.stomp);
        // Skips the sprouting state in which a new shell starts. The shell is set 0.2 above the
        // floor's top at 320, with old and new positions equal and the fall speed of 0.4 that a
        // sprouted shell has, so updates start from a normal rest.
        shell->state = 2;
        shell->yf(320.0f - shell->collisionheight - 0.2f);
        shell->oldfx = shell->fx;
        shell->oldfy = shell->fy;
        shell->vely = 0.4f;
        return shell;
    }

    // A shell of the kind sliding at the speed, kicked by `kicker`.
    std::unique_ptr<CO_Shell> slidingShell(int16_t kind, float velx, CPlayer* kicker, int16_t x = 300) {
        auto shell = restingShell(kind, x);
        shell->state = 1;
        shell->velx = velx;
        shell->playerid = kicker ? kicker->globalid : -1;
        return shell;
    }

    // The player picks the resting shell up by touching it while reaching, as in play.
    static void pickUp(CPlayer* p, CO_Shell* shell) {
        p->acceptingitem = true;
        shell->collide(p);
        ASSERT_EQ(shell->state, 3);
        // Brings the shell from its resting place to the hands; without this it would still lie at
        // 300, far from the victims placed beside the holder.
        shell->MoveToOwner();
    }
};

TEST_F(ShellTest, SproutsSixteenFramesOutOfTheBlockAndIsUntouchableMeanwhile) {
    // Given y 96, the shell starts at 108 and rises to 76, which is 32 pixels in 16 updates, or 2
    // a frame. The loop covers the first 15, and the update after it reaches 76 and rests.
    CO_Shell shell(1, 100, 96, false, true, true, false);
    EXPECT_EQ(shell.iy, 96) << "the integer y keeps the given value";
    EXPECT_EQ(shell.fy, 108.0f);
    EXPECT_EQ(shell.desty, 76);
    EXPECT_EQ(shell.kindoffset, 32);
    EXPECT_EQ(shell.animationoffsety, 32);
    EXPECT_EQ(shell.getMovingObjectType(), MOVING_SHELL);

    CPlayer* p = player(0, 0, 80, 76);
    p->acceptingitem = true;
    for (int frame = 1; frame < 16; frame++) {
        shell.update();
        EXPECT_FALSE(shell.collide(p));
        landOn(p, shell);
        EXPECT_FALSE(shell.collide(p));
        ASSERT_EQ(shell.state, 0) << "frame " << frame;
    }
    EXPECT_EQ(p->carrieditem, nullptr);
    EXPECT_EQ(shell.velx, 0.0f);
    shell.update();
    EXPECT_EQ(shell.state, 2);
    EXPECT_EQ(shell.iy, 76);
    EXPECT_EQ(shell.vely, 0.4f);

    // An invincible player breaks a sprouting shell.
    CO_Shell other(0, 100, 96, true, true, true, false);
    p->invincible = true;
    EXPECT_FALSE(other.collide(p));
    EXPECT_TRUE(other.dead);
}

TEST_F(ShellTest, StompKickedShellCannotBeStoppedForNineFrames) {
    auto shell = restingShell(1);
    CPlayer* p = player(0, 0);
    landOn(p, *shell);
    p->xi(290); // left of the shell's centre
    EXPECT_FALSE(shell->collide(p));
    EXPECT_EQ(shell->state, 1);
    EXPECT_EQ(shell->velx, 5.0f) << "away from the stomper";
    EXPECT_EQ(shell->stopdelay, 10);
    EXPECT_EQ(shell->playerid, 0);
    EXPECT_EQ(shell->owner, nullptr);

    // stopdelay starts at 10 and runs down with the updates, so stomps in frames 1 to 9 leave the
    // shell sliding and the tenth stops it. The player is set down anew each frame because the
    // shell moves on under it.
    for (int frame = 1; frame <= 10; frame++) {
        shell->update();
        landOn(p, *shell);
        p->oldfy = shell->iy - 30.0f;
        shell->collide(p);
        if (frame < 10) {
            ASSERT_EQ(shell->state, 1) << "frame " << frame;
        }
    }
    EXPECT_EQ(shell->state, 2);
    EXPECT_EQ(shell->velx, 0.0f);
    EXPECT_EQ(p->iy, shell->iy - 26);
    EXPECT_EQ(p->vely, -4.5f) << "the rebound without Jump held";

    // Stomped from the right it goes left.
    auto left = restingShell(1);
    CPlayer* q = player(1, 1);
    landOn(q, *left);
    q->xi(310);
    left->collide(q);
    EXPECT_EQ(left->velx, -5.0f);
}

TEST_F(ShellTest, SideTouchKicksItAwayOrPicksItUpAcrossTheWrap) {
    struct Case {
        const char* name;
        int16_t playerx, shellx;
        bool reaching;
        float velx; // after a kick
        bool held;
    };
    // The shell must go away from the player by the short way round. With the player at 610 and
    // the shell at 2, the shell is just past the right edge, so it goes right although its x is
    // smaller.
    const Case cases[] = {
        {"from the left", 280, 300, false, 5.0f, false},
        {"from the right", 320, 300, false, -5.0f, false},
        {"player at the right edge, shell at the left", 610, 2, false, 5.0f, false},
        {"player at the left edge, shell at the right", 2, 600, false, -5.0f, false},
        {"reaching picks it up", 280, 300, true, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shell = restingShell(0, c.shellx);
        CPlayer* p = player(2, 2, c.playerx, shell->iy);
        p->acceptingitem = c.reaching;
        EXPECT_FALSE(shell->collide(p));
        EXPECT_EQ(shell->velx, c.velx);
        EXPECT_EQ(shell->state, c.held ? 3 : 1);
        EXPECT_EQ(shell->owner, c.held ? p : nullptr);
        EXPECT_EQ(p->carrieditem, c.held ? shell.get() : nullptr);
        EXPECT_EQ(shell->playerid, 2);
        // Starts the player list afresh so that the cases do not add up in it; the players
        // themselves stay alive in the fixture's vector.
        list_players_cnt = 0;
    }
}

TEST_F(ShellTest, SlidingShellKillsThePlayerAheadForItsKicker) {
    struct Case {
        int16_t kind;
        bool breaks;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{3, false}}) {
        SCOPED_TRACE(c.kind);
        mode.deaths.clear();
        CPlayer* kicker = player(0, 0, 40);
        // At 340 the victim is ahead of a shell at 300 moving right; the player at 250 further
        // down is behind it.
        CPlayer* victim = player(1, 1, 340, 290);
        auto shell = slidingShell(c.kind, 5.0f, kicker);
        EXPECT_TRUE(shell->collide(victim));
        ASSERT_EQ(mode.deaths.size(), 1u);
        EXPECT_EQ(mode.deaths[0].killer, kicker);
        EXPECT_EQ(mode.deaths[0].victim, victim);
        EXPECT_EQ(shell->dead, c.breaks);
        list_players_cnt = 0;
    }

    // Sliding away, or at a shielded player, it kills nobody.
    mode.deaths.clear();
    CPlayer* kicker = player(0, 0, 40);
    CPlayer* behind = player(1, 1, 250, 290);
    // One shell serves the remaining checks, so their order matters: the contacts that leave it
    // whole come first and the one that breaks it last.
    auto shell = slidingShell(1, 5.0f, kicker);
    EXPECT_FALSE(shell->collide(behind));
    CPlayer* shielded = player(2, 2, 340, 290);
    shielded->shield = true;
    EXPECT_FALSE(shell->collide(shielded));
    EXPECT_TRUE(mode.deaths.empty());
    EXPECT_FALSE(shell->dead);

    // An invincible player breaks it when it comes at him, not when it slides away.
    behind->invincible = true;
    EXPECT_FALSE(shell->collide(behind));
    EXPECT_FALSE(shell->dead);
    shielded->shield = false;
    shielded->invincible = true;
    EXPECT_FALSE(shell->collide(shielded));
    EXPECT_TRUE(shell->dead);
    EXPECT_TRUE(mode.deaths.empty());
}

TEST_F(ShellTest, OwnKickedShellKillsItsKickerWithoutCredit) {
    CPlayer* kicker = player(0, 0, 340, 290);
    auto shell = slidingShell(1, 5.0f, kicker);
    EXPECT_TRUE(shell->collide(kicker));
    ASSERT_EQ(mode.deaths.size(), 1u);
    // playerid still names the kicker, but the death is recorded with no killer when kicker and
    // victim are the same.
    EXPECT_EQ(mode.deaths[0].killer, nullptr);
}

TEST_F(ShellTest, SecondKillOfOneSlideGivesTheKickerTheStreakAward) {
    game_values.awardstyle = AWARDSTYLE_TEXT;
    CPlayer* kicker = player(0, 0, 40);
    // Kind 1 survives a sliding kill, so one slide can take two victims; kind 0 would be gone
    // after the first.
    auto shell = slidingShell(1, 5.0f, kicker);
    CPlayer* first = player(1, 1, 340, 290);
    CPlayer* second = player(2, 2, 340, 290);

    EXPECT_TRUE(shell->collide(first));
    EXPECT_EQ(shell->killstreak, 1);
    EXPECT_EQ(effectsOf(eyecandyfront, spr_bonus), 0);
    EXPECT_TRUE(shell->collide(second));
    EXPECT_EQ(shell->killstreak, 2);
    EXPECT_EQ(effectsOf(eyecandyfront, spr_bonus), 15);

    // Without awards nothing is counted.
    game_values.awardstyle = AWARDSTYLE_NONE;
    auto quiet = slidingShell(1, 5.0f, kicker);
    CPlayer* third = player(3, 3, 340, 290);
    quiet->collide(third);
    EXPECT_EQ(quiet->killstreak, 0);
}

TEST_F(ShellTest, SpikedShellKillsWhoLandsOnItAndBreaksOneHeldKillInFive) {
    auto spiked = restingShell(2);
    CPlayer* lander = player(1, 1);
    landOn(lander, *spiked);
    EXPECT_TRUE(spiked->collide(lander));
    ASSERT_EQ(mode.deaths.size(), 1u);
    EXPECT_FALSE(spiked->dead);

    // A held kill breaks it exactly when rand() % 5 is 0.
    int broken = 0;
    for (unsigned seed = 1; seed <= 20; seed++) {
        list_players_cnt = 0;
        CPlayer* holder = player(0, 0, 100, 290);
        CPlayer* victim = player(1, 1, 130, 290);
        auto shell = restingShell(2);
        pickUp(holder, shell.get());
        EXPECT_EQ(shell->playerid, 0);
        // Seeding twice lets the test draw the number the shell is about to draw, without fixed
        // values that depend on the C library. This holds only while the shell's deciding rand()
        // is the first one in collide. The setup stands before the seeding so that draws made
        // there do not count.
        srand(seed);
        const bool expected = rand() % 5 == 0;
        srand(seed);
        EXPECT_TRUE(shell->collide(victim));
        EXPECT_EQ(shell->dead, expected) << "seed " << seed;
        EXPECT_EQ(holder->carrieditem, expected ? nullptr : shell.get());
        broken += expected;
    }
    // Both outcomes must occur among the 20 seeds, or the loop would have shown only half of the
    // rule.
    EXPECT_GT(broken, 0);
    EXPECT_LT(broken, 20);
}

TEST_F(ShellTest, HeldShellSparesTeamMatesUnlessFriendlyFire) {
    struct Case {
        const char* name;
        int16_t team;
        bool friendlyfire, kills;
    };
    const Case cases[] = {
        {"foe", 1, false, true},
        {"team-mate", 0, false, false},
        {"team-mate with friendly fire", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mode.deaths.clear();
        list_players_cnt = 0;
        game_values.friendlyfire = c.friendlyfire;
        CPlayer* holder = player(0, 0, 100, 290);
        CPlayer* other = player(1, c.team, 130, 290);
        auto shell = restingShell(1);
        pickUp(holder, shell.get());
        EXPECT_EQ(shell->collide(other), c.kills);
        ASSERT_EQ(mode.deaths.size(), c.kills ? 1u : 0u);
        if (c.kills) {
            EXPECT_EQ(mode.deaths[0].killer, holder);
        }
        // The holder itself is never hurt by the shell it holds.
        EXPECT_FALSE(shell->collide(holder));
    }
}

TEST_F(ShellTest, LandingOnAHeldShellKnocksItOutOfTheHoldersHands) {
    CPlayer* holder = player(0, 0, 100, 290);
    // The holder's facing sets the way the shell flies off, where a stomp on a resting shell goes
    // by the side the player came down on.
    face(holder, false);
    CPlayer* lander = player(1, 1);
    auto shell = restingShell(1);
    pickUp(holder, shell.get());
    landOn(lander, *shell);

    EXPECT_FALSE(shell->collide(lander));
    EXPECT_EQ(holder->carrieditem, nullptr);
    EXPECT_EQ(shell->owner, nullptr);
    EXPECT_EQ(shell->state, 1);
    EXPECT_EQ(shell->velx, -5.0f) << "the holder's way";
    EXPECT_EQ(shell->playerid, 0) << "credited to the holder";
    EXPECT_EQ(lander->iy, shell->iy - 26);
    EXPECT_TRUE(mode.deaths.empty());
}

TEST_F(ShellTest, ExpiresAfterItsLifeOfSlidingAndRestingResetsTheCount) {
    game_values.shell_life = 496;
    auto shell = slidingShell(1, 5.0f, nullptr);
    // If these 299 sliding updates still counted, the shell would expire after 197 more. With the
    // count reset it must last another 495 and expire in the 496th.
    for (int frame = 1; frame < 300; frame++)
        shell->update();
    shell->state = 2; // stopped: the count starts over
    shell->update();
    EXPECT_EQ(shell->lifecounter, 0);
    shell->state = 1;
    for (int frame = 1; frame < 496; frame++) {
        shell->update();
        ASSERT_FALSE(shell->dead) << "frame " << frame;
    }
    shell->update();
    EXPECT_TRUE(shell->dead);
    EXPECT_EQ(effectsOf(eyecandyfront, spr_fireballexplosion), 1);
    EXPECT_EQ(effectsOf(eyecandyfront, spr_shelldead), 0) << "expires, does not break";
}

TEST_F(ShellTest, KickedOrDroppedIntoAWallItBreaks) {
    for (int16_t row = 0; row < 15; row++)
        g_map.tile_types[4][row] = TILE_SOLID; // a wall at x 128 to 159
    floorAt(10);

    CPlayer* holder = player(0, 0, 120, 295);
    face(holder, true);
    auto shell = restingShell(1, 50);
    hold(holder, shell.get());
    shell->Kick(false); // the holder forgets it afterwards
    EXPECT_TRUE(shell->dead);
    EXPECT_EQ(shell->owner, nullptr);
    EXPECT_EQ(effectsOf(eyecandyfront, spr_shelldead), 1);

    CPlayer* dropper = player(1, 1, 110, 295);
    face(dropper, true);
    auto dropped = restingShell(1, 50);
    hold(dropper, dropped.get());
    dropped->Drop();
    EXPECT_TRUE(dropped->dead);
    // The shell is put down 23 right of the holder, 110 + 23 = 133, which is inside the wall.
    EXPECT_EQ(dropped->ix, 133);
    EXPECT_EQ(dropped->iy, 299) << "at the holder's carrying height";
    EXPECT_EQ(dropper->carrieditem, nullptr);

    // In the open it is put down beside the holder and rests.
    CPlayer* third = player(2, 2, 300, 295);
    face(third, false);
    auto putdown = restingShell(1, 50);
    hold(third, putdown.get());
    putdown->Drop();
    EXPECT_FALSE(putdown->dead);
    EXPECT_EQ(putdown->ix, 267);
    EXPECT_EQ(putdown->state, 2);
    EXPECT_EQ(putdown->owner, nullptr);
    EXPECT_EQ(third->carrieditem, nullptr);
}

TEST_F(ShellTest, KickSpeedsAndTheStoredShellHandOver) {
    CPlayer* p = player(0, 0, 100, 290);
    face(p, true);
    auto shell = restingShell(3);
    hold(p, shell.get());
    EXPECT_EQ(shell->state, 2) << "the hand-over test sets no state";
    // A strong kick gives 10, twice the speed of the plain one checked below.
    shell->Kick(true);
    EXPECT_EQ(shell->velx, 10.0f);
    EXPECT_TRUE(shell->smoking);
    EXPECT_EQ(shell->state, 1);
    EXPECT_EQ(shell->owner, nullptr);

    // From a player's reserve: into the hands when reaching, else kicked away at once.
    auto stored = restingShell(0);
    // The test kicked the shell itself, so it also empties the player's hands before the next
    // shell is offered.
    p->carrieditem = nullptr;
    p->acceptingitem = true;
    stored->UsedAsStoredPowerup(p);
    EXPECT_EQ(stored->state, 3);
    EXPECT_EQ(p->carrieditem, stored.get());
    EXPECT_EQ(stored->ix, 111);

    CPlayer* q = player(1, 1, 400, 290);
    face(q, false);
    auto kicked = restingShell(0);
    kicked->UsedAsStoredPowerup(q);
    EXPECT_EQ(kicked->state, 1);
    EXPECT_EQ(kicked->velx, -5.0f);
    EXPECT_EQ(kicked->playerid, 1);
    EXPECT_EQ(q->carrieditem, nullptr);
}

TEST_F(ShellTest, ContactsWithProjectilesShellsAndThrowBlocks) {
    // Fire breaks every kind but the fireproof one.
    for (MovingObjectType type :
         {MOVING_FIREBALL, MOVING_HAMMER, MOVING_BOOMERANG, MOVING_SLEDGEHAMMER, MOVING_SUPERFIREBALL}) {
        for (int16_t kind = 0; kind < 4; kind++) {
            auto shell = restingShell(kind);
            // The shots are made at (0, 0), far from the shell: collide takes the contact as given
            // and does not test for overlap.
            auto shot = MakeProjectile(type);
            shell->collide(shot.get());
            EXPECT_EQ(shell->dead, kind != 3) << "type " << type << " kind " << kind;
        }
    }

    struct Case {
        const char* name;
        int16_t kindA, stateA, kindB, stateB;
        bool breaksA, breaksB;
    };
    // collide is called on the first shell alone and must settle both. A sliding red shell breaks
    // a resting one and survives, two sliding red ones break each other, and a sliding plain shell
    // breaks without harming a sliding red one.
    const Case cases[] = {
        {"two sliding red shells", 1, 1, 1, 1, true, true},
        {"sliding red shell and a resting one", 1, 1, 1, 2, false, true},
        {"sliding plain shell and a sliding red one", 0, 1, 1, 1, true, false},
        {"resting plain shell and a resting red one", 0, 2, 1, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = restingShell(c.kindA);
        auto b = restingShell(c.kindB);
        a->state = c.stateA;
        b->state = c.stateB;
        a->collide(b.get());
        EXPECT_EQ(a->dead, c.breaksA);
        EXPECT_EQ(b->dead, c.breaksB);
    }

    // Even the kind that fire leaves whole breaks on a throw block, and the block goes with it.
    auto shell = restingShell(3);
    CO_ThrowBlock block(&spr_blueblock, 300, 200, true);
    shell->collide(&block);
    EXPECT_TRUE(shell->dead);
    EXPECT_TRUE(block.dead);

    // Held by a player in a pipe, it is out of reach.
    CPlayer* p = player(0, 0, 100, 290);
    auto held = restingShell(0);
    hold(p, held.get());
    // Set by hand because hold leaves the state at 2.
    held->state = 3;
    p->state = PLAYER_ENTERING_DOWN;
    auto shot = MakeProjectile(MOVING_FIREBALL);
    held->collide(shot.get());
    EXPECT_FALSE(held->dead);
    EXPECT_FALSE(shot->dead) << "nor does the shot touch it";
}

TEST_F(ShellTest, WallBouncePuffAtMostEverySevenFrames) {
    auto shell = slidingShell(1, 5.0f, nullptr);
    shell->SideBounce();
    shell->SideBounce();
    EXPECT_EQ(effectsOf(eyecandyfront, spr_shellbounce), 1);
    // The delay runs down in update, so the second call above, with no update in between, made no
    // puff, and seven updates allow the next.
    for (int i = 0; i < 7; i++)
        shell->update();
    shell->SideBounce();
    EXPECT_EQ(effectsOf(eyecandyfront, spr_shellbounce), 2);

    // A new shell has no delay left from an earlier bounce, so the missing puff comes from its
    // resting state.
    auto resting = restingShell(1);
    resting->SideBounce();
    EXPECT_EQ(effectsOf(eyecandyfront, spr_shellbounce), 2) << "only a sliding shell";
}

} // namespace
