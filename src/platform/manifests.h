#pragma once

// The graphics manifests: every picture and font of a graphics pack as const tables, one
// row per file, and the functions that load them. Paths are data-relative and resolved
// in the chosen pack (a pack catalogue entry such as "data/gfx/packs/Classic") with the
// per-file fall-back to "Classic".
//
// A manifest stops at its first failing font or sprite: it waits for a key and answers
// false; the rows before it hold their new images, the failed one is empty and the rows
// after it keep what they held. The game manifest's mode skins and tile set load
// regardless and never change its answer. No caller needs the answer: start-up and a
// pack switch go on with whatever loaded.

#include <cstdint>
#include <string>

class gfxFont;
class gfxSprite;

enum class GfxLoader : uint8_t {
    Plain, // no colour key (__load_gfx)
    Keyed, // magenta transparent (__load_gfxck)
    Alpha, // magenta transparent, whole-surface alpha (__load_gfxa)
};

struct GfxManifestRow {
    const char* path;
    gfxSprite* sprite;
    GfxLoader loader;
    uint8_t alpha; // for GfxLoader::Alpha
    bool wrap;     // drawn again across the playfield's side edge
};

struct FontManifestRow {
    const char* path;
    gfxFont* font;
};

// A skin built in scheme k into slot k of a per-slot skin array (spr_pluvet, spr_fusebud).
struct ModeSkinRow {
    const char* path;
    gfxSprite*** slots; // 4 arrays of SKIN_FRAMES sprites
};

// ---- Start graphics: what the splash shows (menu pack) --------------------------------
extern const FontManifestRow g_StartFonts[2];
extern const GfxManifestRow g_StartGraphics[3];

// ---- Menu graphics (menu pack) ---------------------------------------------------------
extern const GfxManifestRow g_MenuGraphics[24];

// ---- Game graphics (game pack) ---------------------------------------------------------
extern const FontManifestRow g_GameFonts[2];
extern const ModeSkinRow g_ModeSkins[2];
extern const GfxManifestRow g_GameGraphics[122];
// Wrap flags are switched on in batches: right after each of these rows (numbered from
// 1), for the wrapping rows since the previous batch.
extern const int16_t g_GameGraphicsWrapBatches[18];
// The tile-set images (32-, 16- and 8-pixel tiles, game pack) and the tile-type file
// (below the data root, not in a pack).
extern const char* const g_TileSetImages[3];
extern const char* const g_TileSetTypesPath;

// The menu fonts, backdrop, title and version label.
bool LoadStartGraphics(const std::string& pack);
// The 24 sprites of the menu screens; the shade's alpha is set right after it loads.
bool LoadMenuGraphics(const std::string& pack);
// The game fonts, the mode skins of the four slots, the 122 game sprites and the tile set.
// The per-slot skin arrays must exist (the splash creates them).
bool LoadGameGraphics(const std::string& pack);

// The same from the current pack of menugraphicspacklist (start and menu graphics) or
// gamegraphicspacklist (game graphics).
bool LoadStartGraphics();
bool LoadMenuGraphics();
bool LoadGameGraphics();
