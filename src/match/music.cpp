// Music during play: what follows the end of a track, decided once per frame on the main
// thread.

#include "match/music.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "map/map.h"
#include "map/maplist.h"
#include "platform/musiclist.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"

namespace {

const int kGameTrack = 0;
const int kTournamentMenuMusic = 3;

bool matchRunning() {
    return game_values.runstate == RUN_IN_GAME && game_values.gamemode && !game_values.gamemode->gameover;
}

// The sounds that silence the game track while they play; it comes back once they end.
bool soloSoundPlaying() {
    return sfx_invinciblemusic.isplaying() || sfx_secret.isplaying() || sfx_drakmorlaugh.isplaying() ||
           sfx_timewarning.isplaying();
}

void loadNextGameTrack() {
    musiclist.SetNextMusic(g_map.music_category, maplist.currentShortmapname(), g_map.background_file);
    backgroundmusic[kGameTrack].load(musiclist.GetCurrentMusic());
}

void updateInvincibilityMusic() {
    if (!game_values.sound) return;
    if (game_values.playerinvincible) {
        if (!soloSoundPlaying() && !backgroundmusic[kGameTrack].isplaying()) sfx_invinciblemusic.play();
    } else if (sfx_invinciblemusic.isplaying()) {
        sfx_invinciblemusic.stop();
    }
}

// During a match this is where the track that follows an ended one starts.
void updateBackgroundMusic() {
    // NOTE: with music off nothing starts here, not even a track that was playing before.
    if (!game_values.music) return;
    if (backgroundmusic[kGameTrack].isplaying() || soloSoundPlaying()) return;
    if (!game_values.gamemode || game_values.gamemode->gameover) return;

    if (game_values.playnextmusic) loadNextGameTrack();
    backgroundmusic[kGameTrack].play(game_values.playnextmusic, false);
}

} // namespace

void HandleMusicFinished() {
    if (!fMusicFinished.exchange(false)) return;
    if (!game_values.music) return;
    if (matchRunning()) return;

    // Only the tournament end music starts with resume set, so this follows nothing else.
    if (fResumeMusic && !backgroundmusic[kTournamentMenuMusic].isplaying())
        backgroundmusic[kTournamentMenuMusic].play(false, false);
}

void PlayNextMusicTrack() {
    if (!game_values.music) return;
    if (game_values.gamemode && game_values.gamemode->gameover) return;
    if (game_values.playerinvincible || sfx_timewarning.isplaying()) return;

    // A mixer that reports the stop as an end of the music makes HandleMusicFinished find a
    // running match, which leaves the new track alone: one press advances exactly one track.
    backgroundmusic[kGameTrack].stop();
    loadNextGameTrack();
    backgroundmusic[kGameTrack].play(game_values.playnextmusic, false);
}

void UpdateMatchMusic() {
    updateInvincibilityMusic();
    HandleMusicFinished();
    updateBackgroundMusic();
}
