// The graphics manifests: every picture and font of a graphics pack, one table row per
// file, and the functions that load them.

#include "platform/manifests.h"

#include "platform/dirlist.h"
#include "platform/gfx.h"
#include "platform/loaders.h"
#include "platform/path.h"
#include "platform/skins.h"

#include <iterator>

namespace {
// Short names for the loader column of the tables below. Plain and Keyed rows carry alpha 0
// because loadRow passes the alpha column on for Alpha rows only.
constexpr GfxLoader kPlain = GfxLoader::Plain;
constexpr GfxLoader kKeyed = GfxLoader::Keyed;
constexpr GfxLoader kAlpha = GfxLoader::Alpha;
} // namespace

// clang-format off
const FontManifestRow g_StartFonts[2] = {
    {"gfx/packs/menu/menu_font_small.png", &menu_font_small},
    {"gfx/packs/menu/menu_font_large.png", &menu_font_large},
};

// LoadStartGraphics loads these after the start fonts, top to bottom, so a bad backdrop also keeps
// the two rows below it from loading. The last column has no effect in this table or in
// g_MenuGraphics: only LoadGameManifest reads the wrap flag.
const GfxManifestRow g_StartGraphics[3] = {
    {"gfx/packs/menu/menu_background.png", &menu_backdrop, kPlain, 0, false},
    {"gfx/packs/menu/menu_rvk.png", &menu_rvk, kKeyed, 0, false},
    {"gfx/packs/menu/menu_version.png", &menu_version, kKeyed, 0, false},
};

// The size is spelled out here and in the header's extern declaration, and both must change with
// the rows. A size larger than the number of rows would still compile, but the extra entries would
// have null path and sprite pointers, which loadRow uses unchecked. menu_shade is a Plain row
// although it is translucent on screen: its alpha comes from LoadMenuGraphics, not from the alpha
// column.
const GfxManifestRow g_MenuGraphics[24] = {
    {"gfx/packs/menu/menu_shade.png", &menu_shade, kPlain, 0, false},
    {"gfx/packs/menu/scoreboard.png", &spr_scoreboard, kKeyed, 0, false},
    {"gfx/packs/menu/menu_slider_bar.png", &menu_slider_bar, kKeyed, 0, false},
    {"gfx/packs/menu/menu_plain_field.png", &menu_plain_field, kKeyed, 0, false},
    {"gfx/packs/menu/menu_player_select.png", &menu_player_select, kKeyed, 0, false},
    {"gfx/packs/menu/menu_dialog.png", &menu_dialog, kKeyed, 0, false},
    {"gfx/packs/menu/menu_map_filter.png", &menu_map_filter, kKeyed, 0, false},
    {"gfx/packs/menu/menu_mode_small.png", &menu_mode_small, kKeyed, 0, false},
    {"gfx/packs/menu/menu_mode_large.png", &menu_mode_large, kKeyed, 0, false},
    {"gfx/packs/menu/dialog.png", &spr_dialog, kKeyed, 0, false},
    {"gfx/packs/menu/dialog_button.png", &spr_dialogbutton, kKeyed, 0, false},
    {"gfx/packs/menu/tournament_background.png", &spr_tournament_background, kKeyed, 0, false},
    {"gfx/packs/menu/tournament_powerup_splash.png", &spr_tournament_powerup_splash, kKeyed, 0, false},
    {"gfx/packs/menu/player_select_background.png", &spr_player_select_background, kKeyed, 0, false},
    {"gfx/packs/menu/player_select_ready.png", &spr_player_select_ready, kKeyed, 0, false},
    {"gfx/packs/menu/menu_ipfield.png", &spr_ipfield, kKeyed, 0, false},
    {"gfx/packs/menu/menu_selectfield.png", &spr_selectfield, kKeyed, 0, false},
    {"gfx/packs/menu/menu_selectfield_disabled.png", &spr_selectfielddisabled, kKeyed, 0, false},
    {"gfx/packs/menu/menu_map_flags.png", &spr_map_filter_icons, kKeyed, 0, false},
    {"gfx/packs/menu/tour_markers.png", &spr_tour_markers, kKeyed, 0, false},
    {"gfx/packs/menu/menu_boxed_numbers.png", &spr_menu_boxed_numbers, kKeyed, 0, false},
    {"gfx/packs/menu/menu_platform_arrows.png", &spr_thumbnail_platformarrows, kAlpha, 128, false},
    {"gfx/packs/menu/menu_warp_preview.png", &spr_thumbnail_warps[0], kKeyed, 0, false},
    {"gfx/packs/menu/menu_warp_thumbnail.png", &spr_thumbnail_warps[1], kKeyed, 0, false},
};

// These load before anything else of the game pack. If either one fails, LoadGameManifest returns
// before it touches the mode skins or the game sprites.
const FontManifestRow g_GameFonts[2] = {
    {"gfx/packs/fonts/font_small.png", &game_font_small},
    {"gfx/packs/fonts/font_large.png", &game_font_large},
};

// Each file is loaded four times, once per slot, each time in another colour scheme. The element
// slots[k] is read when LoadGameManifest runs, not when this table is set up, so the per-slot
// arrays may be created after program start but must be there before that call.
const ModeSkinRow g_ModeSkins[2] = {
    {"gfx/packs/modeskins/chicken.bmp", spr_pluvet},
    {"gfx/packs/modeskins/fusebud.bmp", spr_fusebud},
};

// The wrap batches below refer to the row numbers, counted from 1 as loaded.
const GfxManifestRow g_GameGraphics[122] = {
    {"gfx/packs/modeobjects/menu_survival.png", &menu_survival, kKeyed, 0, false}, // row 1
    {"gfx/packs/modeobjects/menu_stomp.png", &menu_stomp, kKeyed, 0, false}, // row 2
    {"gfx/packs/eyecandy/cloud1.png", &spr_clouds[0], kAlpha, 255, true}, // row 3
    {"gfx/packs/eyecandy/cloud2.png", &spr_clouds[1], kAlpha, 255, true}, // row 4
    {"gfx/packs/eyecandy/ghost1.png", &spr_ghosts[0], kAlpha, 128, true}, // row 5
    {"gfx/packs/eyecandy/ghost2.png", &spr_ghosts[1], kAlpha, 128, true}, // row 6
    {"gfx/packs/eyecandy/ghost3.png", &spr_ghosts[2], kAlpha, 128, true}, // row 7
    {"gfx/packs/blocks/noteblock.png", &spr_noteblock, kKeyed, 0, false}, // row 8
    {"gfx/packs/blocks/breakableblock.png", &spr_breakableblock, kKeyed, 0, false}, // row 9
    {"gfx/packs/blocks/powerupblock.png", &spr_powerupblock, kKeyed, 0, false}, // row 10
    {"gfx/packs/blocks/donutblock.png", &spr_donutblock, kKeyed, 0, false}, // row 11
    {"gfx/packs/blocks/flipblock.png", &spr_flipblock, kKeyed, 0, false}, // row 12
    {"gfx/packs/blocks/bounceblock.png", &spr_bounceblock, kKeyed, 0, false}, // row 13
    {"gfx/packs/blocks/throwblock.png", &spr_throwblock, kKeyed, 0, false}, // row 14
    {"gfx/packs/blocks/switchblock.png", &spr_switchblocks, kKeyed, 0, false}, // row 15
    {"gfx/packs/blocks/viewblock.png", &spr_viewblock, kKeyed, 0, false}, // row 16
    {"gfx/packs/powerups/spring.png", &spr_spring, kKeyed, 0, true}, // row 17
    {"gfx/packs/powerups/spike.png", &spr_spike, kKeyed, 0, true}, // row 18
    {"gfx/packs/map/lava.png", &spr_maplava, kKeyed, 0, false}, // row 19
    {"gfx/packs/map/water.png", &spr_mapwater, kKeyed, 0, false}, // row 20
    {"gfx/packs/map/waterfall.png", &spr_mapwaterfall, kKeyed, 0, false}, // row 21
    {"gfx/packs/map/lamp.png", &spr_maplamp, kKeyed, 0, false}, // row 22
    {"gfx/packs/eyecandy/brokenyellowblock.png", &spr_brokenyellowblock, kKeyed, 0, true}, // row 23
    {"gfx/packs/eyecandy/brokenflipblock.png", &spr_brokenflipblock, kKeyed, 0, true}, // row 24
    {"gfx/packs/eyecandy/brokenblueblock.png", &spr_brokenblueblock, kKeyed, 0, true}, // row 25
    {"gfx/packs/powerups/furtail.png", &spr_furtail, kKeyed, 0, true}, // row 26
    {"gfx/packs/projectiles/statue.png", &spr_statue, kKeyed, 0, true}, // row 27
    {"gfx/packs/powerups/starpowerup.png", &spr_starpowerup, kKeyed, 0, true}, // row 28
    {"gfx/packs/powerups/1uppowerup.png", &spr_1uppowerup, kKeyed, 0, true}, // row 29
    {"gfx/packs/powerups/2uppowerup.png", &spr_2uppowerup, kKeyed, 0, true}, // row 30
    {"gfx/packs/powerups/3uppowerup.png", &spr_3uppowerup, kKeyed, 0, true}, // row 31
    {"gfx/packs/powerups/5uppowerup.png", &spr_5uppowerup, kKeyed, 0, true}, // row 32
    {"gfx/packs/powerups/fireflower.png", &spr_firepowerup, kKeyed, 0, true}, // row 33
    {"gfx/packs/powerups/hammerpowerup.png", &spr_hammerpowerup, kKeyed, 0, true}, // row 34
    {"gfx/packs/powerups/sledgehammerpowerup.png", &spr_sledgehammerpowerup, kKeyed, 0, true}, // row 35
    {"gfx/packs/powerups/lavletpowerup.png", &spr_lavletpowerup, kKeyed, 0, true}, // row 36
    {"gfx/packs/powerups/poisonpowerup.png", &spr_poisonpowerup, kKeyed, 0, true}, // row 37
    {"gfx/packs/powerups/mysterymushroom.png", &spr_mysterymushroompowerup, kKeyed, 0, true}, // row 38
    {"gfx/packs/powerups/boomerangpowerup.png", &spr_boomerangpowerup, kKeyed, 0, true}, // row 39
    {"gfx/packs/powerups/clockpowerup.png", &spr_clockpowerup, kKeyed, 0, true}, // row 40
    {"gfx/packs/powerups/fusebudpowerup.png", &spr_fusebudpowerup, kKeyed, 0, true}, // row 41
    {"gfx/packs/powerups/powpowerup.png", &spr_powpowerup, kKeyed, 0, true}, // row 42
    {"gfx/packs/powerups/modpowerup.png", &spr_modpowerup, kKeyed, 0, true}, // row 43
    {"gfx/packs/powerups/zoomrodpowerup.png", &spr_zoomrodpowerup, kKeyed, 0, true}, // row 44
    {"gfx/packs/powerups/featherpowerup.png", &spr_featherpowerup, kKeyed, 0, true}, // row 45
    {"gfx/packs/powerups/bombpowerup.png", &spr_bombpowerup, kKeyed, 0, false}, // row 46
    {"gfx/packs/eyecandy/shade1.png", &spr_shade[0], kAlpha, 64, false}, // row 47
    {"gfx/packs/eyecandy/shade2.png", &spr_shade[1], kAlpha, 64, false}, // row 48
    {"gfx/packs/eyecandy/shade3.png", &spr_shade[2], kAlpha, 64, false}, // row 49
    {"gfx/packs/eyecandy/timershade.png", &spr_timershade, kAlpha, 64, false}, // row 50
    {"gfx/packs/eyecandy/spawneggs.png", &spr_spawneggs, kKeyed, 0, false}, // row 51
    {"gfx/packs/fonts/score.png", &spr_scoretext, kKeyed, 0, false}, // row 52
    {"gfx/packs/fonts/race.png", &spr_racetext, kKeyed, 0, false}, // row 53
    {"gfx/packs/eyecandy/crown.png", &spr_crown, kKeyed, 0, true}, // row 54
    {"gfx/packs/eyecandy/cape.png", &spr_cape, kKeyed, 0, false}, // row 55
    {"gfx/packs/eyecandy/warplock.png", &spr_warplock, kKeyed, 0, false}, // row 56
    {"gfx/packs/eyecandy/coinsparks.png", &spr_coinsparkle, kKeyed, 0, false}, // row 57
    {"gfx/packs/eyecandy/shinesparks.png", &spr_shinesparkle, kKeyed, 0, false}, // row 58
    {"gfx/packs/eyecandy/shellbounce.png", &spr_shellbounce, kKeyed, 0, true}, // row 59
    {"gfx/packs/modeobjects/egg.png", &spr_egg, kKeyed, 0, true}, // row 60
    {"gfx/packs/modeobjects/star.png", &spr_star, kKeyed, 0, true}, // row 61
    {"gfx/packs/modeobjects/flags.png", &spr_flags, kKeyed, 0, true}, // row 62
    {"gfx/packs/modeobjects/frenzycards.png", &spr_frenzycards, kKeyed, 0, true}, // row 63
    {"gfx/packs/modeobjects/kobin.png", &spr_kobin, kKeyed, 0, true}, // row 64
    {"gfx/packs/modeobjects/coin.png", &spr_coin, kKeyed, 0, true}, // row 65
    {"gfx/packs/modeobjects/slammo.png", &spr_slammo, kKeyed, 0, true}, // row 66
    {"gfx/packs/modeobjects/lavlet.png", &spr_lavlet, kKeyed, 0, false}, // row 67
    {"gfx/packs/modeobjects/drakmorfire.png", &spr_drakmorfire, kKeyed, 0, false}, // row 68
    {"gfx/packs/modeobjects/areas.png", &spr_areas, kKeyed, 0, false}, // row 69
    {"gfx/packs/modeobjects/kingofthehill.png", &spr_kingofthehillarea, kAlpha, 128, false}, // row 70
    {"gfx/packs/modeobjects/jail.png", &spr_jail, kAlpha, 160, true}, // row 71
    {"gfx/packs/modeobjects/plodkin.png", &spr_plodkin, kKeyed, 0, true}, // row 72
    {"gfx/packs/eyecandy/plodkindead.png", &spr_plodkindead, kKeyed, 0, true}, // row 73
    {"gfx/packs/eyecandy/plodkindeadflying.png", &spr_plodkindeadflying, kKeyed, 0, true}, // row 74
    {"gfx/packs/modeobjects/turvik.png", &spr_turvik, kKeyed, 0, true}, // row 75
    {"gfx/packs/modeobjects/sledgehulkmaws.png", &spr_sledgehulkmaws, kKeyed, 0, true}, // row 76
    {"gfx/packs/eyecandy/sledgehulkmawsdead.png", &spr_sledgehulkmawsdead, kKeyed, 0, true}, // row 77
    {"gfx/packs/modeobjects/redturvik.png", &spr_redturvik, kKeyed, 0, false}, // row 78
    {"gfx/packs/modeobjects/finnip.png", &spr_finnip, kKeyed, 0, true}, // row 79
    {"gfx/packs/eyecandy/finnipdead.png", &spr_finnipdead, kKeyed, 0, true}, // row 80
    {"gfx/packs/projectiles/zoomrod.png", &spr_zoomrod, kKeyed, 0, false}, // row 81
    {"gfx/packs/eyecandy/zoomroddead.png", &spr_zoomroddead, kKeyed, 0, false}, // row 82
    {"gfx/packs/modeobjects/chicken.png", &spr_chicken, kAlpha, 160, true}, // row 83
    {"gfx/packs/modeobjects/racegoal.png", &spr_racegoal, kKeyed, 0, false}, // row 84
    {"gfx/packs/projectiles/fireball.png", &spr_fireball, kKeyed, 0, true}, // row 85
    {"gfx/packs/projectiles/superfire.png", &spr_superfireball, kKeyed, 0, true}, // row 86
    {"gfx/packs/projectiles/hammer.png", &spr_hammer, kKeyed, 0, true}, // row 87
    {"gfx/packs/projectiles/sledgehammer.png", &spr_sledgehammer, kKeyed, 0, true}, // row 88
    {"gfx/packs/projectiles/boomerang.png", &spr_boomerang, kKeyed, 0, true}, // row 89
    {"gfx/packs/projectiles/shell.png", &spr_shell, kKeyed, 0, true}, // row 90
    {"gfx/packs/eyecandy/shelldead.png", &spr_shelldead, kKeyed, 0, true}, // row 91
    {"gfx/packs/projectiles/throwblock.png", &spr_blueblock, kKeyed, 0, true}, // row 92
    {"gfx/packs/projectiles/bomb.png", &spr_bomb, kKeyed, 0, true}, // row 93
    {"gfx/packs/eyecandy/fireballexplosion.png", &spr_fireballexplosion, kAlpha, 160, true}, // row 94
    {"gfx/packs/eyecandy/frictionsmoke.png", &spr_frictionsmoke, kAlpha, 160, true}, // row 95
    {"gfx/packs/eyecandy/fusebudsmoke.png", &spr_fusebudsmoke, kAlpha, 160, true}, // row 96
    {"gfx/packs/eyecandy/explosion.png", &spr_explosion, kKeyed, 0, true}, // row 97
    {"gfx/packs/eyecandy/burnup.png", &spr_burnup, kAlpha, 192, true}, // row 98
    {"gfx/packs/eyecandy/spawnsmoke1.png", &spr_spawnsmoke[0], kAlpha, 128, true}, // row 99
    {"gfx/packs/eyecandy/spawnsmoke2.png", &spr_spawnsmoke[1], kAlpha, 128, true}, // row 100
    {"gfx/packs/eyecandy/spawnsmoke3.png", &spr_spawnsmoke[2], kAlpha, 128, true}, // row 101
    {"gfx/packs/eyecandy/spawnsmoke4.png", &spr_spawnsmoke[3], kAlpha, 128, true}, // row 102
    {"gfx/packs/eyecandy/spawndoor1.png", &spr_spawndoor[0], kKeyed, 0, true}, // row 103
    {"gfx/packs/eyecandy/spawndoor2.png", &spr_spawndoor[1], kKeyed, 0, true}, // row 104
    {"gfx/packs/eyecandy/spawndoor3.png", &spr_spawndoor[2], kKeyed, 0, true}, // row 105
    {"gfx/packs/eyecandy/spawndoor4.png", &spr_spawndoor[3], kKeyed, 0, true}, // row 106
    {"gfx/packs/eyecandy/bonus.png", &spr_bonus, kKeyed, 0, true}, // row 107
    {"gfx/packs/eyecandy/extralife.png", &spr_extralife, kKeyed, 0, true}, // row 108
    {"gfx/packs/awards/killsinrow.png", &spr_award, kAlpha, 128, true}, // row 109
    {"gfx/packs/awards/killsinrow.png", &spr_awardsolid, kKeyed, 0, true}, // row 110
    {"gfx/packs/awards/souls.png", &spr_awardsouls, kKeyed, 0, true}, // row 111
    {"gfx/packs/awards/soulspawn.png", &spr_awardsoulspawn, kKeyed, 0, true}, // row 112
    {"gfx/packs/awards/killsinrownumbers1.png", &spr_awardkillsinrow[0], kKeyed, 0, true}, // row 113
    {"gfx/packs/awards/killsinrownumbers2.png", &spr_awardkillsinrow[1], kKeyed, 0, true}, // row 114
    {"gfx/packs/awards/killsinrownumbers3.png", &spr_awardkillsinrow[2], kKeyed, 0, true}, // row 115
    {"gfx/packs/awards/killsinrownumbers4.png", &spr_awardkillsinrow[3], kKeyed, 0, true}, // row 116
    {"gfx/packs/modeobjects/flagbases.png", &spr_flagbases, kAlpha, 160, true}, // row 117
    {"gfx/packs/modeobjects/ownedtags.png", &spr_ownedtags, kAlpha, 160, true}, // row 118
    {"gfx/packs/powerups/small.png", &spr_storedpowerupsmall, kKeyed, 0, true}, // row 119
    {"gfx/packs/powerups/large.png", &spr_storedpoweruplarge, kKeyed, 0, false}, // row 120
    {"gfx/packs/awards/award.png", &spr_powerupselector, kKeyed, 0, false}, // row 121
    {"gfx/packs/eyecandy/abovearrows.png", &spr_abovearrows, kKeyed, 0, true}, // row 122
};
// clang-format on

const int16_t g_GameGraphicsWrapBatches[18] = {4,  7,   18,  25,  46,  59,  63,  84,  93,
                                               98, 102, 106, 108, 112, 116, 118, 121, 122};

const char* const g_TileSetImages[3] = {
    "gfx/packs/tileset.png",
    "gfx/packs/tileset_medium.png",
    "gfx/packs/tileset_small.png",
};
const char* const g_TileSetTypesPath = "maps/tileset.tls";

namespace {

// One text for both fonts, so it does not say which of them failed. It is only drawn, through
// _load_drawmsg, and therefore shows up only while g_fLoadMessages is true.
const char kFontsFailed[] = "ERROR: error loading the fonts!\n";

// Loads one table row into its sprite and passes on the loader's answer. On failure the loader has
// already drawn its message, but nothing has waited for a key yet: that is left to loadRows.
bool loadRow(const GfxManifestRow& row, const std::string& pack) {
    // The row's path is resolved against the pack first, so a failure message names the file that
    // was really tried and not the path in the table.
    const std::string path = convertPath(row.path, pack);
    // There is no default label, so a compiler that checks switches over enums can point out a
    // GfxLoader value that was added without a case here.
    switch (row.loader) {
    case GfxLoader::Plain:
        return __load_gfx(*row.sprite, path);
    case GfxLoader::Keyed:
        return __load_gfxck(*row.sprite, path);
    // The only case that uses the alpha column. For example, the ghosts are loaded with 128, about
    // half of the full 255, while the clouds take this path with 255.
    case GfxLoader::Alpha:
        return __load_gfxa(*row.sprite, path, row.alpha);
    }
    // Reached only if the row holds a value outside the three enumerators. It counts as a failure,
    // so loadRows stops there too, though no loader has drawn a message for it.
    return false;
}

// Both fonts are loaded even when the first fails.
bool loadFonts(const FontManifestRow (&fonts)[2], const std::string& pack) {
    // Goes from true to false and never back, so a second font that loads well cannot hide the
    // failure of the first.
    bool loaded = true;
    for (const FontManifestRow& row : fonts) {
        // Fonts call init directly instead of one of the __load_ functions, so no message is drawn
        // per font. The shared one follows after the loop.
        if (!row.font->init(convertPath(row.path, pack))) loaded = false;
    }
    if (loaded) return true;
    // The message has to be drawn before the wait, because _load_waitforkey presents the draw
    // buffer once, at its start. Text drawn later would not be seen while the player is being
    // waited for.
    _load_drawmsg(kFontsFailed);
    _load_waitforkey();
    return false;
}

// Loads the rows in order; at the first failure waits for a key and answers false.
// afterRow(i) runs after row i (from 0) has loaded.
template <size_t N, typename AfterRow>
bool loadRows(const GfxManifestRow (&rows)[N], const std::string& pack, AfterRow afterRow) {
    // N is deduced from the table's type, so the loop covers the whole table without a separate
    // count that could get out of step with it.
    for (size_t i = 0; i < N; ++i) {
        if (!loadRow(rows[i], pack)) {
            // The loader called by loadRow has drawn the failure text by now, and this wait
            // presents it. The wait also ends on a quit request, which stays queued for the
            // caller's loop, so false does not tell whether a key was pressed or the player wants
            // to quit.
            _load_waitforkey();
            return false;
        }
        // Skipped for a row that failed, so the callback can count on rows 0 to i of this call
        // having loaded.
        afterRow(i);
    }
    return true;
}

} // namespace

// Should run before the other manifests: the failure texts of all loaders are drawn with
// menu_font_small, which is one of the two fonts loaded here.
bool LoadStartGraphics(const std::string& pack) {
    if (!loadFonts(g_StartFonts, pack)) return false;
    // The start sprites need no work after loading, hence the empty callback.
    return loadRows(g_StartGraphics, pack, [](size_t) {});
}

bool LoadMenuGraphics(const std::string& pack) {
    // The shade's row is recognised by its sprite's address and not by its index, so the table can
    // be reordered without touching this callback. The alpha is fetched anew on every load, so
    // reloading the menu pack applies the fade setting of that moment.
    return loadRows(g_MenuGraphics, pack, [](size_t i) {
        // The menu's dimming layer.
        if (g_MenuGraphics[i].sprite == &menu_shade) menu_shade.setalpha(GetScreenBackgroundFade());
    });
}

// Works in three stages: fonts, mode skins, sprites. The sprite stage also switches on the wrap
// flags, batch by batch, from inside the callback it gives to loadRows.
bool LoadGameManifest(const std::string& pack) {
    if (!loadFonts(g_GameFonts, pack)) return false;

    // The mode skins of slot k come in scheme k, whatever colour its player chose.
    // A failing skin has drawn its message; loading goes on.
    for (int16_t k = 0; k < 4; ++k) {
        // k serves both as the slot to fill and as the colour scheme, which gives 4 x 2 = 8 skin
        // loads. The result of LoadFullSkin is not looked at.
        for (const ModeSkinRow& skin : g_ModeSkins)
            LoadFullSkin(skin.slots[k], convertPath(skin.path, pack), k);
    }

    // NOTE: a stop inside a wrap batch leaves that batch's loaded rows without the flag.
    size_t batchStart = 0;
    // Together with batchStart this is the progress through the batches, kept outside the callback
    // because it must last from row to row. The batch numbers have to ascend and end with the
    // table's size, 122: a number that is passed over would block all later batches. Inserting a
    // sprite row shifts every batch number from that place on.
    const int16_t* nextBatch = std::begin(g_GameGraphicsWrapBatches);
    const bool loaded = loadRows(g_GameGraphics, pack, [&](size_t i) {
        // i counts from 0 and the batch numbers from 1, so the first batch, 4, is due at i = 3.
        // The end test comes first because nextBatch must not be read once the last batch is done.
        if (nextBatch == std::end(g_GameGraphicsWrapBatches) || static_cast<size_t>(*nextBatch) != i + 1)
            return;
        // With the first batch, j runs from 0 to 3 and flags only the two clouds, since rows 1 and
        // 2 have wrap false. With the third batch, 18, it runs over rows 8 to 18 and flags the
        // spring and the spike. Rows with wrap false are left alone; their flag is not cleared
        // here.
        for (size_t j = batchStart; j <= i; ++j) {
            if (g_GameGraphics[j].wrap) g_GameGraphics[j].sprite->SetWrap(true);
        }
        // The next batch begins with the row after this one: after batch 4 it is index 4, the
        // first ghost.
        batchStart = i + 1;
        ++nextBatch;
    });
    return loaded;
}

// The pack name is asked for on each call, so calling this again after another pack was selected
// loads from the new one.
bool LoadStartGraphics() {
    return LoadStartGraphics(menugraphicspacklist.current_name());
}

// Uses the same pack list as the start graphics, so both sets come from one menu pack as long as
// the selection does not change between the two calls.
bool LoadMenuGraphics() {
    return LoadMenuGraphics(menugraphicspacklist.current_name());
}
