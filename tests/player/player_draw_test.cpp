/*
 * Checks how a player looks on screen, in two layers. The tests on Drawing call one decision or
 * update at a time, such as the colour variant, the facing, the sprite frame or the swap position,
 * and compare the resulting fields or effects with tables of cases. The tests on DrawingOnScreen
 * load a skin, draw onto the 640x480 screen surface and count or compare pixels. Each of those
 * draws needs the screen cleared first, because black stands for "nothing drawn". Expected places
 * are worked out from the player's ix and iy, with the body's 32x32 cell starting at (ix - 5, iy -
 * 4).
 */
#include "player/player_scene_fixture.h"

#include "effects/effects.h"
#include "effects/text_effects.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/palette.h"
#include "platform/skins.h"
#include "player/player_draw.h"
#include "support/pixels.h"

#include <string>
#include <vector>

namespace {

class Drawing : public PlayerScene {};

// The rows climb from the weakest rule to the strongest and leave weaker conditions switched on,
// so each expected number also proves an order. The "tagged" row, for instance, has a star holder,
// another team's freeze and a shield set as well, yet must give 160 and not 192, 256 or 128.
TEST_F(Drawing, ColourVariantByFirstMatchingRule) {
    struct Case {
        const char* name;
        bool invincible, tagged, starholder, shine, frozenbyother, frozenbyown, shield;
        int16_t variant;
    } cases[] = {
        {"plain", false, false, false, false, false, false, false, 0},
        {"shielded", false, false, false, false, false, false, true, 128},
        {"frozen by another team", false, false, false, false, true, false, true, 256},
        {"own team's clock", false, false, false, false, false, true, true, 128},
        {"Ztar holder", false, false, true, false, true, false, true, 192},
        {"Shine holder", false, false, true, true, false, false, false, 224},
        {"tagged", false, true, true, false, true, false, true, 160},
        {"star flash wins", true, true, true, false, true, false, true, 96},
    };
    CPlayer& p = addPlayer(0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.invincible = c.invincible;
        // An offset that no other row expects, so a result of 96 can only have come from the
        // invincibility flash.
        p.starvariant = 96;
        mode.tagged = c.tagged ? &p : nullptr;
        mode.starholder = c.starholder ? &p : nullptr;
        game_values.modesettings.star.startype = c.shine ? STARTYPE_SHINE : STARTYPE_ZTAR;
        game_values.slowdownfreeze = c.frozenbyother || c.frozenbyown;
        // The player is on team 1, so 1 makes the clock its own and 2 makes it another team's. In
        // rows without a freeze the 2 has no effect, because slowdownfreeze is false.
        game_values.slowdownteam = c.frozenbyown ? 1 : 2;
        p.shield = c.shield;
        EXPECT_EQ(ChooseVariantOffset(p), c.variant);
    }
}

// With no key held the frame decides: even faces right and odd faces left, except for the skid
// frames 6 and 7, which are the other way round. A single held key overrides the frame, as in
// "left held" with the even frame 0. With both keys held the sign of velx decides, and at zero
// speed left wins.
TEST_F(Drawing, FacingFollowsKeysMotionAndFrame) {
    struct Case {
        const char* name;
        bool left, right;
        float velx;
        int16_t frame;
        int32_t state;
        bool facesright;
    } cases[] = {
        {"last frame odd", false, false, 0, 3, PLAYER_READY, false},
        {"last frame even", false, false, 0, 2, PLAYER_READY, true},
        {"skid moving right faces left", false, false, 0, 6, PLAYER_READY, false},
        {"skid moving left faces right", false, false, 0, 7, PLAYER_READY, true},
        {"left held", true, false, 0, 0, PLAYER_READY, false},
        {"right held", false, true, 0, 1, PLAYER_READY, true},
        {"both held moving right", true, true, 2.0f, 1, PLAYER_READY, true},
        {"both held moving left", true, true, -2.0f, 0, PLAYER_READY, false},
        {"both held standing: left wins", true, true, 0, 0, PLAYER_READY, false},
    };
    CPlayer& p = addPlayer(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holdKey(p, GAMEKEY_LEFT, c.left);
        holdKey(p, GAMEKEY_RIGHT, c.right);
        p.velx = c.velx;
        p.spriteframe = c.frame;
        p.state = c.state;
        EXPECT_EQ(p.IsPlayerFacingRight(), c.facesright);
    }
    // A walk-style swap faces the destination.
    game_values.swapping = true;
    // The walk goes from x 300 to x 100, which is leftwards, so the expected answer is "not facing
    // right".
    game_values.swapstyle = SWAPSTYLE_WALK;
    p.swapfromx = 300;
    p.swaptox = 100;
    holdKey(p, GAMEKEY_RIGHT);
    EXPECT_FALSE(p.IsPlayerFacingRight());
}

// Each row gives the frame before and after one SetSprite call. Even results face right and odd
// ones left, apart from the skid pair: 6 belongs to rightward motion with Left held, 7 to the
// reverse. On ice without keys the same speeds give the standing frames 0 and 1 instead of a skid.
// Spawning uses the air frame 5 even though inair is false.
TEST_F(Drawing, SpriteFrameOfTheMotion) {
    struct Case {
        const char* name;
        bool inair, onice, left, right;
        float velx;
        int32_t state;
        int16_t before, after;
    } cases[] = {
        {"standing keeps its facing", false, false, false, false, 0, PLAYER_READY, 3, 1},
        {"standing with right held", false, false, false, true, 0, PLAYER_READY, 1, 0},
        {"in the air facing left", true, false, true, false, -3, PLAYER_READY, 0, 5},
        {"spawning keeps its facing", false, false, false, false, 0, PLAYER_SPAWNING, 1, 5},
        {"skid while moving right", false, false, true, false, 3, PLAYER_READY, 0, 6},
        {"skid while moving left", false, false, false, true, -3, PLAYER_READY, 0, 7},
        {"sliding on ice moving right", false, true, false, false, 3, PLAYER_READY, 2, 0},
        {"sliding on ice moving left", false, true, false, false, -3, PLAYER_READY, 3, 1},
        {"running right turns a left frame", false, false, false, true, 3, PLAYER_READY, 1, 0},
        {"running left turns a right frame", false, false, true, false, -3, PLAYER_READY, 7, 1},
    };
    CPlayer& p = addPlayer(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.inair = c.inair;
        p.onice = c.onice;
        holdKey(p, GAMEKEY_LEFT, c.left);
        holdKey(p, GAMEKEY_RIGHT, c.right);
        p.velx = c.velx;
        p.state = c.state;
        p.spriteframe = c.before;
        p.animationtimer = 3; // the run does not step this frame
        p.SetSprite();
        EXPECT_EQ(p.spriteframe, c.after);
    }
}

// Starting with animationtimer at 1 makes the first call step the run from frame 0 to 2. That
// frame then lasts four calls, frame 0 the next four, and the ninth call is back at 2, which
// spells "222200002".
TEST_F(Drawing, RunningTogglesEveryFourFramesAndSkiddingSmokesEveryFourth) {
    CPlayer& p = addPlayer(0, 0, 100, 200);
    holdKey(p, GAMEKEY_RIGHT);
    p.velx = 4.0f;
    p.spriteframe = 0;
    p.animationtimer = 1;
    std::string frames;
    for (int i = 0; i < 9; i++) {
        p.SetSprite();
        frames += char('0' + p.spriteframe);
    }
    EXPECT_EQ(frames, "222200002");

    holdKey(p, GAMEKEY_RIGHT, false);
    // velx is still 4, so holding Left against it turns the run into a skid. Eight calls from a
    // smoke timer of 0 must leave two puffs, one for each four calls, at the player's x and 13
    // pixels below its y of 200.
    holdKey(p, GAMEKEY_LEFT);
    p.frictionsmoketimer = 0;
    for (int i = 0; i < 8; i++)
        p.SetSprite();
    auto smoke = effects<EC_SingleAnimation>(eyecandyfront);
    ASSERT_EQ(smoke.size(), 2u);
    EXPECT_EQ(smoke[0]->spr, &spr_frictionsmoke);
    EXPECT_FLOAT_EQ(smoke[0]->x, 100.0f);
    EXPECT_FLOAT_EQ(smoke[0]->y, 213.0f);

    // Nothing changes while paused.
    game_values.paused = true;
    // Left is still held against a rightward speed, which would select skid frame 6 if the call
    // were not paused. Frame 3 surviving therefore shows that SetSprite did nothing.
    p.spriteframe = 3;
    p.SetSprite();
    EXPECT_EQ(p.spriteframe, 3);
}

// A growing effect count marks the calls that really made a text. Of 41 calls only 1, 21 and 41
// may do so: the first request shows at once and the following nineteen are swallowed.
TEST_F(Drawing, FloatingTextsShowOnceInTwentyCalls) {
    CPlayer& p = addPlayer(0, 0, 200, 100);
    std::string shown;
    for (int call = 1; call <= 41; call++) {
        int before = eyecandyfront.count;
        p.spawnText("Winner!");
        if (eyecandyfront.count > before) shown += std::to_string(call) + " ";
    }
    EXPECT_EQ(shown, "1 21 41 ");
    auto texts = effects<EC_GravText>(eyecandyfront);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0]->font, &game_font_large);
    EXPECT_STREQ(texts[0]->text, "Winner!");
    EXPECT_FLOAT_EQ(texts[0]->y, 100.0f);
    EXPECT_FLOAT_EQ(texts[0]->vely, -9.0f);
}

// A quarter of the walk from (100, 200) to (300, 100) gives x = 100 + 0.25 * 200 = 150 and y = 200
// - 0.25 * 100 = 175. The blink style has no positions in between: swapblink picks the start or
// the destination.
TEST_F(Drawing, SwapMovesTheReadyPlayerByStyle) {
    CPlayer& p = addPlayer(0, 0);
    p.swapfromx = 100;
    p.swapfromy = 200;
    p.swaptox = 300;
    p.swaptoy = 100;
    game_values.swapstyle = SWAPSTYLE_WALK;
    game_values.swapprogress = 0.25f;
    p.updateswap();
    EXPECT_EQ(p.ix, 150);
    EXPECT_EQ(p.iy, 175);

    game_values.swapstyle = SWAPSTYLE_BLINK;
    game_values.swapblink = true;
    p.updateswap();
    EXPECT_EQ(p.ix, 100);
    game_values.swapblink = false;
    p.updateswap();
    EXPECT_EQ(p.ix, 300);
    EXPECT_EQ(p.iy, 100);

    // For a ready player swapblink would now bring x back to 100. It stays at 300, because a
    // spawning player is not moved by the swap.
    p.state = PLAYER_SPAWNING;
    game_values.swapblink = true;
    p.updateswap();
    EXPECT_EQ(p.ix, 300);
}

// Drawing onto the real draw buffer with the generated skins.
class DrawingOnScreen : public PlayerScene {
  protected:
    // The order matters: gfx_init has to run before blitdest is pointed at the screen, and skin
    // must point at the frames before LoadFullSkin loads through those pointers. A failed ASSERT
    // here makes googletest skip the test body.
    void SetUp() override {
        PlayerScene::SetUp();
        ASSERT_TRUE(gfx_init(640, 480, false));
        blitdest = screen;
        ASSERT_TRUE(gfx_loadpalette("data/gfx/packs/Classic"));
        for (int i = 0; i < SKIN_FRAMES; i++)
            skin[i] = &frames[i];
        ASSERT_TRUE(LoadFullSkin(skin, std::string("data/gfx/skins/Hopbrawl_Pip.bmp"), 0));
    }
    // Runs after each test of this class, including those that never gave the three sprites a
    // surface.
    void TearDown() override {
        gfx_freepalette();
        spr_abovearrows.freeSurface();
        spr_statue.freeSurface();
        spr_crown.freeSurface();
    }

    // The fill must come out as pixel value 0, since drawnIn counts any other value as drawn.
    void clear() { fillRGB(screen, 0, 0, 0); }
    // Pixels not black inside the rectangle.
    int drawnIn(int x0, int y0, int x1, int y1) {
        // The right and bottom edges are exclusive and the rectangle is clipped to the screen, so
        // (195, 119, 227, 177) covers 32 * 58 = 1856 pixels and a box reaching above the top is
        // still valid.
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, 480); y++)
            for (int x = std::max(x0, 0); x < std::min(x1, 640); x++)
                if (getPixel(screen, x, y) != 0) n++;
        return n;
    }
    int drawnAnywhere() { return drawnIn(0, 0, 640, 480); }

    gfxSprite frames[SKIN_FRAMES];
    gfxSprite* skin[SKIN_FRAMES];
};

TEST_F(DrawingOnScreen, APlayerIsDrawnAtItsPlaceAndNotWhileWaiting) {
    CPlayer& p = addPlayer(0, 0, 200, 150, skin);
    p.spriteframe = 0;
    clear();
    p.draw();
    int inside = drawnIn(195, 146, 227, 178); // (ix - 5, iy - 4), 32x32
    // The number of opaque pixels depends on the skin's artwork, so 50 is just a loose lower
    // bound. The equality that follows is the strict part: nothing may be drawn outside the cell.
    EXPECT_GT(inside, 50);
    EXPECT_EQ(drawnAnywhere(), inside);

    // Each colour variant is another 32-pixel column of the same frame.
    clear();
    // 128 / 32 = 4, so this draws from the column with index 4.
    p.variantoffsetx = 128;
    p.draw();
    EXPECT_GT(drawnIn(195, 146, 227, 178), 50);

    for (int32_t state : {PLAYER_WAITING, PLAYER_SPAWNING}) {
        clear();
        p.state = state;
        p.draw();
        EXPECT_EQ(drawnAnywhere(), 0) << "state " << state;
    }
}

TEST_F(DrawingOnScreen, InAPipeThePlayerIsCutAtThePipeMouth) {
    CPlayer& p = addPlayer(0, 0, 200, 150, skin);
    clear();
    p.draw();
    int whole = drawnAnywhere();
    int lowerhalf = drawnIn(195, 162, 227, 178);
    // Without any pixels in the lower half, the check for zero further down would pass even if
    // nothing were cut.
    ASSERT_GT(lowerhalf, 0);

    // Entering downwards hides what is below the plane.
    p.state = PLAYER_ENTERING_DOWN;
    // The body covers rows 146 to 177, so a plane at 162 cuts it after exactly 16 of its 32 rows.
    p.warpplane = 162;
    clear();
    p.draw();
    EXPECT_EQ(drawnIn(195, 162, 227, 178), 0);
    EXPECT_EQ(drawnAnywhere(), whole - lowerhalf);
}

// The rows pin both limits. At iy -27 and -30 the arrow shows even with a speed of 5. At -26 and
// -25 it needs a slow player: 1.0 shows it, 1.5 and 3 do not. From -24 down to the visible area it
// stays hidden.
TEST_F(DrawingOnScreen, OffTopArrowsShowByHowHighAndHowFast) {
    SDL_Surface* arrows = makeSurface(128, 26);
    fillRGB(arrows, 255, 255, 255);
    spr_abovearrows.setSurface(arrows);
    game_values.boundstime = 0;
    struct Case {
        int16_t iy;
        float vely;
        bool shown;
    } cases[] = {
        {10, 0, false},    {-30, 5, true},     {-27, 5, true},  {-26, 1.0f, true},
        {-25, 1.0f, true}, {-26, 1.5f, false}, {-25, 3, false}, {-24, 0, false},
    };
    CPlayer& p = addPlayer(1, 0, 300, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "iy " << c.iy << " vely " << c.vely);
        clear();
        p.yi(c.iy);
        p.vely = c.vely;
        p.drawarrows();
        EXPECT_EQ(drawnIn(295, 0, 327, 26) > 0, c.shown);
    }
}

// In the blinking part the rows agree with timer / 3 being even for "shown": 48 / 3 = 16 shows, 47
// / 3 = 15 hides and 44 / 3 = 14 shows again. The row with 51 proves that the blinking has not
// begun yet, as 51 / 3 = 17 would hide it.
TEST_F(DrawingOnScreen, AStatueBlinksInGroupsOfThreeDuringItsLast49Frames) {
    SDL_Surface* statue = makeSurface(32, 58);
    fillRGB(statue, 255, 255, 255);
    spr_statue.setSurface(statue);
    struct Case {
        int32_t timer;
        bool shown;
    } cases[] = {{100, true}, {51, true},  {50, true}, {49, true}, {48, true},
                 {47, false}, {45, false}, {44, true}, {5, false}, {1, true}};
    CPlayer& p = addPlayer(0, 0, 200, 150, skin);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        clear();
        p.statuetimer = c.timer;
        p.draw();
        int statue = drawnIn(195, 119, 227, 177); // (ix - 5, iy - 31), 32x58
        EXPECT_EQ(statue, c.shown ? 32 * 58 : 0);
        EXPECT_EQ(drawnAnywhere(), statue); // the statue alone, no body
    }
}

// The body's cell spans x 195 to 226 with its middle at 211. A 14-pixel crown at 207 has its
// middle at 214, one at 201 at 208, so it shifts 3 pixels towards the side the player faces.
TEST_F(DrawingOnScreen, TheLeadersCrownSitsAboveTheHeadOnTheSideItFaces) {
    constexpr int kCrownW = 14, kCrownH = 12;
    SDL_Surface* crown = makeSurface(kCrownW, kCrownH);
    fillRGB(crown, 255, 255, 255);
    spr_crown.setSurface(crown);
    // Read back from the surface, so the test need not know how white is encoded. Comparing it
    // with screen pixels relies on both surfaces sharing one pixel format.
    const uint32_t white = getPixel(crown, 0, 0);
    CPlayer& p = addPlayer(0, 2, 200, 150, skin);
    // Every pixel of the screen after a draw, to tell the crown from the body under it.
    auto drawn = [&] {
        clear();
        p.draw();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++)
                pixels.push_back(getPixel(screen, x, y));
        return pixels;
    };
    struct Case {
        const char* name;
        int16_t frame;
        bool facesright;
        bool shown;
        int16_t leading;
        int crownx; // left edge of the crown, at iy - 10
    } cases[] = {
        {"facing right", 0, true, true, 2, 207},    {"facing left", 1, false, true, 2, 201},
        {"crown option off", 0, true, false, 2, 0}, {"another team leads", 0, true, true, 1, 0},
        {"nobody leads", 1, false, true, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.spriteframe = c.frame;
        ASSERT_EQ(p.IsPlayerFacingRight(), c.facesright);
        game_values.showcrown = false;
        // The reference picture has the crown switched off but the same frame, so whatever differs
        // in the second picture is due to the crown alone.
        const std::vector<uint32_t> bare = drawn();
        game_values.showcrown = c.shown;
        g_iWinningPlayer = c.leading;
        const std::vector<uint32_t> crowned = drawn();
        // The leader is compared with the team, not the slot: this player is slot 0 of team 2, and
        // the crown belongs to it when g_iWinningPlayer is 2.
        const bool wears = c.shown && c.leading == p.teamid;
        // Differences are counted and checked once per case, because an EXPECT for each of the
        // 307200 pixels could flood the log.
        int missing = 0, outside = 0;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) {
                // Row by row, the same order in which the lambda above pushed the pixels.
                const size_t i = size_t(y) * 640 + size_t(x);
                const bool inCrown =
                    wears && x >= c.crownx && x < c.crownx + kCrownW && y >= 140 && y < 140 + kCrownH;
                if (inCrown && crowned[i] != white) missing++;
                if (!inCrown && crowned[i] != bare[i]) outside++;
            }
        EXPECT_EQ(missing, 0) << "crown pixels missing from its place";
        EXPECT_EQ(outside, 0) << "pixels changed outside the crown's place";
    }
}

} // namespace
