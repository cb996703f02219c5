/*
 * Checks what happens to a player's items, from the reserve through the closing ring to their
 * effect, and how weapons, bombs and carried objects answer the Turbo key. The tests on Items skip
 * the game's frame: they set fields, run single steps such as updateitemcontrols, updateitemring
 * or usestoreditem, and look at the player, the game values and the object containers. The tests
 * on ItemFrames run whole moves, to count frames between key presses and effects. Containers, game
 * values and `projectiles` are shared globals, so they are emptied or restored around each test,
 * and loops over cases reset what the previous row left behind.
 */
#include "player/player_fixture.h"
#include "player/player_scene_fixture.h"

#include "effects/effects.h"
#include "objects/carried/carried_kinds.h"
#include "objects/enemies/hazards.h"
#include "objects/powerups/powerup.h"
#include "objects/projectiles/projectiles.h"
#include "platform/manifests.h"
#include "support/game_values_guard.h"
#include "support/restore.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void cleanContainers() {
    for (CObjectContainer* c : {&objectblocks, &objectcollisionitems, &objectsfront, &objectsplayer})
        c->clean();
}

// The result keeps the container's order, which tests use to tell older objects from newer ones.
// The pointers still belong to the container and are dead after its clean().
template <class T> std::vector<T*> objectsOf(CObjectContainer& container) {
    std::vector<T*> found;
    for (int i = 0; i < container.objects_cnt; i++)
        if (T* o = dynamic_cast<T*>(container.objects[i])) found.push_back(o);
    return found;
}

// Leaves exactly `leave` free places, counting the objects already present. The fillers are plain
// moving objects, so a search with objectsOf for a shell, hammer or bomb does not find them.
void fill(CObjectContainer& container, int16_t leave) {
    while (container.objects_cnt < CObjectContainer::kCapacity - leave)
        container.add(new IO_MovingObject(nullptr, 0, 0, 1, 0, -1, -1, -1, -1, -1, -1, -1, -1));
}

// Records the extra lives it is told of.
class ExtraGuyMode : public RecordingMode {
  public:
    // Keeps the last call only, so a test that makes several calls sets `extra` back to 0 between
    // them.
    void playerextraguy(CPlayer& player, int16_t amount) override {
        lastextra = &player;
        extra = amount;
    }
    CPlayer* lastextra = nullptr;
    int16_t extra = 0;
};

// A carried object that records what its holder does with it.
class RecordingCarried : public MO_CarriedObject {
  public:
    // Tests create this on the stack, so a player's carrieditem has to be cleared before the
    // object goes out of scope.
    explicit RecordingCarried(MovingObjectType type) : MO_CarriedObject(nullptr, 0, 0, 1, 0, 16, 16, 0, 0) {
        movingobjecttype = type;
    }
    // Each call appends its name and a space, so the final string shows the order too: "move kick
    // " means brought to the hands first and kicked second.
    void MoveToOwner() override { calls += "move "; }
    void Drop() override { calls += "drop "; }
    void Kick(bool superkick) override { calls += superkick ? "superkick " : "kick "; }
    std::string calls;
};

// Ready players on no map: the item code is called directly, a step at a time. Every game
// value starts at zero and comes back afterwards; so do the containers and `projectiles`.
class Items : public PlayerScene {
  protected:
    // The base SetUp goes first, so that the choices made here, such as extramode as the game
    // mode, are not overwritten by it. An empty reserve is -1 and has to be written explicitly,
    // because 0 counts as an item.
    void SetUp() override {
        PlayerScene::SetUp();
        game_values.gamemode = &extramode;
        for (int i = 0; i < 4; i++)
            game_values.storeditems[i] = -1;
        game_values.storedusespeed = STOREDUSE_MODERATE;
        cleanContainers();
        srand(7);
    }
    void TearDown() override { cleanContainers(); }

    // One Turbo press (Turbo held, pressed this frame) through the item controls.
    void turbo(CPlayer& p, bool frozen = false) {
        // Sets both `down` and `pressed`. The step locks firing afterwards, so a second call
        // without releaseTurbo in between fires nothing.
        game_values.playerinput.outputcontrols[p.globalid].keys[GAMEKEY_TURBO] = KeyState{true, true};
        p.updateitemcontrols(frozen);
    }
    // Besides unlocking fire, this step makes the player drop or kick whatever is being carried.
    void releaseTurbo(CPlayer& p) {
        game_values.playerinput.outputcontrols[p.globalid].keys[GAMEKEY_TURBO] = KeyState{};
        p.updateitemcontrols(false);
    }

    ScopedGameValues values; // every game value back to zero after the test
    ScopedRestore<int16_t[4]> keepProjectiles{projectiles};
    ExtraGuyMode extramode;
};

// ---- The ring ---------------------------------------------------------------------------

TEST_F(Items, TheRingClosesOnTheFrameOfTheUseSpeed) {
    // The counts fit a ring that starts at radius 100, shrinks by 1, 1.5, 2, 2.5 or 3 per frame
    // and closes once it is below zero. At 2 per frame, 50 frames reach exactly 0 and the 51st
    // closes it; at 3, 33 frames leave 1 and the 34th closes it.
    struct Case {
        int16_t speed;
        int frames;
    } cases[] = {{STOREDUSE_VERY_SLOW, 101},
                 {STOREDUSE_SLOW, 67},
                 {STOREDUSE_MODERATE, 51},
                 {STOREDUSE_FAST, 41},
                 {STOREDUSE_VERY_FAST, 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // A fresh player for each speed: the one from the row before is already invincible and
        // would fail the first check in the loop.
        players.clear();
        CPlayer& p = addPlayer(0, 0);
        game_values.storedusespeed = c.speed;
        game_values.storeditems[0] = POWERUP_STAR;
        holdKey(p, GAMEKEY_USEITEM);
        p.updateitemcontrols(false);
        ASSERT_EQ(p.usingitem, POWERUP_STAR);
        const float startangle = p.itemringangle;

        int frames = 0;
        // The limit of 200 ends the loop if the ring never closes, and the frame count then
        // reports the failure.
        while (p.usingitem != -1 && frames < 200) {
            EXPECT_FALSE(p.invincible) << "before frame " << frames + 1;
            p.updateitemring();
            frames++;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_TRUE(p.invincible);
        // The angle grows by 0.05 per frame, the closing frame included. For 51 frames that is
        // 2.55, compared with a tolerance because it is a sum of floats.
        EXPECT_NEAR(p.itemringangle - startangle, 0.05f * float(c.frames), 1e-3f);
    }
}

// The two starting rows after the first guard the ends of the item range, where a wrong comparison
// with the empty marker or the last item would show. Each refusing row changes one condition, and
// the item must then still be in the reserve.
TEST_F(Items, UseItemStartsTheRingOnlyForAFreeLivePlayerWithAReserve) {
    struct Case {
        const char* name;
        int16_t reserve;
        bool held, frozen;
        int32_t statue;
        bool starts;
    } cases[] = {
        {"held with a reserve", POWERUP_POW, true, false, 0, true},
        {"the last item", POWERUP_BOMB, true, false, 0, true},
        {"item 0 is still an item", POWERUP_POISON, true, false, 0, true},
        {"not held", POWERUP_POW, false, false, 0, false},
        {"empty reserve", POWERUP_NONE, true, false, 0, false},
        {"frozen by another team's clock", POWERUP_POW, true, true, 0, false},
        {"a statue", POWERUP_POW, true, false, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        players.clear();
        CPlayer& p = addPlayer(1, 0);
        p.statuetimer = c.statue;
        game_values.storeditems[1] = c.reserve;
        holdKey(p, GAMEKEY_USEITEM, c.held);
        game_values.sound = false;

        p.updateitemcontrols(c.frozen);

        if (c.starts) {
            EXPECT_EQ(p.usingitem, c.reserve);
            EXPECT_EQ(game_values.storeditems[1], -1);
            EXPECT_FLOAT_EQ(p.itemringradius, 100.0f);
            // The start angle is random, so only its range of about one full turn can be checked.
            EXPECT_GE(p.itemringangle, 0.0f);
            EXPECT_LT(p.itemringangle, 6.28f);
        } else {
            EXPECT_EQ(p.usingitem, -1);
            EXPECT_EQ(game_values.storeditems[1], c.reserve) << "the item stays in reserve";
        }
    }
}

// Nothing locks the key here: while UseItem stays down, each step takes whatever is in the
// reserve. The radius back at 100 after ten ring steps shows that the second item starts a new
// ring instead of continuing the old one.
TEST_F(Items, HeldUseItemTakesAnItemThatArrivesAndReplacesTheRingsItem) {
    CPlayer& p = addPlayer(0, 0);
    holdKey(p, GAMEKEY_USEITEM);
    p.updateitemcontrols(false);
    EXPECT_EQ(p.usingitem, -1);

    game_values.storeditems[0] = POWERUP_POW;
    p.updateitemcontrols(false);
    EXPECT_EQ(p.usingitem, POWERUP_POW) << "held, not pressed, is enough";
    for (int i = 0; i < 10; i++)
        p.updateitemring();

    // NOTE: the ring's item is lost to the newer one.
    game_values.storeditems[0] = POWERUP_MOD;
    p.updateitemcontrols(false);
    EXPECT_EQ(p.usingitem, POWERUP_MOD);
    EXPECT_FLOAT_EQ(p.itemringradius, 100.0f);
}

// ---- What a closed ring does ------------------------------------------------------------

TEST_F(Items, WeaponItemsGiveTheirWeaponAndDiscardTheOneHeld) {
    struct Case {
        int16_t item, weapon;
    } cases[] = {{POWERUP_FIRE, PLAYER_POWERUP_FIRE},
                 {POWERUP_HAMMER, PLAYER_POWERUP_HAMMER},
                 {POWERUP_FEATHER, PLAYER_POWERUP_FEATHER},
                 {POWERUP_BOOMERANG, PLAYER_POWERUP_BOOMERANG},
                 {POWERUP_SLEDGEHAMMER, PLAYER_POWERUP_SLEDGEHAMMER},
                 {POWERUP_BOMB, PLAYER_POWERUP_BOMB}};
    // The one limit that is not zero. It must show up for both the hammer and the sledge hammer,
    // while the other weapons get 0, which means unlimited.
    game_values.hammer_limit = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        players.clear();
        CPlayer& p = addPlayer(0, 0);
        p.powerup = c.weapon; // the same weapon held: not stored either
        p.usestoreditem(c.item);
        EXPECT_EQ(p.powerup, c.weapon);
        EXPECT_EQ(game_values.storeditems[0], -1) << "nothing goes back into the reserve";
        const bool hammerlimit = c.weapon == PLAYER_POWERUP_HAMMER || c.weapon == PLAYER_POWERUP_SLEDGEHAMMER;
        EXPECT_EQ(p.projectilelimit, hammerlimit ? 4 : 0);
    }
}

TEST_F(Items, ExtraLifeItemsTellTheModeTheirAmount) {
    const int16_t amounts[][2] = {{POWERUP_1UP, 1}, {POWERUP_2UP, 2}, {POWERUP_3UP, 3}, {POWERUP_5UP, 5}};
    CPlayer& p = addPlayer(2, 1);
    for (const auto& a : amounts) {
        // Without this, an item that never reached the mode could pass on the amount left by the
        // item before.
        extramode.extra = 0;
        p.usestoreditem(a[0]);
        EXPECT_EQ(extramode.lastextra, &p);
        EXPECT_EQ(extramode.extra, a[1]) << "item " << a[0];
    }
}

TEST_F(Items, PowAndModStartAShakeForTheUser) {
    CPlayer& p = addPlayer(2, 3);
    // A starting count that differs from zero lets the test tell the two items apart: MOD must
    // leave the 4 alone, POW must set it to 0.
    game_values.shakekills = 4;
    p.usestoreditem(POWERUP_MOD);
    EXPECT_EQ(game_values.shaketimer, 20);
    EXPECT_EQ(game_values.shakeplayer, 2);
    EXPECT_EQ(game_values.shaketeam, 3);
    EXPECT_TRUE(game_values.shakeairborne);
    EXPECT_EQ(game_values.shakekills, 4) << "a MOd keeps the running count";

    // A POW during that shake restarts it for the new user.
    CPlayer& q = addPlayer(1, 0);
    // Puts the running shake near its end, so that 20 afterwards can only come from a restart.
    game_values.shaketimer = 3;
    q.usestoreditem(POWERUP_POW);
    EXPECT_EQ(game_values.shaketimer, 20);
    EXPECT_EQ(game_values.shakeplayer, 1);
    EXPECT_EQ(game_values.shaketeam, 0);
    EXPECT_FALSE(game_values.shakeairborne);
    EXPECT_EQ(game_values.shakekills, 0);
}

TEST_F(Items, ZoomrodClockFusebudAndFurtailItems) {
    CPlayer& p = addPlayer(3, 2, 80, 120);
    p.homingzoomrods = true;
    // A leftover countdown that the item has to clear. Timer, countdown and homing flag are
    // indexed by the player's slot, here 3, and slot 0 is checked to stay untouched.
    game_values.zoomrodcountdown[3] = 9;
    p.usestoreditem(POWERUP_ZOOMROD);
    EXPECT_EQ(game_values.zoomrodtimer[3], 400);
    EXPECT_EQ(game_values.zoomrodcountdown[3], 0);
    EXPECT_TRUE(game_values.zoomrodhoming[3]);
    EXPECT_FALSE(p.homingzoomrods) << "the homing code is spent";
    EXPECT_EQ(game_values.zoomrodtimer[0], 0);

    // The two values sit on either side of the limit: 310 frames of holding Down give the plain
    // slowdown, 311 give the freeze.
    for (int32_t down : {310, 311}) {
        p.downheldframes = down;
        p.usestoreditem(POWERUP_CLOCK);
        EXPECT_EQ(game_values.slowdownteam, 2);
        EXPECT_EQ(game_values.slowdownfreeze, down > 310) << down;
    }

    p.usestoreditem(POWERUP_FUSEBUD);
    EXPECT_TRUE(p.fusebud);
    auto puffs = effects<EC_SingleAnimation>(eyecandyfront);
    ASSERT_EQ(puffs.size(), 1u);
    // The puff lies at the corner of the player's cell: 80 - 5 = 75 and 120 - 4 = 116.
    EXPECT_FLOAT_EQ(puffs[0]->x, 75.0f);
    EXPECT_FLOAT_EQ(puffs[0]->y, 116.0f);

    p.usestoreditem(POWERUP_FURTAIL);
    EXPECT_TRUE(p.furtailsuit);
    p.usestoreditem(POWERUP_FURTAIL);
    EXPECT_TRUE(p.furtailsuit);
    EXPECT_EQ(game_values.storeditems[3], -1) << "a worn suit is not stored again";
}

// The loop relies on the four shell items having consecutive numbers, in the same order as the
// shell kinds 0 to 3.
TEST_F(Items, ShellItemsMakeTheirKindUnlessTheContainerIsFull) {
    CPlayer& p = addPlayer(0, 0);
    for (int16_t item = POWERUP_SHELL; item <= POWERUP_FIREPROOFSHELL; item++)
        p.usestoreditem(item);
    auto shells = objectsOf<CO_Shell>(objectsplayer);
    ASSERT_EQ(shells.size(), 4u);
    for (int16_t k = 0; k < 4; k++)
        EXPECT_EQ(shells[k]->kind, k);

    // A refused shell is deleted by the container and never reaches the hands.
    CPlayer& q = addPlayer(1, 1);
    fill(objectsplayer, 0);
    // With acceptingitem set the player is ready to take the shell, so empty hands afterwards are
    // due to the full container.
    q.acceptingitem = true;
    q.usestoreditem(POWERUP_SHELL);
    EXPECT_EQ(objectsplayer.objects_cnt, CObjectContainer::kCapacity);
    EXPECT_EQ(q.carrieditem, nullptr);
    // The container owns the shells and is cleaned in TearDown, so the player lets go of its
    // pointer first.
    p.carrieditem = nullptr;
}

TEST_F(Items, LavletRainThrowsTenToFifteenOwnedLavaBalls) {
    CPlayer& p = addPlayer(1, 3);
    for (unsigned seed = 1; seed <= 20; seed++) {
        cleanContainers();
        srand(seed);
        // Predicts the count by drawing the same random number. This holds as long as choosing the
        // count is the item's first use of rand(); a call added before it would break the match.
        // rand() % 6 gives 0 to 5, hence 10 to 15 balls.
        const int expected = 10 + rand() % 6;
        srand(seed);
        p.usestoreditem(POWERUP_LAVLET);
        auto balls = objectsOf<OMO_Lavlet>(objectsfront);
        ASSERT_EQ(int(balls.size()), expected) << seed;
        for (OMO_Lavlet* b : balls) {
            EXPECT_GE(b->ix, 0);
            // 608 is the screen width of 640 less 32, which keeps a 32-pixel ball from starting
            // beyond the right edge.
            EXPECT_LT(b->ix, 608);
            EXPECT_EQ(b->playerid, 1);
            EXPECT_EQ(b->teamid, 3);
        }
    }
}

// Nothing is reset between the numbers, so a side effect of one of them would also fail the rows
// after it. The extremes check that an odd value is ignored and not used as an index.
TEST_F(Items, NumbersOfNoItemDoNothing) {
    CPlayer& p = addPlayer(0, 0);
    for (int16_t item : {int16_t(-1), int16_t(0), int16_t(24), int16_t(300), int16_t(-32768)}) {
        p.usestoreditem(item);
        EXPECT_EQ(p.powerup, PLAYER_POWERUP_NONE);
        EXPECT_EQ(objectsplayer.objects_cnt + objectsfront.objects_cnt, 0);
        EXPECT_EQ(extramode.extra, 0);
        EXPECT_EQ(game_values.shaketimer, 0);
    }
}

// ---- Weapons ----------------------------------------------------------------------------

enum Where { NOWHERE, ITEMS, FRONT };

// Each row is one Turbo press. The "out" column pins how many projectiles block a weapon: two for
// fire, hammer and bomb, one for boomerang and sledge hammer. A throw lowers the uses from 3 to 2,
// while a refused press leaves uses and delay alone. The bomb shows 0 uses throughout, as it has
// no limit.
TEST_F(Items, TurboFiresTheWeaponHeldByItsRow) {
    struct Case {
        const char* name;
        int16_t weapon;
        int16_t out; // the slot's projectiles before
        int16_t delay;
        bool right;
        Where where;
        int made;           // objects made
        int16_t outafter;   // projectiles after
        int16_t x;          // of the first object made, -1 unchecked; the player stands at 200
        int16_t usesafter;  // the limit option is 3 for every limited weapon
        int16_t delayafter; // hammer delay option 25
    } cases[] = {
        {"fire right", PLAYER_POWERUP_FIRE, 0, 0, true, ITEMS, 1, 1, 206, 2, 0},
        {"fire left starts at the same place", PLAYER_POWERUP_FIRE, 1, 0, false, ITEMS, 1, 2, 206, 2, 0},
        {"fire with two out", PLAYER_POWERUP_FIRE, 2, 0, true, NOWHERE, 0, 2, 0, 3, 0},
        {"hammer right", PLAYER_POWERUP_HAMMER, 1, 0, true, FRONT, 1, 2, 208, 2, 25},
        {"hammer left", PLAYER_POWERUP_HAMMER, 0, 0, false, FRONT, 1, 1, 186, 2, 25},
        {"hammer with two out", PLAYER_POWERUP_HAMMER, 2, 0, true, NOWHERE, 0, 2, 0, 3, 0},
        {"hammer during its delay", PLAYER_POWERUP_HAMMER, 0, 4, true, NOWHERE, 0, 0, 0, 3, 4},
        {"boomerang", PLAYER_POWERUP_BOOMERANG, 0, 0, true, FRONT, 1, 1, 200, 2, 0},
        {"boomerang with one out", PLAYER_POWERUP_BOOMERANG, 1, 0, true, NOWHERE, 0, 1, 0, 3, 0},
        {"sledge hammer right", PLAYER_POWERUP_SLEDGEHAMMER, 0, 0, true, FRONT, 1, 1, 208, 2, 25},
        {"sledge hammer left", PLAYER_POWERUP_SLEDGEHAMMER, 0, 0, false, FRONT, 1, 1, 182, 2, 25},
        {"sledge hammer with one out", PLAYER_POWERUP_SLEDGEHAMMER, 1, 0, true, NOWHERE, 0, 1, 0, 3, 0},
        {"bomb (its holder moves it)", PLAYER_POWERUP_BOMB, 1, 0, true, FRONT, 1, 2, -1, 0, 0},
        {"bomb with two out", PLAYER_POWERUP_BOMB, 2, 0, true, NOWHERE, 0, 2, 0, 0, 0},
        {"feather fires nothing", PLAYER_POWERUP_FEATHER, 0, 0, true, NOWHERE, 0, 0, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        players.clear();
        cleanContainers();
        // Set before SetPowerup, which reads the option of the weapon it gives and stores it as
        // the player's remaining uses.
        game_values.fireball_limit = game_values.hammer_limit = game_values.boomerang_limit = 3;
        game_values.feather_limit = 3;
        game_values.hammer_delay = 25;
        CPlayer& p = addPlayer(2, 1, 200, 300);
        p.SetPowerup(c.weapon);
        p.throwdelay = c.delay;
        projectiles[2] = c.out;
        // Clears the direction key of the row before, which would otherwise be held together with
        // the new one.
        game_values.playerinput.outputcontrols[2] = COutputControl{};
        holdKey(p, c.right ? GAMEKEY_RIGHT : GAMEKEY_LEFT);

        turbo(p);

        // For NOWHERE this pointer is not used. The total over both containers is compared first,
        // so an object in the wrong container is noticed as well.
        CObjectContainer* container = c.where == ITEMS ? &objectcollisionitems : &objectsfront;
        const int made = objectcollisionitems.objects_cnt + objectsfront.objects_cnt;
        EXPECT_EQ(made, c.made);
        if (c.made) {
            ASSERT_EQ(container->objects_cnt, c.made);
            if (c.x >= 0) {
                EXPECT_EQ(container->objects[0]->ix, c.x);
            }
        }
        EXPECT_EQ(projectiles[2], c.outafter);
        EXPECT_EQ(p.projectilelimit, c.usesafter);
        EXPECT_EQ(p.throwdelay, c.delayafter);
        // Also holds in rows where nothing was fired: the press itself is spent, and Turbo must be
        // let go before the next try.
        EXPECT_TRUE(p.lockfire);
    }
}

TEST_F(Items, ProjectilesCarryTheThrowersIdsAndFlags) {
    CPlayer& p = addPlayer(3, 1, 200, 300);
    p.colorid = 2;

    p.SetPowerup(PLAYER_POWERUP_FIRE);
    turbo(p);
    auto fireballs = objectsOf<MO_Fireball>(objectcollisionitems);
    ASSERT_EQ(fireballs.size(), 1u);
    EXPECT_EQ(fireballs[0]->playerid, 3);
    EXPECT_EQ(fireballs[0]->teamid, 1);
    // Colour 2 with 36 units for each row gives an offset of 72.
    EXPECT_EQ(fireballs[0]->coloroffset, 2 * 36) << "the thrower's colour row";
    EXPECT_EQ(fireballs[0]->iy, 300);

    // A super fireball goes to the front, left before right.
    releaseTurbo(p);
    // Forgets the fireball thrown above, so that the limit of two cannot get in the way of the
    // super fireballs.
    projectiles[3] = 0;
    // With both sides set, one ball appears and it is the left one: 200 - 19 = 181. The right one,
    // tested further down, starts at 200 + 9 = 209.
    p.superfireballleft = p.superfireballright = true;
    turbo(p);
    auto supers = objectsOf<MO_SuperFireball>(objectsfront);
    ASSERT_EQ(supers.size(), 1u);
    EXPECT_EQ(supers[0]->ix, 181);
    EXPECT_EQ(supers[0]->iy, 296);
    EXPECT_FALSE(p.superfireballleft || p.superfireballright) << "cleared at the end of the step";
    releaseTurbo(p);
    p.superfireballright = true;
    turbo(p);
    supers = objectsOf<MO_SuperFireball>(objectsfront);
    ASSERT_EQ(supers.size(), 2u);
    EXPECT_EQ(supers[1]->ix, 209);
    EXPECT_EQ(projectiles[3], 2);

    // A super boomerang marks the slot's boomerang as thrown.
    releaseTurbo(p);
    projectiles[3] = 0;
    p.SetPowerup(PLAYER_POWERUP_BOOMERANG);
    p.superboomerang = true;
    turbo(p);
    EXPECT_EQ(game_values.superboomerang[3], SUPERBOOMERANG_THROWN);
    EXPECT_FALSE(p.superboomerang);
    ASSERT_EQ(objectsOf<MO_Boomerang>(objectsfront).size(), 1u);
    EXPECT_EQ(objectsOf<MO_Boomerang>(objectsfront)[0]->iy, 296);
}

// All three hammers start at x 206 even though Left is held, unlike the single hammer, which
// starts at 186 or 208 depending on the side.
TEST_F(Items, ASuperHammerThrowCountsThreeAndBlocksTheNextThrow) {
    CPlayer& p = addPlayer(0, 0, 200, 300);
    p.SetPowerup(PLAYER_POWERUP_HAMMER);
    p.superhammerleft = true;
    holdKey(p, GAMEKEY_LEFT);
    turbo(p);
    auto hammers = objectsOf<MO_Hammer>(objectsfront);
    ASSERT_EQ(hammers.size(), 3u);
    for (MO_Hammer* h : hammers)
        EXPECT_EQ(h->ix, 206);
    EXPECT_EQ(projectiles[0], 3);
    EXPECT_FALSE(p.superhammerleft || p.superhammerright);

    // Two gone leaves one out: the next throw may go.
    releaseTurbo(p);
    // Still two out, so this press is refused and the container keeps its three hammers. With one
    // out, the press after it makes the fourth.
    projectiles[0] = 2;
    turbo(p);
    EXPECT_EQ(objectsfront.objects_cnt, 3);
    releaseTurbo(p);
    projectiles[0] = 1;
    turbo(p);
    EXPECT_EQ(objectsfront.objects_cnt, 4);
}

TEST_F(Items, AFullContainerCountsOnlyTheProjectilesItTook) {
    CPlayer& p = addPlayer(0, 0, 200, 300);
    p.SetPowerup(PLAYER_POWERUP_HAMMER);
    p.superhammerright = true;
    // One free place for a throw of three: the count must follow what the container accepted. If
    // refused hammers were counted, the player would be blocked by projectiles that do not exist.
    fill(objectsfront, 1);
    turbo(p);
    EXPECT_EQ(projectiles[0], 1) << "one of the three hammers found room";

    // A refused bomb is neither counted nor carried.
    releaseTurbo(p);
    // The hammer above filled the last place, so the container is now full and must refuse the
    // bomb.
    projectiles[0] = 0;
    p.SetPowerup(PLAYER_POWERUP_BOMB);
    turbo(p);
    EXPECT_EQ(projectiles[0], 0);
    EXPECT_EQ(p.carrieditem, nullptr);
}

TEST_F(Items, TheLastUseOfALimitedWeaponTakesItAway) {
    // Two uses and three presses, of which the second does not count because Turbo was not
    // released. The uses go from 2 to 1, and the third press spends the last one and removes the
    // weapon.
    game_values.fireball_limit = 2;
    CPlayer& p = addPlayer(0, 0);
    p.SetPowerup(PLAYER_POWERUP_FIRE);
    turbo(p);
    turbo(p); // still held: nothing
    EXPECT_EQ(p.projectilelimit, 1);
    releaseTurbo(p);
    turbo(p);
    EXPECT_EQ(p.powerup, PLAYER_POWERUP_NONE);
    EXPECT_EQ(objectcollisionitems.objects_cnt, 2);

    // An unlimited weapon never runs out.
    game_values.fireball_limit = 0;
    p.SetPowerup(PLAYER_POWERUP_FIRE);
    projectiles[0] = 0;
    for (int i = 0; i < 5; i++) {
        releaseTurbo(p);
        turbo(p);
        // Clears the fireball just thrown, so that the limit of two in the air does not stop the
        // loop and only the number of uses is tested.
        projectiles[0] = 0;
    }
    EXPECT_EQ(p.powerup, PLAYER_POWERUP_FIRE);
    EXPECT_EQ(p.projectilelimit, 0);
}

TEST_F(Items, TheBombGoesIntoEmptyHandsOnly) {
    CPlayer& p = addPlayer(1, 1, 200, 300);
    p.SetPowerup(PLAYER_POWERUP_BOMB);
    turbo(p);
    auto bombs = objectsOf<CO_Bomb>(objectsfront);
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(p.carrieditem, bombs[0]);
    EXPECT_EQ(bombs[0]->owner, &p);

    // Another bomb while holding one lies where it was made.
    releaseTurbo(p);
    // Stands in the hands while the second bomb is made. That bomb has to stay ownerless at its
    // starting place, (200 - 3, 300 + 2), and the held object must not be replaced.
    RecordingCarried held(MOVING_SHELL);
    p.carrieditem = &held;
    held.owner = &p;
    projectiles[1] = 0;
    game_values.playerinput.outputcontrols[1].keys[GAMEKEY_TURBO] = KeyState{true, true};
    p.lockfire = false;
    p.updateitemcontrols(false);
    bombs = objectsOf<CO_Bomb>(objectsfront);
    ASSERT_EQ(bombs.size(), 2u);
    EXPECT_EQ(bombs[1]->owner, nullptr);
    EXPECT_EQ(bombs[1]->ix, 197);
    EXPECT_EQ(bombs[1]->iy, 302);
    EXPECT_EQ(p.carrieditem, &held);
    // The offer to take an item must end with the step; if it stayed set, the player could pick up
    // something later without a new press.
    EXPECT_FALSE(p.acceptingitem);
    // `held` lives on the stack and ends with this test, so the player must not keep pointing at
    // it.
    p.carrieditem = nullptr;
}

// The explosion starts 85 pixels left of the player and 52 above: 200 - 85 = 115 and 300 - 52 =
// 248. Fire is held as well, so an empty item container proves that the press went to the fusebud
// and not to the weapon.
TEST_F(Items, TheFusebudExplodesOrTurnsIntoABomb) {
    CPlayer& p = addPlayer(2, 0, 200, 300);
    p.SetPowerup(PLAYER_POWERUP_FIRE);
    p.fusebud = true;
    turbo(p);
    EXPECT_FALSE(p.fusebud);
    auto blasts = objectsOf<OMO_Explosion>(objectsfront);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->ix, 115);
    EXPECT_EQ(blasts[0]->iy, 248);
    EXPECT_EQ(blasts[0]->playerid, 2);
    EXPECT_EQ(objectcollisionitems.objects_cnt, 0) << "the weapon does not fire as well";

    releaseTurbo(p);
    // With both flags set the result is a bomb instead of a blast, and both must be cleared. Two
    // projectiles are already out, which would stop the bomb weapon, yet this bomb is made and
    // raises the count to 3.
    p.fusebud = p.superfusebud = true;
    projectiles[2] = 2; // the bomb from the form skips the weapon's limit
    turbo(p);
    EXPECT_FALSE(p.fusebud || p.superfusebud);
    EXPECT_EQ(objectsOf<CO_Bomb>(objectsfront).size(), 1u);
    EXPECT_EQ(projectiles[2], 3);
    EXPECT_EQ(p.carrieditem, objectsOf<CO_Bomb>(objectsfront)[0]);
    EXPECT_EQ(effects<EC_SingleAnimation>(eyecandyfront).size(), 1u);
    p.carrieditem = nullptr;
}

// Down held wins over the number of presses: the first row has two of them and still drops.
// Otherwise two or more presses give the super kick and fewer a plain one. A shell or throw block
// is moved to its owner before the kick, a bomb is not.
TEST_F(Items, LettingGoOfTurboDropsOrKicksTheCarriedObject) {
    struct Case {
        const char* name;
        MovingObjectType type;
        bool down;
        int16_t downpresses;
        const char* calls;
    } cases[] = {
        {"Down held drops", MOVING_SHELL, true, 2, "drop "},
        {"a shell is brought to the hands first", MOVING_SHELL, false, 0, "move kick "},
        {"two Down presses give the super kick", MOVING_SHELL, false, 2, "move superkick "},
        {"a throw block", MOVING_THROWBLOCK, false, 1, "move kick "},
        {"a bomb is kicked from where it is", MOVING_BOMB, false, 3, "superkick "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        players.clear();
        CPlayer& p = addPlayer(0, 0);
        RecordingCarried item(c.type);
        item.owner = &p;
        p.carrieditem = &item;
        // Both flags start set, so the checks below show that letting go clears them.
        p.lockfire = p.acceptingitem = true;
        p.downpresses = c.downpresses;
        holdKey(p, GAMEKEY_DOWN, c.down);

        releaseTurbo(p);

        EXPECT_EQ(item.calls, c.calls);
        // More than a check on the hands: `item` ends with this pass of the loop, so the player
        // must have let go of it by now.
        EXPECT_EQ(p.carrieditem, nullptr);
        EXPECT_FALSE(p.lockfire);
        EXPECT_FALSE(p.acceptingitem);
    }
}

// Freezing blocks the actions, not all of the bookkeeping. The press is noted and the super
// fireball flag runs out, but no shot is made and fire is not locked.
TEST_F(Items, AFrozenPlayerReadsNoTurboButStillNotesThePress) {
    CPlayer& p = addPlayer(0, 0);
    p.SetPowerup(PLAYER_POWERUP_FIRE);
    RecordingCarried item(MOVING_SHELL);
    p.carrieditem = &item;
    p.superfireballleft = true;
    turbo(p, true);
    EXPECT_TRUE(p.pressedacceptitem);
    EXPECT_EQ(objectcollisionitems.objects_cnt + objectsfront.objects_cnt, 0);
    EXPECT_FALSE(p.lockfire);
    EXPECT_FALSE(p.superfireballleft) << "the super fireball chance passes even when frozen";

    // Turbo is now up, which would make a free player kick the shell. The empty call list shows
    // that a frozen one does nothing to it.
    game_values.playerinput.outputcontrols[0].keys[GAMEKEY_TURBO] = KeyState{};
    p.updateitemcontrols(true);
    EXPECT_EQ(item.calls, "") << "a frozen player keeps holding";
    EXPECT_EQ(p.carrieditem, &item);
    p.carrieditem = nullptr;
}

// ---- Whole frames -----------------------------------------------------------------------

class ItemFrames : public PlayerTest {
  protected:
    ScopedGameValues values;
    ScopedRestore<int16_t[4]> keepProjectiles{projectiles};
    // Runs after TearDown, when the player is already gone, but before keepProjectiles and
    // `values` are destroyed, so the containers are emptied before those globals are put back.
    ~ItemFrames() override {
        for (CObjectContainer* c : {&objectcollisionitems, &objectsfront, &objectsplayer})
            c->clean();
    }
};

// Counted from the throw on frame 1: ten frames held, the release on frame 11, a refused press on
// frame 12, thirteen frames of waiting up to 25, and the press on frame 26 throws again. That is
// exactly the delay of 25.
TEST_F(ItemFrames, AHammerDelayAllowsOneThrowPerPressAndWaitsOutItsFrames) {
    game_values.hammer_delay = 25;
    game_values.storedusespeed = STOREDUSE_MODERATE;
    CPlayer& p = readyPlayer();
    p.SetPowerup(PLAYER_POWERUP_HAMMER);

    press(GAMEKEY_TURBO);
    frames(p, 10);
    EXPECT_EQ(objectsfront.objects_cnt, 1) << "held Turbo throws once";

    // Leaves the delay as the reason for the refusal, as the hammer in flight no longer counts.
    projectiles[0] = 0;
    hold(GAMEKEY_TURBO, false);
    frame(p);
    press(GAMEKEY_TURBO);
    frame(p);
    EXPECT_EQ(objectsfront.objects_cnt, 1) << "a new press inside the delay throws nothing";

    hold(GAMEKEY_TURBO, false);
    frames(p, 13);
    press(GAMEKEY_TURBO);
    frame(p);
    EXPECT_EQ(objectsfront.objects_cnt, 2) << "25 frames after the throw";
}

TEST_F(ItemFrames, AStoredItemTakesEffectOnThe51stFrameOfItsRing) {
    game_values.storedusespeed = STOREDUSE_MODERATE;
    CPlayer& p = readyPlayer();
    game_values.storeditems[0] = POWERUP_STAR;
    hold(GAMEKEY_USEITEM);
    frame(p); // the controls start the ring
    hold(GAMEKEY_USEITEM, false);
    ASSERT_EQ(p.usingitem, POWERUP_STAR);
    // The frame that started the ring does not shrink it. The next 50 leave it open and the one
    // after closes it, the same 51 steps as when updateitemring is called directly.
    frames(p, 50);
    EXPECT_FALSE(p.invincible);
    frame(p);
    EXPECT_TRUE(p.invincible);
    EXPECT_EQ(p.usingitem, -1);
}

} // namespace
