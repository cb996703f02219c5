#pragma once

// Every global object of the game, declared here and defined in globals.cpp in the
// order in which the game needs them constructed (and destroyed, in reverse).

#include "effects/eyecandy.h"
#include "map/map.h"
#include "match/game_values.h"
#include "match/modes/gamemode.h"
#include "match/modes/score.h"
#include "objects/object.h"
#include "platform/gfx.h"
#include "player/player.h"

#include <SDL.h>

#include <cstdint>

// ---- 1-9. Sprites and fonts (empty until the loaders fill them) --------------
// 1. First sprites
extern gfxSprite spr_furtail;
extern gfxSprite spr_statue;
extern gfxSprite spr_clouds[2];
extern gfxSprite spr_ghosts[3];
extern gfxSprite spr_background; // the map's background picture
extern gfxSprite spr_backmap;    // the map's pre-rendered back layers
extern gfxSprite spr_frontmap;   // the map's pre-rendered front layers
extern gfxSprite menu_backdrop;  // the menu's backdrop

// 2. Fonts
extern gfxFont menu_font_small;
extern gfxFont menu_font_large;
extern gfxFont game_font_small;
extern gfxFont game_font_large;

// 3. Menu sprites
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

// 4. Block and map sprites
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

// 5. Powerup sprites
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

// 6. Decoration and game-mode sprites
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

// 7. Enemy sprites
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

// 8. Projectile and carried-object sprites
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

// 9. Effect and score sprites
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


// ---- 10. The map -------------------------------------------------------------
extern CMap g_map; // the level being played or previewed, with the tile set

// ---- 11. Effect layers -------------------------------------------------------
extern CEyecandyContainer eyecandyback;  // effects drawn behind the players
extern CEyecandyContainer eyecandyfront; // effects drawn over the scene

// ---- 12. Object containers ---------------------------------------------------
// objectblocks, objectcollisionitems, objectsfront, objectsplayer (objects/object.h)

// ---- 13. Kill-streak award texts ---------------------------------------------
// awards (player/player.h)

// ---- 14. Sounds --------------------------------------------------------------
#include "platform/sfx.h"

// The announcer's twelve sounds (loaded when a game starts), then the 43 game sounds
// in the order of the sound manifest.
extern sfxSound sfx_announcer[12];
extern sfxSound sfx_mip;
extern sfxSound sfx_deathsound;
extern sfxSound sfx_jump;
extern sfxSound sfx_skid;
extern sfxSound sfx_capejump;
extern sfxSound sfx_invinciblemusic;
extern sfxSound sfx_extraguysound;
extern sfxSound sfx_sprout;
extern sfxSound sfx_collectpowerup;
extern sfxSound sfx_collectfeather;
extern sfxSound sfx_storepowerup;
extern sfxSound sfx_breakblock;
extern sfxSound sfx_bump;
extern sfxSound sfx_coin;
extern sfxSound sfx_fireball;
extern sfxSound sfx_springjump;
extern sfxSound sfx_timewarning;
extern sfxSound sfx_hit;
extern sfxSound sfx_chicken;
extern sfxSound sfx_transform;
extern sfxSound sfx_kobin;
extern sfxSound sfx_pause;
extern sfxSound sfx_fusebudsound;
extern sfxSound sfx_areatag;
extern sfxSound sfx_cannon;
extern sfxSound sfx_burnup;
extern sfxSound sfx_pipe;
extern sfxSound sfx_thunder;
extern sfxSound sfx_slowdownmusic;
extern sfxSound sfx_storedpowerupsound;
extern sfxSound sfx_kicksound;
extern sfxSound sfx_racesound;
extern sfxSound sfx_zoomrodsound;
extern sfxSound sfx_boomerang;
extern sfxSound sfx_spit;
extern sfxSound sfx_starwarning;
extern sfxSound sfx_powerdown;
extern sfxSound sfx_switchpress;
extern sfxSound sfx_superspring;
extern sfxSound sfx_secret;
extern sfxSound sfx_drakmorlaugh;
extern sfxSound sfx_gameover;
extern sfxSound sfx_stun;

// ---- 15. Music slots ---------------------------------------------------------
// 0 game track, 1 results jingle (also a beaten boss), 2 menu music, 3 tournament menu
// music, 4 tournament end music.
extern sfxMusic backgroundmusic[5];

// ---- 16. Catalogues (each scans its directory while constructed) -------------
#include "platform/dirlist.h"
#include "platform/maplist.h"
#include "platform/musiclist.h"
#include "platform/skinlist.h"

// The filters come before the maps: every map entry carries one flag per filter file.
// An empty map or music directory ends the program here, before start-up runs.
extern FiltersList filterslist;            // the map filter files of "filters/"
extern MapList maplist;                    // the maps of "maps/", in name order
extern SkinList skinlist;                  // the player skins of "gfx/skins/"
extern AnnouncerList announcerlist;        // the announcer packs of "sfx/announcer/"
extern MusicList musiclist;                // the music packs of "music/"
extern GraphicsList menugraphicspacklist;  // the graphics packs, as chosen for the menu
extern GraphicsList gamegraphicspacklist;  // the graphics packs, as chosen for the game
extern SoundsList soundpacklist;           // the sound packs of "sfx/packs/"
extern TourList tourlist;                  // the tour files of "tours/"


// ---- 17. The menu ------------------------------------------------------------


// ---- 18. Game values ---------------------------------------------------------
extern gv game_values; // settings and shared state, last constructed

// ---- Display -------------------------------------------------------------------------
extern SDL_Surface* screen;      // the 640x480 16-bit draw buffer
extern SDL_Surface* real_screen; // the 320x240 display
extern SDL_Surface* blitdest;    // where sprites and fonts draw; screen except while rendering elsewhere
extern int16_t x_shake;          // screen-shake offsets added to every blit
extern int16_t y_shake;

// ---- Players, teams and modes ----------------------------------------------------------
// The player, score and mode globals are declared in player/player.h, match/modes/score.h
// and match/modes/gamemode.h.
extern gfxSprite** spr_player[4];           // per colour the 10 skin frames (made by the splash loader)
extern gfxSprite** spr_pluvet[4];           // per colour the chicken-mode skin frames
extern gfxSprite** spr_fusebud[4];          // per colour the Fusebud skin frames
extern int32_t g_iNextNetworkID;            // id of the next object created

// ---- Devices and version ---------------------------------------------------------------
extern SDL_Joystick** joysticks;    // the joysticks opened at start-up
extern int16_t joystickcount;       // how many
extern const int16_t g_iVersion[4]; // program version, heads the options and filter files

// ---- Sound ---------------------------------------------------------------------------
extern sfxSound* g_PlayingSoundChannels[16]; // per mixer channel the sound playing on it, null when free
extern bool fResumeMusic;                    // the resume flag of the last music start
