/*
 * Tests how the match state is built and cleared: blocks made from the map's cells, a full
 * clean-up, and the removal of dead players. The block tests share a fixture that writes known
 * codes into the global map, which LoadMapObjects and CleanUp then turn into block objects, cell
 * pointers and switch lists. The player tests build a MatchWorld, mark players dead, call
 * CleanDeadPlayers and read back the global player list and the mode. The map is global too, so
 * the fixture saves the arrays it changes and puts them back.
 */
#include "effects/effect_layers.h"
#include "map/map.h"
#include "match/game_loop.h"
#include "match_world.h"
#include "objects/blocks/block.h"
#include "platform/eyecandy.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Every block code once, an empty cell, and codes the reader never gives.
class MapBlocks : public ::testing::Test {
  protected:
    // Saves the codes and switch states before overwriting them. Row 3 gets code n in column n;
    // with the switch cell at 19,14 that makes 16 cells that must give a block, while 99, -3 and
    // the empty cells must give none.
    void SetUp() override {
        memcpy(savedCodes, g_map.block_codes, sizeof(savedCodes));
        memcpy(savedSwitches, g_map.switch_states, sizeof(savedSwitches));
        for (auto& column : g_map.block_codes)
            for (int16_t& code : column)
                code = BLOCKCELL_NONE;
        for (int16_t code = 0; code <= 14; code++)
            g_map.block_codes[code][3] = code;
        g_map.block_codes[0][5] = 99;
        g_map.block_codes[1][5] = -3;
        // A second colour-2 switch cell besides code 13 in row 3, so that one switch list receives
        // two blocks.
        g_map.block_codes[19][14] = BLOCKCELL_SWITCH_0 + 2;
        g_map.switch_states[2] = 1;
    }
    void TearDown() override {
        memcpy(g_map.block_codes, savedCodes, sizeof(savedCodes));
        memcpy(g_map.switch_states, savedSwitches, sizeof(savedSwitches));
    }

    MatchWorld world;
    // The copies need the same shape as the map's own arrays, because each memcpy takes its length
    // from the copy.
    int16_t savedCodes[MAPWIDTH][MAPHEIGHT];
    int16_t savedSwitches[4];
};

TEST_F(MapBlocks, OneBlockPerBlockCellInItsCellAndSwitchList) {
    // A block left from before: if the load did not clear the list first, the count below would be
    // 17.
    objectblocks.add(new TestObject("old block", 0, 0));

    LoadMapObjects();

    EXPECT_EQ(objectblocks.objects_cnt, 16) << "the old blocks are gone";
    const BlockType expected[15] = {
        BLOCK_BREAKABLE,   BLOCK_POWERUP, BLOCK_DONUT,       BLOCK_FLIP,        BLOCK_BOUNCE,
        BLOCK_NOTE,        BLOCK_THROW,   BLOCK_ONOFFSWITCH, BLOCK_ONOFFSWITCH, BLOCK_ONOFFSWITCH,
        BLOCK_ONOFFSWITCH, BLOCK_SWITCH,  BLOCK_SWITCH,      BLOCK_SWITCH,      BLOCK_SWITCH};
    for (int16_t code = 0; code <= 14; code++) {
        IO_Block* block = g_map.blocks[code][3];
        ASSERT_NE(block, nullptr) << code;
        EXPECT_EQ(block->getBlockType(), expected[code]) << code;
        EXPECT_EQ(block->ix, code * 32);
        EXPECT_EQ(block->iy, 3 * 32);
    }
    EXPECT_EQ(g_map.blocks[0][5], nullptr);
    EXPECT_EQ(g_map.blocks[1][5], nullptr);
    EXPECT_EQ(g_map.blocks[5][5], nullptr);

    // Lists 0 to 3 hold the on/off switches (codes 7 to 10) and lists 4 to 7 the switch blocks
    // (codes 11 to 14), both in colour order.
    for (int c = 0; c < 4; c++)
        EXPECT_EQ(g_map.switch_lists[c].size(), 1u) << c;
    // Holds code 13 from column 13 and the extra cell at 19,14, which is loaded later and so
    // stands last.
    EXPECT_EQ(g_map.switch_lists[4 + 2].size(), 2u);
    EXPECT_EQ(g_map.switch_lists[4 + 2].back(), g_map.blocks[19][14]);
    EXPECT_EQ(g_map.blocks[19][14]->state, 1) << "colour 2 starts from its map switch state";
    EXPECT_EQ(g_map.blocks[9][3]->state, 3) << "the colour-2 on/off switch starts off";

    LoadMapObjects();
    EXPECT_EQ(objectblocks.objects_cnt, 16) << "a second load replaces, not adds";
    EXPECT_EQ(g_map.switch_lists[0].size(), 1u);
}

// Puts something in each list and moves the screen off centre first, so that the zeros afterwards
// prove the clearing. The codes written by SetUp are still in the map, which is why the block list
// ends at 16 and not at 0.
TEST_F(MapBlocks, CleanUpEmptiesTheMatchAndRebuildsTheBlocks) {
    addPlayer(0);
    addPlayer(1);
    objectsfront.add(new TestObject("f", 0, 0));
    objectsplayer.add(new TestObject("p", 0, 0));
    objectcollisionitems.add(new TestObject("c", 0, 0));
    eyecandyfront.add(new CEyecandy());
    eyecandyback.add(new CEyecandy());
    x_shake = 4;
    y_shake = 6;

    CleanUp();

    EXPECT_EQ(list_players_cnt, 0);
    EXPECT_EQ(list_players[0], nullptr);
    EXPECT_EQ(objectsfront.objects_cnt, 0);
    EXPECT_EQ(objectsplayer.objects_cnt, 0);
    EXPECT_EQ(objectcollisionitems.objects_cnt, 0);
    EXPECT_EQ(eyecandyfront.count, 0);
    EXPECT_EQ(eyecandyback.count, 0);
    EXPECT_EQ(objectblocks.objects_cnt, 16);
    EXPECT_EQ(x_shake, 0);
    EXPECT_EQ(y_shake, 0);
}

// Players 0 and 2 survive, so p2 moves from index 2 to 1 and its localid follows. What pointed to
// a removed player is cleared: the respawn timer, the kill credit with its timer, and the four
// mode pointers set here. p1 and p3 are not read after the call.
TEST(CleanDeadPlayers, RemovesTheDeadRenumbersAndForgetsThem) {
    MatchWorld world(4);
    CPlayer* p0 = addPlayer(0);
    CPlayer* p1 = addPlayer(1);
    CPlayer* p2 = addPlayer(2);
    CPlayer* p3 = addPlayer(3);
    p1->state = PLAYER_DEAD;
    p3->state = PLAYER_DEAD;
    respawn[1] = 3; // was waiting to respawn
    p0->killcredit = p1;
    p0->killcredittimer = 40;
    p2->killcredit = p0;
    p2->killcredittimer = 20;
    world.mode.tagged = p1;
    world.mode.chicken = p3;
    world.mode.starholder = p3;
    world.mode.frenzyowner = p1;

    CleanDeadPlayers();

    ASSERT_EQ(list_players_cnt, 2);
    EXPECT_EQ(list_players[0], p0);
    EXPECT_EQ(list_players[1], p2);
    EXPECT_EQ(list_players[2], nullptr);
    EXPECT_EQ(p0->localid, 0);
    EXPECT_EQ(p2->localid, 1);
    EXPECT_EQ(respawn[1], 0) << "no spawn egg for a removed player";
    EXPECT_EQ(p0->killcredit, nullptr);
    EXPECT_EQ(p0->killcredittimer, 0);
    EXPECT_EQ(p2->killcredit, p0) << "a credit naming a player still in the match stays";
    EXPECT_EQ(p2->killcredittimer, 20);
    EXPECT_EQ(world.mode.tagged, nullptr);
    EXPECT_EQ(world.mode.chicken, nullptr);
    EXPECT_EQ(world.mode.starholder, nullptr);
    EXPECT_EQ(world.mode.frenzyowner, nullptr);
}

TEST(CleanDeadPlayers, EliminationEndsTheMatchOnlyWhenItMay) {
    struct Case {
        const char* what;
        GameModeType mode;
        bool alreadyOver;
        // Applies to both players: true makes both dead, false leaves both ready.
        bool anyDead;
        bool over;
        int16_t winner;
    };
    const Case cases[] = {
        {"the last teams removed together: no winner", GAME_MODE_CLASSIC, false, true, true, -1},
        {"nobody removed", GAME_MODE_CLASSIC, false, false, false, 5},
        {"the boss mode decides for itself", GAME_MODE_BOSS, false, true, false, 5},
        {"a match already over keeps its winner", GAME_MODE_CLASSIC, true, true, true, 5},
    };
    for (const Case& c : cases) {
        MatchWorld world(2);
        world.mode.gamemode = c.mode;
        world.mode.gameover = c.alreadyOver;
        // 5 is not a team of this two-team world, so finding it afterwards shows that the winner
        // was left alone, while -1 shows that it was written.
        world.mode.winningteam = 5;
        addPlayer(0, 0, 0, c.anyDead ? PLAYER_DEAD : PLAYER_READY);
        addPlayer(1, 0, 0, c.anyDead ? PLAYER_DEAD : PLAYER_READY);

        CleanDeadPlayers();

        EXPECT_EQ(world.mode.gameover, c.over) << c.what;
        EXPECT_EQ(world.mode.winningteam, c.winner) << c.what;
    }
}

} // namespace
