// The one translation unit that defines the game's global objects. Static construction
// order across translation units is unspecified, so every global with a constructor that
// matters lives here, in the order the game needs: the sprites and fonts (empty until the
// loaders fill them), then the map, the effect layers, the object containers, the
// kill-streak award texts, the sounds, the music slots, the catalogues (each scans its
// directory while constructed), the menu and last the game values,
// followed by the plain globals, which have no constructor.
//
// Each global is declared, with a short comment, in the header of the module that owns it.
// NOTE: this unit includes those headers from every layer, the one include that the layer
// check lets point up.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "core/version.h"
#include "effects/effect_layers.h"
#include "map/map.h"
#include "map/maplist.h"
#include "menu/menu.h"
#include "objects/object.h"
#include "platform/dirlist.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/manifests.h"
#include "platform/musiclist.h"
#include "platform/sfx.h"
#include "platform/skinlist.h"
#include "platform/skins.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

// ---- Sprites and fonts (empty until the loaders fill them) -------------------
// First sprites
gfxSprite spr_furtail;
gfxSprite spr_statue;
gfxSprite spr_clouds[2];
gfxSprite spr_ghosts[3];
gfxSprite spr_background;
gfxSprite spr_backmap;
gfxSprite spr_frontmap;
gfxSprite menu_backdrop;

// Fonts
gfxFont menu_font_small;
gfxFont menu_font_large;
gfxFont game_font_small;
gfxFont game_font_large;

// Menu sprites
gfxSprite menu_shade;
gfxSprite menu_rvk;
gfxSprite menu_version;
gfxSprite menu_plain_field;
gfxSprite menu_player_select;
gfxSprite menu_map_filter;
gfxSprite menu_dialog;
gfxSprite menu_slider_bar;
gfxSprite menu_stomp;
gfxSprite menu_survival;
gfxSprite menu_mode_small;
gfxSprite menu_mode_large;
gfxSprite spr_dialog;
gfxSprite spr_dialogbutton;
gfxSprite spr_tournament_background;
gfxSprite spr_tournament_powerup_splash;
gfxSprite spr_player_select_background;
gfxSprite spr_player_select_ready;
gfxSprite spr_ipfield;
gfxSprite spr_selectfield;
gfxSprite spr_selectfielddisabled;
gfxSprite spr_map_filter_icons;
gfxSprite spr_tour_markers;
gfxSprite spr_menu_boxed_numbers;
gfxSprite spr_thumbnail_platformarrows;
gfxSprite spr_thumbnail_warps[2];

// Block and map sprites
gfxSprite spr_noteblock;
gfxSprite spr_breakableblock;
gfxSprite spr_powerupblock;
gfxSprite spr_donutblock;
gfxSprite spr_flipblock;
gfxSprite spr_bounceblock;
gfxSprite spr_throwblock;
gfxSprite spr_switchblocks;
gfxSprite spr_viewblock;
gfxSprite spr_brokenyellowblock;
gfxSprite spr_brokenflipblock;
gfxSprite spr_brokenblueblock;
gfxSprite spr_maplava;
gfxSprite spr_mapwater;
gfxSprite spr_mapwaterfall;
gfxSprite spr_maplamp;

// Powerup sprites
gfxSprite spr_starpowerup;
gfxSprite spr_1uppowerup;
gfxSprite spr_2uppowerup;
gfxSprite spr_3uppowerup;
gfxSprite spr_5uppowerup;
gfxSprite spr_firepowerup;
gfxSprite spr_hammerpowerup;
gfxSprite spr_sledgehammerpowerup;
gfxSprite spr_lavletpowerup;
gfxSprite spr_poisonpowerup;
gfxSprite spr_mysterymushroompowerup;
gfxSprite spr_boomerangpowerup;
gfxSprite spr_clockpowerup;
gfxSprite spr_fusebudpowerup;
gfxSprite spr_powpowerup;
gfxSprite spr_modpowerup;
gfxSprite spr_zoomrodpowerup;
gfxSprite spr_featherpowerup;
gfxSprite spr_bombpowerup;

// Decoration and game-mode sprites
gfxSprite spr_shade[3];
gfxSprite spr_timershade;
gfxSprite spr_spawneggs;
gfxSprite spr_scoretext;
gfxSprite spr_racetext;
gfxSprite spr_crown;
gfxSprite spr_warplock;
gfxSprite spr_cape;
gfxSprite spr_coinsparkle;
gfxSprite spr_shinesparkle;
gfxSprite spr_shellbounce;
gfxSprite spr_coin;
gfxSprite spr_egg;
gfxSprite spr_star;
gfxSprite spr_frenzycards;
gfxSprite spr_flags;
gfxSprite spr_kobin;
gfxSprite spr_slammo;
gfxSprite spr_lavlet;
gfxSprite spr_drakmorfire;
gfxSprite spr_areas;
gfxSprite spr_kingofthehillarea;
gfxSprite spr_jail;
gfxSprite spr_racegoal;
gfxSprite spr_chicken;

// Enemy sprites
gfxSprite spr_plodkin;
gfxSprite spr_plodkindead;
gfxSprite spr_plodkindeadflying;
gfxSprite spr_turvik;
gfxSprite spr_sledgehulkmaws;
gfxSprite spr_sledgehulkmawsdead;
gfxSprite spr_redturvik;
gfxSprite spr_finnip;
gfxSprite spr_finnipdead;
gfxSprite spr_zoomrod;
gfxSprite spr_zoomroddead;

// Projectile and carried-object sprites
gfxSprite spr_fireball;
gfxSprite spr_superfireball;
gfxSprite spr_hammer;
gfxSprite spr_sledgehammer;
gfxSprite spr_boomerang;
gfxSprite spr_shell;
gfxSprite spr_shelldead;
gfxSprite spr_blueblock;
gfxSprite spr_spring;
gfxSprite spr_spike;
gfxSprite spr_bomb;

// Effect and score sprites
gfxSprite spr_fireballexplosion;
gfxSprite spr_frictionsmoke;
gfxSprite spr_fusebudsmoke;
gfxSprite spr_explosion;
gfxSprite spr_burnup;
gfxSprite spr_spawnsmoke[4];
gfxSprite spr_spawndoor[4];
gfxSprite spr_bonus;
gfxSprite spr_extralife;
gfxSprite spr_award;
gfxSprite spr_awardsolid;
gfxSprite spr_awardsouls;
gfxSprite spr_awardsoulspawn;
gfxSprite spr_awardkillsinrow[4];
gfxSprite spr_flagbases;
gfxSprite spr_ownedtags;
gfxSprite spr_storedpowerupsmall;
gfxSprite spr_storedpoweruplarge;
gfxSprite spr_powerupselector;
gfxSprite spr_scoreboard;
gfxSprite spr_abovearrows;

// ---- The map -----------------------------------------------------------------
CMap g_map;

// ---- Effect layers -----------------------------------------------------------
CEyecandyContainer eyecandyback;
CEyecandyContainer eyecandyfront;

// ---- Object containers -------------------------------------------------------
CObjectContainer objectblocks;
CObjectContainer objectcollisionitems;
CObjectContainer objectsfront;
CObjectContainer objectsplayer;

// ---- Kill-streak award texts -------------------------------------------------
STextAward awards[9] = {
    STextAward("Double Kill", &game_font_small),       STextAward("Triple Kill", &game_font_small),
    STextAward("Killing Spree", &game_font_small),     STextAward("Killing Spree x 2", &game_font_small),
    STextAward("Killing Spree x 3", &game_font_small), STextAward("Dominating", &game_font_large),
    STextAward("Dominating x 2", &game_font_large),    STextAward("Dominating x 3", &game_font_large),
    STextAward("Unstoppable!", &game_font_large),
};

// ---- Sounds ------------------------------------------------------------------
sfxSound sfx_announcer[12];
sfxSound sfx_mip;
sfxSound sfx_deathsound;
sfxSound sfx_jump;
sfxSound sfx_skid;
sfxSound sfx_capejump;
sfxSound sfx_invinciblemusic;
sfxSound sfx_extraguysound;
sfxSound sfx_sprout;
sfxSound sfx_collectpowerup;
sfxSound sfx_collectfeather;
sfxSound sfx_storepowerup;
sfxSound sfx_breakblock;
sfxSound sfx_bump;
sfxSound sfx_coin;
sfxSound sfx_fireball;
sfxSound sfx_springjump;
sfxSound sfx_timewarning;
sfxSound sfx_hit;
sfxSound sfx_chicken;
sfxSound sfx_transform;
sfxSound sfx_kobin;
sfxSound sfx_pause;
sfxSound sfx_fusebudsound;
sfxSound sfx_areatag;
sfxSound sfx_cannon;
sfxSound sfx_burnup;
sfxSound sfx_pipe;
sfxSound sfx_thunder;
sfxSound sfx_slowdownmusic;
sfxSound sfx_storedpowerupsound;
sfxSound sfx_kicksound;
sfxSound sfx_racesound;
sfxSound sfx_zoomrodsound;
sfxSound sfx_boomerang;
sfxSound sfx_spit;
sfxSound sfx_starwarning;
sfxSound sfx_powerdown;
sfxSound sfx_switchpress;
sfxSound sfx_superspring;
sfxSound sfx_secret;
sfxSound sfx_drakmorlaugh;
sfxSound sfx_gameover;
sfxSound sfx_stun;

// ---- Music slots -------------------------------------------------------------
sfxMusic backgroundmusic[5];

// ---- Catalogues (each scans its directory while constructed) -----------------
FiltersList filterslist;
MapList maplist(filterslist);
SkinList skinlist;
AnnouncerList announcerlist;
MusicList musiclist;
GraphicsList menugraphicspacklist;
GraphicsList gamegraphicspacklist;
SoundsList soundpacklist;
TourList tourlist;

// ---- The menu ----------------------------------------------------------------
Menu g_Menu;

// ---- Game values -------------------------------------------------------------
gv game_values;

// ---- Plain globals ---------------------------------------------------------------------
SDL_Surface* screen = nullptr;
SDL_Surface* real_screen = nullptr;
SDL_Surface* blitdest = nullptr;
int16_t x_shake = 0;
int16_t y_shake = 0;

gfxSprite** spr_player[4] = {};
gfxSprite** spr_pluvet[4] = {};
gfxSprite** spr_fusebud[4] = {};
CPlayer* list_players[4] = {};
int16_t list_players_cnt = 0;
CScore* score[4] = {};
int16_t score_cnt = 0;
int16_t respawn[4] = {};
int16_t projectiles[4] = {};
CGameMode* gamemodes[NUM_GAMEMODES] = {};
CGameMode* bossgamemode = nullptr;
int16_t currentgamemode = 0;
int16_t g_iWinningPlayer = 0;
int32_t g_iNextNetworkID = 0;
int32_t g_furtailFlag = 0;

SDL_Joystick** joysticks = nullptr;
int16_t joystickcount = 0;
const int16_t g_iVersion[4] = {HOPBRAWL_VERSION_MAJOR, HOPBRAWL_VERSION_MINOR, HOPBRAWL_VERSION_PATCH,
                               HOPBRAWL_VERSION_TWEAK};

// ---- Sound ---------------------------------------------------------------------------
sfxSound* g_PlayingSoundChannels[16] = {};
bool fResumeMusic = true;
