/*
 * Checks the moving platform from its path angle up to the map's operations on all its platforms.
 * The shared helper builds a platform over a small tile grid and a straight two-point path, and
 * the tests then step it with update() and read its position, velocity and no-spawn zone. Expected
 * values are whole pixels or exact floats, so changes in how a leg ends or a coordinate is rounded
 * show up here. The drawing and map tests work on the globals g_map and blitdest.
 */
#include "map/moving_platform.h"

#include "map/map.h"
#include "platform/gfx.h"
#include "support/pixels.h"
#include "support/restore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Column first: t[i][j] is column i, row j, so the outer array has w entries and each inner one h.
int16_t** grid(int16_t w, int16_t h, int16_t tile) {
    int16_t** t = new int16_t*[w];
    for (int i = 0; i < w; i++) {
        t[i] = new int16_t[h];
        for (int j = 0; j < h; j++)
            t[i][j] = tile;
    }
    return t;
}

std::unique_ptr<MovingPlatform> platform(float speed, float sx, float sy, float ex, float ey, int16_t w = 1,
                                         int16_t h = 1, bool preview = false) {
    return std::make_unique<MovingPlatform>(grid(w, h, 960), w, h,
                                            new MovingPlatformPath(speed, sx, sy, ex, ey), true, preview);
}

// Updates until the platform reverses; answers how many updates that took.
int updatesToReverse(MovingPlatform& p, int limit = 10000) {
    // The direction is read once at the start, so the count includes the update that turns the
    // platform round. The limit makes a platform that never reverses answer -1 instead of hanging
    // the test.
    bool forward = p.forward;
    for (int n = 1; n <= limit; n++) {
        p.update();
        if (p.forward != forward) return n;
    }
    return -1;
}

TEST(MovingPlatformPath, AngleFromTheTwoPoints) {
    // y grows downwards, so a positive quarter turn points down. Straight up is expected as 3/2
    // pi, where atan2 would give -pi/2.
    struct Case {
        float sx, sy, ex, ey, angle;
    } cases[] = {
        {0, 0, 0, 10, 1.5707963f},   // down
        {0, 10, 0, 0, 4.712389f},    // up
        {5, 5, 5, 5, 4.712389f},     // equal points point up
        {0, 0, 10, 0, 0.0f},         // right
        {10, 0, 0, 0, 3.1415927f},   // left
        {0, 0, 10, 10, 0.78539819f}, // atan2
    };
    for (const Case& c : cases) {
        MovingPlatformPath path(1, c.sx, c.sy, c.ex, c.ey);
        EXPECT_FLOAT_EQ(path.angle, c.angle) << c.sx << "," << c.sy << " -> " << c.ex << "," << c.ey;
    }
}

TEST(MovingPlatform, TravelsBackAndForthEndingEachLegOnItsEndPoint) {
    // Down at speed 2 from 64 to 448: 192 updates a leg. While going down the horizontal
    // speed is the tiny remainder of cos(pi/2); the first reversal makes it exactly 0.
    auto down = platform(2, 320, 64, 320, 448);
    EXPECT_NE(down->vel_x, 0.0f);
    EXPECT_LT(std::fabs(down->vel_x), 0.001f);
    EXPECT_EQ(updatesToReverse(*down), 192);
    EXPECT_EQ(down->y, 448.0f);
    EXPECT_EQ(down->vel_x, 0.0f);
    EXPECT_EQ(down->vel_y, -2.0f);
    EXPECT_EQ(updatesToReverse(*down), 192);
    EXPECT_EQ(down->y, 64.0f);
    EXPECT_EQ(down->y_px, 64);

    // A leg that is not a whole number of steps is cut short on its end point.
    auto odd = platform(3, 0, 0, 100, 0);
    // 100 / 3 is 33.3, so 33 full steps reach 99 and the 34th would reach 102; it has to stop on
    // 100.
    EXPECT_EQ(updatesToReverse(*odd), 34);
    EXPECT_EQ(odd->x, 100.0f);
    EXPECT_EQ(odd->x_px, 100);

    // Leftward: angle pi; the vertical remainder of sin(pi) goes at the first reversal.
    auto left = platform(2, 300, 200, 100, 200);
    EXPECT_LT(left->vel_x, 0.0f);
    EXPECT_EQ(updatesToReverse(*left), 100);
    EXPECT_EQ(left->vel_y, 0.0f);
    EXPECT_EQ(left->vel_x, 2.0f);

    // Diagonal: both coordinates must be reached.
    auto diagonal = platform(5, 0, 0, 30, 40);
    // The path is 50 long (30, 40), so speed 5 splits into 3 across and 4 down, and 10 updates
    // finish it. old_vel_y still has the 4 of the leg just ended.
    EXPECT_EQ(updatesToReverse(*diagonal), 10);
    EXPECT_EQ(diagonal->x, 30.0f);
    EXPECT_EQ(diagonal->y, 40.0f);
    EXPECT_EQ(diagonal->old_vel_y, 4.0f);
}

TEST(MovingPlatform, PreviewPlatformIsBuiltAtHalfScale) {
    // Tile size, end points and speed are all halved, so a leg takes as many updates as at full
    // size: 100 pixels at 1 is the same as 200 at 2.
    auto p = platform(2, 100, 200, 300, 200, 3, 1, true);
    EXPECT_EQ(p->width_px, 48);
    EXPECT_EQ(p->height_px, 16);
    EXPECT_EQ(p->x, 50.0f);
    EXPECT_EQ(p->y, 100.0f);
    EXPECT_FLOAT_EQ(p->vel_x, 1.0f);
    EXPECT_EQ(updatesToReverse(*p), 100);
    EXPECT_EQ(p->x, 150.0f);
}

TEST(MovingPlatform, ResetOnTheWayBackStandsAtTheStartForTwoUpdates) {
    auto p = platform(2, 0, 0, 10, 0);
    updatesToReverse(*p); // now travelling back
    // The first leg took 5 updates, so this one brings x from 10 to 8 before the reset.
    p->update();
    p->ResetPath();
    EXPECT_EQ(p->x, 0.0f);
    EXPECT_TRUE(p->forward);
    p->update();
    EXPECT_EQ(p->x, 0.0f);
    p->update();
    EXPECT_EQ(p->x, 0.0f);
    p->update();
    EXPECT_EQ(p->x, 2.0f);
}

TEST(MovingPlatform, ASpeedOfZeroNeverMovesAndSaysSo) {
    auto p = platform(0, 40, 40, 200, 40);
    // Capturing starts before the first update because the message is printed on every update, not
    // just once.
    testing::internal::CaptureStdout();
    p->update();
    p->update();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Platform is not moving.  This is probably a problem!\n"
              "Platform is not moving.  This is probably a problem!\n");
    EXPECT_EQ(p->x, 40.0f);
}

TEST(MovingPlatform, NoSpawnZone) {
    auto p = platform(2, 100, 100, 300, 100, 2, 2); // 64x64, centre (100, 100)
    p->CalculateNoSpawnZone(0);
    EXPECT_EQ(p->zone_left, 68);
    EXPECT_EQ(p->zone_right, 132);
    EXPECT_EQ(p->zone_top, 68);
    EXPECT_EQ(p->zone_bottom, 132);
    // Right edge exactly on the zone's left: inside. Left edge on the zone's right: outside.
    EXPECT_TRUE(p->IsInNoSpawnZone(36, 80, 32, 32));
    EXPECT_FALSE(p->IsInNoSpawnZone(132, 80, 32, 32));
    EXPECT_TRUE(p->IsInNoSpawnZone(80, 36, 32, 32));
    EXPECT_FALSE(p->IsInNoSpawnZone(80, 132, 32, 32));

    // 36 updates at speed 2 are 72 pixels: 68 - 72 is -4 and 132 + 72 is 204. The zone may run
    // past the screen edge without being clamped.
    p->CalculateNoSpawnZone(36); // grown along its travel only
    EXPECT_EQ(p->zone_left, -4);
    EXPECT_EQ(p->zone_right, 204);
    EXPECT_EQ(p->zone_top, 68);
}

TEST(MovingPlatform, FarPointsSaturateInsteadOfWrapping) {
    auto p = platform(1, 1e9f, -1e9f, 1e9f, 0);
    // The pixel positions are 16 bits wide. A wrapped value could land on the screen and make the
    // zone cover spots far from the platform.
    EXPECT_EQ(p->x_px, 32767);
    EXPECT_EQ(p->y_px, -32768);
    p->CalculateNoSpawnZone(51);
    EXPECT_FALSE(p->IsInNoSpawnZone(0, 0, 22, 25));
}

TEST(MovingPlatform, DrawnOnceNeverAcrossTheScreenEdge) {
    // One red tile as tile 0 of the 32-pixel tile set.
    SDL_Surface* tileset = makeSurface(1024, 960);
    fillRGB(tileset, 255, 0, 255);
    SDL_SetColorKey(tileset, SDL_SRCCOLORKEY, SDL_MapRGB(tileset->format, 255, 0, 255));
    SDL_Rect tile0 = {0, 0, 32, 32};
    SDL_FillRect(tileset, &tile0, SDL_MapRGB(tileset->format, 255, 0, 0));
    ScopedRestore keepTiles(g_map.tileset_images[0], tileset);
    SDL_Surface* target = makeSurface(640, 480);
    ScopedRestore keepDest(blitdest, target);

    // 64 pixels wide and centred on x = 10, the platform spans -22 to 41, so column 41 is red and
    // 42 is not. A copy wrapped round the edge would show from column 618, within the columns
    // checked below.
    auto p = std::make_unique<MovingPlatform>(grid(2, 1, 0), 2, 1,
                                              new MovingPlatformPath(1, 10, 100, 10, 300), true, false);
    fillRGB(target, 0, 0, 0);
    p->draw();
    SDL_Color left = getRGB(target, 0, 100), inside = getRGB(target, 41, 90), past = getRGB(target, 42, 90);
    EXPECT_EQ(left.r, 255);
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(past.r, 0);
    for (int x = 600; x < 640; x++)
        ASSERT_EQ(getRGB(target, x, 100).r, 0) << x;

    p->draw(100, 50); // the preview's offset form
    EXPECT_EQ(getRGB(target, 120, 150).r, 255);

    SDL_FreeSurface(tileset);
    SDL_FreeSurface(target);
}

TEST(MovingPlatform, MapOperationsReachEveryPlatform) {
    CMap& map = g_map;
    map.clearPlatforms();
    map.platforms = new MovingPlatform*[2];
    map.platforms[0] =
        new MovingPlatform(grid(1, 1, 960), 1, 1, new MovingPlatformPath(2, 0, 0, 100, 0), true, false);
    map.platforms[1] =
        new MovingPlatform(grid(1, 1, 960), 1, 1, new MovingPlatformPath(2, 0, 200, 0, 0), true, false);
    map.platform_count = 2;

    map.updatePlatforms();
    EXPECT_EQ(map.platforms[0]->x, 2.0f);
    EXPECT_EQ(map.platforms[1]->y, 198.0f);
    map.CalculatePlatformNoSpawnZones();
    // Only the second platform's zone holds this box, as the first travels along y = 0. A search
    // that stopped at the first platform would miss it.
    EXPECT_TRUE(map.IsInPlatformNoSpawnZone(0, 190, 4, 4));
    EXPECT_FALSE(map.IsInPlatformNoSpawnZone(300, 300, 4, 4));
    map.resetPlatforms();
    EXPECT_EQ(map.platforms[0]->x, 0.0f);
    EXPECT_EQ(map.platforms[1]->y, 200.0f);
    map.clearPlatforms();
    EXPECT_EQ(map.platforms, nullptr);
}

} // namespace
