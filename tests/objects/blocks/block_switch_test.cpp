/*
 * Drives on/off switches, the blocks they turn solid or transparent, and throw blocks through
 * direct calls, then checks states, positions and recorded deaths. The switch tests share the
 * scene from build(), which also enters every object in g_map.switch_lists, where a bump on one
 * switch finds its partners. The throw block tests use the plain block fixture and follow a block
 * off the map into a player's hands or into flying pieces.
 */
#include "objects/blocks/block_fixture.h"

#include "effects/effects.h"
#include "objects/carried/carried_kinds.h"

namespace {

struct SwitchScene {
    B_OnOffSwitchBlock* a;
    B_OnOffSwitchBlock* b;
    B_SwitchBlock* blocks1[2];
    B_SwitchBlock* block2;
};

class SwitchTest : public BlockTest {
  protected:
    SwitchScene build() {
        SwitchScene s{};
        // The first two numbers are tile column and row, so this switch sits at pixel (64, 96).
        // The last two are the colour and the starting state.
        s.a = place<B_OnOffSwitchBlock>(2, 3, &switches, int16_t(1), int16_t(0));
        s.b = place<B_OnOffSwitchBlock>(8, 3, &switches, int16_t(1), int16_t(0));
        s.blocks1[0] = place<B_SwitchBlock>(4, 6, &switches, int16_t(1), int16_t(0));
        s.blocks1[1] = place<B_SwitchBlock>(5, 6, &switches, int16_t(1), int16_t(0));
        s.block2 = place<B_SwitchBlock>(6, 6, &switches, int16_t(2), int16_t(1));
        // Switches are listed under their colour and blocks under colour plus 4, so colour 1 fills
        // lists 1 and 5. Whole lists are assigned, so a second build() in one test drops the
        // earlier pointers.
        g_map.switch_lists[1] = {s.a, s.b};
        g_map.switch_lists[5] = {s.blocks1[0], s.blocks1[1]};
        g_map.switch_lists[6] = {s.block2};
        return s;
    }
};

// Switch states 0, 1 and 2 are rest, rising and returning in one phase, and 3, 4 and 5 are the
// same steps in the other. The bumped switch goes from 0 to 4 because it flips and moves, its
// partner from 0 to 3 because it just flips.
TEST_F(SwitchTest, BumpingASwitchFlipsEverySwitchAndBlockOfItsColour) {
    SwitchScene s = build();
    ASSERT_EQ(s.a->framewidth, 32);
    CPlayer* p = player(0, 0);

    s.a->collide(p, COLLIDE_UP, true);
    EXPECT_EQ(s.a->state, 4);
    EXPECT_EQ(s.a->bumpplayer, p);
    EXPECT_EQ(s.b->state, 3);
    EXPECT_TRUE(s.blocks1[0]->isTransparent());
    EXPECT_TRUE(s.blocks1[1]->isTransparent());
    EXPECT_EQ(s.block2->state, 1); // another colour: untouched

    // Hit again while still moving: nothing changes.
    s.a->collide(p, COLLIDE_UP, true);
    EXPECT_EQ(s.a->state, 4);
    EXPECT_EQ(s.b->state, 3);

    // The bump lasts eight updates: three more in state 4, four in 5, and the eighth ends at rest
    // in 3, with y back home and the bumping player forgotten.
    const int16_t states[] = {4, 4, 4, 5, 5, 5, 5, 3};
    for (int i = 0; i < 8; i++) {
        s.a->update();
        EXPECT_EQ(s.a->state, states[i]) << i;
    }
    EXPECT_EQ(s.a->iy, 96);
    EXPECT_EQ(s.a->bumpplayer, nullptr);

    s.b->collide(p, COLLIDE_UP, true);
    EXPECT_EQ(s.b->state, 1);
    EXPECT_EQ(s.a->state, 0);
    EXPECT_FALSE(s.blocks1[0]->isTransparent());
    EXPECT_EQ(s.blocks1[1]->state, 0);
    EXPECT_EQ(s.block2->state, 1);
}

TEST_F(SwitchTest, ASwitchInTheMiddleOfItsBumpContinuesItInTheOtherPhase) {
    SwitchScene s = build();
    s.b->triggerBehavior();
    s.b->update();
    ASSERT_EQ(s.b->state, 4);
    ASSERT_EQ(s.a->state, 3);

    s.a->triggerBehavior();
    EXPECT_EQ(s.a->state, 1);
    EXPECT_EQ(s.b->state, 1);
    EXPECT_EQ(s.blocks1[0]->state, 0);
    // The flip took b from 4 to 1, the same rising step in the other phase. It has had one update
    // already, and these three make four, the count at which rising turns into returning; a
    // restarted bump would still be in state 1.
    for (int i = 0; i < 3; i++)
        s.b->update();
    EXPECT_EQ(s.b->state, 2); // its bump goes on where it was
}

TEST_F(SwitchTest, OnlySlidingShellsThrownBlocksAndEggsSetASwitchOffFromTheSide) {
    const struct {
        MovingObjectType type;
        int16_t state;
        bool sets;
    } cases[] = {{MOVING_SHELL, 1, true},      {MOVING_SHELL, 2, false}, {MOVING_SHELL, 3, false},
                 {MOVING_THROWBLOCK, 2, true}, {MOVING_EGG, 0, true},    {MOVING_POWERUP, 0, false}};
    for (const auto& c : cases) {
        SwitchScene s = build();
        TestMover m(c.type, 0.4f, c.state);
        m.velx = 3.0f;
        EXPECT_EQ(s.a->collide(&m, COLLIDE_RIGHT), c.sets) << c.type;
        EXPECT_EQ(s.a->state, c.sets ? 4 : 0) << c.type;
        EXPECT_EQ(s.blocks1[0]->state, c.sets ? 1 : 0) << c.type;
        // The mover ends against the switch's left edge, 64 - 30.2 = 33.8, whether or not it set
        // the switch off.
        EXPECT_FLOAT_EQ(m.fx, 64 - 30.2f);
    }
}

TEST_F(SwitchTest, APlayerOnABumpedSwitchDiesForTheBumper) {
    SwitchScene s = build();
    CPlayer* bumper = player(0, 0);
    CPlayer* standing = player(1, 1);
    // This must come before hittop, which credits the death to the player recorded here.
    s.a->hitbottom(bumper, true);
    standOn(standing, s.a);
    s.a->hittop(standing, true);
    // Killed, not tossed.
    ASSERT_EQ(mode.deaths.size(), 1u);
    EXPECT_EQ(mode.deaths[0].killer, bumper);
    EXPECT_EQ(mode.deaths[0].victim, standing);
    EXPECT_EQ(standing->state, PLAYER_WAITING);

    s.b->state = 1; // rising in the on phase, nobody recorded
    CPlayer* other = player(2, 1);
    standOn(other, s.b);
    s.b->hittop(other, true);
    EXPECT_EQ(mode.deaths.size(), 1u);
    EXPECT_EQ(other->state, PLAYER_READY);
    EXPECT_FLOAT_EQ(other->vely, -5.0f);
}

TEST_F(SwitchTest, ASwitchBlockStopsOnlyPlayersThatWereOutsideItWhileSolid) {
    SwitchScene s = build();
    B_SwitchBlock* block = s.blocks1[0]; // home (128, 192)
    CPlayer* p = player(0, 0);

    // From 150 a player 25 high had its feet at 175, above the block's top at 192, so it came from
    // outside and is stopped at 166.8. From 180 they were at 205, already inside, and it is let
    // through.
    p->oldfy = 150.0f;
    p->vely = 3.0f;
    EXPECT_FALSE(block->collide(p, COLLIDE_DOWN, true));
    EXPECT_FLOAT_EQ(p->fy, 192 - 25.2f);

    p->oldfy = 180.0f; // inside when it turned solid
    p->yf(181.5f);
    EXPECT_TRUE(block->collide(p, COLLIDE_DOWN, true));
    EXPECT_FLOAT_EQ(p->fy, 181.5f);

    p->oldfy = 150.0f;
    EXPECT_TRUE(block->collide(p, COLLIDE_DOWN, false));
    EXPECT_FLOAT_EQ(p->fy, 181.5f);

    block->FlipState();
    EXPECT_TRUE(block->collide(p, COLLIDE_DOWN, true));
    EXPECT_FLOAT_EQ(p->fy, 181.5f);
}

TEST_F(SwitchTest, AnOutlineLetsObjectsPassAndASolidBlockLeavesTheirOldPosition) {
    SwitchScene s = build();
    TestMover m(MOVING_POWERUP, 0.4f);
    m.xf(100.5f);
    m.velx = 3.0f;
    m.oldfx = 97.0f;
    EXPECT_TRUE(s.block2->collide(&m, COLLIDE_RIGHT)); // outline
    EXPECT_FLOAT_EQ(m.fx, 100.5f);

    // The return value is true for the outline and the solid block alike, so the position and the
    // reversed speed tell them apart.
    EXPECT_TRUE(s.blocks1[0]->collide(&m, COLLIDE_RIGHT)); // solid
    EXPECT_FLOAT_EQ(m.fx, 128 - 30.2f);
    EXPECT_FLOAT_EQ(m.velx, -3.0f);
    EXPECT_FLOAT_EQ(m.oldfx, 97.0f);
}

// ---- Throw block -------------------------------------------------------------------------

TEST_F(BlockTest, APlayerNotReachingForItemsIsStoppedByAThrowBlock) {
    B_ThrowBlock* block = place<B_ThrowBlock>(2, 3, &sheet4x2, 4, 10);
    CPlayer* p = player(0, 0);
    p->velx = 3.0f;
    EXPECT_FALSE(block->collide(p, COLLIDE_RIGHT, true));
    EXPECT_FLOAT_EQ(p->fx, 64 - 22.2f);

    p->acceptingitem = true; // reaching, but the grab key was not pressed this frame
    p->vely = 3.0f;
    EXPECT_FALSE(block->collide(p, COLLIDE_DOWN, true));
    EXPECT_FLOAT_EQ(p->fy, 96 - 25.2f);
    EXPECT_FLOAT_EQ(p->oldfy, p->fy);
    EXPECT_FALSE(block->dead);
    EXPECT_EQ(g_map.blocks[2][3], block);
}

TEST_F(BlockTest, APlayerReachingForItemsTakesAThrowBlockOffTheMap) {
    // A side touch needs acceptingitem alone, while landing on top also needs pressedacceptitem.
    const struct {
        int16_t direction;
        bool pressed;
    } cases[] = {{COLLIDE_RIGHT, false}, {COLLIDE_LEFT, false}, {COLLIDE_DOWN, true}};
    for (const auto& c : cases) {
        B_ThrowBlock* block = place<B_ThrowBlock>(2, 3, &sheet4x2, 4, 10);
        CPlayer* p = player(0, 0);
        p->acceptingitem = true;
        p->pressedacceptitem = c.pressed;
        EXPECT_TRUE(block->collide(p, c.direction, true)) << c.direction;
        EXPECT_TRUE(block->dead);
        EXPECT_EQ(g_map.blocks[2][3], nullptr);
        // A player who does not take it (a statue) leaves no carried block behind.
        if (!p->carrieditem) {
            EXPECT_EQ(objectsplayer.objects_cnt, 0);
        }
    }
}

TEST_F(BlockTest, AThrowBlockTakenWhileObjectsplayerIsFullIsNotMade) {
    // With the container full, the carried block cannot be added. The map block is used up all the
    // same, and the player's hands must stay empty.
    for (int i = 0; i < CObjectContainer::kCapacity; i++)
        objectsplayer.add(new CO_ThrowBlock(nullptr, 0, 0, false));
    B_ThrowBlock* block = place<B_ThrowBlock>(2, 3, &sheet4x2, 4, 10);
    CPlayer* p = player(0, 0);
    p->acceptingitem = true;
    block->GiveBlockToPlayer(p);
    EXPECT_TRUE(block->dead);
    EXPECT_EQ(p->carrieditem, nullptr);
    EXPECT_EQ(objectsplayer.objects_cnt, CObjectContainer::kCapacity);
}

TEST_F(BlockTest, ASuperPowShattersARedThrowBlockIntoRedPieces) {
    B_ThrowBlock* block = place<B_ThrowBlock>(2, 3, &sheet4x2, 4, 10);
    block->SetType(true);
    block->triggerBehavior();
    EXPECT_TRUE(block->dead);
    EXPECT_EQ(g_map.blocks[2][3], nullptr);
    ASSERT_EQ(eyecandyfront.count, 4);
    // The 32-pixel block at (64, 96) splits into 16-pixel quarters, matched by index: top left,
    // top right, bottom left, bottom right. Each flies to its own side, and the top pair starts
    // faster, at -7 against -4. The red type shows in srcy, 16.
    const struct {
        float x, y, velx, vely;
    } pieces[] = {{64, 96, -1.5f, -7}, {80, 96, 1.5f, -7}, {64, 112, -1.5f, -4}, {80, 112, 1.5f, -4}};
    for (int i = 0; i < 4; i++) {
        auto* ec = static_cast<EC_FallingObject*>(eyecandyfront.items[i]);
        EXPECT_FLOAT_EQ(ec->x, pieces[i].x) << i;
        EXPECT_FLOAT_EQ(ec->y, pieces[i].y) << i;
        EXPECT_FLOAT_EQ(ec->velx, pieces[i].velx) << i;
        EXPECT_FLOAT_EQ(ec->vely, pieces[i].vely) << i;
        EXPECT_EQ(ec->srcy, 16) << i;
        EXPECT_EQ(ec->w, 16) << i;
        EXPECT_EQ(ec->frames, 6) << i;
    }
}

} // namespace
