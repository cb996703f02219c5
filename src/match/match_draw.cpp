// The picture of a match: the layers of a frame, the score boxes, the winner text and the
// fade, then the present and the frame pacing.

#include "match/match_draw.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/playfield.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "map/map.h"
#include "match/swap.h"
#include "objects/object.h"
#include "platform/clock.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/skins.h"
#include "player/player.h"

#include <SDL.h>

#include <cstdio>

// Draws one frame of a match in back-to-front order and then holds the loop to the frame limit.
// DrawMatchFrame paints the scene, settles the leading team, draws the score boxes through
// drawMember, and lays the fade over the result. FinishFrame runs after it, since it presents the
// buffer and measures the time from the caller's start tick. Both halves work from shared state in
// game_values, and the caller's FrameRates carries measurements from one frame to the next.
const int16_t scoreoffsets[3] = {2, 36, 70};
// Each row starts 2 pixels right of its box's first digit (34 * size + 1) and steps by 18, the
// digit spacing: for two members, 69 + 2 = 71, then 89.
const int16_t scorepowerupoffsets[3][3] = {{37, 0, 0}, {71, 89, 0}, {105, 123, 141}};

namespace {

// Source x in spr_storedpowerupsmall of the icon of each weapon power 1 to 6.
const int16_t g_iPowerupToIcon[6] = {80, 176, 272, 304, 336, 368};

bool gameOver() {
    return game_values.gamemode && game_values.gamemode->gameover;
}

void drawWinnerText() {
    const int16_t w = game_values.gamemode ? game_values.gamemode->winningteam : -1;
    game_font_large.drawCentered(320, 100, WinnerText(w).c_str());
}

// A member waiting to respawn shows an egg, otherwise a skin picture. Once the game is over the
// egg branch is skipped and the frame is 4 for the leading team, 8 for the others.
void drawMember(int16_t team, int16_t member, int16_t x, int16_t y) {
    const int16_t slot = game_values.teamids[team][member];
    const int16_t px = x + scoreoffsets[member];
    const int16_t py = y + 2;
    const bool leading = team == g_iWinningPlayer;

    if (respawn[slot] < 1 || gameOver()) {
        const int16_t frame = !gameOver() ? 0 : (leading ? 4 : 8);
        CPlayer* player = GetPlayerFromGlobalID(slot);
        if (!player || gameOver()) {
            // NOTE: a slot whose skin was never built (no skins at all) shows no picture.
            if (spr_player[slot] && spr_player[slot][frame])
                spr_player[slot][frame]->draw(px, py, 0, 0, 32, 32);
        } else {
            if (player->ownerid >= 0) spr_ownedtags.draw(px - 8, y - 6, player->ownertagx, 0, 48, 48);
            gfxSprite** sprites = player->GetScoreboardSprite();
            if (sprites && sprites[frame]) sprites[frame]->draw(px, py, player->variantoffsetx, 0, 32, 32);
            if (player->jailtimer > 0) spr_jail.draw(px - 6, py - 6);
            // The range check keeps power - 1 inside the six-entry icon table; power 2 reads index
            // 1, source x 176.
            if (player->powerup > 0 && player->powerup <= 6)
                spr_storedpowerupsmall.draw(px, py + 16, g_iPowerupToIcon[player->powerup - 1], 0, 16, 16);
        }
        if (leading) spr_crown.draw(px + 12, y - 4);
    } else {
        // Two respawn counts share one egg picture: 1 and 2 give source x 0, 3 and 4 give 32.
        spr_spawneggs.draw(px, py, ((respawn[slot] - 1) >> 1) * 32, game_values.colorids[slot] * 32, 32, 32);
    }

    const int16_t item = game_values.storeditems[slot];
    if (item != -1 && !game_values.swapping) {
        const int16_t size = game_values.teamcounts[team];
        spr_storedpowerupsmall.draw(x + scorepowerupoffsets[size - 1][member], y + 25, item * 16, 0, 16, 16);
    }
}

} // namespace

void DrawScoreBoxes() {
    for (int16_t t = 0; t < score_cnt; t++) {
        const CScore& s = *score[t];
        const int16_t n = game_values.teamcounts[t];
        // Team size indexes the shade sprites and offset tables, which hold sizes 1 to 3.
        if (n < 1 || n > 3) continue;
        spr_shade[n - 1].draw(s.x, s.y);
        for (int16_t m = 0; m < n; m++)
            drawMember(t, m, s.x, s.y);

        const int16_t digitx = s.x + 34 * n + 1;
        // Leading zeros use the sheet's second row: 7 takes it for hundreds and tens, while 105
        // keeps its middle zero in the first row.
        spr_scoretext.draw(digitx, s.y + 4, s.digithundreds, s.digithundreds == 0 ? 16 : 0, 16, 16);
        spr_scoretext.draw(digitx + 18, s.y + 4, s.digittens,
                           s.digithundreds == 0 && s.digittens == 0 ? 16 : 0, 16, 16);
        spr_scoretext.draw(digitx + 36, s.y + 4, s.digitones, 0, 16, 16);
    }
}

void FadeStep() {
    if (game_values.fadestep != 0) {
        game_values.fadealpha += game_values.fadestep;
        if (game_values.fadealpha < 1) {
            game_values.fadealpha = 0;
            game_values.fadestep = 0;
        } else if (game_values.fadealpha > 254) {
            game_values.fadealpha = 255;
            game_values.fadestep = 0;
        }
    }
    // Tested apart from the step, so a finished fade at 255 keeps covering the picture until a
    // negative step lowers it.
    if (game_values.fadealpha > 0) {
        menu_shade.setalpha(static_cast<uint8_t>(game_values.fadealpha));
        menu_shade.draw(0, 0);
    }
}

void DrawMatchFrame() {
    // Blits are shifted down by y_shake, so the uncovered top rows would otherwise keep the
    // previous frame's pixels.
    if (y_shake > 0 && screen) {
        SDL_Rect top = {0, 0, kPlayfieldWidth, static_cast<Uint16>(y_shake)};
        SDL_FillRect(screen, &top, 0);
    }

    spr_backmap.draw(0, 0);
    g_map.drawbackanimations();

    objectblocks.draw();
    eyecandyback.draw();
    objectcollisionitems.draw();

    if (!game_values.swapping)
        for (int16_t i = 0; i < list_players_cnt; i++)
            list_players[i]->draw();

    objectsplayer.draw();
    g_map.drawPlatforms();

    if (game_values.toplayer) {
        g_map.drawfrontlayer();
        g_map.drawfrontanimations();
    }

    g_map.drawWarpLocks();
    objectsfront.draw();
    eyecandyfront.draw();

    if (game_values.gamemode) game_values.gamemode->draw();

    // Must precede the score boxes, whose crowns and game-over frames depend on the leader.
    FindLeadingTeam();
    if (game_values.scoreboardshown) drawWinnerText();
    DrawScoreBoxes();

    for (int16_t i = 0; i < list_players_cnt; i++)
        list_players[i]->drawarrows();

    FadeStep();
    // Drawn after the fade, so the shade does not cover it.
    if (game_values.swapping) DrawSwap(); // the mystery-mushroom swap's drawing and progress
}

void FinishFrame(uint32_t framestart, FrameRates& rates) {
    uint32_t elapsed = clockTicks() - framestart;
    if (elapsed == 0) elapsed = 1;

    if (game_values.showfps) {
        const float target = game_values.framelimit > 0 ? 1000.0f / game_values.framelimit : 1000.0f;
        menu_font_large.drawf(0, kPlayfieldHeight - menu_font_large.getHeight(),
                              "Actual:%.1f/%.1f, Flip:%.1f, Potential:%.1f", rates.actual, target, rates.flip,
                              1000.0f / elapsed);
    }

    gfx_present();
    rates.flip = 1000.0f / elapsed;

    const int16_t limit = game_values.framelimit;
    // Sleeps 2 ms short: limit 16 with 5 ms used gives 9, and the loop below waits out the rest.
    const int16_t delay = static_cast<int16_t>(limit - static_cast<int16_t>(clockTicks() - framestart) - 2);
    // The cap matters after a very long frame: 40000 ms wraps to -25536 in 16 bits, making the
    // delay 25550 instead of negative.
    if (delay > 0) clockDelay(static_cast<uint32_t>(delay < limit ? delay : limit));
    while (limit > 0 && clockTicks() - framestart < static_cast<uint32_t>(limit))
        clockDelay(0);

    // Measured again so the actual rate includes the present and the wait.
    elapsed = clockTicks() - framestart;
    // NOTE: a frame of no measurable time counts as one millisecond, also when there is no
    // frame limit to count it as.
    if (elapsed == 0) elapsed = limit > 0 ? static_cast<uint32_t>(limit) : 1;
    rates.actual = 1000.0f / elapsed;
}
