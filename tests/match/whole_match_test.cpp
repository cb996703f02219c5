// Whole matches of four bots on the real data: every shipped map and a boss map, run frame
// by frame through the game loop, with the world checked as it goes.

#include "core/gamemode.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "map/map.h"
#include "match/mode_goals.h"
#include "match/options_file.h"
#include "objects/carried/carried_kinds.h"
#include "objects/object.h"
#include "objects/projectiles/projectiles.h"
#include "platform/eyecandy.h"
#include "player/player.h"
#include "support/frame_clock.h"
#include "support/headless_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Frames of one match before the run gives up on it. A Classic match of four bots at five
// lives ends well within the cap on every shipped map. NOTE: the last two bots can stall for
// good where the bots' rules leave them: one right below the other across a solid floor (the
// lower one stands and jumps), the two on either side of a wall too tall to jump, or the two
// under a ceiling too low to jump onto each other. The shipped maps keep such places rare
// (tools/mapreport --ending shows stalls), so these matches end.
constexpr int kFrameCap = 20000;
// Frames the results are shown before a player leaves.
constexpr int kResultFrames = 120;

const char* const kShippedMaps[] = {
    "Hopbrawl_Caldera",  "Hopbrawl_Caverns",    "Hopbrawl_Crossing", "Hopbrawl_Dunes",   "Hopbrawl_Foundry",
    "Hopbrawl_Glacier",  "Hopbrawl_Haunt",      "Hopbrawl_Hillside", "Hopbrawl_Keep",    "Hopbrawl_Lagoon",
    "Hopbrawl_Meadow",   "Hopbrawl_Orchard",    "Hopbrawl_Pyramid",  "Hopbrawl_Rampart", "Hopbrawl_Skyward",
    "Hopbrawl_Starfall", "Hopbrawl_Switchyard", "Hopbrawl_Tundra",
};

std::string shippedPath(const std::string& name) {
    return "data/maps/" + name + ".map";
}

CObjectContainer* const kContainers[] = {&objectblocks, &objectcollisionitems, &objectsfront, &objectsplayer};

bool isListed(const CPlayer* p) {
    for (int16_t i = 0; i < list_players_cnt; i++)
        if (list_players[i] == p) return true;
    return false;
}

bool isHeldKind(MovingObjectType type) {
    return type == MOVING_SHELL || type == MOVING_THROWBLOCK || type == MOVING_SPRING ||
           type == MOVING_SPIKE || type == MOVING_BOMB;
}

// The slot a live object holds a projectile entry of, -1 for none: the thrower of a
// projectile, the maker of a bomb.
int16_t projectileSlot(CObject* object) {
    if (object->dead || object->getObjectType() != OBJECT_MOVING) return -1;
    auto* moving = static_cast<IO_MovingObject*>(object);
    int16_t owner = -1;
    if (ProjectileOwner(moving, owner)) return owner;
    if (moving->getMovingObjectType() == MOVING_BOMB) return static_cast<CO_Bomb*>(moving)->CountedSlot();
    return -1;
}

// The objects' side of a frame: each slot's projectile count equals its live projectiles
// and bombs, a held object and its holder name each other, and the holder is in the match.
std::string objectFault() {
    int live[4] = {};
    for (CObjectContainer* c : kContainers)
        for (int16_t i = 0; i < c->objects_cnt; i++) {
            CObject* object = c->objects[i];
            const int16_t slot = projectileSlot(object);
            if (slot >= 4) return "a projectile of slot " + std::to_string(slot);
            if (slot >= 0) live[slot]++;
            if (object->dead || object->getObjectType() != OBJECT_MOVING) continue;
            auto* moving = static_cast<IO_MovingObject*>(object);
            if (!isHeldKind(moving->getMovingObjectType())) continue;
            const CPlayer* holder = static_cast<MO_CarriedObject*>(moving)->owner;
            if (holder && (!isListed(holder) || holder->carrieditem != moving))
                return "an object of type " + std::to_string(moving->getMovingObjectType()) +
                       " names a holder that does not hold it";
        }
    for (int16_t s = 0; s < 4; s++)
        if (projectiles[s] != live[s])
            return "slot " + std::to_string(s) + " counts " + std::to_string(projectiles[s]) +
                   " projectiles, " + std::to_string(live[s]) + " live";
    for (int16_t i = 0; i < list_players_cnt; i++) {
        const MO_CarriedObject* held = list_players[i]->carrieditem;
        if (held && (held->dead || held->owner != list_players[i]))
            return "player " + std::to_string(list_players[i]->globalid) + " holds an object that is gone";
    }
    return {};
}

// What a frame may never leave behind; returns the first fault, empty when none.
std::string worldFault() {
    if (list_players_cnt < 0 || list_players_cnt > 4)
        return "player count " + std::to_string(list_players_cnt);
    for (int16_t i = 0; i < list_players_cnt; i++) {
        const CPlayer* p = list_players[i];
        if (!p) return "a null player in the list";
        if (p->localid != i)
            return "player " + std::to_string(i) + " has local id " + std::to_string(p->localid);
        if (p->ix < 0 || p->ix > 639)
            return "player " + std::to_string(p->globalid) + " at x " + std::to_string(p->ix) + " (fx " +
                   std::to_string(p->fx) + ", old " + std::to_string(p->oldfx) + ") in state " +
                   std::to_string(p->state);
        // A playing player wraps from the bottom edge to the top and may rise above the
        // screen, never by a whole screen.
        if (p->state == PLAYER_READY && (p->iy + 25 >= 480 || p->iy < -480))
            return "player " + std::to_string(p->globalid) + " at y " + std::to_string(p->iy);
    }
    for (CObjectContainer* c : kContainers) {
        if (c->objects_cnt < 0 || c->objects_cnt > CObjectContainer::kCapacity)
            return "object count " + std::to_string(c->objects_cnt);
        for (int16_t i = 0; i < c->objects_cnt; i++)
            if (!c->objects[i]) return "a null object in a container";
    }
    for (CEyecandyContainer* c : {&eyecandyfront, &eyecandyback})
        if (c->count < 0 || c->count > CEyecandyContainer::kCapacity)
            return "effect count " + std::to_string(c->count);
    return objectFault();
}

struct MatchResult {
    int frames = 0; // updated and drawn frames until the match was over (or the cap)
    bool over = false;
    int16_t winner = -2;
    int16_t scores[4] = {-1, -1, -1, -1}; // each team's score as the match ended
    uint64_t digest = 0; // of the positions and scores of every frame
};

// Plays the match until it is over or the cap is reached, checking the world after every
// frame; a finished match shows its results and is left with Exit, as players leave it.
// `beforeFrame` runs before every frame of play.
MatchResult play(const MatchSetup& setup, int cap = kFrameCap, const std::function<void()>& beforeFrame = {}) {
    MatchResult result;
    HeadlessMatch match;
    EXPECT_TRUE(match.startPlaying(setup)) << setup.map;
    const int blocks = BlockCellCount();

    CGameMode* mode = game_values.gamemode;
    for (; result.frames < cap && !mode->gameover; result.frames++) {
        if (beforeFrame) beforeFrame();
        EXPECT_TRUE(match.frame());
        result.digest = result.digest * 31 + MatchDigest();
        const std::string fault = worldFault();
        if (!fault.empty()) {
            ADD_FAILURE() << setup.map << " frame " << result.frames << ": " << fault;
            break;
        }
    }
    result.over = mode->gameover;
    result.winner = mode->winningteam;
    for (int16_t t = 0; t < score_cnt && t < 4; t++)
        result.scores[t] = score[t]->score;

    if (result.over) {
        for (int f = 0; f < kResultFrames; f++)
            EXPECT_TRUE(match.frame());
        pushKey(SDLK_ESCAPE);
        EXPECT_FALSE(match.frame()) << "Exit after the end leaves the match";
        EXPECT_EQ(game_values.runstate, RUN_AT_MENU);
    } else {
        CleanUp();
    }

    EXPECT_EQ(list_players_cnt, 0);
    EXPECT_EQ(objectcollisionitems.objects_cnt, 0);
    EXPECT_EQ(objectsfront.objects_cnt, 0);
    EXPECT_EQ(objectsplayer.objects_cnt, 0);
    EXPECT_EQ(eyecandyfront.count, 0);
    EXPECT_EQ(eyecandyback.count, 0);
    EXPECT_EQ(objectblocks.objects_cnt, blocks) << "only the fresh blocks stay";
    return result;
}

class WholeMatch : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(program.loaded()); }

    HeadlessClock clock;
    HeadlessProgram program;
};

class EveryMap : public WholeMatch, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryMap, FourBotsPlayClassicToTheEnd) {
    MatchSetup setup;
    setup.map = shippedPath(GetParam());
    setup.mode = 0; // Classic
    setup.goal = 5;
    setup.seed = 20240601;
    const MatchResult result = play(setup);
    RecordProperty("frames", result.frames);
    ASSERT_TRUE(result.over) << "the last bots stalled";
    EXPECT_GE(result.winner, -1);
    EXPECT_LT(result.winner, 4);
}

// At the menu's default goal and at every bot level: the bots climb only by jumping straight
// up, so a map whose floors leave a player out of their reach keeps the last bots apart for
// good. One match per level, each its own seed.
TEST_P(EveryMap, FourBotsEndClassicAtTheDefaultGoalAtEveryBotLevel) {
    for (int16_t level = BOTLEVEL_VERY_EASY; level <= BOTLEVEL_VERY_HARD; level++) {
        SCOPED_TRACE("bot level " + std::to_string(level));
        MatchSetup setup;
        setup.map = shippedPath(GetParam());
        setup.mode = 0; // Classic
        setup.goal = g_iDefaultModeGoals[0];
        setup.botlevel = level;
        setup.seed = 20240601u + static_cast<unsigned>(level);
        setup.sound = false;
        const MatchResult result = play(setup);
        EXPECT_TRUE(result.over) << "the bots stalled";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryMap, ::testing::ValuesIn(kShippedMaps),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(std::string("Hopbrawl_").size());
                         });

TEST_F(WholeMatch, TheMapListAboveIsEveryShippedMap) {
    std::vector<std::string> expected;
    for (const char* name : kShippedMaps)
        expected.push_back(shippedPath(name));
    std::vector<std::string> shipped = ShippedMaps();
    std::sort(shipped.begin(), shipped.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shipped, expected);
}

// A boss map holds a Classic match of four bots as well as any other map: it ends, and the
// winner is the one team with lives left (a tie when the last two went out together).
TEST_F(WholeMatch, FourBotsOnABossMap) {
    MatchSetup setup;
    setup.map = "data/maps/special/volcano.map";
    setup.mode = 0;
    setup.goal = 10;
    setup.seed = 7;
    const MatchResult result = play(setup);
    ASSERT_TRUE(result.over) << "still running after " << result.frames << " frames";
    ASSERT_GE(result.winner, -1);
    ASSERT_LT(result.winner, 4);
    for (int16_t t = 0; t < 4; t++) {
        if (t == result.winner)
            EXPECT_GT(result.scores[t], 0) << "the winner has lives left";
        else
            EXPECT_EQ(result.scores[t], 0) << "team " << t << " is out";
    }
}

// Every weapon and item on and every enemy and hazard joining in: the objects stay sound
// frame by frame (projectile counts, holders, containers; see objectFault) and nothing
// outlives the clean-up.
TEST_F(WholeMatch, EveryWeaponItemAndEnemyInALongMatchKeepTheObjectsSound) {
    std::set<int> seen; // moving types, and 100 + the object type of the others
    auto look = [&seen] {
        for (CObjectContainer* c : kContainers)
            for (int16_t i = 0; i < c->objects_cnt; i++) {
                CObject* o = c->objects[i];
                seen.insert(o->getObjectType() == OBJECT_MOVING
                                ? static_cast<IO_MovingObject*>(o)->getMovingObjectType()
                                : 100 + o->getObjectType());
            }
    };
    for (const char* map : {"Hopbrawl_Switchyard", "Hopbrawl_Lagoon"}) {
        SCOPED_TRACE(map);
        SetEveryPowerupWeight(5);
        game_values.friendlyfire = true;
        MatchSetup setup;
        setup.map = shippedPath(map);
        setup.mode = 0;  // Classic
        setup.goal = 40; // lives enough that the match runs to the cap
        setup.seed = 4242;
        MatchStirrer stirrer(120);
        play(setup, 6000, [&] {
            stirrer.beforeFrame();
            look();
        });
        EXPECT_GE(stirrer.spawned, 40);
        EXPECT_GE(stirrer.itemsGiven, 4 * 23) << "every stored item for every slot";
    }

    std::string missing;
    for (int kind : std::initializer_list<int>{
             MOVING_FIREBALL, MOVING_SUPERFIREBALL, MOVING_HAMMER, MOVING_SLEDGEHAMMER, MOVING_BOOMERANG,
             MOVING_BOMB, MOVING_SHELL, MOVING_THROWBLOCK, MOVING_SPRING, MOVING_SPIKE, MOVING_PLODKIN,
             MOVING_TURVIK, MOVING_FINNIP, MOVING_ZOOMROD, MOVING_LAVLET, 100 + OBJECT_EXPLOSION,
             100 + OBJECT_SLAMMO, 100 + OBJECT_DRAKMORFIRE})
        if (!seen.count(kind)) missing += " " + std::to_string(kind);
    EXPECT_EQ(missing, "") << "kinds never in play";
}

// The weapon settings of the options file at the edges of their choices: what the file
// carries is taken as written, and a busy match played with it (every stored item, super
// throws, enemies and hazards) runs its frames with the objects sound; the sanitizer build
// catches a division by zero or a read outside a table on the way.
TEST_F(WholeMatch, WeaponLimitsLifetimesAndWeightsAtTheEdgesOfTheirChoicesPlayThrough) {
    struct Edge {
        const char* name;
        int16_t weight, limit, fireballlife, hammerlife, boomeranglife, objectlife, hammerdelay, storeduse,
            featherjumps, boomerangstyle;
    };
    const Edge edges[] = {
        {"zero: no weights, no limits, unlimited object lives, shortest weapon lives", 0, 0, 62, 31, 62, 0, 0,
         STOREDUSE_VERY_SLOW, 1, BOOMERANGSTYLE_TOLVO},
        {"the maximum of every choice", 10, 50, 620, 310, 620, 1860, 62, STOREDUSE_VERY_FAST, 5,
         BOOMERANGSTYLE_RANDOM},
        {"the smallest limit and object lives", 1, 2, 62, 31, 62, 62, 6, STOREDUSE_SLOW, 1,
         BOOMERANGSTYLE_QARN},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.name);
        auto written = std::make_unique<gv>();
        SetGameValuesDefaults(*written);
        SetModeSettingsDefaults(written->modesettings);
        int16_t goals[NUM_GAMEMODES];
        for (int m = 0; m < NUM_GAMEMODES; m++)
            goals[m] = g_iDefaultModeGoals[m];
        gv& w = *written;
        std::fill(std::begin(w.powerupweights), std::end(w.powerupweights), e.weight);
        w.fireball_limit = w.hammer_limit = w.boomerang_limit = w.feather_limit = e.limit;
        w.fireball_life = e.fireballlife;
        w.hammer_life = e.hammerlife;
        w.boomerang_life = e.boomeranglife;
        w.shell_life = w.blueblock_life = e.objectlife;
        w.hammer_delay = e.hammerdelay;
        w.storedusespeed = e.storeduse;
        w.feather_jumps = e.featherjumps;
        w.boomerang_style = e.boomerangstyle;
        w.hammer_onekill = e.limit == 0;
        OptionsCatalogueIndexes indexes{};
        const std::vector<uint8_t> bytes = EncodeGameOptions(w, goals, indexes);

        gv& v = game_values;
        ASSERT_EQ(DecodeGameOptions(bytes, v, goals, indexes, 0, 1), OptionsDecodeResult::Read);
        for (int16_t weight : v.powerupweights)
            ASSERT_EQ(weight, e.weight) << "taken as written";
        ASSERT_EQ(v.hammer_limit, e.limit);
        ASSERT_EQ(v.hammer_life, e.hammerlife);
        ASSERT_EQ(v.shell_life, e.objectlife);
        ASSERT_EQ(v.storedusespeed, e.storeduse);
        ASSERT_EQ(v.boomerang_style, e.boomerangstyle);

        MatchSetup setup;
        setup.map = shippedPath("Hopbrawl_Switchyard");
        setup.mode = 0;
        setup.goal = 40;
        setup.seed = 77;
        MatchStirrer stirrer(90, 31);
        play(setup, 3000, [&] { stirrer.beforeFrame(); });
        EXPECT_GE(stirrer.itemsGiven, 23);
    }
}

TEST_F(WholeMatch, TheSameSeedPlaysTheSameMatch) {
    MatchSetup setup;
    setup.map = shippedPath("Hopbrawl_Foundry");
    setup.mode = 0;
    setup.goal = 5;
    setup.seed = 99;
    const MatchResult first = play(setup, 3000);
    const MatchResult second = play(setup, 3000);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.winner, second.winner);
    EXPECT_EQ(first.digest, second.digest);
}

} // namespace

// Every mode setting of the options file at the low and at the high edge of its choices:
// taken as written, and every mode plays a stretch with it with the world sound (the
// sanitizer build catches a division by zero or a read outside a table on the way).
TEST_F(WholeMatch, ModeSettingsAtTheEdgesOfTheirChoicesPlayEveryMode) {
    auto edge = [](GameModeSettings& m, bool high) {
        m.jail = {high, static_cast<int16_t>(high ? 3720 : 1)};
        m.coins = {high, static_cast<int16_t>(high ? 5 : 1)};
        m.stomp.rate = high ? 30 : 150;
        m.capturetheflag = {static_cast<int16_t>(high ? 8 : 0), high, high,
                            static_cast<int16_t>(high ? 3720 : 0), high};
        m.chicken.showtarget = high;
        m.tag.touchtag = high;
        m.star = {static_cast<int16_t>(high ? 60 : 5), high};
        m.domination = {high, high, high, static_cast<int16_t>(high ? 11160 : 0),
                        static_cast<int16_t>(high ? 24 : 1)};
        m.kingofthehill = {static_cast<int16_t>(high ? 5 : 2), static_cast<int16_t>(high ? 11160 : 0)};
        m.race = {static_cast<int16_t>(high ? 8 : 2), static_cast<int16_t>(high ? 8 : 2),
                  static_cast<int16_t>(high ? RACEPENALTY_ALL_GOALS : RACEPENALTY_NONE)};
        m.frenzy.limit = high ? 10 : 0;
        m.frenzy.rate = high ? 1860 : 0;
        m.frenzy.storeshells = high;
        m.survival.density = high ? 10 : 40;
        m.survival.speed = high ? 8 : 2;
        m.survival.shield = high;
        const int16_t weight = high ? 10 : 0;
        std::fill(std::begin(m.stomp.enemyweights), std::end(m.stomp.enemyweights), weight);
        std::fill(std::begin(m.frenzy.cardweights), std::end(m.frenzy.cardweights), weight);
        std::fill(std::begin(m.survival.hazardweights), std::end(m.survival.hazardweights), weight);
    };
    for (bool high : {false, true}) {
        SCOPED_TRACE(high ? "high edges" : "low edges");
        auto written = std::make_unique<gv>();
        SetGameValuesDefaults(*written);
        SetModeSettingsDefaults(written->modesettings);
        edge(written->modesettings, high);
        // The teams as team selection leaves them for the default players: the reader brings
        // any others in line with the players.
        ReconcileTeams(written->teamcounts, written->teamids, written->playercontrol);
        int16_t goals[NUM_GAMEMODES];
        for (int m = 0; m < NUM_GAMEMODES; m++)
            goals[m] = g_iDefaultModeGoals[m];
        OptionsCatalogueIndexes indexes{};
        const std::vector<uint8_t> bytes = EncodeGameOptions(*written, goals, indexes);
        ASSERT_EQ(DecodeGameOptions(bytes, game_values, goals, indexes, 0, 1), OptionsDecodeResult::Read);
        ASSERT_EQ(EncodeGameOptions(game_values, goals, indexes), bytes) << "taken as written";

        for (int16_t mode = 0; mode < NUM_GAMEMODES; mode++) {
            SCOPED_TRACE(gamemodes[mode]->GetModeName());
            MatchSetup setup;
            setup.map = shippedPath("Hopbrawl_Meadow");
            setup.mode = mode;
            setup.goal = g_iDefaultModeGoals[mode];
            setup.seed = 31;
            play(setup, 900);
        }
    }
}
