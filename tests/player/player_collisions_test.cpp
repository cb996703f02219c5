// Two touching players: team rules, star power, stomps, the tag and the push-apart; and the
// player-object hand-off. Players are built by hand on an empty g_map.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "effects/effect_layers.h"
#include "map/map.h"
#include "objects/object.h"
#include "platform/eyecandy.h"
#include "player/player.h"
#include "support/empty_map_cells.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Every kill takes the victim out of the match, so no one respawns during a test.
class RecordingMode : public CGameMode {
  public:
    bool playerkilledplayer(CPlayer&, CPlayer&) override { return true; }
    bool playerkilledself(CPlayer&) override { return true; }
};

constexpr float kEps = 0.001f;

class PlayerCollisionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedMode = game_values.gamemode;
        savedSound = game_values.sound;
        savedAwards = game_values.awardstyle;
        savedFriendly = game_values.friendlyfire;
        savedSettings = game_values.modesettings;
        memcpy(savedKeys, game_values.playerinput.outputcontrols, sizeof savedKeys);

        mode.gamemode = GAME_MODE_FRAG;
        game_values.gamemode = &mode;
        game_values.sound = false;
        game_values.awardstyle = 0;
        game_values.friendlyfire = false;
        game_values.modesettings = GameModeSettings{};
        memset(game_values.playerinput.outputcontrols, 0, sizeof savedKeys);

        a = std::make_unique<CPlayer>(0, 0, 0, 0, 0, nullptr, nullptr, &respawnCounters[0], nullptr);
        b = std::make_unique<CPlayer>(1, 1, 1, 0, 1, nullptr, nullptr, &respawnCounters[1], nullptr);
        place(*a, 100, 300);
        place(*b, 110, 300);
    }

    void TearDown() override {
        a.reset();
        b.reset();
        eyecandyfront.clean();
        game_values.gamemode = savedMode;
        game_values.sound = savedSound;
        game_values.awardstyle = savedAwards;
        game_values.friendlyfire = savedFriendly;
        game_values.modesettings = savedSettings;
        memcpy(game_values.playerinput.outputcontrols, savedKeys, sizeof savedKeys);
    }

    // A ready, unprotected player standing at (x, y) since the last frame.
    static void place(CPlayer& p, int16_t x, int16_t y) {
        p.state = PLAYER_READY;
        p.xi(x);
        p.yi(y);
        p.oldfx = x;
        p.oldfy = y;
        p.velx = 0;
        p.vely = 0.4f;
        p.shield = false;
        p.shieldtimer = 0;
        p.invincible = false;
        p.jailtimer = 0;
        p.featherjumps = 0;
        p.platform = nullptr;
    }

    // a comes down onto b's head from above this frame.
    void dropOnto(CPlayer& top, CPlayer& bottom, float vely) {
        place(top, bottom.ix + 4, static_cast<int16_t>(bottom.iy - 20));
        top.oldfy = bottom.iy - 30.0f;
        top.vely = vely;
    }

    RecordingMode mode;
    int16_t respawnCounters[2] = {0, 0};
    std::unique_ptr<CPlayer> a, b;

  private:
    ScopedEmptyMapCells cells;
    CGameMode* savedMode = nullptr;
    bool savedSound = false;
    int16_t savedAwards = 0;
    bool savedFriendly = false;
    GameModeSettings savedSettings{};
    COutputControl savedKeys[NUM_SLOTS];
};

// ---- Stomp or push ------------------------------------------------------------------------

TEST_F(PlayerCollisionTest, StompTestNeedsFeetAboveTheHeadBeforeAndTouchingNow) {
    const struct {
        const char* name;
        float topOldFy;
        int16_t topIy;
        bool stomp;
    } cases[] = {
        {"came down onto the head", 270, 280, true},  {"feet exactly at the head before", 275, 280, true},
        {"feet just reach the head", 260, 275, true}, {"feet were below the head top", 276, 280, false},
        {"not touching yet", 260, 274, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        place(*b, 110, 300);
        place(*a, 112, c.topIy);
        a->oldfy = c.topOldFy;
        a->vely = 3;
        a->platform = reinterpret_cast<MovingPlatform*>(a.get()); // a rider mark, never dereferenced
        EXPECT_EQ(a->isstomping(*b), c.stomp);
        if (c.stomp) {
            EXPECT_EQ(a->iy, 275); // on b's head
            EXPECT_EQ(a->platform, nullptr);
        } else {
            EXPECT_EQ(a->iy, c.topIy);
            EXPECT_NE(a->platform, nullptr);
        }
        a->platform = nullptr;
    }
}

TEST_F(PlayerCollisionTest, StompKeepsTheStomperOutOfACeiling) {
    // b stands right under a ceiling, so a on b's head would be inside row 7.
    g_map.tile_types[3][7] = TILE_SOLID;
    place(*b, 100, 8 * 32 + 10);
    dropOnto(*a, *b, 3);
    ASSERT_TRUE(a->isstomping(*b));
    EXPECT_NEAR(a->fy, 8 * 32 + 0.2f, kEps);
}

TEST_F(PlayerCollisionTest, StompBeatsPushInEitherOrder) {
    // a on top, listed first.
    dropOnto(*a, *b, 3);
    const int16_t bx = b->ix;
    collisionhandler_p2p(*a, *b);
    EXPECT_EQ(a->iy, b->iy - 25);
    EXPECT_EQ(b->ix, bx); // not pushed

    // b on top, listed second.
    place(*a, 110, 300);
    dropOnto(*b, *a, 0.5f);
    const int16_t ax = a->ix;
    collisionhandler_p2p(*a, *b);
    EXPECT_EQ(b->iy, a->iy - 25);
    EXPECT_EQ(a->ix, ax);
}

// ---- Team, star and shield rules ----------------------------------------------------------

TEST_F(PlayerCollisionTest, WhoMayTouchWhom) {
    enum Result { NOTHING, STOMP, PUSH };
    const struct {
        const char* name;
        bool sameTeam, friendlyFire;
        bool topStar, underStar, topShield, underShield; // top: the stomper, or the one on the left
        bool stompGeometry;
        Result result;
    } cases[] = {
        {"team-mates, no friendly fire: no stomp", true, false, false, false, false, false, true, NOTHING},
        {"team-mates, no friendly fire: no push", true, false, false, false, false, false, false, NOTHING},
        {"team-mates with friendly fire stomp", true, true, false, false, false, false, true, STOMP},
        {"team-mates with friendly fire push", true, true, false, false, false, false, false, PUSH},
        {"star against plain: a kill, no stomp", false, false, true, false, false, false, true, NOTHING},
        {"star against shield", false, false, true, false, false, true, false, NOTHING},
        {"two stars", false, false, true, true, false, false, true, NOTHING},
        {"two shields", false, false, false, false, true, true, false, NOTHING},
        {"shielded victim is not stomped", false, false, false, false, false, true, true, NOTHING},
        {"shielded player is not pushed", false, false, false, false, true, false, false, NOTHING},
        {"opponents push", false, false, false, false, false, false, false, PUSH},
    };
    // Each case is played twice: with the player on top (or on the left) listed first, and
    // listed second, as the collision pass meets pairs in either order.
    for (const auto& c : cases)
        for (bool topSecond : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (topSecond ? ", listed second" : ", listed first"));
            CPlayer& top = topSecond ? *b : *a;
            CPlayer& under = topSecond ? *a : *b;
            game_values.friendlyfire = c.friendlyFire;
            a->teamid = 0;
            b->teamid = c.sameTeam ? 0 : 1;
            place(under, 110, 300);
            if (c.stompGeometry)
                dropOnto(top, under, 3);
            else
                place(top, 100, 300);
            top.invincible = c.topStar;
            under.invincible = c.underStar;
            top.shield = c.topShield;
            under.shield = c.underShield;
            const int16_t tx = top.ix, ty = top.iy, ux = under.ix, uy = under.iy;

            collisionhandler_p2p(*a, *b);

            switch (c.result) {
            case NOTHING:
                EXPECT_EQ(top.ix, tx);
                EXPECT_EQ(top.iy, ty);
                EXPECT_EQ(under.ix, ux);
                EXPECT_EQ(under.iy, uy);
                break;
            case STOMP:
                EXPECT_EQ(top.iy, under.iy - 25);
                EXPECT_EQ(under.ix, ux);
                break;
            case PUSH:
                EXPECT_EQ(under.ix - (top.ix + 22), 2);
                break;
            }
        }
}

TEST_F(PlayerCollisionTest, TeamMatesFreeEachOtherFromJail) {
    mode.gamemode = GAME_MODE_JAIL;
    b->teamid = 0;
    for (bool tagfree : {false, true}) {
        SCOPED_TRACE(tagfree);
        game_values.modesettings.jail.tagfree = tagfree;
        place(*a, 100, 300);
        place(*b, 110, 300);
        b->jailtimer = 200;
        collisionhandler_p2p(*a, *b);
        EXPECT_EQ(b->jailtimer, tagfree ? 0 : 200);
        EXPECT_EQ(a->ix, 100); // and nothing else
    }
}

// ---- Push-apart ---------------------------------------------------------------------------

TEST_F(PlayerCollisionTest, PushApartPositionsAndSpeeds) {
    const struct {
        const char* name;
        int16_t ax, bx;
        float avx, bvx;
        int16_t axOut, bxOut;
        float avxOut, bvxOut;
    } cases[] = {
        {"both standing", 100, 110, 0, 0, 93, 117, -1.5f, 1.5f},
        {"running into each other", 100, 110, 4, -2, 93, 117, -3, 6},
        {"both running right", 100, 110, 4, 3, 93, 117, -1.5f, 6},
        {"the cap", 100, 110, 16, -14, 93, 117, -20, 20},
        {"overlap of one pixel", 100, 121, 0, 0, 98, 122, -1.5f, 1.5f},
        {"same place", 200, 200, 0, 0, 188, 212, -1.5f, 1.5f},
        {"across the edge", 5, 630, 0, 0, 10, 626, 1.5f, -1.5f},
        {"across the edge, running", 5, 630, -2, 3, 10, 626, 4.5f, -3},
        // Near an edge without wrap the push may leave the screen; it comes back on the other side.
        {"past the right edge", 630, 639, 0, 0, 622, 6, -1.5f, 1.5f},
        {"past the left edge", 0, 10, 0, 0, 633, 17, -1.5f, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        place(*a, c.ax, 300);
        place(*b, c.bx, 300);
        a->velx = c.avx;
        b->velx = c.bvx;
        _collisionhandler_p2p_pushback(*a, *b);
        EXPECT_EQ(a->ix, c.axOut);
        EXPECT_EQ(b->ix, c.bxOut);
        EXPECT_NEAR(a->fx, c.axOut, kEps);
        EXPECT_NEAR(b->fx, c.bxOut, kEps);
        EXPECT_NEAR(a->velx, c.avxOut, kEps);
        EXPECT_NEAR(b->velx, c.bvxOut, kEps);
    }
}

TEST_F(PlayerCollisionTest, HandlerPushesTheLeftPlayerFirst) {
    // a is right of b: the push takes b as its left player.
    place(*a, 110, 300);
    place(*b, 100, 300);
    collisionhandler_p2p(*a, *b);
    EXPECT_EQ(b->ix, 93);
    EXPECT_EQ(a->ix, 117);

    // Equal x: the second player counts as the left one.
    place(*a, 200, 300);
    place(*b, 200, 300);
    collisionhandler_p2p(*a, *b);
    EXPECT_EQ(b->ix, 188);
    EXPECT_EQ(a->ix, 212);
}

TEST_F(PlayerCollisionTest, OnlyTheOneOutsideAPipeIsMoved) {
    // a in a pipe: b alone moves; a's speed is left as it is.
    place(*a, 100, 300);
    place(*b, 110, 300);
    a->state = PLAYER_ENTERING_RIGHT;
    a->velx = 1;
    _collisionhandler_p2p_pushback(*a, *b);
    EXPECT_EQ(a->ix, 100);
    EXPECT_EQ(b->ix, 123);
    EXPECT_NEAR(a->velx, 1, kEps);
    EXPECT_NEAR(b->velx, 1.5f, kEps);

    // b in a pipe, across the edge: a alone moves, to 617 left of b.
    place(*a, 5, 300);
    place(*b, 630, 300);
    b->state = PLAYER_EXITING_LEFT;
    _collisionhandler_p2p_pushback(*a, *b);
    EXPECT_EQ(b->ix, 630);
    EXPECT_EQ(a->ix, 13);
}

TEST_F(PlayerCollisionTest, PushIntoAWallIsUndone) {
    g_map.tile_types[4][9] = g_map.tile_types[4][10] = TILE_SOLID; // wall left of x 160
    place(*a, 161, 300);
    place(*b, 170, 300);
    _collisionhandler_p2p_pushback(*a, *b);
    EXPECT_NEAR(a->fx, 160.2f, kEps);
    EXPECT_EQ(b->ix, 177);
}

// ---- Tag ----------------------------------------------------------------------------------

TEST_F(PlayerCollisionTest, TouchTagPassesTheTagAndShieldsTheFormerChaser) {
    mode.gamemode = GAME_MODE_TAG;
    game_values.modesettings.tag.touchtag = true;
    mode.tagged = a.get();
    a->shield = true; // a shielded chaser still pushes with touch tag
    a->shieldtimer = 5;
    const int16_t effects = eyecandyfront.count;
    collisionhandler_p2p(*a, *b);
    EXPECT_EQ(mode.tagged, b.get());
    EXPECT_TRUE(a->shield);
    EXPECT_EQ(a->shieldtimer, 60);
    EXPECT_EQ(eyecandyfront.count, effects + 2); // the puff and "Tagged!"
    EXPECT_EQ(b->ix - (a->ix + 22), 2);          // and the push follows

    // The new chaser cannot pass it straight back: the shielded one is not touched.
    place(*b, 100, 300);
    place(*a, 110, 300);
    a->shield = true;
    a->shieldtimer = 60;
    collisionhandler_p2p(*b, *a);
    EXPECT_EQ(mode.tagged, b.get());
}

TEST_F(PlayerCollisionTest, TagGoesByTouchOnlyWithTheOption) {
    mode.gamemode = GAME_MODE_TAG;
    mode.tagged = a.get();
    collisionhandler_p2p(*a, *b);
    EXPECT_EQ(mode.tagged, a.get());
    EXPECT_FALSE(a->shield);
}

TEST_F(PlayerCollisionTest, SoftLandingHandsOverTheTagEitherWay) {
    mode.gamemode = GAME_MODE_TAG; // touch tag off
    // The chaser lands softly on b: b is tagged.
    mode.tagged = a.get();
    dropOnto(*a, *b, 0.5f);
    ASSERT_TRUE(a->isstomping(*b));
    EXPECT_EQ(mode.tagged, b.get());
    EXPECT_TRUE(a->shield);
    EXPECT_EQ(a->shieldtimer, 60);

    // Landing softly on the chaser takes the tag.
    place(*a, 100, 300);
    place(*b, 110, 300);
    mode.tagged = b.get();
    dropOnto(*a, *b, 1.0f);
    ASSERT_TRUE(a->isstomping(*b));
    EXPECT_EQ(mode.tagged, a.get());
    EXPECT_TRUE(b->shield);

    // A fast landing is a kill, not a hand-over.
    place(*a, 100, 300);
    place(*b, 110, 300);
    mode.tagged = b.get();
    dropOnto(*a, *b, 1.01f);
    ASSERT_TRUE(a->isstomping(*b));
    EXPECT_EQ(mode.tagged, b.get());
    EXPECT_FALSE(b->shield);
}

// ---- Objects ------------------------------------------------------------------------------

class TouchObject : public CObject {
  public:
    explicit TouchObject(bool answer) : CObject(nullptr, 0, 0), answer(answer) {}
    bool collide(CPlayer* player) override {
        touchedBy = player;
        return answer;
    }
    using CObject::collide;
    bool answer;
    CPlayer* touchedBy = nullptr;
};

TEST_F(PlayerCollisionTest, ObjectContactIsTheObjectsToDecide) {
    for (bool answer : {false, true}) {
        TouchObject object(answer);
        EXPECT_EQ(collisionhandler_p2o(*a, object), answer);
        EXPECT_EQ(object.touchedBy, a.get());
    }
}

} // namespace
