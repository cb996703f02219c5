// Spawning and pipes: the wait after a death, the three spawn effects, and the trip through
// a pipe from the opening entered to a random opening of the same connection.

#include "player/player.h"

#include "core/game_values.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "map/map.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"

#include <cmath>

namespace {

constexpr int16_t kRespawnStepFrames = 31; // one step of the "Respawn" option
constexpr int16_t kDoorSpawnFrames = 36;   // playable on the frame after this many
constexpr float kSwirlShrink = 2.0f;
constexpr float kSwirlTurn = 0.05f;

// How far into a pipe a player travels, by the pipe-entering state (minus one pixel).
int16_t entrylimit(int32_t state) {
    switch (state) {
    case PLAYER_ENTERING_UP:
        return 28;
    case PLAYER_ENTERING_DOWN:
        return 29;
    default:
        return 27;
    }
}

} // namespace

void CPlayer::updaterespawnwait() {
    int16_t steps = respawncounter ? *respawncounter : 0;
    if (steps > 0) {
        if (++respawnsubtimer >= kRespawnStepFrames) {
            respawnsubtimer = 0;
            steps--;
        }
    }
    if (respawncounter) *respawncounter = steps;
    if (steps > 0) return;

    if (respawncounter) *respawncounter = 0;
    state = PLAYER_SPAWNING;

    const int16_t x = static_cast<int16_t>(ix - 5);
    const int16_t y = static_cast<int16_t>(iy - 4);
    switch (game_values.spawnstyle) {
    case SPAWNSTYLE_INSTANT:
        eyecandyfront.add(new EC_SingleAnimation(&spr_fireballexplosion, x, y, 3, 8));
        break;
    case SPAWNSTYLE_DOOR:
        eyecandyback.add(
            new EC_Door(&spr_spawndoor[colorid & 3], skinsprites[spriteframe], x, y, 1, variantoffsetx));
        break;
    default: // the swirl draws itself while the player spawns
        break;
    }
}

void CPlayer::updatespawneffect() {
    switch (game_values.spawnstyle) {
    case SPAWNSTYLE_INSTANT:
        state = PLAYER_READY;
        break;
    case SPAWNSTYLE_DOOR:
        if (++spawntimer > kDoorSpawnFrames) {
            spawntimer = 0;
            state = PLAYER_READY;
        }
        break;
    case SPAWNSTYLE_SWIRL: {
        spawnradius -= kSwirlShrink;
        spawnangle += kSwirlTurn;
        if (spawnradius < 0.0f) state = PLAYER_READY;

        // A ring of four puffs every second frame, closing in on the player.
        if (++spawntimer > 1) {
            spawntimer = 0;
            for (int i = 0; i < 4; i++) {
                const float angle = spawnangle + static_cast<float>(i) * static_cast<float>(M_PI / 2.0);
                const int16_t px =
                    static_cast<int16_t>(ix + static_cast<int16_t>(spawnradius * std::cos(angle)) - 5);
                const int16_t py =
                    static_cast<int16_t>(iy + static_cast<int16_t>(spawnradius * std::sin(angle)) - 4);
                eyecandyfront.add(new EC_SingleAnimation(&spr_spawnsmoke[colorid & 3], px, py, 4, 4));
            }
        }
        break;
    }
    default: // NOTE: an unknown style never ends the spawn; the menus offer only the three.
        break;
    }
}

void CPlayer::updatewarptravel() {
    oldfx = fx;
    oldfy = fy;

    switch (state) {
    case PLAYER_ENTERING_UP:
        yi(static_cast<int16_t>(iy - 1));
        increasewarpcounter(entrylimit(state));
        break;
    case PLAYER_ENTERING_RIGHT:
        xi(static_cast<int16_t>(ix + 1));
        increasewarpcounter(entrylimit(state));
        break;
    case PLAYER_ENTERING_DOWN:
        yi(static_cast<int16_t>(iy + 1));
        increasewarpcounter(entrylimit(state));
        break;
    case PLAYER_ENTERING_LEFT:
        xi(static_cast<int16_t>(ix - 1));
        increasewarpcounter(entrylimit(state));
        break;
    case PLAYER_EXITING_DOWN:
        yi(static_cast<int16_t>(iy + 1));
        decreasewarpcounter();
        break;
    case PLAYER_EXITING_LEFT:
        xi(static_cast<int16_t>(ix - 1));
        decreasewarpcounter();
        break;
    case PLAYER_EXITING_UP:
        yi(static_cast<int16_t>(iy - 1));
        decreasewarpcounter();
        break;
    case PLAYER_EXITING_RIGHT:
        xi(static_cast<int16_t>(ix + 1));
        decreasewarpcounter();
        break;
    default:
        break;
    }
}

void CPlayer::enterwarp(Warp* warp) {
    switch (warp->direction) {
    case WARPDIR_UP:
        state = PLAYER_ENTERING_DOWN;
        velx = 0.0f;
        break;
    case WARPDIR_RIGHT:
        state = PLAYER_ENTERING_LEFT;
        velx = -1.0f;
        break;
    case WARPDIR_DOWN:
        state = PLAYER_ENTERING_UP;
        velx = 0.0f;
        break;
    default:
        state = PLAYER_ENTERING_RIGHT;
        velx = 1.0f;
        break;
    }
    vely = 0.0f;

    warpconnection = warp->connection;
    warpid = warp->id;

    if (game_values.warplocktime > 0) g_map.lockconnection(warpconnection);
    if (game_values.sound) sfx_pipe.play();
}

void CPlayer::increasewarpcounter(int16_t limit) {
    if (++warpcounter > limit) {
        warpcounter = limit;
        chooseWarpExit();
    }
}

void CPlayer::decreasewarpcounter() {
    if (--warpcounter < 0) {
        warpcounter = 0;
        state = PLAYER_READY;
    }
}

void CPlayer::chooseWarpExit() {
    WarpExit* exit = g_map.getRandomWarpExit(warpconnection, warpid);
    if (!exit) {
        // The map refuses entry to a connection without openings, so this only guards a
        // player put into a pipe by hand: it stays where the trip took it.
        warpcounter = 0;
        state = PLAYER_READY;
        return;
    }

    xi(exit->exit_x);
    yi(exit->exit_y);
    oldfx = fx;
    oldfy = fy;
    lockjump = false;

    switch (exit->direction) {
    case WARPDIR_UP:
        state = PLAYER_EXITING_UP;
        warpcounter = 29;
        velx = 0.0f;
        vely = -4.0f;
        warpplane = static_cast<int16_t>(exit->cell_y * TILESIZE);
        break;
    case WARPDIR_RIGHT:
        state = PLAYER_EXITING_RIGHT;
        warpcounter = 27;
        velx = 1.0f;
        vely = 1.0f;
        warpplane = static_cast<int16_t>((exit->cell_x + 1) * TILESIZE);
        break;
    case WARPDIR_DOWN:
        state = PLAYER_EXITING_DOWN;
        warpcounter = 28;
        velx = 0.0f;
        vely = 1.1f;
        inair = true;
        warpplane = static_cast<int16_t>((exit->cell_y + 1) * TILESIZE);
        break;
    default:
        state = PLAYER_EXITING_LEFT;
        warpcounter = 27;
        velx = -1.0f;
        vely = 1.0f;
        warpplane = static_cast<int16_t>(exit->cell_x * TILESIZE);
        break;
    }

    // The exit shield never shortens a longer shield still running.
    if (game_values.shieldtime > 0 && (!shield || shieldtimer < game_values.shieldtime)) {
        shieldtimer = game_values.shieldtime;
        shield = true;
    }
}
