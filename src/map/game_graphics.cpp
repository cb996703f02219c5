// Loads the game graphics of a pack: the game manifest and, last, the map's tile set.

#include "map/game_graphics.h"

#include "map/map.h"
#include "platform/dirlist.h"
#include "platform/manifests.h"
#include "platform/path.h"

bool LoadGameGraphics(const std::string& pack) {
    if (!LoadGameManifest(pack)) return false;

    std::string images[3];
    for (int i = 0; i < 3; ++i)
        images[i] = convertPath(g_TileSetImages[i], pack);
    g_map.loadTileSet(convertPath(g_TileSetTypesPath), images);
    return true;
}

bool LoadGameGraphics() {
    return LoadGameGraphics(gamegraphicspacklist.current_name());
}
