// Warps: the choice of a pipe's exit, the locks that keep a used connection shut for a while,
// and the map's per-frame update.

#include "core/game_values.h"
#include "map/map.h"
#include "platform/gfx.h"
#include "platform/manifests.h"

#include <cstdlib>

namespace {

bool validConnection(int connection) {
    return connection >= 0 && connection < NUMWARPCONNECTIONS;
}

} // namespace

WarpExit* CMap::getRandomWarpExit(int connection, int id) {
    WarpExit* candidates[MAXWARPS];
    int numcandidates = 0;
    WarpExit* entered = nullptr;
    for (int16_t i = 0; i < warp_exit_count; i++) {
        WarpExit& e = warp_exits[i];
        if (e.connection != connection) continue;
        if (e.id == id)
            entered = &e;
        else
            candidates[numcandidates++] = &e;
    }
    if (numcandidates > 0) return candidates[rand() % numcandidates];
    // A connection with a single opening sends the player back out of it.
    return entered;
}

void CMap::lockconnection(int connection) {
    if (validConnection(connection)) warp_locked[connection] = true;
}

bool CMap::isconnectionlocked(int connection) const {
    return validConnection(connection) && warp_locked[connection];
}

void CMap::clearWarpLocks() {
    for (int i = 0; i < NUMWARPCONNECTIONS; i++) {
        warp_locked[i] = false;
        warp_lock_timer[i] = 0;
    }
}

void CMap::update() {
    int16_t last = highest_connection < NUMWARPCONNECTIONS ? highest_connection : NUMWARPCONNECTIONS - 1;
    for (int16_t c = 0; c <= last; c++) {
        if (!warp_locked[c]) continue;
        if (++warp_lock_timer[c] > game_values.warplocktime) {
            warp_locked[c] = false;
            warp_lock_timer[c] = 0;
        }
    }
    front_animations.update();
    back_animations.update();
}

void CMap::drawWarpLocks() {
    for (int16_t i = 0; i < warp_exit_count; i++) {
        const WarpExit& e = warp_exits[i];
        if (isconnectionlocked(e.connection)) spr_warplock.draw(e.lock_x, e.lock_y);
    }
}
