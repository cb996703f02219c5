// The player's move against tiles, blocks, pipes and the wrapping screen edge. Players are
// built by hand on g_map, whose cells the fixture sets directly and restores afterwards.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "map/map.h"
#include "objects/blocks/block.h"
#include "player/player.h"
#include "support/empty_map_cells.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A death counts as the player leaving the match, so a kill never respawns anyone here.
class RecordingMode : public CGameMode {
  public:
    bool playerkilledself(CPlayer&) override {
        ++selfkills;
        return true;
    }
    bool playerkilledplayer(CPlayer&, CPlayer&) override { return true; }
    int selfkills = 0;
};

// A block that records each contact and answers as the test wants.
class TestBlock : public IO_Block {
  public:
    TestBlock(int16_t col, int16_t row, bool answer)
        : IO_Block(nullptr, col * 32, row * 32), answer(answer) {}
    bool collide(CPlayer*, int16_t direction, bool useBehavior) override {
        calls.emplace_back(direction, useBehavior);
        return answer;
    }
    using IO_Block::collide;
    bool isTransparent() override { return transparent; }

    bool answer;
    bool transparent = false;
    std::vector<std::pair<int16_t, bool>> calls;
};

constexpr float kEps = 0.001f;

class MapCollisionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        memcpy(savedWarps, g_map.warps, sizeof savedWarps);
        memcpy(savedExits, g_map.warp_exits, sizeof savedExits);
        memcpy(savedLocked, g_map.warp_locked, sizeof savedLocked);
        savedExitCount = g_map.warp_exit_count;
        savedMode = game_values.gamemode;
        savedSound = game_values.sound;
        savedAwards = game_values.awardstyle;
        savedFreeze = game_values.slowdownfreeze;
        savedFreezeTeam = game_values.slowdownteam;
        memcpy(savedKeys, game_values.playerinput.outputcontrols, sizeof savedKeys);

        for (auto& column : g_map.warps)
            for (auto& w : column)
                w = Warp{WARPDIR_NONE, -1, -1};
        g_map.warp_exit_count = 0;
        for (bool& l : g_map.warp_locked)
            l = false;
        game_values.gamemode = &mode;
        game_values.sound = false;
        game_values.awardstyle = 0;
        game_values.slowdownfreeze = false;
        game_values.slowdownteam = -1;
        memset(game_values.playerinput.outputcontrols, 0, sizeof savedKeys);

        player = std::make_unique<CPlayer>(0, 0, 0, 0, 0, nullptr, nullptr, &respawnCounter, nullptr);
    }

    void TearDown() override {
        player.reset();
        memcpy(g_map.warps, savedWarps, sizeof savedWarps);
        memcpy(g_map.warp_exits, savedExits, sizeof savedExits);
        memcpy(g_map.warp_locked, savedLocked, sizeof savedLocked);
        g_map.warp_exit_count = savedExitCount;
        game_values.gamemode = savedMode;
        game_values.sound = savedSound;
        game_values.awardstyle = savedAwards;
        game_values.slowdownfreeze = savedFreeze;
        game_values.slowdownteam = savedFreezeTeam;
        memcpy(game_values.playerinput.outputcontrols, savedKeys, sizeof savedKeys);
    }

    // A ready player in mid-air at (x, y) with the given speeds, as move leaves it before
    // the map step.
    CPlayer& ready(float x, float y, float vx, float vy) {
        CPlayer& p = *player;
        p.state = PLAYER_READY;
        p.xf(x);
        p.yf(y);
        p.oldfx = x;
        p.oldfy = y;
        p.velx = vx;
        p.vely = vy;
        p.inair = true;
        p.onice = false;
        p.fallthrough = false;
        p.platform = nullptr;
        p.shield = false;
        p.invincible = false;
        p.featherjumps = 2;
        p.killsinrowinair = 1;
        p.superjumpwindow = 3;
        p.warpplane = -99;
        return p;
    }

    void hold(GameKey key) { game_values.playerinput.outputcontrols[0].keys[key].down = true; }

    void addExit(int16_t connection) {
        WarpExit& e = g_map.warp_exits[g_map.warp_exit_count++];
        e = WarpExit{};
        e.connection = connection;
        e.id = g_map.warp_exit_count;
    }

    // A kill hands the player over and returns at once: nothing of the frame's vertical
    // step is applied (the mode above keeps the victim where it was).
    void expectKilledAt(const CPlayer& p, float fy, float vely) {
        EXPECT_NEAR(p.fy, fy, kEps);
        EXPECT_NEAR(p.vely, vely, kEps);
        EXPECT_TRUE(p.inair);
    }

    RecordingMode mode;
    int16_t respawnCounter = 0;
    std::unique_ptr<CPlayer> player;

  private:
    Warp savedWarps[MAPWIDTH][MAPHEIGHT];
    WarpExit savedExits[MAXWARPS];
    bool savedLocked[NUMWARPCONNECTIONS];
    int16_t savedExitCount = 0;
    CGameMode* savedMode = nullptr;
    bool savedSound = false;
    int16_t savedAwards = 0;
    bool savedFreeze = false;
    int16_t savedFreezeTeam = -1;
    COutputControl savedKeys[NUM_SLOTS];
    ScopedEmptyMapCells cells;
};

// ---- Landing -----------------------------------------------------------------------------

enum Outcome { LANDS, FALLS, DIES };

struct LandingCase {
    const char* name;
    TileType left, right; // the cells under the left (primary) and the right foot
    bool shielded;
    Outcome outcome;
    bool onice;
};

TEST_F(MapCollisionTest, LandingOnEachTileType) {
    const LandingCase cases[] = {
        {"solid", TILE_SOLID, TILE_FREE, false, LANDS, false},
        {"free", TILE_FREE, TILE_FREE, false, FALLS, false},
        {"ice both", TILE_ICE, TILE_ICE, false, LANDS, true},
        {"ice under primary", TILE_ICE, TILE_FREE, false, LANDS, true},
        {"ice beside free primary", TILE_FREE, TILE_ICE, false, LANDS, true},
        {"ice beside solid primary", TILE_SOLID, TILE_ICE, false, LANDS, false},
        {"one-way", TILE_SOLID_ON_TOP, TILE_FREE, false, LANDS, false},
        {"death on bottom is a floor", TILE_DEATH_ON_BOTTOM, TILE_FREE, false, LANDS, false},
        {"one foot safe", TILE_SOLID, TILE_DEATH_ON_TOP, false, LANDS, false},
        {"death on top", TILE_DEATH_ON_TOP, TILE_DEATH_ON_TOP, false, DIES, false},
        {"death on top, shielded", TILE_DEATH_ON_TOP, TILE_DEATH_ON_TOP, true, LANDS, false},
        {"death", TILE_DEATH, TILE_FREE, false, DIES, false},
        {"death under the other foot", TILE_FREE, TILE_DEATH_ON_TOP, false, DIES, false},
        {"death, shielded", TILE_DEATH, TILE_FREE, true, LANDS, false},
    };
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_map.tile_types[5][10] = c.left;
        g_map.tile_types[6][10] = c.right;
        // ix 180 spans columns 5 and 6, more of it over 5; the feet reach row 10 this frame.
        CPlayer& p = ready(180, 292, 0, 4);
        p.shield = c.shielded;
        p.collision_detection_map();

        switch (c.outcome) {
        case LANDS:
            EXPECT_NEAR(p.fy, 10 * 32 - 25 - 0.2f, kEps);
            EXPECT_EQ(p.iy, 294);
            EXPECT_NEAR(p.vely, 0.4f, kEps);
            EXPECT_FALSE(p.inair);
            EXPECT_EQ(p.onice, c.onice);
            EXPECT_EQ(p.featherjumps, 0);
            EXPECT_EQ(p.killsinrowinair, 0);
            break;
        case FALLS:
            EXPECT_NEAR(p.fy, 296, kEps);
            EXPECT_NEAR(p.vely, 4.4f, kEps);
            EXPECT_TRUE(p.inair);
            EXPECT_EQ(p.superjumpwindow, 0);
            break;
        case DIES:
            expectKilledAt(p, 292, 4);
            break;
        }
    }
}

TEST_F(MapCollisionTest, OneWayFloorHoldsOnlyFeetThatWereAboveIt) {
    g_map.tile_types[5][10] = TILE_SOLID_ON_TOP;

    // Feet already below the top when the frame began: it is ignored.
    CPlayer& p = ready(165, 300, 0, 4);
    p.collision_detection_map();
    EXPECT_NEAR(p.fy, 304, kEps);
    EXPECT_TRUE(p.inair);

    // Dropping through: placed just under the top, still in the air; the drop lasts a frame.
    CPlayer& q = ready(165, 292, 0, 4);
    q.fallthrough = true;
    q.collision_detection_map();
    EXPECT_NEAR(q.fy, 320 - 25 + 0.2f, kEps);
    EXPECT_NEAR(q.oldfy, q.fy - 0.4f, kEps);
    EXPECT_TRUE(q.inair);
    EXPECT_FALSE(q.fallthrough);

    // A solid floor beside the one-way tile stops a drop.
    g_map.tile_types[5][10] = TILE_SOLID;
    g_map.tile_types[6][10] = TILE_SOLID_ON_TOP;
    CPlayer& r = ready(180, 292, 0, 4);
    r.fallthrough = true;
    r.collision_detection_map();
    EXPECT_NEAR(r.fy, 320 - 25 - 0.2f, kEps);
    EXPECT_FALSE(r.inair);

    // Rising through it from below.
    g_map.tile_types[5][10] = TILE_SOLID_ON_TOP;
    CPlayer& s = ready(165, 354, 0, -6);
    s.collision_detection_map();
    EXPECT_NEAR(s.fy, 348, kEps);
}

// ---- Rising -----------------------------------------------------------------------------

TEST_F(MapCollisionTest, HeadMeetsEachTileType) {
    enum Rise { PASSES, BUMPS, KILLED };
    const struct {
        TileType t;
        bool shielded;
        Rise outcome;
    } cases[] = {
        {TILE_FREE, false, PASSES},          {TILE_SOLID_ON_TOP, false, PASSES},
        {TILE_SOLID, false, BUMPS},          {TILE_ICE, false, BUMPS},
        {TILE_DEATH_ON_TOP, false, BUMPS},   {TILE_DEATH, false, KILLED},
        {TILE_DEATH, true, BUMPS},           {TILE_DEATH_ON_BOTTOM, false, KILLED},
        {TILE_DEATH_ON_BOTTOM, true, BUMPS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.t << (c.shielded ? " shielded" : ""));
        g_map.tile_types[5][10] = c.t;
        // One column wide (ix 165); the head reaches row 10 this frame.
        CPlayer& p = ready(165, 354, 0, -6);
        p.shield = c.shielded;
        p.collision_detection_map();
        switch (c.outcome) {
        case PASSES:
            EXPECT_NEAR(p.fy, 348, kEps);
            EXPECT_NEAR(p.vely, -5.6f, kEps);
            EXPECT_TRUE(p.inair);
            break;
        case BUMPS: // sent down at half the speed, just under the tile
            EXPECT_NEAR(p.fy, 11 * 32 + 0.2f, kEps);
            EXPECT_NEAR(p.oldfy, p.fy - 1.0f, kEps);
            EXPECT_NEAR(p.vely, 3.0f, kEps);
            break;
        case KILLED:
            expectKilledAt(p, 354, -6);
            break;
        }
    }
}

TEST_F(MapCollisionTest, ClippedCornerSlidesIntoTheFreeColumn) {
    // ix 186 is mostly over column 6; only the left 6 pixels reach under column 5.
    g_map.tile_types[5][10] = TILE_SOLID;
    CPlayer& p = ready(186, 354, 0, -6);
    p.collision_detection_map();
    EXPECT_NEAR(p.fx, 6 * 32 + 0.2f, kEps);
    EXPECT_NEAR(p.oldfx, p.fx, kEps);
    EXPECT_NEAR(p.fy, 348, kEps);
    EXPECT_NEAR(p.vely, -5.6f, kEps);
}

TEST_F(MapCollisionTest, CornerSlideAtTheRightEdgeStaysOnScreen) {
    // At ix 625 the body straddles the edge; the ceiling over column 19 slides it across.
    g_map.tile_types[19][10] = TILE_SOLID;
    CPlayer& p = ready(625, 354, 0, -6);
    p.collision_detection_map();
    EXPECT_EQ(p.ix, 0);
    EXPECT_NEAR(p.fx, 0.2f, kEps);
    EXPECT_NEAR(p.fy, 348, kEps);
}

// ---- Side walls ---------------------------------------------------------------------------

TEST_F(MapCollisionTest, SideMeetsEachTileType) {
    enum Side { PASSES, WALL, KILLED };
    const struct {
        TileType t;
        bool shielded;
        Side outcome;
    } cases[] = {
        {TILE_FREE, false, PASSES},  {TILE_SOLID_ON_TOP, false, PASSES}, {TILE_SOLID, false, WALL},
        {TILE_ICE, false, WALL},     {TILE_DEATH_ON_TOP, false, WALL},   {TILE_DEATH_ON_BOTTOM, false, WALL},
        {TILE_DEATH, false, KILLED}, {TILE_DEATH, true, WALL},
    };
    for (int dir : {1, -1}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "type " << c.t << (c.shielded ? " shielded" : "") << " dir " << dir);
            // Standing on row 11 of solid ground, running into column 6 (right) or 4 (left).
            for (int col = 3; col <= 7; col++)
                g_map.tile_types[col][11] = TILE_SOLID;
            g_map.tile_types[4][10] = g_map.tile_types[6][10] = TILE_FREE;
            g_map.tile_types[dir > 0 ? 6 : 4][10] = c.t;
            const float startx = dir > 0 ? 169 : 161;
            CPlayer& p = ready(startx, 326, 3.0f * dir, 1.0f);
            p.inair = false;
            p.shield = c.shielded;
            p.collision_detection_map();
            switch (c.outcome) {
            case PASSES:
                EXPECT_NEAR(p.fx, startx + 3 * dir, kEps);
                EXPECT_NEAR(p.fy, 11 * 32 - 25.2f, kEps);
                break;
            case WALL:
                EXPECT_NEAR(p.fx, dir > 0 ? 6 * 32 - 22.2f : 5 * 32 + 0.2f, kEps);
                EXPECT_NEAR(p.oldfx, p.fx, kEps);
                EXPECT_EQ(p.velx, 0.0f);
                EXPECT_NEAR(p.fy, 11 * 32 - 25.2f, kEps); // and lands as usual
                break;
            case KILLED:
                EXPECT_NEAR(p.fx, startx + 3 * dir, kEps);
                EXPECT_NEAR(p.fy, 326, kEps);
                EXPECT_NEAR(p.vely, 1.0f, kEps);
                break;
            }
        }
    }
}

// A deadly wall kills whether it stands beside the head or beside the feet.
TEST_F(MapCollisionTest, ADeadlyWallKillsAtEitherRowOfTheBody) {
    for (int row : {9, 10}) {
        SCOPED_TRACE(row);
        g_map.tile_types[6][9] = g_map.tile_types[6][10] = TILE_FREE;
        g_map.tile_types[6][row] = TILE_DEATH;
        // In the air at y 310 the body spans rows 9 and 10; it runs right into column 6.
        CPlayer& p = ready(169, 310, 3.0f, 1.0f);
        const int kills = mode.selfkills;
        p.collision_detection_map();
        EXPECT_EQ(mode.selfkills, kills + 1);
        EXPECT_NEAR(p.fx, 172, kEps);
        expectKilledAt(p, 310, 1);
    }
}

// ---- The wrapping edge --------------------------------------------------------------------

TEST_F(MapCollisionTest, PointsPastTheRightEdgeUseTheLeftColumns) {
    // Running right at x 620: the right edge reaches x 645, which is column 0.
    g_map.tile_types[0][10] = TILE_SOLID;
    g_map.tile_types[19][11] = g_map.tile_types[0][11] = TILE_SOLID;
    CPlayer& p = ready(620, 326, 3, 1);
    p.collision_detection_map();
    EXPECT_NEAR(p.fx, 640 - 22.2f, kEps);
    EXPECT_EQ(p.velx, 0.0f);

    // Straddling the edge, either foot's column holds the player.
    for (int col : {19, 0}) {
        SCOPED_TRACE(col);
        g_map.tile_types[19][10] = g_map.tile_types[0][10] = TILE_FREE;
        g_map.tile_types[col][10] = TILE_SOLID;
        CPlayer& q = ready(630, 292, 0, 4);
        q.collision_detection_map();
        EXPECT_NEAR(q.fy, 320 - 25.2f, kEps);
        EXPECT_FALSE(q.inair);
    }
}

TEST_F(MapCollisionTest, FlipSidesKeepsXOnTheScreen) {
    const struct {
        float x, expected;
    } cases[] = {{-3.0f, 637.0f}, {-0.5f, 639.5f},  {640.0f, 0.0f},
                 {651.5f, 11.5f}, {639.5f, 639.5f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        CPlayer& p = ready(c.x, 100, 0, 0);
        p.oldfx = c.x + 1;
        p.flipsidesifneeded();
        EXPECT_NEAR(p.fx, c.expected, kEps);
        EXPECT_EQ(p.ix, static_cast<int16_t>(c.expected));
        EXPECT_NEAR(p.oldfx, c.expected + 1, kEps);
    }
}

TEST_F(MapCollisionTest, OffTheTopAndOutAtTheBottom) {
    // Wholly above the screen no tile is tested.
    g_map.tile_types[5][0] = TILE_SOLID;
    CPlayer& p = ready(165, -40, 0, -2);
    p.collision_detection_map();
    EXPECT_NEAR(p.fy, -42, kEps);
    EXPECT_NEAR(p.vely, -1.6f, kEps);
    EXPECT_TRUE(p.inair);
    EXPECT_EQ(p.superjumpwindow, 0);

    // Only the head above the screen: the feet are in row 0, so a wall there stops the body
    // either way.
    g_map.tile_types[5][0] = TILE_FREE;
    g_map.tile_types[4][0] = g_map.tile_types[6][0] = TILE_SOLID;
    for (int dir : {1, -1}) {
        SCOPED_TRACE(dir);
        const float startx = dir > 0 ? 169 : 161;
        CPlayer& h = ready(startx, -20, 3.0f * dir, 1);
        h.collision_detection_map();
        EXPECT_NEAR(h.fx, dir > 0 ? 6 * 32 - 22.2f : 5 * 32 + 0.2f, kEps);
        EXPECT_EQ(h.velx, 0.0f);
        EXPECT_NEAR(h.fy, -19, kEps);
    }

    // Feet reaching y 480 come back in at the top with the same speed.
    CPlayer& q = ready(165, 450, 0, 6);
    q.collision_detection_map();
    EXPECT_EQ(q.iy, -25);
    EXPECT_NEAR(q.fy, -25, kEps);
    EXPECT_NEAR(q.oldfy, -26, kEps);
    EXPECT_NEAR(q.vely, 6, kEps);
}

// ---- Blocks ------------------------------------------------------------------------------

TEST_F(MapCollisionTest, LandingAsksBothBlocksAndOnlyThePrimaryReacts) {
    using Calls = std::vector<std::pair<int16_t, bool>>;
    const struct {
        const char* name;
        float x;
        bool left, right; // which of columns 5 and 6 hold a block
        bool leftAnswer;  // the left block lets the player on?
        Calls leftCalls, rightCalls;
        bool carried; // the blocks stopped the player (no tile test)
    } cases[] = {
        {"both, mostly left", 180, true, true, false, {{COLLIDE_DOWN, true}}, {{COLLIDE_DOWN, false}}, true},
        {"both, mostly right", 185, true, true, false, {{COLLIDE_DOWN, false}}, {{COLLIDE_DOWN, true}}, true},
        {"left only", 180, true, false, false, {{COLLIDE_DOWN, true}}, {}, true},
        {"right only, mostly left", 180, false, true, false, {}, {{COLLIDE_DOWN, true}}, true},
        {"left lets on, right stops",
         180,
         true,
         true,
         true,
         {{COLLIDE_DOWN, true}},
         {{COLLIDE_DOWN, false}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestBlock left(5, 10, c.leftAnswer), right(6, 10, false);
        g_map.blocks[5][10] = c.left ? &left : nullptr;
        g_map.blocks[6][10] = c.right ? &right : nullptr;
        g_map.tile_types[5][10] = g_map.tile_types[6][10] = TILE_DEATH; // must not be reached
        CPlayer& p = ready(c.x, 292, 0, 4);
        p.onice = true;
        p.collision_detection_map();
        EXPECT_EQ(left.calls, c.leftCalls);
        EXPECT_EQ(right.calls, c.rightCalls);
        if (c.carried) {
            EXPECT_FALSE(p.onice);
            EXPECT_NEAR(p.fy, 292, kEps); // the test block places no one
        }
        g_map.blocks[5][10] = g_map.blocks[6][10] = nullptr;
    }
}

TEST_F(MapCollisionTest, BlocksThatLetThePlayerOnLeaveItToTheTiles) {
    TestBlock left(5, 10, true);
    g_map.blocks[5][10] = &left;
    g_map.tile_types[6][10] = TILE_SOLID;
    CPlayer& p = ready(180, 292, 0, 4);
    p.collision_detection_map();
    EXPECT_EQ(left.calls.size(), 1u);
    EXPECT_NEAR(p.fy, 320 - 25.2f, kEps);
    EXPECT_FALSE(p.inair);

    // A transparent block is no block at all.
    TestBlock ghost(5, 10, false);
    ghost.transparent = true;
    g_map.blocks[5][10] = &ghost;
    g_map.tile_types[6][10] = TILE_FREE;
    CPlayer& q = ready(180, 292, 0, 4);
    q.collision_detection_map();
    EXPECT_TRUE(ghost.calls.empty());
    EXPECT_NEAR(q.fy, 296, kEps);
}

TEST_F(MapCollisionTest, HeadOnTwoBlocksReactsOnlyOverTheLargerPart) {
    // Mostly under the left block: the middle test finds it and it stops the head.
    {
        TestBlock left(5, 10, false), right(6, 10, false);
        g_map.blocks[5][10] = &left;
        g_map.blocks[6][10] = &right;
        CPlayer& p = ready(180, 354, 0, -6);
        p.collision_detection_map();
        EXPECT_EQ(left.calls, (std::vector<std::pair<int16_t, bool>>{{COLLIDE_UP, true}}));
        EXPECT_TRUE(right.calls.empty());
        EXPECT_NEAR(p.fy, 354, kEps);
    }
    // Blocks that let the head through: the smaller part's block is asked without reaction.
    {
        TestBlock left(5, 10, true), right(6, 10, true);
        g_map.blocks[5][10] = &left;
        g_map.blocks[6][10] = &right;
        CPlayer& p = ready(180, 354, 0, -6);
        p.collision_detection_map();
        ASSERT_FALSE(left.calls.empty());
        for (const auto& call : left.calls)
            EXPECT_EQ(call, std::make_pair(int16_t(COLLIDE_UP), true));
        EXPECT_EQ(right.calls, (std::vector<std::pair<int16_t, bool>>{{COLLIDE_UP, false}}));
        EXPECT_NEAR(p.fy, 348, kEps);
    }
    // Only a block over the smaller part: it is the only one, so it reacts.
    {
        TestBlock right(6, 10, false);
        g_map.blocks[5][10] = nullptr;
        g_map.blocks[6][10] = &right;
        CPlayer& p = ready(180, 354, 0, -6);
        p.collision_detection_map();
        EXPECT_EQ(right.calls, (std::vector<std::pair<int16_t, bool>>{{COLLIDE_UP, true}}));
    }
    g_map.blocks[5][10] = g_map.blocks[6][10] = nullptr;
}

TEST_F(MapCollisionTest, SideBlocksTakeTheContactInsteadOfTheTiles) {
    // Head row and foot row in different cells: both blocks react, top first.
    TestBlock top(6, 9, false), bottom(6, 10, false);
    g_map.blocks[6][9] = &top;
    g_map.blocks[6][10] = &bottom;
    g_map.tile_types[6][9] = g_map.tile_types[6][10] = TILE_DEATH; // must not be reached
    for (int col = 4; col <= 7; col++)
        g_map.tile_types[col][11] = TILE_SOLID;
    CPlayer& p = ready(169, 319, 3, 8); // rows 9 and 10, landing on row 11
    p.collision_detection_map();
    EXPECT_EQ(top.calls, (std::vector<std::pair<int16_t, bool>>{{COLLIDE_RIGHT, true}}));
    EXPECT_EQ(bottom.calls, (std::vector<std::pair<int16_t, bool>>{{COLLIDE_RIGHT, true}}));

    // One block filling both tested rows is touched once.
    TestBlock single(6, 10, false);
    g_map.blocks[6][9] = nullptr;
    g_map.blocks[6][10] = &single;
    CPlayer& q = ready(169, 322, 3, 5); // rows 10 and 10
    q.collision_detection_map();
    EXPECT_EQ(single.calls, (std::vector<std::pair<int16_t, bool>>{{COLLIDE_RIGHT, true}}));
    g_map.blocks[6][10] = nullptr;

    // Running left calls the block with the left direction.
    TestBlock leftside(4, 10, false);
    g_map.blocks[4][10] = &leftside;
    CPlayer& r = ready(161, 322, -3, 5);
    r.collision_detection_map();
    EXPECT_EQ(leftside.calls, (std::vector<std::pair<int16_t, bool>>{{COLLIDE_LEFT, true}}));
    g_map.blocks[4][10] = nullptr;
}

// ---- Pipes -------------------------------------------------------------------------------

TEST_F(MapCollisionTest, SidePipeEntryAndItsRefusals) {
    const struct {
        const char* name;
        bool key;
        int16_t bottomConnection;
        bool locked, frozen, ownClock, hasExit;
        bool enters;
    } cases[] = {
        {"open", true, 2, false, false, false, true, true},
        {"key not held", false, 2, false, false, false, true, false},
        {"two connections", true, 3, false, false, false, true, false},
        {"locked", true, 2, true, false, false, true, false},
        {"frozen by another team's clock", true, 2, false, true, false, true, false},
        {"own team's clock", true, 2, false, true, true, true, true},
        {"no exit anywhere", true, 2, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int col = 4; col <= 7; col++)
            g_map.tile_types[col][11] = TILE_SOLID;
        g_map.tile_types[6][9] = g_map.tile_types[6][10] = TILE_SOLID; // the pipe's mouth
        g_map.warps[6][9] = Warp{WARPDIR_LEFT, 2, 0};
        g_map.warps[6][10] = Warp{WARPDIR_LEFT, c.bottomConnection, 0};
        g_map.warp_exit_count = 0;
        if (c.hasExit) {
            addExit(2);
            addExit(3);
        }
        g_map.warp_locked[2] = c.locked;
        game_values.slowdownfreeze = c.frozen;
        game_values.slowdownteam = c.ownClock ? 0 : 1;
        game_values.playerinput.outputcontrols[0].keys[GAMEKEY_RIGHT].down = c.key;

        CPlayer& p = ready(169, 306, 3, 1); // rows 9 and 10
        p.collision_detection_map();
        EXPECT_NEAR(p.fx, 6 * 32 - 22.2f, kEps); // at the mouth, or against the wall
        if (c.enters) {
            EXPECT_EQ(p.warpplane, p.ix + 23);
            EXPECT_NEAR(p.fy, 306, kEps); // no vertical step after the entry
        } else {
            EXPECT_EQ(p.warpplane, -99);
            EXPECT_NEAR(p.fy, 307, kEps);
        }
    }

    // A body higher than the mouth's rows is lowered into it.
    g_map.warps[6][10] = Warp{WARPDIR_LEFT, 2, 0};
    game_values.slowdownfreeze = false;
    g_map.warp_locked[2] = false;
    g_map.warp_exit_count = 0;
    addExit(2);
    hold(GAMEKEY_RIGHT);
    CPlayer& p = ready(169, 290, 3, 0); // head and feet in row 9
    p.collision_detection_map();
    EXPECT_EQ(p.iy, 9 * 32 + 4);
}

TEST_F(MapCollisionTest, FloorAndCeilingPipes) {
    addExit(1);
    // Standing on a down-facing mouth in column 6 with Down held: drops in, centred.
    g_map.tile_types[6][11] = TILE_SOLID;
    g_map.warps[6][11] = Warp{WARPDIR_UP, 1, 0};
    hold(GAMEKEY_DOWN);
    CPlayer& p = ready(200, 326, 0, 1);
    p.collision_detection_map();
    EXPECT_NEAR(p.fy, 11 * 32 - 25.2f, kEps);
    EXPECT_EQ(p.warpplane, p.iy + 26);
    EXPECT_EQ(p.ix, 6 * 32 + 32 - 27);

    // Jumping into an up-facing mouth with Jump held.
    g_map.tile_types[5][3] = TILE_SOLID;
    g_map.warps[5][3] = Warp{WARPDIR_DOWN, 1, 0};
    hold(GAMEKEY_JUMP);
    CPlayer& q = ready(162, 130, 0, -6);
    q.collision_detection_map();
    EXPECT_NEAR(q.fy, 4 * 32 + 0.2f, kEps);
    EXPECT_EQ(q.warpplane, q.iy);
    EXPECT_EQ(q.ix, 5 * 32 + 5);
}

// ---- The check functions ------------------------------------------------------------------

TEST_F(MapCollisionTest, CheckTopPutsTheHeadUnderACeiling) {
    const struct {
        const char* name;
        TileType t;
        bool block;
        float y;
        bool blocked;
    } cases[] = {
        {"solid", TILE_SOLID, false, 100, true}, {"death on bottom", TILE_DEATH_ON_BOTTOM, false, 100, true},
        {"free", TILE_FREE, false, 100, false},  {"one-way", TILE_SOLID_ON_TOP, false, 100, false},
        {"block", TILE_FREE, true, 100, true},   {"above the screen", TILE_SOLID, false, -3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = c.y < 0 ? 0 : static_cast<int>(c.y) / 32;
        g_map.tile_types[5][row] = c.t;
        TestBlock block(5, static_cast<int16_t>(row), false);
        g_map.blocks[5][row] = c.block ? &block : nullptr;
        CPlayer& p = ready(165, c.y, 0, -3);
        EXPECT_EQ(p.collision_detection_checktop(), c.blocked);
        EXPECT_NEAR(p.fy, c.blocked ? (row + 1) * 32 + 0.2f : c.y, kEps);
        EXPECT_TRUE(block.calls.empty());
        g_map.blocks[5][row] = nullptr;
        g_map.tile_types[5][row] = TILE_FREE;
    }
}

TEST_F(MapCollisionTest, CheckLeftAndRightPushOutOfWalls) {
    g_map.tile_types[4][10] = TILE_SOLID;
    CPlayer& p = ready(150, 322, 0, 0); // left edge in column 4
    EXPECT_TRUE(p.collision_detection_checkleft());
    EXPECT_NEAR(p.fx, 5 * 32 + 0.2f, kEps);
    EXPECT_FALSE(p.collision_detection_checkleft());

    CPlayer& q = ready(150, -5, 0, 0);
    EXPECT_FALSE(q.collision_detection_checkleft());

    g_map.tile_types[6][10] = TILE_ICE;
    CPlayer& r = ready(180, 322, 0, 0); // right edge in column 6
    EXPECT_TRUE(r.collision_detection_checkright());
    EXPECT_NEAR(r.fx, 6 * 32 - 22.2f, kEps);

    // Across the edge the right side finds column 0 and the player stays on the screen.
    g_map.tile_types[0][10] = TILE_SOLID;
    CPlayer& s = ready(630, 322, 0, 0);
    EXPECT_TRUE(s.collision_detection_checkright());
    EXPECT_NEAR(s.fx, 640 - 22.2f, kEps);
}

TEST_F(MapCollisionTest, CheckSidesFreesASpawnFromSolidCorners) {
    // The box at (170, 170) has its corners in columns 5 and 6, rows 5 and 6; its centre
    // (x 181) lies left of the line between them. At x 185 the centre (196) lies right of it.
    const struct {
        const char* name;
        float x;
        int code;
        float fx, fy;
    } cases[] = {
        {"nothing", 170, 0, 170, 170},
        {"both top: down", 170, 1 | 2, 170, 6 * 32 + 0.2f},
        {"both bottom: up", 170, 4 | 8, 170, 6 * 32 - 25.2f},
        {"left side: right", 170, 1 | 4, 6 * 32 + 0.2f, 170},
        {"right side: left", 170, 2 | 8, 6 * 32 - 22.2f, 170},
        {"top-left, centre left of the edge: down", 170, 1, 170, 6 * 32 + 0.2f},
        {"top-left, centre right of the edge: right", 185, 1, 6 * 32 + 0.2f, 170},
        {"top-right, centre left of the right column: left", 170, 2, 6 * 32 - 22.2f, 170},
        {"all but bottom-right: down and right", 170, 1 | 2 | 4, 6 * 32 + 0.2f, 6 * 32 + 0.2f},
        {"all four: below the lower row", 170, 15, 170, 7 * 32 + 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_map.tile_types[5][5] = (c.code & 1) ? TILE_SOLID : TILE_FREE;
        g_map.tile_types[6][5] = (c.code & 2) ? TILE_DEATH : TILE_FREE;
        g_map.tile_types[5][6] = (c.code & 4) ? TILE_ICE : TILE_FREE;
        g_map.tile_types[6][6] = (c.code & 8) ? TILE_SOLID : TILE_FREE;
        CPlayer& p = ready(c.x, 170, 0, 0);
        p.collision_detection_checksides();
        EXPECT_NEAR(p.fx, c.fx, kEps);
        EXPECT_NEAR(p.fy, c.fy, kEps);
    }
}

} // namespace
