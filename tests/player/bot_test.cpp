// The bot brain on a small map of our own: which targets it sees, and which keys it holds
// for each situation. The bot is slot 0; the others are plain players placed by hand.

#include "player_fixture.h"

#include "map/map.h"
#include "objects/carried/carried_kinds.h"
#include "objects/modeobjects/mode_objects.h"
#include "objects/object.h"
#include "objects/powerups/powerup.h"
#include "objects/projectiles/projectiles.h"
#include "player/bot.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Objects of any type, as the scans see them: a type query and a place.
struct TestMoving : IO_MovingObject {
    TestMoving(ObjectType type, MovingObjectType movingtype, int16_t x, int16_t y)
        : IO_MovingObject(nullptr, x, y, 1, 0, -1, -1, -1, -1, -1, -1, -1, -1) {
        objecttype = type;
        movingobjecttype = movingtype;
    }
};

struct TestCarried : MO_CarriedObject {
    TestCarried(ObjectType type, MovingObjectType movingtype, int16_t x, int16_t y)
        : MO_CarriedObject(nullptr, x, y, 1, 0, 0, 0, 0, 0) {
        objecttype = type;
        movingobjecttype = movingtype;
    }
};

struct TestOverMap : IO_OverMapObject {
    TestOverMap(ObjectType type, int16_t x, int16_t y, int16_t w = 0, int16_t h = 0)
        : IO_OverMapObject(nullptr, x, y, 1, 0) {
        objecttype = type;
        collisionwidth = w;
        collisionheight = h;
    }
};

// The held keys as a string in the order Left, Right, Jump, Down, Turbo, Use Item; a dash
// for a released key. In an expectation '?' accepts either.
std::string heldKeys(const COutputControl& c) {
    const char names[] = "LRJDTU";
    std::string s;
    for (int k = 0; k < 6; k++)
        s += c.keys[k].down ? names[k] : '-';
    return s;
}

bool keysMatch(const std::string& expected, const std::string& held) {
    if (expected.size() != held.size()) return false;
    for (size_t i = 0; i < held.size(); i++)
        if (expected[i] != '?' && expected[i] != held[i]) return false;
    return true;
}

} // namespace

class BotTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        gv& g = game_values;
        savedlevel = g.botlevel;
        for (int i = 0; i < 4; i++) {
            savedstored[i] = g.storeditems[i];
            g.storeditems[i] = POWERUP_NONE;
            savedlist[i] = list_players[i];
            list_players[i] = nullptr;
        }
        savedcount = list_players_cnt;
        list_players_cnt = 0;
        g.botlevel = BOTLEVEL_VERY_HARD;
    }

    void TearDown() override {
        objectsplayer.clean();
        objectcollisionitems.clean();
        objectsfront.clean();
        others.clear();
        gv& g = game_values;
        g.botlevel = savedlevel;
        for (int i = 0; i < 4; i++) {
            g.storeditems[i] = savedstored[i];
            list_players[i] = savedlist[i];
        }
        list_players_cnt = savedcount;
        mode.chicken = mode.tagged = mode.starholder = nullptr;
        PlayerTest::TearDown();
    }

    // The bot, ready, at (x, y) at rest on the ground, listed first.
    CPlayer& bot(int16_t x = 300, int16_t y = kGroundY) {
        CPlayer& p = newPlayer(new CPlayerAI);
        place(p, x, y);
        list_players[0] = &p;
        list_players_cnt = std::max<int16_t>(list_players_cnt, 1);
        return p;
    }

    // Another ready player of slot `slot` (1-3) on team `team` at (x, y).
    CPlayer& other(int16_t slot, int16_t team, int16_t x, int16_t y = kGroundY) {
        others.push_back(
            std::make_unique<CPlayer>(slot, slot, team, 0, slot, nullptr, nullptr, &respawns[slot], nullptr));
        CPlayer& p = *others.back();
        place(p, x, y);
        list_players[slot] = &p;
        list_players_cnt = std::max<int16_t>(list_players_cnt, static_cast<int16_t>(slot + 1));
        return p;
    }

    static void place(CPlayer& p, int16_t x, int16_t y) {
        p.state = PLAYER_READY;
        p.xi(x);
        p.yi(y);
        p.velx = 0.0f;
        p.vely = 0.4f;
        p.inair = false;
        p.shield = false;
        p.shieldtimer = 0;
    }

    // One think of the bot on the fixture's key record; answers the held keys.
    std::string think() {
        player->ai->Think(&keys());
        return heldKeys(keys());
    }

    // The iy of a player standing on the fixture's floor.
    static constexpr int16_t kGroundY = 358;

    std::vector<std::unique_ptr<CPlayer>> others;
    int16_t respawns[4]{};

  private:
    int16_t savedlevel{};
    int16_t savedstored[4]{};
    CPlayer* savedlist[4]{};
    int16_t savedcount{};
};

// Squared distances with the wrap across the screen edges; the squares must not overflow
// 16 bits, and only a strictly nearer candidate replaces the slot's entry.
TEST_F(BotTest, DistancesWrapAndStayExact) {
    struct Case {
        int16_t botx, objx, dy;
        int dist;
        bool wrap;
    } const cases[] = {
        {100, 300, 100, 50000, false},  // past 16 bits
        {100, 430, 0, 310 * 310, true}, // just across the right edge: 310 away
        {400, 70, 0, 310 * 310, true},  {100, 420, 0, 320 * 320, false}, {100, 100, -30, 900, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objx);
        CPlayer& p = bot(c.botx, 200);
        TestOverMap o(OBJECT_COIN, c.objx, static_cast<int16_t>(200 + c.dy));
        CObject* target = nullptr;
        int dist = 640000;
        bool wrap = false;
        p.ai->DistanceToObject(&o, &target, &dist, &wrap);
        EXPECT_EQ(target, &o);
        EXPECT_EQ(dist, c.dist);
        EXPECT_EQ(wrap, c.wrap);

        TestOverMap same(OBJECT_COIN, c.objx, static_cast<int16_t>(200 + c.dy));
        p.ai->DistanceToObject(&same, &target, &dist, &wrap);
        EXPECT_EQ(target, &o) << "an equal distance keeps the first";
    }

    // Centre to centre: a 32x32 zone whose centre is 5 right of and 4 below the player's.
    CPlayer& p = bot(100, 200);
    TestOverMap zone(OBJECT_KINGOFTHEHILLZONE, 100, 200, 32, 32);
    CObject* target = nullptr;
    int dist = 640000;
    bool wrap = true;
    p.ai->DistanceToObjectCenter(&zone, &target, &dist, &wrap);
    EXPECT_EQ(dist, 5 * 5 + 4 * 4);
    EXPECT_FALSE(wrap);
}

// Which of the five slots each kind of object fills, 50 pixels to the bot's right.
TEST_F(BotTest, ScanSortsObjectsIntoSlots) {
    enum Slot { NONE, GOAL, THREAT, STOMP };
    const int16_t x = 350, y = kGroundY;
    TestCarried egg(OBJECT_EGG, MOVING_EGG, 0, 0);
    CO_Flag flag(nullptr, 0, 0, 1, 0, 0, 0, 0, 0);
    flag.movingobjecttype = MOVING_FLAG;
    flag.objecttype = OBJECT_FLAG;
    CO_Shell heldshell(0, 0, 0, false, false, false, false);

    struct Case {
        const char* name;
        CObjectContainer* container;
        std::function<CObject*()> make;
        std::function<void(CPlayer&)> setup;
        Slot slot;
    };
    auto none = [](CPlayer&) {};
    auto shielded = [](CPlayer& p) { p.shield = true; };
    auto holdingEgg = [&](CPlayer& p) { p.carrieditem = &egg; };
    auto holdingFlag = [&](CPlayer& p) { p.carrieditem = &flag; };
    auto shell = [=](int16_t state) {
        return [=]() -> CObject* {
            CO_Shell* s = new CO_Shell(0, x, y, false, false, false, false);
            s->state = state;
            return s;
        };
    };
    auto moving = [=](ObjectType t, MovingObjectType m, int16_t state = 0) {
        return [=]() -> CObject* {
            TestMoving* o = new TestMoving(t, m, x, y);
            o->state = state;
            return o;
        };
    };
    auto overmap = [=](ObjectType t) { return [=]() -> CObject* { return new TestOverMap(t, x, y); }; };
    auto flagAt = [=](int16_t team, bool inbase) {
        return [=]() -> CObject* {
            CO_Flag* f = new CO_Flag(nullptr, x, y, 1, 0, 0, 0, 0, 0);
            f->objecttype = OBJECT_FLAG;
            f->movingobjecttype = MOVING_FLAG;
            f->teamid = team;
            f->inbase = inbase;
            return f;
        };
    };
    auto area = [=](int16_t colour) {
        return [=]() -> CObject* {
            OMO_Area* a = new OMO_Area(nullptr, x, y, 1, 0);
            a->objecttype = OBJECT_AREA;
            a->colorid = colour;
            return a;
        };
    };
    auto base = [=](int16_t team) {
        return [=]() -> CObject* {
            OMO_FlagBase* b = new OMO_FlagBase(nullptr, x, y, 1, 0);
            b->objecttype = OBJECT_FLAGBASE;
            b->teamid = team;
            return b;
        };
    };
    auto fireball = [=](int16_t owner) {
        return [=]() -> CObject* { return new MO_Fireball(nullptr, x, y, 1, true, 0, owner, owner, owner); };
    };
    auto hammer = [=](int16_t owner) {
        return [=]() -> CObject* {
            return new MO_Hammer(nullptr, x, y, 1, 0.0f, 0.0f, 0, owner, owner, owner, false);
        };
    };
    auto ztar = [](CPlayer&) { game_values.modesettings.star.startype = STARTYPE_ZTAR; };
    auto shine = [](CPlayer&) { game_values.modesettings.star.startype = STARTYPE_SHINE; };
    auto ztarHolder = [this](CPlayer& p) {
        game_values.modesettings.star.startype = STARTYPE_ZTAR;
        mode.starholder = &p;
    };

    CObjectContainer* P = &objectsplayer;
    CObjectContainer* C = &objectcollisionitems;
    CObjectContainer* F = &objectsfront;
    const Case cases[] = {
        {"resting shell, empty hands", P, shell(0), none, GOAL},
        {"resting shell, hands full", P, shell(0), [&](CPlayer& p) { p.carrieditem = &heldshell; }, NONE},
        {"sliding shell", P, shell(1), none, THREAT},
        {"held-sliding shell", P, shell(3), none, THREAT},
        {"sliding shell, shielded", P, shell(1), shielded, NONE},
        {"sliding shell, star power", P, shell(1), [](CPlayer& p) { p.invincible = true; }, NONE},
        {"loose throw block", P, moving(OBJECT_MOVING, MOVING_THROWBLOCK), none, THREAT},
        {"other moving object", P, moving(OBJECT_MOVING, MOVING_SPRING), none, NONE},
        {"egg", P, overmap(OBJECT_EGG), none, GOAL},
        {"egg while holding one", P, overmap(OBJECT_EGG), holdingEgg, NONE},
        {"kobin", P, overmap(OBJECT_KOBIN), none, NONE},
        {"kobin while holding an egg", P, overmap(OBJECT_KOBIN), holdingEgg, GOAL},
        {"coin", P, overmap(OBJECT_COIN), none, GOAL},
        {"frenzy card", P, overmap(OBJECT_FRENZYCARD), none, GOAL},
        {"ztar, not the holder", P, overmap(OBJECT_STAR), ztar, THREAT},
        {"ztar, not the holder, shielded", P, overmap(OBJECT_STAR), [&](CPlayer& p) { ztar(p), shielded(p); },
         THREAT},
        {"ztar, the holder", P, overmap(OBJECT_STAR), ztarHolder, GOAL},
        {"shine star", P, overmap(OBJECT_STAR), shine, GOAL},
        {"own flag at home", P, flagAt(0, true), none, NONE},
        {"own flag away", P, flagAt(0, false), none, GOAL},
        {"other team's flag at home", P, flagAt(1, true), none, GOAL},
        {"a flag while holding one", P, flagAt(1, true), holdingFlag, NONE},
        {"powerup", C, moving(OBJECT_MOVING, MOVING_POWERUP), none, GOAL},
        {"own fireball", C, fireball(0), none, NONE},
        {"other's fireball", C, fireball(2), none, THREAT},
        {"other's fireball, shielded", C, fireball(2), shielded, NONE},
        {"poison", C, moving(OBJECT_MOVING, MOVING_POISON), none, THREAT},
        {"walking plodkin", C, moving(OBJECT_MOVING, MOVING_PLODKIN, 1), none, STOMP},
        {"stunned plodkin", C, moving(OBJECT_MOVING, MOVING_PLODKIN, 2), none, NONE},
        {"walking turvik, shielded", C, moving(OBJECT_MOVING, MOVING_TURVIK, 1), shielded, STOMP},
        {"boss, shielded", C, moving(OBJECT_MOVING, MOVING_SLEDGEHULKMAW), shielded, THREAT},
        {"area of another colour", C, area(2), none, GOAL},
        {"area of own colour", C, area(0), none, NONE},
        {"own base, holding a flag", C, base(0), holdingFlag, GOAL},
        {"own base, empty hands", C, base(0), none, NONE},
        {"other base, holding a flag", C, base(1), holdingFlag, NONE},
        {"hill zone, by its centre", C,
         [=]() -> CObject* { return new TestOverMap(OBJECT_KINGOFTHEHILLZONE, x, y, 22, 25); }, none, GOAL},
        {"finnip", F, moving(OBJECT_MOVING, MOVING_FINNIP), none, STOMP},
        {"zoomrod", F, moving(OBJECT_MOVING, MOVING_ZOOMROD), none, THREAT},
        {"other's hammer", F, hammer(1), none, THREAT},
        {"own hammer", F, hammer(0), none, NONE},
        {"explosion", F, overmap(OBJECT_EXPLOSION), none, THREAT},
        {"explosion, star power", F, overmap(OBJECT_EXPLOSION), [](CPlayer& p) { p.invincible = true; },
         NONE},
        {"race goal outside the race", F, overmap(OBJECT_RACEGOAL), none, NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer& p = bot(300, kGroundY);
        mode.starholder = nullptr;
        game_values.modesettings.star.startype = STARTYPE_ZTAR;
        c.setup(p);
        CObject* o = c.make();
        c.container->add(o);

        p.ai->GetNearestObjects();
        const NearestObjects& n = p.ai->nearest;
        EXPECT_EQ(n.goal, c.slot == GOAL ? o : nullptr);
        EXPECT_EQ(n.threat, c.slot == THREAT ? o : nullptr);
        EXPECT_EQ(n.stomp, c.slot == STOMP ? o : nullptr);
        if (c.slot == GOAL) {
            EXPECT_EQ(n.goaldist, 2500);
        }

        p.carrieditem = nullptr;
        c.container->clean();
    }
}

// Players: opponents are of other teams and ready; a chicken of another team is the only
// opponent; in the jail mode a jailed team-mate, never a free one, fills the team-mate slot.
TEST_F(BotTest, ScanPicksOpponentsAndTeammates) {
    CPlayer& p = bot(300);
    CPlayer& mate = other(1, 0, 310);
    CPlayer& near = other(2, 1, 340);
    CPlayer& far = other(3, 2, 500);

    p.ai->GetNearestObjects();
    EXPECT_EQ(p.ai->nearest.opponent, &near);
    EXPECT_EQ(p.ai->nearest.teammate, nullptr);

    near.state = PLAYER_SPAWNING;
    p.ai->GetNearestObjects();
    EXPECT_EQ(p.ai->nearest.opponent, &far);
    near.state = PLAYER_READY;

    mode.chicken = &far;
    p.ai->GetNearestObjects();
    EXPECT_EQ(p.ai->nearest.opponent, &far) << "another team's chicken is the only opponent";
    mode.chicken = &p;
    p.ai->GetNearestObjects();
    EXPECT_EQ(p.ai->nearest.opponent, &near) << "the chicken hunts no one in particular";
    mode.chicken = nullptr;

    mate.jailtimer = 100;
    p.ai->GetNearestObjects();
    EXPECT_EQ(p.ai->nearest.teammate, nullptr) << "only in the jail mode";
    mode.gamemode = GAME_MODE_JAIL;
    p.ai->GetNearestObjects();
    EXPECT_EQ(p.ai->nearest.teammate, &mate);
    EXPECT_EQ(p.ai->nearest.teammatedist, 100);
    mate.jailtimer = 0;
    p.ai->GetNearestObjects();
    EXPECT_EQ(p.ai->nearest.teammate, nullptr) << "a free team-mate is no target";
    mode.gamemode = GAME_MODE_FRAG;
}

// The keys a bot at Very Hard (it always acts) holds for one situation.
TEST_F(BotTest, SituationsToKeys) {
    struct Case {
        const char* name;
        std::function<void(CPlayer&)> setup;
        const char* keys; // LRJDTU
    };
    const int16_t x = 300, y = kGroundY;
    auto opponentAt = [=](int16_t dx, int16_t dy) {
        return [=](CPlayer&) { other(1, 1, static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy)); };
    };
    auto add = [=](CObjectContainer* c, ObjectType t, MovingObjectType m, int16_t dx, int16_t dy,
                   int16_t state) {
        return [=](CPlayer&) {
            TestMoving* o = new TestMoving(t, m, static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy));
            o->state = state;
            c->add(o);
        };
    };
    auto slidingShell = [=](int16_t dx, int16_t dy) {
        return [=](CPlayer&) {
            CO_Shell* s = new CO_Shell(0, static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy), false,
                                       false, false, false);
            s->state = 1;
            objectsplayer.add(s);
        };
    };
    auto coinAt = [=](int16_t dx, int16_t dy) {
        return add(&objectsplayer, OBJECT_COIN, MOVING_NONE, dx, dy, 0);
    };
    auto both = [](std::function<void(CPlayer&)> a, std::function<void(CPlayer&)> b) {
        return [=](CPlayer& p) { a(p), b(p); };
    };
    auto plodkin = [=](int16_t dx, int16_t dy) {
        return add(&objectcollisionitems, OBJECT_MOVING, MOVING_PLODKIN, dx, dy, 1);
    };
    // A team-mate in the jail mode, jailed for a while or free.
    auto mateInJailModeAt = [=](int16_t dx, int16_t jailtimer) {
        return [=](CPlayer&) {
            mode.gamemode = GAME_MODE_JAIL;
            other(1, 0, static_cast<int16_t>(x + dx), y).jailtimer = jailtimer;
        };
    };

    const Case cases[] = {
        {"nothing to do", [](CPlayer&) {}, "------"},
        {"opponent level, to the right", opponentAt(200, 0), "-R?-T-"},
        {"opponent level, to the left", opponentAt(-200, 0), "L-?-T-"},
        {"opponent just across the right edge", opponentAt(330, 0), "L-?-T-"},
        {"opponent far above", opponentAt(100, -80), "--J-T-"},
        {"opponent just above, too near", opponentAt(30, -40), "L-J-T-"},
        {"bot with a weapon still runs at it", both(opponentAt(200, 0), [](CPlayer& p) { p.powerup = 1; }),
         "-R?-?-"},
        {"star-powered opponent", [&](CPlayer&) { other(1, 1, x + 200, y).invincible = true; }, "L-?-T-"},
        {"opponent near and higher: keep away", opponentAt(60, -10), "L-?-T-"},
        {"opponent far and higher: wait", opponentAt(100, -10), "--?-T-"},
        {"star-powered bot runs at a higher one",
         both(opponentAt(60, -10), [](CPlayer& p) { p.invincible = true; }), "-R?-T-"},
        {"tagged opponent", [&](CPlayer&) { mode.tagged = &other(1, 1, x + 200, y); }, "L-?-T-"},
        {"bot is the chicken", [&](CPlayer& p) { mode.chicken = &p, other(1, 1, x - 200, y); }, "-R?-T-"},
        {"sliding shell, level, 60 away", slidingShell(60, 0), "L---T-"},
        {"sliding shell, level, 50 away", slidingShell(50, 0), "L-JDT-"},
        {"sliding shell, below, 50 away", slidingShell(-50, 40), "-RJ-T-"},
        {"sliding shell 119 away is near", slidingShell(119, 0), "L---T-"},
        {"sliding shell 120 away is ignored", slidingShell(120, 0), "------"},
        {"threat wins over a goal", both(slidingShell(60, 0), coinAt(-30, 0)), "L---T-"},
        {"coin to the right", coinAt(100, 0), "-R?-T-"},
        {"coin just above", coinAt(20, -40), "-RJ-T-"},
        {"coin just below", coinAt(-20, 40), "L-JDT-"},
        {"coin far above", coinAt(100, -80), "-RJ-T-"},
        {"an opponent within 64 beats the coin", both(coinAt(100, 0), opponentAt(-40, 0)), "L-J-T-"},
        {"plodkin level and near: keep away", plodkin(60, 0), "L-?-T-"},
        {"plodkin level and far: go", plodkin(100, 0), "-R?-T-"},
        {"plodkin level within reach: jump", plodkin(40, 0), "L-J-T-"},
        {"plodkin under the feet: stomp", plodkin(10, 40), "-RJDT-"},
        {"plodkin below, out of reach", plodkin(80, 40), "-R?-T-"},
        {"jail: a coin nearer than a jailed team-mate", both(coinAt(100, 0), mateInJailModeAt(-150, 100)),
         "-R?-T-"},
        {"jail: a jailed team-mate nearer than a coin", both(coinAt(150, 0), mateInJailModeAt(-100, 100)),
         "L-?-T-"},
        {"jail: a jailed team-mate as near as a coin", both(coinAt(100, 0), mateInJailModeAt(-100, 100)),
         "L-?-T-"},
        {"jail: a free team-mate is no target", both(coinAt(150, 0), mateInJailModeAt(-100, 0)), "-R?-T-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        srand(7);
        CPlayer& p = bot(x, y);
        c.setup(p);
        releaseAll();
        const std::string held = think();
        EXPECT_TRUE(keysMatch(c.keys, held)) << "expected " << c.keys << ", held " << held;

        objectsplayer.clean();
        objectcollisionitems.clean();
        others.clear();
        for (int i = 1; i < 4; i++)
            list_players[i] = nullptr;
        list_players_cnt = 1;
        mode.tagged = mode.chicken = nullptr;
        mode.gamemode = GAME_MODE_FRAG;
    }
}

// An opponent right below: Jump and Down together on some thinks (a drop toward it), never
// Down alone.
TEST_F(BotTest, OpponentBelowGetsDroppedOnByChance) {
    CPlayer& p = bot(300);
    other(1, 1, 310, kGroundY + 40);
    srand(3);
    int drops = 0;
    for (int i = 0; i < 50; i++) {
        releaseAll();
        const std::string held = think();
        if (held[3] == 'D') {
            EXPECT_EQ(held[2], 'J');
            drops++;
        }
    }
    EXPECT_GT(drops, 10);
    EXPECT_LT(drops, 40);
    (void)p;
}

// The act roll: below the level's entry the bot acts; otherwise it only lets go of Left and
// Right and keeps the other keys as they were.
TEST_F(BotTest, ActRollByLevel) {
    const struct {
        BotLevel level;
        int percent; // of thinks that act
    } cases[] = {{BOTLEVEL_VERY_EASY, 26},
                 {BOTLEVEL_EASY, 36},
                 {BOTLEVEL_MODERATE, 51},
                 {BOTLEVEL_HARD, 76},
                 {BOTLEVEL_VERY_HARD, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        game_values.botlevel = c.level;
        bot(300);
        srand(11);
        int acted = 0;
        for (int i = 0; i < 2000; i++) {
            releaseAll();
            hold(GAMEKEY_LEFT);
            hold(GAMEKEY_JUMP);
            hold(GAMEKEY_USEITEM);
            const std::string held = think();
            if (held == "------") {
                acted++;
            } else {
                EXPECT_EQ(held, "--J--U") << "an idle turn keeps the other keys";
            }
        }
        EXPECT_NEAR(acted * 100.0 / 2000, c.percent, 3.0);
    }
}

// The bot thinks only on frames whose bot turn is its slot; between, its keys stay.
TEST_F(BotTest, ThinksOnlyOnItsTurn) {
    CPlayer& p = bot(300);
    other(1, 1, 500);
    releaseAll();
    hold(GAMEKEY_LEFT);
    game_values.botturn = 1;
    p.move();
    EXPECT_EQ(heldKeys(keys()).substr(0, 2), "L-");

    game_values.botturn = 0;
    p.move();
    EXPECT_EQ(heldKeys(keys()).substr(0, 2), "-R");
}

// A deadly floor below with no ground under both feet before it: the bot runs, jumping with
// Turbo, the way it was going, until a scan finds ground again.
TEST_F(BotTest, EscapesDeadlyFloor) {
    mapwriter::Map map = floorMap();
    for (int col = 8; col <= 10; col++)
        map.at(col, kFloorRow).type = mapwriter::TILE_DEATH;
    map.at(15, 10).type = mapwriter::TILE_SOLID_ON_TOP;
    map.at(16, 10).type = mapwriter::TILE_SOLID_ON_TOP;
    map.at(15, 11).type = mapwriter::TILE_DEATH_ON_TOP;
    loadMap(map);

    CPlayer& p = bot(290, 200); // columns 9 and 9, above the pit
    releaseAll();
    EXPECT_EQ(think(), "L-J-T-") << "nothing held: runs left";
    EXPECT_EQ(p.ai->hazardescape, 1);

    other(1, 1, 500, 200); // to the right: the escape holds over the chase
    EXPECT_EQ(think(), "L-J-T-");

    p.xi(200); // over ground: the escape ends, and the next think chases again
    EXPECT_EQ(think().substr(0, 2), "--");
    EXPECT_EQ(p.ai->hazardescape, 0);
    EXPECT_EQ(think().substr(0, 2), "-R");

    // Holding Right when the pit is found: runs right.
    others.clear();
    list_players[1] = nullptr;
    other(1, 1, 500, 200);
    p.xi(270); // columns 8 and 9
    releaseAll();
    EXPECT_EQ(think(), "-RJ-T-");
    EXPECT_EQ(p.ai->hazardescape, -1);

    // A one-way floor under both feet shields the bot from the deadly tile under it.
    p.xi(485); // columns 15 and 16
    p.yi(280);
    releaseAll();
    think();
    EXPECT_EQ(p.ai->hazardescape, 0);
    p.xi(470); // columns 14 and 15: only one foot over the one-way floor
    think();
    EXPECT_NE(p.ai->hazardescape, 0);
}

// A deadly ceiling within three rows above lets go of Jump; a solid row in between keeps it.
// Columns wrap: the think may see x a little outside the screen before the move wraps it.
TEST_F(BotTest, DeadlyCeilingStopsTheJump) {
    struct Case {
        const char* name;
        int16_t botx, boty;
        int col, row, type;
        bool jump;
    } const cases[] = {
        {"death on bottom two rows up", 300, 160, 9, 3, mapwriter::TILE_DEATH_ON_BOTTOM, false},
        {"death on bottom three rows up", 300, 160, 9, 2, mapwriter::TILE_DEATH_ON_BOTTOM, true},
        {"death on bottom over the right foot", 300, 160, 10, 4, mapwriter::TILE_DEATH_ON_BOTTOM, false},
        {"death on top is a ceiling", 300, 160, 9, 4, mapwriter::TILE_DEATH_ON_TOP, true},
        {"x past the right edge: column 0", 645, 10, 0, 0, mapwriter::TILE_DEATH, false},
        {"x past the right edge: not column 1", 645, 10, 1, 0, mapwriter::TILE_DEATH, true},
        {"x below 0: column 19", -5, 10, 19, 0, mapwriter::TILE_DEATH, false},
        {"x below 0: column 0 under the right foot", -5, 10, 0, 0, mapwriter::TILE_DEATH, false},
        {"x below 0: not column 1", -5, 10, 1, 0, mapwriter::TILE_DEATH, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mapwriter::Map map = floorMap();
        map.at(c.col, c.row).type = c.type;
        loadMap(map);
        CPlayer& p = bot(c.botx, c.boty);
        other(1, 1, static_cast<int16_t>(c.botx + 20), c.boty); // level and near: Jump
        srand(5);
        releaseAll();
        const std::string held = think();
        EXPECT_EQ(held[2] == 'J', c.jump) << held;
        others.clear();
        list_players[1] = nullptr;
        (void)p;
    }

    // The ceiling test also stops at a solid row between the bot and the deadly one.
    mapwriter::Map map = floorMap();
    map.at(9, 4).type = mapwriter::TILE_SOLID;
    map.at(9, 3).type = mapwriter::TILE_DEATH;
    loadMap(map);
    bot(300, 160);
    other(1, 1, 320, 160);
    releaseAll();
    EXPECT_EQ(think()[2], 'J');
}

// Falling lets go of Jump, except with the feather and its jump unlocked.
TEST_F(BotTest, FallingReleasesJump) {
    CPlayer& p = bot(300, 200);
    other(1, 1, 310, 200); // level and near: Jump
    p.inair = true;
    p.vely = 2.0f;
    releaseAll();
    EXPECT_EQ(think()[2], '-');
    p.powerup = PLAYER_POWERUP_FEATHER;
    p.lockjump = false;
    EXPECT_EQ(think()[2], 'J');
    p.lockjump = true;
    EXPECT_EQ(think()[2], '-');
}

// A bot standing with Jump held since its last turn and its jump locked (it landed with Jump
// held) lets go for a turn, so that the lock clears and its next Jump is a press: held on, it
// would never jump again. Only that case: a bot whose Jump was up, or one still in the air,
// keeps to the jump rule.
TEST_F(BotTest, StandingWithALockedJumpLetsGoForATurn) {
    CPlayer& p = bot(300, kGroundY);
    other(1, 1, 310, kGroundY); // level and near: Jump
    struct Case {
        const char* name;
        bool heldBefore, inair, lockjump;
        char jump;
    } cases[] = {
        {"landed with Jump held: let go", true, false, true, '-'},
        {"the lock cleared: Jump again", true, false, false, 'J'},
        {"Jump was up: Jump", false, false, true, 'J'},
        {"rising with Jump held: held on", true, true, true, 'J'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        releaseAll();
        keys().keys[GAMEKEY_JUMP].down = c.heldBefore;
        p.inair = c.inair;
        p.vely = c.inair ? -3.0f : 0.4f;
        p.lockjump = c.lockjump;
        EXPECT_EQ(think()[2], c.jump);
    }
}

// Stored items: used at once, or only when they would do something.
TEST_F(BotTest, StoredItemUse) {
    CO_Shell heldshell(0, 0, 0, false, false, false, false);
    struct Case {
        const char* name;
        int16_t item;
        std::function<void(CPlayer&)> setup;
        bool use;
    } const cases[] = {
        {"1up", POWERUP_1UP, [](CPlayer&) {}, true},
        {"clock", POWERUP_CLOCK, [](CPlayer&) {}, true},
        {"lavlet", POWERUP_LAVLET, [](CPlayer&) {}, true},
        {"fire, no weapon", POWERUP_FIRE, [](CPlayer&) {}, true},
        {"fire, holding a hammer", POWERUP_FIRE, [](CPlayer& p) { p.powerup = PLAYER_POWERUP_HAMMER; },
         false},
        {"bomb, holding fire", POWERUP_BOMB, [](CPlayer& p) { p.powerup = PLAYER_POWERUP_FIRE; }, false},
        {"star", POWERUP_STAR, [](CPlayer&) {}, true},
        {"star, already shining", POWERUP_STAR, [](CPlayer& p) { p.invincible = true; }, false},
        {"fusebud", POWERUP_FUSEBUD, [](CPlayer&) {}, true},
        {"fusebud, already one", POWERUP_FUSEBUD, [](CPlayer& p) { p.fusebud = true; }, false},
        {"shell, empty hands", POWERUP_SPIKEDSHELL, [](CPlayer&) {}, true},
        {"shell, hands full", POWERUP_SHELL, [&](CPlayer& p) { p.carrieditem = &heldshell; }, false},
        {"mushroom, no one has an item", POWERUP_MYSTERYMUSHROOM, [](CPlayer&) {}, false},
        {"mushroom, a team-mate has one", POWERUP_MYSTERYMUSHROOM,
         [&](CPlayer&) { other(2, 0, 100), game_values.storeditems[2] = POWERUP_POW; }, false},
        {"mushroom, an opponent has one", POWERUP_MYSTERYMUSHROOM,
         [](CPlayer&) { game_values.storeditems[1] = POWERUP_POW; }, true},
        {"poison stays", POWERUP_POISON, [](CPlayer&) {}, false},
        {"furtail stays", POWERUP_FURTAIL, [](CPlayer&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer& p = bot(300);
        other(1, 1, 600);
        for (int16_t& s : game_values.storeditems)
            s = POWERUP_NONE;
        game_values.storeditems[0] = c.item;
        c.setup(p);
        releaseAll();
        EXPECT_EQ(think()[5] == 'U', c.use);
        p.carrieditem = nullptr;
        others.clear();
        for (int i = 1; i < 4; i++)
            list_players[i] = nullptr;
    }
}

// Carried things: what the bot lets go of (Turbo released) and what it keeps hold of.
TEST_F(BotTest, CarriedObjects) {
    CO_Bomb ownbomb(nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 100);
    CO_Bomb otherbomb(nullptr, 0, 0, 0, 0, 0, 2, 2, 2, 100);
    CO_Spring spring(nullptr);
    TestCarried egg(OBJECT_EGG, MOVING_EGG, 0, 0);
    CO_Flag flag(nullptr, 0, 0, 1, 0, 0, 0, 0, 0);
    flag.movingobjecttype = MOVING_FLAG;
    struct Case {
        const char* name;
        MO_CarriedObject* item;
        bool weapon;
        bool turbo;
    } const cases[] = {
        {"own bomb", &ownbomb, false, true},
        {"another's bomb", &otherbomb, false, false},
        {"spring", &spring, false, false},
        {"egg, even with a weapon", &egg, true, true},
        {"flag, even with a weapon", &flag, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer& p = bot(300);
        other(1, 1, 600);
        p.carrieditem = c.item;
        p.powerup = c.weapon ? PLAYER_POWERUP_FIRE : PLAYER_POWERUP_NONE;
        srand(2);
        releaseAll();
        EXPECT_EQ(think()[4] == 'T', c.turbo);
        p.carrieditem = nullptr;
        others.clear();
        list_players[1] = nullptr;
    }
}

// A goal of the egg, star or flag kind: Turbo to pick it up, or let go of something else to
// drop it first.
TEST_F(BotTest, GoalKindAndCarriedItem) {
    CO_Shell heldshell(0, 0, 0, false, false, false, false);
    TestCarried heldegg(OBJECT_EGG, MOVING_EGG, 0, 0);
    CPlayer& p = bot(300);
    objectsplayer.add(new TestOverMap(OBJECT_EGG, 400, kGroundY));

    p.powerup = PLAYER_POWERUP_FIRE; // no Turbo from the empty-weapon rule
    srand(2);
    releaseAll();
    EXPECT_EQ(think().substr(0, 2), "-R");
    EXPECT_EQ(think()[4], 'T') << "Turbo to take the egg";

    p.carrieditem = &heldshell;
    EXPECT_EQ(think()[4], '-') << "the shell is dropped for the egg";
    p.carrieditem = nullptr;
}

// The star mode: only the star's carrier moves (at the opponent with "Ztar", away with
// "Shine"); a "Ztar" carrier that is not yet the holder lets go of Turbo, the holder keeps it.
TEST_F(BotTest, StarModeCarrier) {
    TestCarried star(OBJECT_STAR, MOVING_STAR, 0, 0);
    struct Case {
        const char* name;
        bool shine, carrying, holder;
        const char* keys;
    } const cases[] = {
        {"ztar, carrier not yet holder", false, true, false, "-R?---"},
        {"ztar, carrier and holder", false, true, true, "-R?-T-"},
        {"shine, carrier", true, true, false, "L-?-T-"},
        {"not carrying", false, false, false, "--?-T-"},
    };
    mode.gamemode = GAME_MODE_STAR;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer& p = bot(300);
        other(1, 1, 500); // too far for a throw
        game_values.modesettings.star.startype = c.shine ? STARTYPE_SHINE : STARTYPE_ZTAR;
        p.carrieditem = c.carrying ? &star : nullptr;
        mode.starholder = c.holder ? &p : nullptr;
        srand(4);
        releaseAll();
        const std::string held = think();
        EXPECT_TRUE(keysMatch(c.keys, held)) << "expected " << c.keys << ", held " << held;
        EXPECT_EQ(p.starlocktimer, 0);
        p.carrieditem = nullptr;
        others.clear();
        list_players[1] = nullptr;
    }
    mode.gamemode = GAME_MODE_FRAG;
}
