// The sound manifest: every sound effect of a sound pack, one row per file, and its loader.

#include "platform/sound_manifest.h"

#include "core/game_values.h"
#include "platform/dirlist.h"
#include "platform/loaders.h"
#include "platform/path.h"
#include "platform/sfx.h"

#include <SDL_mixer.h>

// Ties each wav path to the global sound it fills, so that loading a pack is one walk down this
// table. LoadGameSounds makes the walk and records the result in game_values.soundcapable;
// LoadGameSoundsOrSilence then reads that flag and mutes the settings if it is false. The header
// repeats the array size, so adding or removing a row means changing both: with fewer rows than
// the size, the rest would hold null pointers that the loop dereferences.
const SoundManifestRow g_GameSoundManifest[43] = {
    {"sfx/packs/mip.wav", &sfx_mip},
    {"sfx/packs/death.wav", &sfx_deathsound},
    {"sfx/packs/jump.wav", &sfx_jump},
    {"sfx/packs/skid.wav", &sfx_skid},
    {"sfx/packs/capejump.wav", &sfx_capejump},
    {"sfx/packs/invincible.wav", &sfx_invinciblemusic},
    {"sfx/packs/1up.wav", &sfx_extraguysound},
    {"sfx/packs/sprout.wav", &sfx_sprout},
    {"sfx/packs/collectpowerup.wav", &sfx_collectpowerup},
    {"sfx/packs/feather.wav", &sfx_collectfeather},
    {"sfx/packs/storeitem.wav", &sfx_storepowerup},
    {"sfx/packs/breakblock.wav", &sfx_breakblock},
    {"sfx/packs/bump.wav", &sfx_bump},
    {"sfx/packs/coin.wav", &sfx_coin},
    {"sfx/packs/fireball.wav", &sfx_fireball},
    {"sfx/packs/springjump.wav", &sfx_springjump},
    {"sfx/packs/timewarning.wav", &sfx_timewarning},
    {"sfx/packs/hit.wav", &sfx_hit},
    {"sfx/packs/chicken.wav", &sfx_chicken},
    {"sfx/packs/transform.wav", &sfx_transform},
    {"sfx/packs/kobin.wav", &sfx_kobin},
    {"sfx/packs/pause.wav", &sfx_pause},
    {"sfx/packs/fusebud.wav", &sfx_fusebudsound},
    {"sfx/packs/dcoin.wav", &sfx_areatag},
    {"sfx/packs/cannon.wav", &sfx_cannon},
    {"sfx/packs/burnup.wav", &sfx_burnup},
    {"sfx/packs/warp.wav", &sfx_pipe},
    {"sfx/packs/thunder.wav", &sfx_thunder},
    {"sfx/packs/clock.wav", &sfx_slowdownmusic},
    {"sfx/packs/storedpowerup.wav", &sfx_storedpowerupsound},
    {"sfx/packs/kick.wav", &sfx_kicksound},
    {"sfx/packs/race.wav", &sfx_racesound},
    {"sfx/packs/zoomrod.wav", &sfx_zoomrodsound},
    {"sfx/packs/boomerang.wav", &sfx_boomerang},
    {"sfx/packs/spit.wav", &sfx_spit},
    {"sfx/packs/starwarning.wav", &sfx_starwarning},
    {"sfx/packs/powerdown.wav", &sfx_powerdown},
    {"sfx/packs/switchpress.wav", &sfx_switchpress},
    {"sfx/packs/superspring.wav", &sfx_superspring},
    {"sfx/packs/secret.wav", &sfx_secret},
    {"sfx/packs/drakmorlaugh.wav", &sfx_drakmorlaugh},
    {"sfx/packs/gameover.wav", &sfx_gameover},
    {"sfx/packs/stun.wav", &sfx_stun},
};

bool LoadGameSounds() {
    // Cleared before anything can fail, so both early returns leave it false even if an earlier
    // pack had loaded.
    game_values.soundcapable = false;
    const char* chosen = soundpacklist.current_name();
    // A std::string must not be built from a null pointer, so having no current name becomes an
    // empty pack name.
    const std::string pack = chosen ? chosen : "";

    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec returns how many times the audio device was opened, 0 meaning closed. Only
    // that count matters; the three values it fills are not used.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return false;

    for (const SoundManifestRow& row : g_GameSoundManifest) {
        if (!__load_sfx(*row.target, convertPath(row.path, pack))) {
            _load_waitforkey();
            return false;
        }
    }

    game_values.soundcapable = true;
    return true;
}

void LoadGameSoundsOrSilence() {
    LoadGameSounds();
    if (game_values.soundcapable) return;
    // The options file keeps what the player had before the game went silent.
    gv& v = game_values;
    // Must run before the assignments below. Without the held check, a second failed load would
    // keep the muted values: a volume of 80 kept the first time would be replaced by 0.
    if (!v.keptsound.held) v.keptsound = {true, v.sound, v.music, v.soundvolume, v.musicvolume};
    game_values.sound = false;
    game_values.music = false;
    game_values.soundvolume = 0;
    game_values.musicvolume = 0;
}
