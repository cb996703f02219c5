#include "map/map.h"
#include "match/match_start.h"
#include "match_world.h"
#include "platform/gfx.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchStart, TheChosenMapIsReadInFullWithItsBlocksAndTheMatchRuns) {
    ASSERT_TRUE(gfx_init(640, 480, false));
    blitdest = screen;
    MatchWorld world;
    game_values.music = false;
    game_values.runstate = RUN_START_FADE;

    ASSERT_TRUE(StartMatch());

    EXPECT_EQ(game_values.runstate, RUN_IN_GAME);
    int cells = 0;
    for (int x = 0; x < MAPWIDTH; x++)
        for (int y = 0; y < MAPHEIGHT; y++)
            if (g_map.block_codes[x][y] >= 0 && g_map.block_codes[x][y] <= 14) {
                cells++;
                EXPECT_NE(g_map.blocks[x][y], nullptr);
            }
    EXPECT_EQ(objectblocks.objects_cnt, cells);
    EXPECT_GT(spr_background.getWidth(), 0) << "the map's own background";
    gfx_close();
}

} // namespace
