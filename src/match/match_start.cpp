// Leaving the menu for a game: the players, the map and the mode set up for the match.

#include "match/match_start.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "map/map.h"
#include "map/maplist.h"
#include "match/game_loop.h"
#include "platform/dirlist.h"
#include "platform/loaders.h"
#include "platform/musiclist.h"
#include "platform/sfx.h"

namespace {

void backToMenu() {
    game_values.runstate = RUN_AT_MENU;
    game_values.fadealpha = 0;
    game_values.fadestep = 0;
    if (game_values.music) backgroundmusic[game_values.tournament ? 3 : 2].play(false, false);
}

} // namespace

bool StartMatch() {
    // NOTE: a map that cannot be read would leave the last preview in g_map; no match
    // runs on that.
    if (!g_map.loadMap(maplist.currentFilename(), READ_FULL)) {
        backToMenu();
        return false;
    }

    if (currentgamemode >= 0 && currentgamemode < NUM_GAMEMODES && gamemodes[currentgamemode])
        game_values.gamemode = gamemodes[currentgamemode];
    game_values.runstate = RUN_IN_GAME;

    // The background goes with the map just read, not with whatever the menu showed last.
    const char* pack = gamegraphicspacklist.current_name();
    __load_gfx(spr_background, MapBackgroundPath(g_map.background_file, pack ? pack : ""));
    g_map.predrawbackground(spr_background, spr_backmap);
    g_map.predrawforeground(spr_frontmap);
    LoadMapObjects();

    if (game_values.music) {
        musiclist.SetRandomMusic(g_map.music_category, maplist.currentShortmapname(), g_map.background_file);
        backgroundmusic[0].load(musiclist.GetCurrentMusic());
        backgroundmusic[0].play(game_values.playnextmusic, false);
    }
    return true;
}
