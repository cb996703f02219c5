/*
 * Checks the box tests between players and objects, the speed caps, and the two passes that decide
 * who meets whom in a frame. The pass tests fill the global object containers with objects that
 * all touch, run one pass, and compare the recorded calls with the expected ones. Recording
 * objects stand in for real ones, so the results show dispatch order and stop rules rather than
 * game effects. Each test builds its MatchWorld before adding players or objects.
 */
#include "core/match_services.h"
#include "match/collision.h"
#include "match_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The whole entry must match. Entries read "second<-first": the object named on the left had its
// collide called with the one on the right.
bool logged(const std::string& entry) {
    const auto& log = eventLog();
    return std::find(log.begin(), log.end(), entry) != log.end();
}

long countLogged(const std::string& entry) {
    const auto& log = eventLog();
    return std::count(log.begin(), log.end(), entry);
}

TEST(CollisionTests, BoxesOverlapAcrossTheWrapWithOneInclusiveEdge) {
    MatchWorld world;
    CPlayer* a = addPlayer(0);
    CPlayer* b = addPlayer(1);

    struct Case {
        int16_t ax, ay, bx, by;
        bool touch;
    };
    // A player is 22 wide and 25 high. At x = 630 the box ends at 652, which is 12 on the far side
    // of the 640-pixel screen, so it covers a player at 5. Sideways, exact contact counts only for
    // the first argument's right edge, so swapping the arguments can change the answer. Vertically
    // it counts both ways.
    const Case players[] = {
        {630, 100, 5, 100, true}, // across the right edge
        {5, 100, 630, 100, true}, // the same pair the other way
        {0, 100, 22, 100, true},  // first's right edge on the second's left edge
        {22, 100, 0, 100, false}, // second's right edge on the first's left edge
        {0, 100, 23, 100, false},    {100, 100, 100, 125, true}, // tops 25 apart
        {100, 100, 100, 126, false}, {100, 125, 100, 100, true}, {300, 100, 200, 100, false},
    };
    for (const Case& c : players) {
        a->xi(c.ax);
        a->yi(c.ay);
        b->xi(c.bx);
        b->yi(c.by);
        EXPECT_EQ(coldec_player2player(*a, *b), c.touch)
            << c.ax << "," << c.ay << " vs " << c.bx << "," << c.by;
    }

    TestObject object("o", 0, 0, 16, 16);
    // Against an object the vertical edges differ too: an object whose top is on the player's
    // bottom touches, but one whose bottom is on the player's top (84 + 16 = 100) does not. One
    // pixel lower, at 85, it does.
    const Case withObject[] = {
        {100, 100, 110, 125, true},                            // object top = player top + 25
        {100, 100, 110, 84, false},                            // object bottom = player top
        {100, 100, 110, 85, true},   {630, 100, 4, 100, true}, // across the edge
        {100, 100, 122, 100, true},  // player's right edge on the object's left edge
        {116, 100, 100, 100, false}, // object's right edge on the player's left edge
    };
    for (const Case& c : withObject) {
        a->xi(c.ax);
        a->yi(c.ay);
        object.xi(c.bx);
        object.yi(c.by);
        EXPECT_EQ(coldec_player2obj(*a, object), c.touch)
            << c.ax << "," << c.ay << " vs " << c.bx << "," << c.by;
    }

    TestObject first("a", 0, 0, 32, 10);
    TestObject second("b", 0, 0, 8, 40);
    // The sizes differ on purpose, 32x10 against 8x40, so using the wrong object's width or height
    // gives a wrong answer. 100 + 32 = 132 is contact, while 124 + 8 = 132 seen from the other
    // side is not.
    const Case objects[] = {
        {100, 100, 132, 100, true},  // exact contact, first's right edge
        {132, 100, 124, 100, false}, // exact contact, the other way
        {100, 100, 110, 110, true},  // second's top on the first's bottom
        {100, 100, 110, 60, false},  // second's bottom on the first's top
        {620, 100, 10, 100, true},
    };
    for (const Case& c : objects) {
        first.xi(c.ax);
        first.yi(c.ay);
        second.xi(c.bx);
        second.yi(c.by);
        EXPECT_EQ(coldec_obj2obj(first, second), c.touch)
            << c.ax << "," << c.ay << " vs " << c.bx << "," << c.by;
    }
}

TEST(CollisionTests, SpeedCaps) {
    // Falling is capped at 20 downwards only, so a rise of -30 passes unchanged. Sideways speed is
    // capped in both directions.
    EXPECT_FLOAT_EQ(CapFallingVelocity(25.0f), 20.0f);
    EXPECT_FLOAT_EQ(CapFallingVelocity(-30.0f), -30.0f);
    EXPECT_FLOAT_EQ(CapSideVelocity(-25.0f), -20.0f);
    EXPECT_FLOAT_EQ(CapSideVelocity(25.0f), 20.0f);
    EXPECT_FLOAT_EQ(CapSideVelocity(3.5f), 3.5f);
}

// Records which player asked it, as "<name><player index>", and answers as told; may kill the
// first player that touches it or begin a swap, as a contact can.
class Toucher : public CObject {
  public:
    enum Effect { NONE, KILL, SWAP };
    Toucher(std::string& log, char name, int16_t x, bool answer, Effect effect)
        : CObject(nullptr, x, 100), log(log), name(name), answer(answer), effect(effect) {
        collisionwidth = 16;
        collisionheight = 16;
    }
    bool collide(CPlayer* player) override {
        // The contact is written down before any effect is applied, so even a contact that kills
        // the player appears in the log.
        log += std::string(log.empty() ? "" : " ") + name + std::to_string(player->localid);
        if (effect == KILL) player->state = PLAYER_DEAD;
        if (effect == SWAP) game_values.swapping = true;
        // The effect works once. Without this the second player would be killed or swapped too,
        // and the cases that expect the next player to go on would fail.
        effect = NONE;
        return answer;
    }

    // A reference to the test's string, shared by all the objects of a case, so that the calls
    // from different containers form one sequence.
    std::string& log;
    char name;
    bool answer;
    Effect effect;
};

TEST(PlayerObjectCollisions, ReadyPlayersAskTheContainersInOrderAndStopWhereTheRulesSay) {
    // These values index the containers array below, so both must keep the same order.
    enum Where { ITEMS, PLAYER, FRONT };
    struct Obj {
        Where where;
        char name;
        // By default an object stands where the ready players stand and has a state above 0, so it
        // is touched and asked unless a case changes that.
        int16_t x = 100;
        int16_t state = 1;
        bool dead = false;
        bool answer = false;
        Toucher::Effect effect = Toucher::NONE;
    };
    struct Who {
        int16_t x;
        int32_t state;
    };
    struct Case {
        const char* what;
        std::vector<Who> players;
        std::vector<Obj> objects;
        const char* expected;
    };
    const Who ready{100, PLAYER_READY};
    // Expected strings list the calls in order, the digit being the player's slot. A kill does not
    // cut short the container it happens in: in "c0 d0 c1 d1 p1 f1" player 0 dies on c, still
    // meets d, and then skips p and f. A swap is noticed after the collision items, so one begun
    // by a player object still lets f0 and c1 happen. In the wrap case the player's box ends at
    // 652, so the object at 653 is just out of reach.
    const Case cases[] = {
        {"each ready player: collision items, player objects, front objects, in slot order",
         {ready, ready},
         {{FRONT, 'f'}, {PLAYER, 'p'}, {ITEMS, 'c'}, {ITEMS, 'd'}},
         "c0 d0 p0 f0 c1 d1 p1 f1"},
        {"true ends only that container's pass for that player",
         {ready, ready},
         {{ITEMS, 'c', 100, 1, false, true},
          {ITEMS, 'd'},
          {PLAYER, 'p', 100, 1, false, true},
          {PLAYER, 'q'},
          {FRONT, 'f', 100, 1, false, true},
          {FRONT, 'g'}},
         "c0 p0 f0 c1 p1 f1"},
        {"collision items in state 0 or below are skipped; other containers ignore the state",
         {ready},
         {{ITEMS, 'c', 100, 0},
          {ITEMS, 'n', 100, -1},
          {ITEMS, 'd'},
          {PLAYER, 'p', 100, 0},
          {FRONT, 'f', 100, 0}},
         "d0 p0 f0"},
        {"dead objects are skipped in every container",
         {ready},
         {{ITEMS, 'c', 100, 1, true},
          {ITEMS, 'd'},
          {PLAYER, 'p', 100, 1, true},
          {PLAYER, 'q'},
          {FRONT, 'f', 100, 1, true},
          {FRONT, 'g'}},
         "d0 q0 g0"},
        {"only ready players are tested",
         {{100, PLAYER_WAITING}, {100, PLAYER_SPAWNING}, {100, PLAYER_DEAD}, ready},
         {{ITEMS, 'c'}, {PLAYER, 'p'}, {FRONT, 'f'}},
         "c3 p3 f3"},
        {"players in a pipe are not tested",
         {{100, PLAYER_ENTERING_UP}, ready, {100, PLAYER_EXITING_UP}},
         {{ITEMS, 'c'}, {PLAYER, 'p'}, {FRONT, 'f'}},
         "c1 p1 f1"},
        {"a player killed by a collision item meets no other container; the next player goes on",
         {ready, ready},
         {{ITEMS, 'c', 100, 1, false, false, Toucher::KILL}, {ITEMS, 'd'}, {PLAYER, 'p'}, {FRONT, 'f'}},
         "c0 d0 c1 d1 p1 f1"},
        {"a player killed by a player object meets no front object",
         {ready},
         {{PLAYER, 'p', 100, 1, false, false, Toucher::KILL}, {PLAYER, 'q'}, {FRONT, 'f'}},
         "p0 q0"},
        {"a swap begun among the collision items ends the pass for every player",
         {ready, ready},
         {{ITEMS, 'c', 100, 1, false, false, Toucher::SWAP}, {ITEMS, 'd'}, {PLAYER, 'p'}, {FRONT, 'f'}},
         "c0 d0"},
        {"a swap begun by a player object ends the pass at the next player's collision items",
         {ready, ready},
         {{ITEMS, 'c'}, {PLAYER, 'p', 100, 1, false, false, Toucher::SWAP}, {FRONT, 'f'}},
         "c0 p0 f0 c1"},
        {"the boxes wrap across the screen edge; untouched objects are not asked",
         {{630, PLAYER_READY}},
         {{ITEMS, 'c', 4}, {ITEMS, 'd', 300}, {PLAYER, 'p', 620}, {FRONT, 'f', 653}, {FRONT, 'g', 0}},
         "c0 p0 g0"},
    };
    for (const Case& c : cases) {
        MatchWorld world;
        // A Toucher of an earlier case may have set this, and a swap left on would end the pass
        // early.
        game_values.swapping = false;
        std::string log;
        // Waiting, dead and piped players are added too, so a ready player keeps its slot number,
        // as in "c3 p3 f3".
        for (size_t i = 0; i < c.players.size(); i++)
            addPlayer(static_cast<int16_t>(i), c.players[i].x, 100, c.players[i].state);
        CObjectContainer* containers[] = {&objectcollisionitems, &objectsplayer, &objectsfront};
        for (const Obj& o : c.objects) {
            auto* t = new Toucher(log, o.name, o.x, o.answer, o.effect);
            t->state = o.state;
            t->dead = o.dead;
            containers[o.where]->add(t);
        }

        PlayerObjectCollisions();

        EXPECT_EQ(log, c.expected) << c.what;
    }
}

// Who is tested against whom: every pair below touches; the pass calls the second's collide
// only for the pairs the rules name.
TEST(ObjectObjectPasses, OnlyThePairsTheRulesNameAreDispatched) {
    MatchWorld world;
    // Every object gets the same place and size, so the boxes always overlap and only the kinds of
    // the two objects decide whether collide is called.
    auto put = [](CObjectContainer& c, const char* name, MovingObjectType m, ObjectType t = OBJECT_MOVING) {
        c.add(new TestObject(name, 100, 100, 16, 16, m, t));
    };
    put(objectcollisionitems, "fireball", MOVING_FIREBALL);
    put(objectcollisionitems, "plodkin", MOVING_PLODKIN);
    put(objectcollisionitems, "base", MOVING_NONE, OBJECT_FLAGBASE);
    // It is a fireball like the active one, but with state 0 it must neither be hit nor hit
    // others.
    auto* sleeping = new TestObject("sleeping", 100, 100, 16, 16, MOVING_FIREBALL);
    sleeping->state = 0;
    objectcollisionitems.add(sleeping);
    put(objectsplayer, "shell", MOVING_SHELL);
    put(objectsplayer, "block", MOVING_THROWBLOCK);
    put(objectsplayer, "flag", MOVING_NONE, OBJECT_FLAG);
    put(objectsplayer, "egg", MOVING_NONE, OBJECT_EGG);
    put(objectsplayer, "kobin", MOVING_NONE, OBJECT_KOBIN);
    put(objectsfront, "hammer", MOVING_HAMMER);
    put(objectsfront, "zoomrod", MOVING_ZOOMROD);
    put(objectsfront, "explosion", MOVING_NONE, OBJECT_EXPLOSION);
    put(objectsfront, "coin", MOVING_NONE, OBJECT_COIN);

    ObjectObjectCollisions();

    struct Pair {
        const char* entry;
        bool expected;
    };
    // Many rules hold one way only: the egg reaches the kobin but not the reverse, and a shell
    // reaches a zoomrod while a zoomrod does not reach a shell. Hammer and plodkin reach each
    // other. The false entries matter as much as the true ones, because they catch a pass that
    // dispatches too much.
    const Pair pairs[] = {
        {"plodkin<-fireball", true},   {"sleeping<-fireball", false}, {"shell<-fireball", true},
        {"block<-fireball", true},     {"hammer<-fireball", true},    {"coin<-fireball", true},
        {"fireball<-sleeping", false}, {"hammer<-plodkin", true},     {"zoomrod<-hammer", true},
        {"explosion<-hammer", true},   {"coin<-hammer", false},       {"plodkin<-hammer", true},
        {"shell<-hammer", true},       {"explosion<-zoomrod", true},  {"shell<-zoomrod", false},
        {"plodkin<-shell", true},      {"block<-shell", true},        {"shell<-block", true},
        {"zoomrod<-shell", true},      {"explosion<-shell", true},    {"base<-flag", true},
        {"kobin<-egg", true},          {"egg<-kobin", false},         {"fireball<-shell", false},
        {"flag<-base", false},         {"coin<-shell", false},
    };
    for (const Pair& p : pairs)
        EXPECT_EQ(logged(p.entry), p.expected) << p.entry;
    EXPECT_EQ(countLogged("block<-shell"), 1) << "two shells meet twice a frame, once each way";
}

TEST(ObjectObjectPasses, AFrontObjectThatDiesMeetsNoFurtherFrontObject) {
    MatchWorld world;
    objectsfront.add(new TestObject("hammer", 100, 100, 16, 16, MOVING_HAMMER));
    // It must be added before zoomrod2, since the pass follows the slot order and the hammer has
    // to be dead before it comes to the last object.
    auto* killer = new TestObject("zoomrod1", 100, 100, 16, 16, MOVING_ZOOMROD);
    killer->killsFirst = true;
    objectsfront.add(killer);
    objectsfront.add(new TestObject("zoomrod2", 100, 100, 16, 16, MOVING_ZOOMROD));

    ObjectObjectCollisions();

    EXPECT_TRUE(logged("zoomrod1<-hammer"));
    EXPECT_FALSE(logged("zoomrod2<-hammer"));
    // Slot 0 can still be read because the pass only marks the hammer dead and leaves the
    // container as it was.
    EXPECT_TRUE(objectsfront.objects[0]->dead) << "dead objects stay until the removal step";
}

} // namespace
