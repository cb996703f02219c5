#pragma once

// The sound manifest: every sound effect of a sound pack, one table row per file, and the
// loaders that fill the sound globals (or leave the game silent).

#include <string>

class sfxSound;

// One game sound: its data-relative path below "sfx/packs/" and the global it fills.
struct SoundManifestRow {
    const char* path;
    sfxSound* target;
};

// The 43 game sounds in load order.
extern const SoundManifestRow g_GameSoundManifest[43];

// Loads the 43 game sounds from the current entry of soundpacklist (such as
// "data/sfx/packs/Classic"), each file from that pack or else from "Classic".
// Sets game_values.soundcapable only when the mixer is open and every sound loaded.
// With the mixer closed it answers false at once, loading nothing and waiting for
// nothing. At the first sound that fails it waits for a key and answers false: the
// sounds before it come from the new pack, the failed one is empty and those after it
// keep what they held.
bool LoadGameSounds();

// LoadGameSounds; when the set is not usable, sound and music go off and both volumes to 0.
// The settings they had are kept first (gv::keptsound, once a run) for the options file.
void LoadGameSoundsOrSilence();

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
