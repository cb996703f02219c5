#pragma once

// The sound layer over SDL_mixer: sound effects on sixteen mixing channels, music streamed
// one track at a time, and the volumes.

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <string>

// The sound layer over SDL_mixer: short effects preloaded as samples and played on
// sixteen mixing channels, and music streamed one track at a time.
//
// Locking: the table g_PlayingSoundChannels and every sound's channel and instance
// count are shared with the mixer's audio thread, which reports ended channels to
// soundfinished. They are guarded by one lock, SDL's audio lock: the mixer holds it
// while it runs the handler, and the main thread holds it around each whole sound
// operation. SDL's audio lock is recursive, so a halt made under it reports the
// halted channel to the handler on the same thread without blocking.

// Opens the mixer at 44100 Hz, signed 16-bit little-endian, stereo, a 2048-frame
// buffer and 16 channels, and clears the table of playing sounds.
// NOTE: always answers true; an unusable mixer is found later by the sound manifest
// (Mix_QuerySpec), which then switches sound and music off.
bool sfx_init();
void sfx_close();
// Halts every effect channel (the music goes on) and clears all sixteen table entries.
void sfx_stopallsounds();
// Volumes on the mixer's scale 0..128.
void sfx_setsoundvolume(int volume);
void sfx_setmusicvolume(int volume);

// Mixer handlers. They run on the mixer's audio thread (with the audio lock held) or
// inside a halt call on the main thread, and never call into the mixer themselves.
void soundfinished(int channel);
void musicfinished();

// Raised by musicfinished; the main thread takes and clears it once per frame.
extern std::atomic<bool> fMusicFinished;

// One sound effect.
class sfxSound {
  public:
    sfxSound();
    // Releases nothing: a sample is released by reset() or by loading another file.
    ~sfxSound();
    sfxSound(const sfxSound&) = delete;
    sfxSound& operator=(const sfxSound&) = delete;

    // Loads a WAV sample, releasing any sample held before; a failed load leaves the
    // sound empty.
    bool init(const std::string& filename);
    // Starts the sample once, unless the sound still holds a channel whose start was
    // 40 ms ago or less. Answers the sound's channel after the call, -1 for none.
    int play();
    // Starts the sample with `iLoop` extra repetitions (-1: until stopped), no guard.
    int playloop(int iLoop);
    // Halts the newest play only; earlier plays on other channels go on.
    void stop();
    // Toggles the pause of the sound's channel.
    // NOTE: a sound without a channel hands -1 to the mixer, which pauses or resumes
    // every effect channel.
    void sfx_pause();
    void resetpause() { paused = false; }
    bool isplaying();
    bool isready() const { return ready; }
    void reset();
    // One play has ended (called by soundfinished under the audio lock).
    void clearchannel();

    // The channel of the newest start (-1 for none) and the plays not yet ended.
    int getchannel() const { return channel; }
    int16_t getinstances() const { return instances; }
    bool ispaused() const { return paused; }

  private:
    Mix_Chunk* chunk;
    int channel;
    bool paused;
    bool ready;
    int start_ticks;
    int16_t instances;
};

// One music slot. Apart from load and play, its operations act on whatever stream
// the mixer plays: the mixer plays one stream at a time.
class sfxMusic {
  public:
    sfxMusic();
    // Releases nothing: a stream is released by reset() or by loading another file.
    ~sfxMusic();
    sfxMusic(const sfxMusic&) = delete;
    sfxMusic& operator=(const sfxMusic&) = delete;

    // Loads a tune into the slot, releasing any stream held before. A failed load prints
    // "Error Loading Music: REASON" and leaves the slot empty; an Ogg file that ends without
    // its last page is refused so, before the mixer reads it.
    bool load(const std::string& filename);
    // Plays the slot's stream once or looping for ever, then stores `resume` in
    // fResumeMusic (also for an empty slot, which starts nothing).
    void play(bool playonce, bool resume);
    void stop();
    void sfx_pause();
    bool isplaying();
    void reset();
    bool isloaded() const { return loaded; }

  private:
    Mix_Music* music;
    // The file the stream reads while it plays; the mixer never closes it, so reset() does
    // once the stream is freed.
    SDL_RWops* source;
    bool paused;
    bool loaded;
};

// ---- The sound globals (defined in match/globals.cpp) ----------------------------------
// Music slots: 0 game track, 1 results jingle (also a beaten boss), 2 menu music,
// 3 tournament menu music, 4 tournament end music.
extern sfxMusic backgroundmusic[5];
extern sfxSound* g_PlayingSoundChannels[16]; // per mixer channel the sound playing on it, null when free
extern bool fResumeMusic;                    // the resume flag of the last music start
