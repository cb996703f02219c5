#pragma once

// The carried-object scene with the mode objects' sheets sized, the item spawn areas under
// the test's control and every object container emptied afterwards.

#include "../carried/carried_fixture.h"
#include "map/map.h"
#include "objects/modeobjects/coins.h"
#include "objects/modeobjects/eggs.h"
#include "objects/modeobjects/flags.h"
#include "support/restore.h"

#include <cmath>
#include <cstdlib>

class ModeObjectTest : public CarriedTest {
  protected:
    void SetUp() override {
        CarriedTest::SetUp();
        SizeSprite(spr_flags, 128, 256);
        SizeSprite(spr_flagbases, 192, 48);
        SizeSprite(spr_egg, 96, 32);
        SizeSprite(spr_kobin, 64, 32);
        SizeSprite(spr_coin, 128, 32);
        noSpawnAreas();
        for (auto& column : g_map.spawn_blocked[1])
            for (bool& b : column)
                b = false;
        srand(7);
    }

    void TearDown() override {
        objectcollisionitems.clean();
        CarriedTest::TearDown();
        for (gfxSprite* s : {&spr_flags, &spr_flagbases, &spr_egg, &spr_kobin, &spr_coin})
            s->freeSurface();
    }

    // No item spawn area: every spawn point is (320, 224).
    static void noSpawnAreas() {
        g_map.spawn_area_count[1] = 0;
        g_map.spawn_area_total[1] = 0;
    }

    // One item spawn area over rows 1 to 12 of the whole width.
    static void openSpawnArea() {
        g_map.spawn_areas[1][0] = SpawnArea{0, 1, 19, 11, 240};
        g_map.spawn_area_count[1] = 1;
        g_map.spawn_area_total[1] = 240;
    }

    static float distance(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
        return std::hypot(static_cast<float>(x1 - x2), static_cast<float>(y1 - y2));
    }

    // The player leaves the match and is deleted, as the clean-up of eliminated players does.
    void removeFromMatch(CPlayer* gone) {
        int16_t n = 0;
        for (int16_t i = 0; i < list_players_cnt; i++)
            if (list_players[i] != gone) list_players[n++] = list_players[i];
        list_players_cnt = n;
        for (auto& p : players)
            if (p.get() == gone) p.reset();
    }

  private:
    ScopedRestore<decltype(CMap::spawn_areas)> areas{g_map.spawn_areas};
    ScopedRestore<decltype(CMap::spawn_area_count)> areacount{g_map.spawn_area_count};
    ScopedRestore<decltype(CMap::spawn_area_total)> areatotal{g_map.spawn_area_total};
    ScopedRestore<decltype(CMap::spawn_blocked)> blocked{g_map.spawn_blocked};
};
