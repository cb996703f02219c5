#pragma once

// The graphics manifests: every picture and font of a graphics pack as const tables, one
// row per file, and the functions that load them. Paths are data-relative and resolved
// in the chosen pack (a pack catalogue entry such as "data/gfx/packs/Classic") with the
// per-file fall-back to "Classic".
//
// A manifest stops at its first failing font or sprite: it waits for a key and answers
// false; the rows before it hold their new images, the failed one is empty and the rows
// after it keep what they held. The game manifest's mode skins load regardless and never
// change its answer. No caller needs the answer: start-up and a pack switch go on with
// whatever loaded. The game graphics end with the map's tile set, so their loader
// (LoadGameGraphics) sits with the map: map/game_graphics.h.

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
// The game fonts, the mode skins of the four slots and the 122 game sprites: the game
// graphics but the tile set. The per-slot skin arrays must exist (the splash creates them).
bool LoadGameManifest(const std::string& pack);

// The same from the current pack of menugraphicspacklist.
bool LoadStartGraphics();
bool LoadMenuGraphics();

// ---- The sprites and fonts of the manifests ---------------------------------------------
// Empty until the manifests fill them; defined in match/globals.cpp in this order, group
// by group.
// First sprites
extern gfxSprite spr_furtail;
extern gfxSprite spr_statue;
extern gfxSprite spr_clouds[2];
extern gfxSprite spr_ghosts[3];
extern gfxSprite menu_backdrop; // the menu's backdrop

// Fonts
extern gfxFont menu_font_small;
extern gfxFont menu_font_large;
extern gfxFont game_font_small;
extern gfxFont game_font_large;

// Menu sprites
extern gfxSprite menu_shade;
extern gfxSprite menu_rvk;
extern gfxSprite menu_version;
extern gfxSprite menu_plain_field;
extern gfxSprite menu_player_select;
extern gfxSprite menu_map_filter;
extern gfxSprite menu_dialog;
extern gfxSprite menu_slider_bar;
extern gfxSprite menu_stomp;
extern gfxSprite menu_survival;
extern gfxSprite menu_mode_small;
extern gfxSprite menu_mode_large;
extern gfxSprite spr_dialog;
extern gfxSprite spr_dialogbutton;
extern gfxSprite spr_tournament_background;
extern gfxSprite spr_tournament_powerup_splash;
extern gfxSprite spr_player_select_background;
extern gfxSprite spr_player_select_ready;
extern gfxSprite spr_ipfield;
extern gfxSprite spr_selectfield;
extern gfxSprite spr_selectfielddisabled;
extern gfxSprite spr_map_filter_icons;
extern gfxSprite spr_tour_markers;
extern gfxSprite spr_menu_boxed_numbers;
extern gfxSprite spr_thumbnail_platformarrows;
extern gfxSprite spr_thumbnail_warps[2];

// Block and map sprites
extern gfxSprite spr_noteblock;
extern gfxSprite spr_breakableblock;
extern gfxSprite spr_powerupblock;
extern gfxSprite spr_donutblock;
extern gfxSprite spr_flipblock;
extern gfxSprite spr_bounceblock;
extern gfxSprite spr_throwblock;
extern gfxSprite spr_switchblocks;
extern gfxSprite spr_viewblock;
extern gfxSprite spr_brokenyellowblock;
extern gfxSprite spr_brokenflipblock;
extern gfxSprite spr_brokenblueblock;
extern gfxSprite spr_maplava;
extern gfxSprite spr_mapwater;
extern gfxSprite spr_mapwaterfall;
extern gfxSprite spr_maplamp;

// Powerup sprites
extern gfxSprite spr_starpowerup;
extern gfxSprite spr_1uppowerup;
extern gfxSprite spr_2uppowerup;
extern gfxSprite spr_3uppowerup;
extern gfxSprite spr_5uppowerup;
extern gfxSprite spr_firepowerup;
extern gfxSprite spr_hammerpowerup;
extern gfxSprite spr_sledgehammerpowerup;
extern gfxSprite spr_lavletpowerup;
extern gfxSprite spr_poisonpowerup;
extern gfxSprite spr_mysterymushroompowerup;
extern gfxSprite spr_boomerangpowerup;
extern gfxSprite spr_clockpowerup;
extern gfxSprite spr_fusebudpowerup;
extern gfxSprite spr_powpowerup;
extern gfxSprite spr_modpowerup;
extern gfxSprite spr_zoomrodpowerup;
extern gfxSprite spr_featherpowerup;
extern gfxSprite spr_bombpowerup;

// Decoration and game-mode sprites
extern gfxSprite spr_shade[3];
extern gfxSprite spr_timershade;
extern gfxSprite spr_spawneggs;
extern gfxSprite spr_scoretext;
extern gfxSprite spr_racetext;
extern gfxSprite spr_crown;
extern gfxSprite spr_warplock;
extern gfxSprite spr_cape;
extern gfxSprite spr_coinsparkle;
extern gfxSprite spr_shinesparkle;
extern gfxSprite spr_shellbounce;
extern gfxSprite spr_coin;
extern gfxSprite spr_egg;
extern gfxSprite spr_star;
extern gfxSprite spr_frenzycards;
extern gfxSprite spr_flags;
extern gfxSprite spr_kobin;
extern gfxSprite spr_slammo;
extern gfxSprite spr_lavlet;
extern gfxSprite spr_drakmorfire;
extern gfxSprite spr_areas;
extern gfxSprite spr_kingofthehillarea;
extern gfxSprite spr_jail;
extern gfxSprite spr_racegoal;
extern gfxSprite spr_chicken;

// Enemy sprites
extern gfxSprite spr_plodkin;
extern gfxSprite spr_plodkindead;
extern gfxSprite spr_plodkindeadflying;
extern gfxSprite spr_turvik;
extern gfxSprite spr_sledgehulkmaws;
extern gfxSprite spr_sledgehulkmawsdead;
extern gfxSprite spr_redturvik;
extern gfxSprite spr_finnip;
extern gfxSprite spr_finnipdead;
extern gfxSprite spr_zoomrod;
extern gfxSprite spr_zoomroddead;

// Projectile and carried-object sprites
extern gfxSprite spr_fireball;
extern gfxSprite spr_superfireball;
extern gfxSprite spr_hammer;
extern gfxSprite spr_sledgehammer;
extern gfxSprite spr_boomerang;
extern gfxSprite spr_shell;
extern gfxSprite spr_shelldead;
extern gfxSprite spr_blueblock;
extern gfxSprite spr_spring;
extern gfxSprite spr_spike;
extern gfxSprite spr_bomb;

// Effect and score sprites
extern gfxSprite spr_fireballexplosion;
extern gfxSprite spr_frictionsmoke;
extern gfxSprite spr_fusebudsmoke;
extern gfxSprite spr_explosion;
extern gfxSprite spr_burnup;
extern gfxSprite spr_spawnsmoke[4];
extern gfxSprite spr_spawndoor[4];
extern gfxSprite spr_bonus;
extern gfxSprite spr_extralife;
extern gfxSprite spr_award;
extern gfxSprite spr_awardsolid;
extern gfxSprite spr_awardsouls;
extern gfxSprite spr_awardsoulspawn;
extern gfxSprite spr_awardkillsinrow[4];
extern gfxSprite spr_flagbases;
extern gfxSprite spr_ownedtags;
extern gfxSprite spr_storedpowerupsmall;
extern gfxSprite spr_storedpoweruplarge;
extern gfxSprite spr_powerupselector;
extern gfxSprite spr_scoreboard;
extern gfxSprite spr_abovearrows;
