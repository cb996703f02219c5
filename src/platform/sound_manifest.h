#pragma once

#include <string>

class sfxSound;

// One game sound: its data-relative path below "sfx/packs/" and the global it fills.
struct SoundManifestRow {
    const char* path;
    sfxSound* target;
};

// The 43 game sounds in load order.
extern const SoundManifestRow g_GameSoundManifest[43];

// Loads the 43 game sounds from `pack` (a sound-pack catalogue entry such as
// "data/sfx/packs/Classic"), each file from that pack or else from "Classic".
// Sets game_values.soundcapable only when the mixer is open and every sound loaded.
// With the mixer closed it answers false at once, loading nothing and waiting for
// nothing. At the first sound that fails it waits for a key and answers false: the
// sounds before it come from the new pack, the failed one is empty and those after it
// keep what they held.
bool LoadGameSounds(const std::string& pack);
