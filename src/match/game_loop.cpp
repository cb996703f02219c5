// The game loop and what it runs around a match: the map objects, the clean-up and the
// pause and exit rule.

#include "match/game_loop.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/match_services.h"
#include "core/playfield.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "map/map.h"
#include "match/collision.h"
#include "match/match_draw.h"
#include "match/match_effects.h"
#include "match/music.h"
#include "match/pause.h"
#include "match/swap.h"
#include "objects/object.h"
#include "platform/clock.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/handheld.h"
#include "platform/manifests.h"
#include "platform/skins.h"
#include "player/bot.h"
#include "player/player.h"

#include <SDL.h>

#include <cstdlib>

namespace {

bool isBossMatch() {
    return game_values.gamemode && game_values.gamemode->getgamemode() == GAME_MODE_BOSS;
}

void createPlayers() {
    for (int16_t s = 0; s < NUM_SLOTS; s++) {
        projectiles[s] = 0;
        respawn[s] = 0;

        const int16_t control = game_values.playercontrol[s];
        if (control == CONTROL_HUMAN || control == CONTROL_BOT) {
            int16_t team = -1, member = -1;
            LookupTeamID(s, &team, &member);
            // NOTE: a playing slot that no team lists (the team tables are kept so that this
            // cannot happen) gets no player rather than a score record out of range.
            if (team >= 0 && team < NUM_TEAMS && score[team]) {
                CPlayerAI* ai = control == CONTROL_BOT ? new CPlayerAI() : nullptr;
                list_players[list_players_cnt] =
                    new CPlayer(s, list_players_cnt, team, member, game_values.colorids[s], spr_player[s],
                                score[team], &respawn[s], ai);
                list_players_cnt++;
            }
        } else if (!game_values.keepbonusitem) {
            game_values.bonusitems[s] = -1;
        }

        game_values.storeditems[s] = isBossMatch() ? -1 : game_values.bonusitems[s];
        game_values.zoomrodtimer[s] = 0;
        game_values.zoomrodhoming[s] = false;
        game_values.zoomrodcountdown[s] = 0;
        // A super boomerang still flying when the last match ended was never removed by the
        // rule that resets this; a stale detonation would blow up the slot's next boomerang.
        game_values.superboomerang[s] = SUPERBOOMERANG_NONE;
    }
}

// Whatever the mode's init did, a match starts unpaused, unshaken, unswapped, fading in.
void resetMatchValues() {
    gv& v = game_values;
    v.paused = v.exitdialog = v.exityes = false;
    v.teamsremoved = 0;
    v.shaketimer = 0;
    v.slowdownteam = -1;
    v.slowdowncounter = 0;
    v.slowdownfreeze = false;
    v.scoreboardshown = false;
    v.scoreboardprogress = 0.0f;
    v.playerskidding = v.playerinvincible = false;
    v.swapping = false;
    v.swapprogress = 0.0f;
    v.swapblink = false;
    v.swapblinkcounter = 0;
    v.fadealpha = 255;
    v.fadestep = -8;
    v.redturviks = v.redthrowblocks = v.viewblocks = false;
    v.bosspeeker = -1;
    v.bossrewardpending = false;
    v.hammerkills = 0;
}

// The Alt keys, F1, Escape, Tab, the handheld buttons and the window's close; everything
// else (and these too, but for Alt+Enter) goes to the player input. False when the program
// quits.
bool pollEvents(int16_t keyset) {
    CPlayerInput& input = game_values.playerinput;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_KEYDOWN && (event.key.keysym.mod & KMOD_ALT)) {
            if (event.key.keysym.sym == SDLK_F4) {
                CleanUp();
                game_values.runstate = RUN_QUIT;
                return false;
            }
            if (event.key.keysym.sym == SDLK_RETURN) {
                gfx_setresolution(kPlayfieldWidth, kPlayfieldHeight, !game_values.fullscreen);
                // A refused mode leaves the previous one open (a window as the last resort);
                // the setting follows what the display shows.
                game_values.fullscreen = gfx_fullscreen();
                blitdest = screen;
                continue;
            }
        }
        if (event.type == SDL_KEYDOWN) {
            if (event.key.keysym.sym == SDLK_F1)
                game_values.showfps = !game_values.showfps;
            else if (event.key.keysym.sym == SDLK_ESCAPE)
                input.outputcontrols[0].keys[GAMEKEY_EXIT].pressed = true;
            else if (event.key.keysym.sym == SDLK_TAB)
                PlayNextMusicTrack();
        } else if (event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP) {
            TIKO_KeyboardEmulation(event.jbutton.button, event.jbutton.state);
        } else if (event.type == SDL_QUIT) {
            CleanUp();
            game_values.runstate = RUN_QUIT;
            return false;
        }
        input.Update(event, keyset);
    }
    return true;
}

// The map's ambient clouds or ghosts, over the whole match. Each draws its kind, its
// speed, then x and y from rand(), in that order.
void addAmbientEffects() {
    if (g_map.eyecandy == EYECANDY_CLOUDS) {
        for (int i = 0; i < 4; i++) {
            const int kind = rand() % 2;
            float speed = kind == 0 ? (rand() % 51 - 25) / 10.0f : (rand() % 41 - 20) / 10.0f;
            if (speed > -0.5f && speed < 0.5f) speed = 1.0f;
            const float x = static_cast<float>(rand() % kPlayfieldWidth);
            const float y = static_cast<float>(rand() % 100);
            eyecandyfront.add(new EC_Cloud(&spr_clouds[kind], x, y, speed));
        }
    } else if (g_map.eyecandy == EYECANDY_GHOSTS) {
        for (int i = 0; i < 12; i++) {
            const int kind = rand() % 3;
            float speed = (rand() % 51 - 25) / 10.0f;
            if (speed > -0.5f && speed < 0.5f) {
                speed = -1.0f;
                // NOTE: a slow ghost draws one more number, which nothing uses; the draws
                // after it follow on from there.
                rand();
            }
            const float x = static_cast<float>(rand() % kPlayfieldWidth);
            const float y = static_cast<float>(rand() % 100);
            eyecandyfront.add(new EC_Ghost(&spr_ghosts[kind], x, y, speed, 8, 2));
        }
    }
}

void slideScoreBoxes() {
    if (!game_values.scoreboardshown) return;
    float& progress = game_values.scoreboardprogress;
    if (progress < 1.0f) {
        progress += 0.01f;
        if (progress >= 1.0f) progress = 1.0f;
    } else {
        progress = 1.0f;
    }
    for (int16_t t = 0; t < score_cnt; t++) {
        CScore& s = *score[t];
        s.x = static_cast<int16_t>(s.startx + static_cast<int16_t>((s.destx - s.startx) * progress));
        s.y = static_cast<int16_t>(s.starty + static_cast<int16_t>((s.desty - s.starty) * progress));
    }
}

// Everything that moves in one frame, in its fixed order; frozen by a swap or a fade.
void updateMatch() {
    gv& v = game_values;
    // The direction of the next shake step, kept for the whole run of the program.
    static bool shakeleft = false;
    UpdateScreenShake(shakeleft);
    UpdateZoomrodLaunches();
    if (++v.botturn > 3) v.botturn = 0;

    PlayerPlayerCollisions();
    g_map.updatePlatforms();

    v.playerskidding = v.playerinvincible = false;
    for (int16_t i = 0; i < list_players_cnt; i++)
        list_players[i]->move();

    // A player's move may have begun a swap: the rest of the frame waits for it.
    if (v.swapping) return;
    UpdateSkidSound();
    objectblocks.update();
    objectcollisionitems.update();
    objectsfront.update();
    objectsplayer.update();

    PlayerObjectCollisions();
    if (v.swapping) return;
    ObjectObjectCollisions();

    eyecandyfront.cleandeadobjects();
    eyecandyback.cleandeadobjects();
    objectsfront.cleandeadobjects();
    objectsplayer.cleandeadobjects();
    objectcollisionitems.cleandeadobjects();
    objectblocks.cleandeadobjects();
    CleanDeadPlayers();

    eyecandyfront.update();
    eyecandyback.update();
    if (v.gamemode) v.gamemode->think();
    UpdateClockSlowdown();
    g_map.update();

    if (y_shake > 0) y_shake = y_shake > 2 ? y_shake - 2 : 0;
    slideScoreBoxes();
}

} // namespace

void SetupMatch() {
    game_values.playerinput.ResetKeys();
    x_shake = y_shake = 0;

    createPlayers();
    if (game_values.gamemode) game_values.gamemode->init();
    resetMatchValues();
    PlaceScoreBoxes();
    addAmbientEffects();
}

bool RunGameFrame(FrameRates& rates) {
    gv& v = game_values;
    const uint32_t framestart = clockTicks();

    const int16_t keyset = v.exitdialog ? KEYSET_MENU : KEYSET_GAME;
    v.playerinput.ClearPressedKeys(keyset);
    if (!pollEvents(keyset)) return false;

    if (v.fadealpha == 0 && HandlePauseAndExit()) return false;

    if (v.paused || v.exitdialog) {
        DrawPauseOrExitDialog();
    } else {
        if (!v.swapping && v.fadealpha == 0) updateMatch();
        if (v.swapping)
            for (int16_t i = 0; i < list_players_cnt; i++)
                list_players[i]->updateswap();

        if (BossMapSwitch()) return false; // the secret boss entry's switch at full black
        UpdateMatchMusic();
        DrawMatchFrame();
    }

    FinishFrame(framestart, rates);
    return true;
}

void RunGame() {
    SetupMatch();
    FrameRates rates;
    while (RunGameFrame(rates)) {
    }
}
