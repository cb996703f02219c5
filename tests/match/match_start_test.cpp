#include "map/map.h"
#include "map/maplist.h"
#include "match/game_loop.h"
#include "match/match_draw.h"
#include "match/match_start.h"
#include "match_world.h"
#include "platform/gfx.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// The catalogue at its first map, as the program starts it, whatever map an earlier match
// left current; the current map is put back when it goes.
struct KeepCurrentMap {
    KeepCurrentMap() {
        while (maplist.GetCurrent()->second->index != 0)
            maplist.next(false);
    }
    ~KeepCurrentMap() { maplist.SetCurrent(saved); }
    MapIterator saved = maplist.GetCurrent();
};

int blockCells(const CMap& map) {
    int cells = 0;
    for (int x = 0; x < MAPWIDTH; x++)
        for (int y = 0; y < MAPHEIGHT; y++)
            if (map.block_codes[x][y] >= 0 && map.block_codes[x][y] <= 14) cells++;
    return cells;
}

// The player's box (22 x 25 at ix, iy) lies in one of the map's spawn areas of the kind.
bool inSpawnArea(const CMap& map, int kind, const CPlayer& p) {
    for (int i = 0; i < map.spawn_area_count[kind]; i++) {
        const SpawnArea& a = map.spawn_areas[kind][i];
        if (p.ix >= a.left * TILESIZE && p.ix + 22 <= (a.left + a.width + 1) * TILESIZE &&
            p.iy >= a.top * TILESIZE && p.iy + 25 <= (a.top + a.height + 1) * TILESIZE)
            return true;
    }
    return false;
}

// The menu leaves the preview of another map in g_map; the match start reads the chosen
// map in full over it (what a preview skips too: warp exits, spawn and draw areas), builds
// its blocks, and the match then runs on it: players spawn in its spawn areas, frames pass
// with the mode thinking and the players moving, and the blocks stay.
TEST(MatchStart, TheChosenMapIsReadInFullWithItsBlocksAndTheMatchRuns) {
    ASSERT_TRUE(gfx_init(640, 480, false));
    blitdest = screen;
    {
        MatchWorld world;
        world.keep(currentgamemode);
        world.keep(game_values.framelimit);
        game_values.music = game_values.sound = false;
        game_values.framelimit = 0;
        currentgamemode = -1; // the world's own mode stays current
        game_values.playercontrol[0] = game_values.playercontrol[1] = CONTROL_BOT;
        game_values.playercontrol[2] = game_values.playercontrol[3] = CONTROL_OFF;
        KeepCurrentMap keepCurrent;

        // The chosen map: the first of the catalogue with blocks, as a full read gives it;
        // the preview in g_map is of the map after it.
        auto expected = std::make_unique<CMap>();
        bool found = false;
        for (int k = 0; k < maplist.GetCount() && !found; k++) {
            found = expected->loadMap(maplist.currentFilename(), READ_FULL) && blockCells(*expected) > 0;
            if (!found) maplist.next(false);
        }
        ASSERT_TRUE(found) << "no map of the catalogue has blocks";
        ASSERT_GT(expected->spawn_area_count[0], 0);
        const MapIterator chosen = maplist.GetCurrent();
        maplist.next(false);
        ASSERT_NE(maplist.GetCurrent(), chosen);
        ASSERT_TRUE(g_map.loadMap(maplist.currentFilename(), READ_PREVIEW));
        maplist.SetCurrent(chosen);
        game_values.runstate = RUN_START_FADE;

        ASSERT_TRUE(StartMatch());
        EXPECT_EQ(game_values.runstate, RUN_IN_GAME);

        // Read in full.
        EXPECT_EQ(memcmp(g_map.tile_types, expected->tile_types, sizeof(g_map.tile_types)), 0);
        EXPECT_EQ(memcmp(g_map.block_codes, expected->block_codes, sizeof(g_map.block_codes)), 0);
        EXPECT_EQ(memcmp(g_map.warps, expected->warps, sizeof(g_map.warps)), 0);
        EXPECT_EQ(g_map.warp_exit_count, expected->warp_exit_count);
        for (int kind = 0; kind < NUMSPAWNAREATYPES; kind++) {
            SCOPED_TRACE(kind);
            ASSERT_EQ(g_map.spawn_area_count[kind], expected->spawn_area_count[kind]);
            EXPECT_EQ(g_map.spawn_area_total[kind], expected->spawn_area_total[kind]);
            EXPECT_EQ(memcmp(g_map.spawn_areas[kind], expected->spawn_areas[kind],
                             sizeof(SpawnArea) * static_cast<size_t>(expected->spawn_area_count[kind])),
                      0);
        }
        EXPECT_EQ(g_map.draw_area_count, expected->draw_area_count);
        EXPECT_EQ(g_map.platform_count, expected->platform_count);
        EXPECT_GT(spr_background.getWidth(), 0) << "the map's own background";

        // Its blocks: one object for each block cell, in its cell.
        const int cells = blockCells(*expected);
        for (int x = 0; x < MAPWIDTH; x++)
            for (int y = 0; y < MAPHEIGHT; y++)
                if (expected->block_codes[x][y] >= 0 && expected->block_codes[x][y] <= 14) {
                    EXPECT_NE(g_map.blocks[x][y], nullptr) << x << "," << y;
                }
        EXPECT_EQ(objectblocks.objects_cnt, cells);

        // And the match runs on it.
        ManualClock clock;
        FrameRates rates;
        SetupMatch();
        ASSERT_EQ(list_players_cnt, 2);
        int16_t startx[2], starty[2];
        for (int i = 0; i < 2; i++) {
            const CPlayer& p = *list_players[i];
            EXPECT_TRUE(inSpawnArea(*expected, 0, p)) << "player " << i << " at " << p.ix << "," << p.iy;
            startx[i] = p.ix;
            starty[i] = p.iy;
        }
        for (int f = 0; f < 32 + 300; f++)
            ASSERT_TRUE(RunGameFrame(rates)) << "frame " << f;
        EXPECT_EQ(game_values.runstate, RUN_IN_GAME);
        EXPECT_EQ(game_values.fadealpha, 0);
        EXPECT_EQ(world.mode.thinks, 300);
        ASSERT_EQ(list_players_cnt, 2);
        int moved = 0;
        for (int i = 0; i < 2; i++)
            moved += list_players[i]->ix != startx[i] || list_players[i]->iy != starty[i];
        EXPECT_GT(moved, 0) << "the bots play";
        EXPECT_EQ(objectblocks.objects_cnt, cells);
        CleanUp();
    }
    gfx_close();
}

} // namespace
