/*
 * Updates and touches coins by hand to check how they animate, score and change places. A taken
 * coin is not destroyed: the same object jumps to a spot more than 150 pixels away and starts its
 * lifetime again, just as an untouched one does when its time runs out. The spawn area is opened
 * first in each test, so that the coins have room to keep that distance.
 */
#include "mode_object_fixture.h"

namespace {

using CoinTest = ModeObjectTest;

TEST_F(CoinTest, ACoinHasTheFrameOfItsSheetAndHangsStill) {
    openSpawnArea();
    MO_Coin coin(&spr_coin, 4, 8);
    EXPECT_EQ(coin.framewidth, 32);
    EXPECT_EQ(coin.collisionwidth, 32);
    EXPECT_EQ(coin.collisionheight, 32);
    EXPECT_EQ(coin.getObjectType(), OBJECT_COIN);
    const int16_t x = coin.ix, y = coin.iy;
    for (int f = 0; f < 100; f++)
        coin.update();
    EXPECT_EQ(coin.ix, x);
    EXPECT_EQ(coin.iy, y);
    // Integer division gives 100 / 8 = 12 and 12 % 4 = 0, the first frame; the sparkle is at 25 %
    // 15 = 10, offset 320.
    EXPECT_EQ(coin.drawframe, 32 * ((100 / 8) % 4));
    EXPECT_EQ(coin.sparkleframe, 32 * ((100 / 4) % 15));
}

TEST_F(CoinTest, TakingACoin) {
    openSpawnArea();
    MO_Coin* coin = new MO_Coin(&spr_coin, 4, 8);
    objectsplayer.add(coin);
    for (bool over : {false, true}) {
        SCOPED_TRACE(over ? "after the game" : "in play");
        mode.gameover = over;
        CPlayer* p = player(0, 0);
        const int effects = eyecandyfront.count;
        for (int i = 0; i < 10; i++) {
            const int16_t x = coin->ix, y = coin->iy;
            // A lifetime other than 0 shows that taking the coin resets it.
            coin->lifetime = 40;
            EXPECT_FALSE(coin->collide(p));
            EXPECT_GT(distance(x, y, coin->ix, coin->iy), 150.0f) << "its own old place counts";
            EXPECT_EQ(coin->lifetime, 0);
        }
        EXPECT_EQ(p->score->score, over ? 0 : 10);
        EXPECT_EQ(eyecandyfront.count, effects + 10) << "a sparkle each time";
        EXPECT_FALSE(coin->dead);
        removeFromMatch(p);
    }
}

TEST_F(CoinTest, CoinsKeepApart) {
    openSpawnArea();
    for (int i = 0; i < 3; i++)
        objectsplayer.add(new MO_Coin(&spr_coin, 4, 8));
    for (int i = 0; i < 3; i++)
        for (int j = i + 1; j < 3; j++) {
            const CObject* a = objectsplayer.objects[i];
            const CObject* b = objectsplayer.objects[j];
            EXPECT_GT(distance(a->ix, a->iy, b->ix, b->iy), 150.0f);
        }
}

TEST_F(CoinTest, AnUntouchedCoinMovesOnAfter1500Updates) {
    openSpawnArea();
    MO_Coin* coin = new MO_Coin(&spr_coin, 4, 8);
    objectsplayer.add(coin);
    const int16_t x = coin->ix, y = coin->iy;
    for (int f = 0; f < 1500; f++)
        coin->update();
    // The limit is passed, not reached: after 1500 updates the coin still hangs there, and update
    // 1501 moves it.
    EXPECT_EQ(coin->ix, x);
    EXPECT_EQ(coin->iy, y);
    coin->update();
    EXPECT_EQ(coin->lifetime, 0);
    EXPECT_GT(distance(x, y, coin->ix, coin->iy), 150.0f);
}

} // namespace
