#pragma once

// The level: a 20x15 grid of 32-pixel cells with four tile layers, collision types, block
// codes, warps and spawn flags, plus the map-wide spawn areas, warp exits and locks, draw
// areas, moving platforms and the tile set. One instance, g_map.

#include "platform/eyecandy.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

class CPlayer;
class IO_Block;
class IO_MovingObject;
class gfxSprite;
class MovingPlatform;
struct MapFile;

constexpr int MAPWIDTH = 20;  // columns
constexpr int MAPHEIGHT = 15; // rows
constexpr int MAPLAYERS = 4;  // 0-1 behind the players, 2-3 in front
constexpr int TILESIZE = 32;
constexpr int TILESETSIZE = 960; // tiles 0-959; 960 is "no tile"
constexpr int TILESETWIDTH = 32; // tiles per row of the tile-set images
constexpr int NUMSPAWNAREATYPES = 2;
constexpr int MAXSPAWNAREAS = 128;
constexpr int MAXDRAWAREAS = 128;
constexpr int MAXWARPS = 32; // warp exits
constexpr int NUMWARPCONNECTIONS = 10;
constexpr int NUM_AUTO_FILTERS = 8;

// The map cell (column or row) of a pixel position: truncated toward zero, then whole cells.
inline int16_t CellOf(float pixel) {
    return static_cast<int16_t>(static_cast<int>(pixel) / TILESIZE);
}

enum TileType : int32_t {
    TILE_FREE = 0,
    TILE_SOLID = 1,
    TILE_SOLID_ON_TOP = 2,
    TILE_ICE = 3,
    TILE_DEATH = 4, // bit 2 marks the deadly types
    TILE_DEATH_ON_TOP = 5,
    TILE_DEATH_ON_BOTTOM = 6
};

// The solid kinds (bit 0): they stop a mover from every side.
inline bool TileIsSolid(TileType type) {
    return (type & 1) != 0;
}

// The deadly kinds (bit 2), whichever side they kill from.
inline bool TileIsDeadly(TileType type) {
    return (type & 4) != 0;
}

// The solid kinds and the deadly kinds stop a mover from the side: a wall tile.
inline bool TileStopsSideways(TileType type) {
    return (type & 5) != 0;
}

// A tile that kills a player coming down onto it: the plain deadly tile and the one deadly on
// top (the one deadly underneath is a floor).
inline bool TileDeadlyFromAbove(TileType type) {
    return type == TILE_DEATH || type == TILE_DEATH_ON_TOP;
}

// A floor a player lands on and lives: solid, ice, and the tile deadly only underneath.
inline bool TileIsFloor(TileType type) {
    return type == TILE_SOLID || type == TILE_ICE || type == TILE_DEATH_ON_BOTTOM;
}

// Ground a player can stand on: a floor or a one-way floor.
inline bool TileIsGround(TileType type) {
    return TileIsFloor(type) || type == TILE_SOLID_ON_TOP;
}

// The ceiling over a rising player: solid tiles stop the head, and deadly ones do too for a
// protected player (any other dies on them).
inline bool TileStopsHead(TileType type, bool protectedPlayer) {
    return TileIsSolid(type) || (protectedPlayer && TileIsDeadly(type));
}

// A body landing with its two bottom corners on these tiles slides: ice under both, or ice
// beside nothing. Moving objects land by it everywhere, players on a platform; NOTE: a player
// landing on the map reads its ice by the column holding the larger part of its body instead.
inline bool LandsOnIce(TileType left, TileType right) {
    return (left == TILE_ICE && (right == TILE_ICE || right == TILE_FREE)) ||
           (right == TILE_ICE && left == TILE_FREE);
}

enum BlockCellCode : int16_t {
    BLOCKCELL_BREAKABLE = 0,
    BLOCKCELL_POWERUP = 1,
    BLOCKCELL_DONUT = 2,
    BLOCKCELL_FLIP = 3,
    BLOCKCELL_BOUNCE = 4,
    BLOCKCELL_NOTE = 5,
    BLOCKCELL_THROW = 6,
    BLOCKCELL_ONOFF_SWITCH_0 = 7, // 7-10: on/off switch of switch colour code - 7
    BLOCKCELL_ONOFF_SWITCH_3 = 10,
    BLOCKCELL_SWITCH_0 = 11, // 11-14: switch block of switch colour code - 11
    BLOCKCELL_SWITCH_3 = 14,
    BLOCKCELL_NONE = 15
};

enum ReadType { READ_FULL = 0, READ_PREVIEW = 1, READ_SUMMARY = 2 };

enum MapEyecandy : int16_t { EYECANDY_NONE = 0, EYECANDY_CLOUDS = 1, EYECANDY_GHOSTS = 2 };

// The side a pipe's opening faces: a player enters moving against it and leaves moving towards it.
enum WarpDirection : int16_t {
    WARPDIR_NONE = -1,
    WARPDIR_UP = 0,
    WARPDIR_RIGHT = 1,
    WARPDIR_DOWN = 2,
    WARPDIR_LEFT = 3
};

// A free rectangle of cells; width and height are the number of columns and rows minus one.
struct SpawnArea {
    int16_t left, top, width, height, size;
};

struct Warp {
    int16_t direction;  // WarpDirection, -1 no warp
    int16_t connection; // 0-9, -1 no warp
    int16_t id;         // the exit that the cell's run forms
};

struct WarpExit {
    int16_t direction, connection, id;
    int16_t exit_x, exit_y; // where a leaving player's box is placed
    int16_t lock_x, lock_y; // where the lock icon is drawn
    int16_t cell_x, cell_y; // first cell of the run
    int16_t cell_count;
};

class CMap {
  public:
    CMap();
    ~CMap();
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    // ---- Model and tile set (map.cpp) ----
    // Resets every cell (the warp ids excepted); nothing map-wide is touched.
    void clearMap();
    void clearTileSet();
    // images: the 32-, 16- and 8-pixel tile-set images, in this order.
    void loadTileSet(const std::string& tilesetfile, const std::string images[3]);

    // The cell accessors take any cell: a column outside 0-19 wraps (the playfield wraps),
    // a row outside 0-14 is free, has no block or warp and forbids spawning.
    TileType map(int x, int y) const;
    IO_Block* block(int16_t x, int16_t y) const;
    Warp* warp(int16_t x, int16_t y);
    bool spawn(int16_t kind, int16_t x, int16_t y) const;

    // ---- Map files (map_file.cpp) ----
    // True when the file was read at the asked depth. A file that cannot be opened leaves the
    // record untouched; a preview or full read starts from an empty map (the warp locks
    // aside), and a file refused part way (cut short, a count past its table, a bad string or
    // platform) keeps what was read before that point, the list that failed left empty.
    bool loadMap(const std::string& file, ReadType readtype);
    bool loadPlatforms(MapFile& mapfile, bool preview);
    void clearPlatforms();

    // ---- Spawn areas (map_spawn.cpp) ----
    void findspawnpoint(int16_t kind, int16_t* x, int16_t* y, int16_t w, int16_t h, bool centred);
    // Kept for tools and tests: the game reads the spawn areas its map files store.
    void calculatespawnareas(int16_t kind, bool anyground);
    void CalculatePlatformNoSpawnZones();
    bool IsInPlatformNoSpawnZone(int16_t x, int16_t y, int16_t w, int16_t h) const;

    // ---- Warps and the per-frame update (map_warps.cpp) ----
    // Null only when the connection has no exit at all.
    WarpExit* getRandomWarpExit(int connection, int id);
    void lockconnection(int connection);
    bool isconnectionlocked(int connection) const;
    void update();
    void drawWarpLocks();
    void clearWarpLocks();

    // ---- Drawing (map_draw.cpp) ----
    void draw(SDL_Surface* target, int layer, bool front);
    void predrawbackground(gfxSprite& background, gfxSprite& mapspr);
    void predrawforeground(gfxSprite& foregroundspr);
    void drawfrontlayer();
    void drawbackanimations();
    void drawfrontanimations();
    void clearAnimations();

    // ---- Previews and thumbnails (map_preview.cpp) ----
    // Drawn from a preview read at 16 pixels per cell (a 320x240 preview) or, with the
    // thumbnail flag, at 8 (a 160x120 thumbnail), by plain blits onto the given surface.
    void drawPreview(SDL_Surface* targetSurface, int layer, bool fThumbnail);
    void drawPreviewBlocks(SDL_Surface* targetSurface, bool fThumbnail);
    void preDrawPreviewBackground(SDL_Surface* targetSurface, bool fThumbnail);
    // The background shrunk onto the surface, then the layers behind the players. A failed
    // shrink stops there; a sprite with no image gives the tiles over black.
    void preDrawPreviewBackground(gfxSprite* spr_background, SDL_Surface* targetSurface, bool fThumbnail);
    void preDrawPreviewForeground(SDL_Surface* targetSurface, bool fThumbnail);
    void preDrawPreviewWarps(SDL_Surface* targetSurface, bool fThumbnail);
    void drawThumbnailPlatforms(SDL_Surface* targetSurface);
    // Writes a 160x120 BMP of the map now held to the path (used as given). The background
    // comes from `pack` (a graphics-pack catalogue entry), or from "Classic" when
    // fUseClassicPack is set. True when the file was written; a failed write leaves no file.
    bool saveThumbnail(const std::string& sFile, bool fUseClassicPack, const std::string& pack);

    // ---- Moving platforms (map_platforms.cpp) ----
    void updatePlatforms();
    void drawPlatforms();
    void drawPlatforms(int16_t xoffset, int16_t yoffset);
    void resetPlatforms();
    // Every platform against the player, in index order, until the player is no longer ready;
    // every platform against the object. Defined with the platform collisions.
    void movingPlatformCollision(CPlayer* player);
    void movingPlatformCollision(IO_MovingObject* object);

    // ---- Fields, in the record's order ----
    char background_file[128];
    int16_t background_number;
    int16_t eyecandy;       // MapEyecandy
    int16_t music_category; // 0-10
    int16_t tiles[MAPWIDTH][MAPHEIGHT][MAPLAYERS];
    TileType tile_types[MAPWIDTH][MAPHEIGHT];
    int16_t block_codes[MAPWIDTH][MAPHEIGHT];
    IO_Block* blocks[MAPWIDTH][MAPHEIGHT]; // not owned: the block container owns them
    bool spawn_blocked[NUMSPAWNAREATYPES][MAPWIDTH][MAPHEIGHT];

    MovingPlatform** platforms; // owned, with each platform
    int16_t platform_count;

    SpawnArea spawn_areas[NUMSPAWNAREATYPES][MAXSPAWNAREAS];
    int16_t spawn_area_count[NUMSPAWNAREATYPES];
    int16_t spawn_area_total[NUMSPAWNAREATYPES];

    Warp warps[MAPWIDTH][MAPHEIGHT];
    int16_t warp_exit_count;
    WarpExit warp_exits[MAXWARPS];
    int16_t warp_lock_timer[NUMWARPCONNECTIONS];
    bool warp_locked[NUMWARPCONNECTIONS];
    int16_t highest_connection; // never above 9

    TileType tileset_types[TILESETSIZE + 1];
    SDL_Surface* tileset_images[3]; // owned: 32-, 16- and 8-pixel tiles
    SDL_Rect tile_src_rect;
    SDL_Rect tile_dst_rect;

    SDL_Rect draw_areas[MAXDRAWAREAS];
    int16_t draw_area_count;

    int16_t switch_states[4];
    // 0-3: on/off switch blocks of colour c; 4-7: switch blocks of colour c - 4. Not owned.
    std::vector<IO_Block*> switch_lists[8];

    int16_t tile_src_x8[TILESETSIZE], tile_src_y8[TILESETSIZE];
    int16_t tile_src_x16[TILESETSIZE], tile_src_y16[TILESETSIZE];
    int16_t tile_src_x32[TILESETSIZE], tile_src_y32[TILESETSIZE];

    bool auto_filters[NUM_AUTO_FILTERS];

    CEyecandyContainer back_animations;
    CEyecandyContainer front_animations;

  private:
    // Empties everything a map file describes, so that nothing of the previous map survives
    // a new read. The warp locks are not the file's: a complete read clears them itself.
    void resetMapData();
    bool readMap17(MapFile& f, const int32_t version[4], bool preview);
    bool readMap16(MapFile& f, const int32_t version[4]);
    bool readMap15(MapFile& f);
    bool readWarpExits(MapFile& f);
    // lastCellForm: 1.6.0 stored the last column and row in place of width and height.
    bool readSpawnAreas(MapFile& f, int kind, bool lastCellForm);
    bool readDrawAreas(MapFile& f);
    // False for a record that lies outside the grid or would break the 16-bit total.
    static bool makeSpawnArea(const int32_t record[5], int16_t total, SpawnArea& area);
    void dropUnmatchedWarps();
};

// The background every map falls back to.
extern const char* const g_szDefaultBackground; // "Land_Classic.png"

// The file of a map's background picture in a graphics pack (a catalogue entry or a bare
// pack name), with the per-file fall-back to "Classic". A name that has no file there, or
// that would reach outside the backgrounds directory ("..", any directory part), gives the
// default background instead.
std::string MapBackgroundPath(const std::string& background_file, const std::string& pack);

// Old-map conversions: tiles of the 1.6 set, and background numbers of maps older than 1.7.0.1.
extern const int16_t g_iTileConversion[300];
extern const char* const g_szBackgroundConversion[26];
extern const int16_t g_iMusicCategoryConversion[26];

extern CMap g_map; // the level being played or previewed, with the tile set

// A cell of g_map something can stand on: ground tiles, or a block of any kind.
inline bool GroundCellAt(int16_t col, int16_t row) {
    return TileIsGround(g_map.map(col, row)) || g_map.block(col, row) != nullptr;
}

// The map's background picture and its layers drawn once per map (predrawbackground,
// predrawforeground), empty until a map is drawn.
extern gfxSprite spr_background; // the map's background picture
extern gfxSprite spr_backmap;    // the map's pre-rendered back layers
extern gfxSprite spr_frontmap;   // the map's pre-rendered front layers
