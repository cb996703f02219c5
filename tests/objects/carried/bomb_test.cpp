/*
 * Follows a bomb through its life: made in a player's hands or lying loose, picked up, dropped,
 * thrown, and ended by its fuse or by the map. Bombs go into objectsfront, where the explosion is
 * looked for too, and the projectiles array counts how many each player has out. The tests check
 * whose account the blast and the freed slot go to.
 */
#include "carried_fixture.h"

#include "objects/projectiles/projectiles.h"
#include "platform/manifests.h"
#include "support/lent_sheet.h"
#include "support/pixels.h"

namespace {

class BombTest : public CarriedTest {
  protected:
    // A bomb made by the player into its own hands, counted as one of its projectiles.
    CO_Bomb* makeBomb(CPlayer* maker, int16_t fuse = 120) {
        auto* bomb = new CO_Bomb(&spr_bomb, maker->ix, maker->iy, 0.0f, 0.0f, 4, maker->globalid,
                                 maker->teamid, maker->colorid, fuse);
        EXPECT_TRUE(objectsfront.add(bomb));
        // Counted here by the test, so that the bomb's end can bring the number back to 0.
        // looseBomb leaves this out because nobody made that bomb.
        projectiles[maker->globalid]++;
        maker->acceptingitem = true;
        EXPECT_FALSE(bomb->collide(maker));
        EXPECT_EQ(maker->carrieditem, bomb);
        return bomb;
    }

    // An ownerless bomb, as the boss throws them, lying on the floor of row 10.
    CO_Bomb* looseBomb(int16_t fuse = 120) {
        floorAt(10);
        auto* bomb = new CO_Bomb(&spr_bomb, 300, 296, 0.0f, 0.0f, 4, -1, -1, -1, fuse);
        EXPECT_TRUE(objectsfront.add(bomb));
        return bomb;
    }

    static OMO_Explosion* explosion() {
        for (int16_t i = 0; i < objectsfront.objects_cnt; i++)
            if (objectsfront.objects[i]->getObjectType() == OBJECT_EXPLOSION)
                return static_cast<OMO_Explosion*>(objectsfront.objects[i]);
        return nullptr;
    }
};

TEST_F(BombTest, FuseEndingInTheHandsFreesThemAndExplodesOnTheMakersAccount) {
    CPlayer* maker = player(1, 3, 200, 290);
    face(maker, true);
    CO_Bomb* bomb = makeBomb(maker, 3);
    LentSheet blast(spr_explosion, makeSurface(2 * 192, 192)); // a strip of two frames
    // The 140 by 190 sheet gives frames of 28 by 38, and the row is the colour plus one: colour 1
    // starts at 76, and row 0 is for bombs without an owner.
    EXPECT_EQ(bomb->coloroffset, 2 * 38);
    EXPECT_EQ(bomb->framewidth, 28);
    EXPECT_EQ(bomb->frameheight, 38);
    EXPECT_EQ(bomb->state, 1);

    // A fuse of 3 survives two updates and ends in the third. Until then the bomb follows the
    // hands, 14 right of and 1 above the maker at (200, 290).
    bomb->update();
    bomb->update();
    EXPECT_EQ(bomb->ix, 214);
    EXPECT_EQ(bomb->iy, 289);
    EXPECT_EQ(explosion(), nullptr);
    bomb->update();

    EXPECT_TRUE(bomb->dead);
    EXPECT_EQ(maker->carrieditem, nullptr);
    EXPECT_EQ(bomb->owner, nullptr);
    EXPECT_EQ(projectiles[1], 0) << "the slot comes back";
    OMO_Explosion* boom = explosion();
    ASSERT_NE(boom, nullptr);
    // The blast's x is 125, which puts the middle of its 192-wide frame at 221, the bomb's x plus
    // 7.
    EXPECT_EQ(boom->ix, 214 + 7 - 96);
    EXPECT_EQ(boom->iy, 289 + 9 - 64);
    EXPECT_EQ(boom->framewidth, 192) << "one frame of the two: what it hits is that wide";
    EXPECT_EQ(boom->playerid, 1);
    EXPECT_EQ(boom->teamid, 3);
}

TEST_F(BombTest, ABombKeepsItsOwnerAnOwnerlessOneTakesItsFirstTaker) {
    CPlayer* a = player(0, 0, 100, 290);
    CPlayer* b = player(1, 1, 300, 290);
    CO_Bomb* made = makeBomb(a);
    made->Drop();
    EXPECT_EQ(a->carrieditem, nullptr);
    b->acceptingitem = true;
    made->collide(b);
    EXPECT_EQ(made->owner, b);
    EXPECT_EQ(made->playerid, 0);
    EXPECT_EQ(made->coloroffset, 38);

    // Frees b's hands so that it can take the second bomb.
    b->carrieditem = nullptr;
    CO_Bomb* stray = looseBomb();
    EXPECT_EQ(stray->coloroffset, 0);
    projectiles[1] = 2; // b has two bombs of its own out
    b->acceptingitem = true;
    stray->collide(b);
    EXPECT_EQ(stray->playerid, 1);
    EXPECT_EQ(stray->teamid, 1);
    EXPECT_EQ(stray->coloroffset, 2 * 38);
    EXPECT_EQ(stray->velx, 0.0f);

    // A held bomb is not taken from its holder.
    CPlayer* c = player(2, 2, 300, 290);
    c->acceptingitem = true;
    stray->collide(c);
    EXPECT_EQ(stray->owner, b);
    EXPECT_EQ(c->carrieditem, nullptr);

    // Makes the next update set the bomb off. The first bomb is not updated in this test, so the
    // explosion found is this one's.
    stray->fuse = 1;
    stray->update();
    ASSERT_TRUE(stray->dead);
    EXPECT_EQ(projectiles[1], 2) << "it never counted for its taker";
    ASSERT_NE(explosion(), nullptr);
    EXPECT_EQ(explosion()->playerid, 1);
}

TEST_F(BombTest, ThrownBombsSlowToRestAndDestroyedByTheMapGiveTheSlotBack) {
    floorAt(10);
    CPlayer* maker = player(2, 2, 300, 290);
    face(maker, false);
    maker->velx = -1.0f;
    CO_Bomb* bomb = makeBomb(maker);
    bomb->Kick(true);
    EXPECT_EQ(bomb->velx, -3.0f);
    EXPECT_EQ(bomb->vely, -4.0f);
    EXPECT_EQ(maker->carrieditem, nullptr);
    // 100 updates stay below the default fuse of 120, so the bomb comes to rest without going off.
    for (int i = 0; i < 100; i++)
        bomb->update();
    EXPECT_EQ(bomb->velx, 0.0f);
    EXPECT_FALSE(bomb->dead);

    bomb->KillObjectMapHazard();
    EXPECT_TRUE(bomb->dead);
    EXPECT_EQ(explosion(), nullptr) << "no explosion";
    EXPECT_EQ(projectiles[2], 0);

    // The boss's bomb gives nobody a slot.
    projectiles[0] = 1;
    CPlayer* taker = player(0, 0, 300, 290);
    CO_Bomb* stray = looseBomb();
    taker->acceptingitem = true;
    stray->collide(taker);
    stray->Drop();
    stray->KillObjectMapHazard();
    EXPECT_EQ(projectiles[0], 1);
}

} // namespace
