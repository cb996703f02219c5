/*
 * Puts a throw block into a player's hands and follows it through the throw, walls, contact with
 * players and objects, and the end of its life. heldBlock() sets up the carried block in state 2;
 * a throw, a drop or a player landing on it turns that into state 1 and clears owner. playerid
 * stays after the throw, so a later kill can still be credited. Several tests clear the holder's
 * carrieditem by hand after a throw before they go on.
 */
#include "carried_fixture.h"

namespace {

class ThrowBlockTest : public CarriedTest {
  protected:
    // A block in the hands of `holder`, as a throw-block block hands it over.
    std::unique_ptr<CO_ThrowBlock> heldBlock(CPlayer* holder, bool red) {
        auto block = std::make_unique<CO_ThrowBlock>(&spr_blueblock, holder->ix, holder->iy, red);
        // The player has to be accepting an item to take the block. owner is filled in before
        // MoveToOwner(), which places the block by its holder.
        holder->acceptingitem = true;
        EXPECT_TRUE(holder->AcceptItem(block.get()));
        block->owner = holder;
        block->playerid = holder->globalid;
        block->MoveToOwner();
        return block;
    }
};

TEST_F(ThrowBlockTest, ThrownAtTheHoldersFacingAndNeverStopsOnItsOwn) {
    floorAt(10);
    CPlayer* p = player(0, 0, 300, 295);
    face(p, false);
    auto block = heldBlock(p, false);
    EXPECT_EQ(block->state, 2);
    EXPECT_EQ(block->frameheight, 32) << "the sheet holds a blue and a red row";
    // For a holder at (300, 295) facing left, the block sits 22 pixels to the left and 6 higher.
    EXPECT_EQ(block->ix, 278);
    EXPECT_EQ(block->iy, 289);

    block->Drop(); // the same as a plain throw
    p->carrieditem = nullptr;
    EXPECT_EQ(block->state, 1);
    EXPECT_EQ(block->velx, -6.5f);
    EXPECT_EQ(block->owner, nullptr);
    EXPECT_FALSE(block->smoking);
    // 300 updates at 6.5 cover 1950 pixels, more than three screen widths of 640, so crossing the
    // screen edge must not stop or break it either.
    for (int i = 0; i < 300; i++)
        block->update();
    EXPECT_FALSE(block->dead);
    EXPECT_EQ(block->velx, -6.5f) << "no friction";
    EXPECT_FALSE(block->inair);

    auto fast = heldBlock(p, true);
    face(p, true);
    // Unlike for a spring, the flag matters here: a red block kicked without it flies at 6.5 and
    // bounces back at that speed, while with it the block leaves at 12 and smokes.
    fast->Kick(true);
    EXPECT_EQ(fast->velx, 12.0f);
    EXPECT_TRUE(fast->smoking);
    EXPECT_EQ(fast->playerid, 0);
}

TEST_F(ThrowBlockTest, BlueBreaksAtTheFirstWallRedBouncesOn) {
    floorAt(10);
    for (int16_t row = 0; row < 15; row++)
        g_map.tile_types[12][row] = TILE_SOLID; // a wall at x 384
    for (bool red : {false, true}) {
        SCOPED_TRACE(red ? "red" : "blue");
        // Without this the red pass would also count the four pieces left by the blue one.
        clearLayers();
        CPlayer* p = player(0, 0, 300, 295);
        face(p, true);
        auto block = heldBlock(p, red);
        block->Kick(false);
        p->carrieditem = nullptr;
        int frames = 0;
        // Blue ends the loop by dying, red by turning its speed negative. 20 updates cover 130
        // pixels, more than the 84 from the holder to the wall, so the limit matters only if the
        // wall has no effect.
        while (!block->dead && block->velx > 0.0f && frames < 20) {
            block->update();
            frames++;
        }
        EXPECT_EQ(block->dead, !red);
        EXPECT_EQ(effectsOf(eyecandyfront, spr_brokenblueblock), red ? 0 : 4);
        EXPECT_EQ(effectsOf(eyecandyfront, spr_shellbounce), red ? 1 : 0);
        if (red) {
            EXPECT_EQ(block->velx, -6.5f);
        }
        list_players_cnt = 0;
    }
}

TEST_F(ThrowBlockTest, KillsForItsThrowerBlueBreaksRedSurvives) {
    struct Case {
        const char* name;
        bool red, shield, invincible;
        bool dies, breaks;
    };
    // A shield spares both the player and the block, while an invincible player breaks either
    // colour. After a kill the colour decides: blue breaks, red flies on.
    const Case cases[] = {
        {"blue", false, false, false, true, true},
        {"red", true, false, false, true, false},
        {"shielded", false, true, false, false, false},
        {"invincible, blue", false, false, true, false, true},
        {"invincible, red", true, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mode.deaths.clear();
        list_players_cnt = 0;
        CPlayer* thrower = player(0, 0, 100, 290);
        face(thrower, true);
        auto block = heldBlock(thrower, c.red);
        block->Kick(false);
        thrower->carrieditem = nullptr;
        CPlayer* victim = player(1, 1, 150, 290);
        victim->shield = c.shield;
        victim->invincible = c.invincible;
        EXPECT_EQ(block->collide(victim), c.dies);
        ASSERT_EQ(mode.deaths.size(), c.dies ? 1u : 0u);
        if (c.dies) {
            EXPECT_EQ(mode.deaths[0].killer, thrower);
        }
        EXPECT_EQ(block->dead, c.breaks);
    }

    // Behind a thrown block nobody is hurt.
    mode.deaths.clear();
    CPlayer* thrower = player(2, 2, 300, 290);
    face(thrower, true);
    auto block = heldBlock(thrower, true);
    block->Kick(false);
    // The block moves right, away from this player at 280, so the contact is with its trailing
    // side.
    CPlayer* behind = player(3, 3, 280, 290);
    EXPECT_FALSE(block->collide(behind));
    EXPECT_TRUE(mode.deaths.empty());
}

TEST_F(ThrowBlockTest, HeldBlockKillsAnyoneButItsHolderAndIsKnockedLooseFromAbove) {
    CPlayer* holder = player(0, 0, 100, 290);
    CPlayer* mate = player(1, 0, 130, 290);
    auto block = heldBlock(holder, true);
    EXPECT_FALSE(block->collide(holder));
    EXPECT_TRUE(block->collide(mate)) << "team-mates included";
    ASSERT_EQ(mode.deaths.size(), 1u);
    EXPECT_EQ(mode.deaths[0].killer, holder);
    EXPECT_EQ(holder->carrieditem, block.get()) << "a red block stays in the hands";

    CPlayer* lander = player(2, 0);
    // The holder's facing at the moment of the landing gives the loosened block its direction,
    // hence -6.5 below.
    face(holder, false);
    landOn(lander, *block);
    EXPECT_FALSE(block->collide(lander));
    EXPECT_EQ(holder->carrieditem, nullptr);
    EXPECT_EQ(block->owner, nullptr);
    EXPECT_EQ(block->state, 1);
    EXPECT_EQ(block->velx, -6.5f);
    EXPECT_EQ(lander->iy, block->iy - 26);
    EXPECT_EQ(mode.deaths.size(), 1u);
}

TEST_F(ThrowBlockTest, LifeCountsWhileHeldAndAgainFromTheThrow) {
    game_values.blueblock_life = 100;
    CPlayer* holder = player(0, 0, 100, 290);
    auto block = heldBlock(holder, false);
    for (int i = 0; i < 99; i++)
        block->update();
    EXPECT_FALSE(block->dead);
    // The throw starts the count afresh. If it did not, a block with 99 of its 100 updates used up
    // would die on the first update after the throw.
    block->Kick(false);
    holder->carrieditem = nullptr;
    for (int i = 0; i < 99; i++)
        block->update();
    EXPECT_FALSE(block->dead);
    block->update();
    EXPECT_TRUE(block->dead);
    EXPECT_EQ(effectsOf(eyecandyfront, spr_fireballexplosion), 1);

    // Expiring in the hands frees them.
    auto held = heldBlock(holder, true);
    for (int i = 0; i < 100; i++)
        held->update();
    EXPECT_TRUE(held->dead);
    EXPECT_EQ(holder->carrieditem, nullptr);
    EXPECT_EQ(held->owner, nullptr);
}

TEST_F(ThrowBlockTest, BreaksTogetherWithShellsAndBlocksButNotByProjectiles) {
    CPlayer* holder = player(0, 0, 100, 290);
    auto block = heldBlock(holder, true);
    auto shot = MakeProjectile(MOVING_FIREBALL);
    block->collide(shot.get());
    EXPECT_FALSE(block->dead);

    CO_Shell shell(3, 300, 300, false, true, false, false);
    block->collide(&shell);
    EXPECT_TRUE(block->dead);
    EXPECT_TRUE(shell.dead);
    EXPECT_EQ(holder->carrieditem, nullptr) << "a block broken in the hands frees them";

    CO_ThrowBlock a(&spr_blueblock, 0, 0, true), b(&spr_blueblock, 0, 0, false);
    // One call settles both sides: b breaks without a collide() of its own, and the red block does
    // not survive another block as it survives a player it kills.
    a.collide(&b);
    EXPECT_TRUE(a.dead);
    EXPECT_TRUE(b.dead);
}

} // namespace
