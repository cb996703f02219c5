// The star of the Star mode: placement on the star player, the touch that hands the role
// over, carrying and throwing, the loose timeout and the map's destruction.

#include "../carried/carried_fixture.h"
#include "effects/text_effects.h"
#include "objects/modeobjects/star.h"

#include <string>

namespace {

// The stars here are locals or held by unique_ptr rather than put in a container, so a test steps
// them by calling update() itself.
class StarTest : public CarriedTest {
  protected:
    void SetUp() override {
        CarriedTest::SetUp();
        SizeSprite(spr_star, 256, 64);
        SizeSprite(spr_shinesparkle, 480, 64);
        game_values.modesettings.star.startype = STARTYPE_ZTAR;
    }
    void TearDown() override {
        spr_star.freeSurface();
        spr_shinesparkle.freeSurface();
        CarriedTest::TearDown();
    }

    // A loose star resting at (x, y) with nobody holding the role.
    std::unique_ptr<CO_Star> looseStar(int16_t x = 300, int16_t y = 200) {
        // The constructor places the star on mode.starholder when there is one, taking its speed
        // too, so position and speed are overwritten afterwards.
        auto star = std::make_unique<CO_Star>(&spr_star);
        star->xi(x);
        star->yi(y);
        star->velx = star->vely = 0.0f;
        return star;
    }

    static std::vector<std::string> captions() {
        std::vector<std::string> texts;
        // The cast passes over the puffs and other effects; captions come back in the order the
        // container holds them.
        for (int i = 0; i < eyecandyfront.count; i++)
            if (auto* t = dynamic_cast<EC_GravText*>(eyecandyfront.items[i])) texts.push_back(t->text);
        return texts;
    }
};

TEST_F(StarTest, ConstructionTakesItsLookFromTheStarType) {
    for (bool shine : {false, true}) {
        game_values.modesettings.star.startype = shine;
        CO_Star star(&spr_star);
        EXPECT_EQ(star.typeoffset, shine ? 32 : 0);
        EXPECT_EQ(star.getObjectType(), OBJECT_STAR);
        EXPECT_EQ(star.getMovingObjectType(), MOVING_STAR);
        EXPECT_EQ(star.framewidth, 32);
        EXPECT_EQ(star.frameheight, 32);
        // 30 pixels starting at 1 leave one pixel free on both sides of the 32 pixel frame.
        EXPECT_EQ(star.collisionwidth, 30);
        EXPECT_EQ(star.collisionoffsetx, 1);
        EXPECT_EQ(star.state, 1);
        EXPECT_EQ(star.owner, nullptr);
    }
}

TEST_F(StarTest, PlacedLooseOnTheStarPlayerWithItsSpeed) {
    CPlayer* holder = player(0, 0, 200, 150);
    holder->velx = 1.5f;
    holder->vely = -2.0f;
    mode.starholder = holder;

    CO_Star star(&spr_star);
    // The star lands 5 pixels left of and above the holder: 200 - 5 and 150 - 5.
    EXPECT_EQ(star.fx, 195.0f);
    EXPECT_EQ(star.fy, 145.0f);
    EXPECT_EQ(star.velx, 1.5f);
    EXPECT_EQ(star.vely, -2.0f);
    EXPECT_EQ(star.owner, nullptr) << "the holder still has to reach for it";

    // Without a star player it stays where it is, and only leaves any hands.
    mode.starholder = nullptr;
    CPlayer* carrier = player(1, 1);
    hold(carrier, &star);
    // hold puts the star at the carrier, so the new place is set after it; placeStar must then
    // free the hands without moving the star.
    star.xi(400);
    star.yi(100);
    star.placeStar();
    EXPECT_EQ(star.ix, 400);
    EXPECT_EQ(star.iy, 100);
    EXPECT_EQ(star.owner, nullptr);
    EXPECT_EQ(carrier->carrieditem, nullptr);
}

TEST_F(StarTest, ATouchMakesTheStarPlayer) {
    auto star = looseStar();
    CPlayer* old = player(0, 0, 100);
    CPlayer* p = player(1, 1, 300);
    mode.starholder = old;

    EXPECT_FALSE(star->collide(p));
    EXPECT_EQ(mode.starholder, p);
    EXPECT_EQ(star->owner, nullptr) << "not reaching: the star stays loose";
    // The old star player loses the role at a distance: it gets a shield but no lock, because the
    // star was not in its hands.
    EXPECT_TRUE(old->shield);
    EXPECT_EQ(old->shieldtimer, 60);
    EXPECT_EQ(old->starlocktimer, 0) << "it was not holding the star";
    EXPECT_EQ(captions(), std::vector<std::string>{"Ztarred!"});
    EXPECT_EQ(effectsOf(eyecandyfront, spr_fireballexplosion), 2) << "a puff at each";

    // The Shine caption, for a first star player.
    eyecandyfront.clean();
    game_values.modesettings.star.startype = STARTYPE_SHINE;
    auto shine = looseStar();
    // With no star player before, nobody loses the role, so one puff appears instead of two.
    mode.starholder = nullptr;
    shine->collide(p);
    EXPECT_EQ(mode.starholder, p);
    EXPECT_EQ(captions(), std::vector<std::string>{"Shine Get!"});
    EXPECT_EQ(effectsOf(eyecandyfront, spr_fireballexplosion), 1);
}

TEST_F(StarTest, TheOldHolderThrowsTheStarAtTheHandOverAndCannotTakeItBackAtOnce) {
    auto star = looseStar();
    CPlayer* old = player(0, 0, 300);
    face(old, true);
    old->velx = 1.0f;
    hold(old, star.get());
    mode.starholder = old;

    CPlayer* p = player(1, 1, 300);
    EXPECT_FALSE(star->collide(p));
    EXPECT_EQ(mode.starholder, p);
    EXPECT_EQ(star->owner, nullptr);
    EXPECT_EQ(old->carrieditem, nullptr);
    EXPECT_EQ(old->starlocktimer, 30);
    // The throw goes to the side the old holder faces: to the right here with 4, to the left in
    // CarriedAndThrown with -4.
    EXPECT_EQ(star->velx, 4.0f);
    EXPECT_EQ(star->vely, -6.0f);

    // The old holder reaches for it at once: locked out.
    old->acceptingitem = true;
    // The hand-over gave the old holder a shield, which would keep the touch from changing the
    // role, so it is removed. The lock, still at 30, then blocks the taking alone.
    old->shield = false;
    star->collide(old);
    EXPECT_EQ(star->owner, nullptr);
    EXPECT_EQ(mode.starholder, old) << "the touch still hands the role back";
}

TEST_F(StarTest, TouchesThatDoNotChangeTheRole) {
    struct Case {
        const char* what;
        void (*set)(CPlayer&, CGameMode&);
    };
    const Case cases[] = {
        {"shielded", [](CPlayer& p, CGameMode&) { p.shield = true; }},
        {"invincible", [](CPlayer& p, CGameMode&) { p.invincible = true; }},
        {"already the star player", [](CPlayer& p, CGameMode& m) { m.starholder = &p; }},
        {"the match is over", [](CPlayer&, CGameMode& m) { m.gameover = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        players.clear();
        list_players_cnt = 0;
        eyecandyfront.clean();
        mode.gameover = false;
        CPlayer* old = player(0, 0, 100);
        CPlayer* p = player(1, 1, 300);
        // The star player is set before looseStar, because the star's constructor reads
        // mode.starholder, which until now still names the deleted player of the case before.
        mode.starholder = old;
        auto star = looseStar();
        c.set(*p, mode);
        // Read after set, which in the third case makes p the star player itself; in the others it
        // is still old.
        CPlayer* before = mode.starholder;

        // Reaching, the player may still take the star into its hands.
        p->acceptingitem = true;
        star->loosetimer = 100;
        EXPECT_FALSE(star->collide(p));
        EXPECT_EQ(star->loosetimer, 0) << "every touch keeps it from timing out";
        EXPECT_EQ(star->owner, p);
        EXPECT_EQ(mode.starholder, before);
        EXPECT_FALSE(old->shield);
        EXPECT_TRUE(captions().empty());
        // Drop parts star and player before the next case deletes the player.
        star->Drop();
    }
    mode.gameover = false;
}

TEST_F(StarTest, CarriedAndThrown) {
    auto star = looseStar();
    CPlayer* p = player(0, 0, 200, 200);
    face(p, true);
    hold(p, star.get());
    // The star sits 11 pixels right of the player's x when it faces right (200 + 11) and 21 left
    // of it when it faces left (200 - 21); the turn is checked once MoveToOwner has run.
    EXPECT_EQ(star->ix, 211);
    EXPECT_EQ(star->iy, 200 + 1 - 7);
    face(p, false);
    star->MoveToOwner();
    EXPECT_EQ(star->ix, 179);

    p->velx = -1.0f;
    star->Kick(false);
    EXPECT_EQ(star->velx, -4.0f);
    EXPECT_EQ(star->vely, -6.0f);
    EXPECT_EQ(star->owner, nullptr);
    EXPECT_EQ(p->carrieditem, nullptr);
}

TEST_F(StarTest, ALooseStarReturnsToTheStarPlayerAfter300Frames) {
    // Row 10 begins at y 320, so a 32 pixel star at 288 rests on the floor and its x stays put
    // while the timer runs.
    floorAt(10);
    CPlayer* holder = player(0, 0, 100, 250);
    mode.starholder = holder;
    auto star = looseStar(400, 288);

    for (int f = 0; f < 300; f++)
        star->update();
    EXPECT_EQ(star->loosetimer, 300);
    EXPECT_EQ(star->ix, 400);
    // 300 updates only fill the timer; the 301st finds it full and puts the star back at (100 - 5,
    // 250 - 5).
    star->update();
    EXPECT_EQ(star->loosetimer, 0);
    EXPECT_EQ(star->fx, 95.0f);
    EXPECT_EQ(star->fy, 245.0f);

    // Held, it never times out.
    hold(holder, star.get());
    for (int f = 0; f < 400; f++)
        star->update();
    EXPECT_EQ(star->owner, holder);
    EXPECT_EQ(star->loosetimer, 0);
}

TEST_F(StarTest, TheSparkleAdvancesEveryFourthUpdateThroughFifteenFrames) {
    auto star = looseStar();
    CPlayer* p = player(0, 0);
    // Held, the star cannot time out and jump during the count.
    hold(p, star.get());
    for (int f = 0; f < 3; f++)
        star->update();
    EXPECT_EQ(star->sparkleframe, 0);
    star->update();
    EXPECT_EQ(star->sparkleframe, 32);
    // 13 more steps of 4 updates reach frame 14, at 14 * 32 = 448; the next step is the wrap to 0.
    for (int f = 0; f < 4 * 13; f++)
        star->update();
    EXPECT_EQ(star->sparkleframe, 448);
    for (int f = 0; f < 4; f++)
        star->update();
    EXPECT_EQ(star->sparkleframe, 0);
}

TEST_F(StarTest, TheMapPutsTheStarBackOnTheStarPlayerInsteadOfDestroyingIt) {
    CPlayer* holder = player(0, 0, 100, 150);
    mode.starholder = holder;
    auto star = looseStar(400, 300);
    star->KillObjectMapHazard();
    EXPECT_FALSE(star->dead);
    EXPECT_EQ(star->fx, 95.0f);
    EXPECT_EQ(star->fy, 145.0f);
}

} // namespace
