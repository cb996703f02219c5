// The level grid: its cells, tile layers, blocks, warps and spawn flags, and the lookups
// the players and objects make into it.

#include "map/map.h"

#include "map/moving_platform.h"
#include "platform/outside_file.h"

#include <cstdio>
#include <cstring>

namespace {

// Column as the playfield wraps it: 20 is column 0, -1 is column 19.
int wrapColumn(int x) {
    // C++ remainder keeps the sign of its left operand, so -1 % 20 is -1; adding 20 and taking the
    // remainder again gives 19. A column of 25 goes 5, 25, 5.
    return ((x % MAPWIDTH) + MAPWIDTH) % MAPWIDTH;
}

// Rows do not wrap, so the accessors test this before they index: row 15 would otherwise land on
// the first cell of the next column.
bool rowInMap(int y) {
    return y >= 0 && y < MAPHEIGHT;
}

} // namespace

// A null array and a zero count make the first clearPlatforms call do nothing.
CMap::CMap() : platforms(nullptr), platform_count(0) {
    // Everything else starts at zero, as for a record of static storage.
    memset(background_file, 0, sizeof(background_file));
    background_number = eyecandy = music_category = 0;
    memset(tiles, 0, sizeof(tiles));
    memset(tile_types, 0, sizeof(tile_types));
    // Zero is not the empty value here: code 0 is BLOCKCELL_BREAKABLE, and a zeroed warp faces
    // WARPDIR_UP on connection 0. The grid is an empty level only after clearMap or resetMapData.
    memset(block_codes, 0, sizeof(block_codes));
    memset(blocks, 0, sizeof(blocks));
    memset(spawn_blocked, 0, sizeof(spawn_blocked));
    memset(spawn_areas, 0, sizeof(spawn_areas));
    memset(spawn_area_count, 0, sizeof(spawn_area_count));
    memset(spawn_area_total, 0, sizeof(spawn_area_total));
    memset(warps, 0, sizeof(warps));
    warp_exit_count = 0;
    memset(warp_exits, 0, sizeof(warp_exits));
    memset(warp_lock_timer, 0, sizeof(warp_lock_timer));
    memset(warp_locked, 0, sizeof(warp_locked));
    highest_connection = 0;
    memset(tileset_types, 0, sizeof(tileset_types));
    for (SDL_Surface*& image : tileset_images)
        image = nullptr;
    tile_src_rect = SDL_Rect{0, 0, 0, 0};
    tile_dst_rect = SDL_Rect{0, 0, 0, 0};
    memset(draw_areas, 0, sizeof(draw_areas));
    draw_area_count = 0;
    memset(switch_states, 0, sizeof(switch_states));
    memset(auto_filters, 0, sizeof(auto_filters));

    // Tiles are numbered row by row, 32 to a row: tile 70 is column 6, row 2, so it starts at 192,
    // 64 in the 32-pixel image and at 48, 16 in the 8-pixel one.
    for (int i = 0; i < TILESETSIZE; i++) {
        int16_t col = int16_t(i % TILESETWIDTH), row = int16_t(i / TILESETWIDTH);
        tile_src_x8[i] = int16_t(col * 8);
        tile_src_y8[i] = int16_t(row * 8);
        tile_src_x16[i] = int16_t(col * 16);
        tile_src_y16[i] = int16_t(row * 16);
        tile_src_x32[i] = int16_t(col * 32);
        tile_src_y32[i] = int16_t(row * 32);
    }
}

CMap::~CMap() {
    clearPlatforms();
    for (SDL_Surface*& image : tileset_images) {
        if (image) SDL_FreeSurface(image);
        image = nullptr;
    }
}

void CMap::clearMap() {
    for (int x = 0; x < MAPWIDTH; x++) {
        for (int y = 0; y < MAPHEIGHT; y++) {
            for (int l = 0; l < MAPLAYERS; l++)
                tiles[x][y][l] = TILESETSIZE;
            tile_types[x][y] = TILE_FREE;
            block_codes[x][y] = BLOCKCELL_NONE;
            warps[x][y].direction = WARPDIR_NONE;
            warps[x][y].connection = -1; // NOTE: the id is left as it was
            spawn_blocked[0][x][y] = false;
            spawn_blocked[1][x][y] = false;
        }
    }
    tile_dst_rect.w = TILESIZE;
    tile_dst_rect.h = TILESIZE;
}

// The tile set survives this, and it must: readMap16 derives the collision types of its cells from
// tileset_types afterwards.
void CMap::resetMapData() {
    clearMap();
    for (int x = 0; x < MAPWIDTH; x++) {
        for (int y = 0; y < MAPHEIGHT; y++) {
            warps[x][y].id = -1;
            // The pointers are dropped without deleting the blocks, as with the switch lists
            // below.
            blocks[x][y] = nullptr;
        }
    }
    background_file[0] = '\0';
    background_number = 0;
    eyecandy = EYECANDY_NONE;
    music_category = 0;
    clearPlatforms();
    memset(spawn_areas, 0, sizeof(spawn_areas));
    memset(spawn_area_count, 0, sizeof(spawn_area_count));
    memset(spawn_area_total, 0, sizeof(spawn_area_total));
    warp_exit_count = 0;
    memset(warp_exits, 0, sizeof(warp_exits));
    highest_connection = 0;
    memset(draw_areas, 0, sizeof(draw_areas));
    draw_area_count = 0;
    memset(switch_states, 0, sizeof(switch_states));
    for (std::vector<IO_Block*>& list : switch_lists)
        list.clear();
    // draw only ever adds looping effects, so those of the previous map would keep playing over
    // the new one.
    clearAnimations();
}

void CMap::clearTileSet() {
    for (int i = 0; i < TILESETSIZE; i++)
        tileset_types[i] = TILE_FREE;
    tile_src_rect.w = TILESIZE;
    tile_src_rect.h = TILESIZE;
}

// The types are filled before the images are tried, so they stay usable when an image fails. A
// failing image ends the call with its own slot null; the slots after it keep what they held.
void CMap::loadTileSet(const std::string& tilesetfile, const std::string images[3]) {
    clearTileSet();

    printf("loading tileset from %s ... ", tilesetfile.c_str());
    FILE* tsf = OpenOutsideFile(tilesetfile);
    if (!tsf) {
        printf("\n ERROR: couldn't open tileset file.\n");
        return;
    }
    int read = 0;
    for (; read < TILESETSIZE; read++) {
        unsigned char b[4];
        // A partial last record ends the loop, and the entries not reached keep the TILE_FREE that
        // clearTileSet gave them.
        if (fread(b, 1, 4, tsf) != 4) break;
        // Assembled low byte first, whatever the machine's byte order. The bytes are widened to
        // unsigned before the shift, since a top byte of 128 or more would overflow a signed int.
        int32_t type =
            int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
        // An unknown type would reach code that tests the types by bit pattern.
        tileset_types[read] =
            (type >= TILE_FREE && type <= TILE_DEATH_ON_BOTTOM) ? TileType(type) : TILE_FREE;
    }
    // The extra entry answers for "no tile": readMap16 looks up empty layers with index 960.
    tileset_types[TILESETSIZE] = TILE_FREE;
    fclose(tsf);
    if (read < TILESETSIZE)
        printf("\n ERROR: tileset file holds only %d of %d tile types; the others are free.\n", read,
               TILESETSIZE);
    else
        printf("done\n");

    for (int i = 0; i < 3; i++) {
        printf("loading tile set suface from %s ... ", images[i].c_str());
        // Frees the image of an earlier call and leaves null, which draw and the destructor both
        // test for.
        if (tileset_images[i]) {
            SDL_FreeSurface(tileset_images[i]);
            tileset_images[i] = nullptr;
        }

        SDL_Surface* temp = LoadOutsideImage(images[i]);
        if (!temp) {
            printf("\n ERROR: Couldn't load %s: %s\n", images[i].c_str(), SDL_GetError());
            return;
        }
        // Magenta becomes transparent. The key is a pixel value in this surface's own format, so
        // it is set before the conversion, which carries it over to the new surface.
        if (SDL_SetColorKey(temp, SDL_SRCCOLORKEY, SDL_MapRGB(temp->format, 255, 0, 255)) < 0) {
            printf("\n ERROR: Couldn't set ColorKey + RLE: %s\n", SDL_GetError());
            SDL_FreeSurface(temp);
            return;
        }
        // The conversion makes a separate surface, so temp has to be freed whether it succeeds or
        // not.
        tileset_images[i] = SDL_DisplayFormat(temp);
        if (!tileset_images[i]) {
            printf("\n ERROR: Couldn't convert tileset to the display's pixel format: %s\n", SDL_GetError());
            SDL_FreeSurface(temp);
            return;
        }
        SDL_FreeSurface(temp);
        printf("done\n");
    }
}

TileType CMap::map(int x, int y) const {
    if (!rowInMap(y)) return TILE_FREE;
    return tile_types[wrapColumn(x)][y];
}

IO_Block* CMap::block(int16_t x, int16_t y) const {
    if (!rowInMap(y)) return nullptr;
    return blocks[wrapColumn(x)][y];
}

Warp* CMap::warp(int16_t x, int16_t y) {
    if (!rowInMap(y)) {
        // Callers read the answer only; it is set afresh so that no write survives a call.
        static Warp nowarp;
        nowarp = Warp{WARPDIR_NONE, -1, -1};
        return &nowarp;
    }
    // Points into the grid itself: a write through it changes the map, and the next map read
    // changes what it shows.
    return &warps[wrapColumn(x)][y];
}

bool CMap::spawn(int16_t kind, int16_t x, int16_t y) const {
    if (kind < 0 || kind >= NUMSPAWNAREATYPES || !rowInMap(y)) return false;
    // The stored flag forbids spawning, so the answer is its opposite.
    return !spawn_blocked[kind][wrapColumn(x)][y];
}
