// The sound layer over SDL_mixer: sound effects on sixteen mixing channels and music
// streamed one track at a time.

#include "platform/sfx.h"

#include "platform/clock.h"
#include "platform/outside_file.h"
#include "platform/sound_manifest.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int kSampleRate = 44100;
const Uint16 kSampleFormat = AUDIO_S16LSB;
const int kOutputChannels = 2;
const int kBufferFrames = 2048;
const int kMixChannels = 16;
// An effect that still plays starts again only after this many milliseconds.
const int32_t kRestartGuardMs = 40;

// Holds SDL's audio lock for a scope (see the locking note in sfx.h).
class AudioLock {
  public:
    AudioLock() { SDL_LockAudio(); }
    ~AudioLock() { SDL_UnlockAudio(); }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;
};

// The type a load by name (Mix_LoadMUS) takes from the file's extension, so that a tune is
// read, and a bad one reported, as such a load would. An MP3 file often starts with neither
// a tag nor a frame header, which the mixer's look at the first bytes would miss, so its
// extensions must be named. The tracker kinds (mod, s3m, xm, it and the rest) get no type
// here, as by name: they carry no magic number that the mixer checks for, and its look at
// the first bytes takes whatever it does not recognise for MOD.
Mix_MusicType musicTypeOf(const std::string& filename) {
    static const struct {
        const char* extension;
        Mix_MusicType type;
    } kTypes[] = {
        {"wav", MUS_WAV},   {"mid", MUS_MID}, {"midi", MUS_MID}, {"kar", MUS_MID}, {"ogg", MUS_OGG},
        {"flac", MUS_FLAC}, {"mpg", MUS_MP3}, {"mpeg", MUS_MP3}, {"mp3", MUS_MP3}, {"mad", MUS_MP3},
    };
    const char* dot = strrchr(filename.c_str(), '.');
    if (!dot) return MUS_NONE;
    for (const auto& row : kTypes)
        if (strcasecmp(dot + 1, row.extension) == 0) return row.type;
    return MUS_NONE;
}

// An Ogg stream ends with a page, and a page is at most a 27-byte header, 255 lacing values
// and 255 segments of 255 bytes: the last this many bytes of a whole stream hold the capture
// pattern that starts every page.
const off_t kLongestOggPage = 27 + 255 + 255 * 255;
const char kOggCapturePattern[] = "OggS";

// Reads up to `size` bytes at `offset` of `fd`; false with errno set when it cannot.
bool readAt(int fd, off_t offset, size_t size, std::string& bytes) {
    bytes.assign(size, '\0');
    const ssize_t got = pread(fd, bytes.data(), size, offset);
    if (got < 0) return false;
    bytes.resize(size_t(got));
    return true;
}

// Whether the mixer reads the file as Ogg: by its name's type, or, where the name gives none,
// by the capture pattern its first bytes start with, as the mixer's own look at them does.
bool streamedAsOgg(int fd, Mix_MusicType type) {
    if (type != MUS_NONE) return type == MUS_OGG;
    std::string start;
    return readAt(fd, 0, strlen(kOggCapturePattern), start) && start == kOggCapturePattern;
}

// Why the Ogg file `fd` cannot hold a whole stream, or "" when it may. Only its last page's
// reach is read: a file cut short (a download a disk reserved in full leaves a long tail of
// zeros) sends the decoder's search for the last page over that tail again and again, for
// minutes with a tail of some hundred megabytes, while the game can neither go on nor quit.
std::string whyNoWholeOggStream(int fd) {
    struct stat info;
    std::string tail;
    if (fstat(fd, &info) != 0) return std::string("the file could not be read: ") + strerror(errno);
    const off_t tailSize = std::min(info.st_size, kLongestOggPage);
    if (!readAt(fd, info.st_size - tailSize, size_t(tailSize), tail))
        return std::string("the file could not be read: ") + strerror(errno);
    if (tail.find(kOggCapturePattern) == std::string::npos)
        return "the file holds no whole Ogg stream: it ends without its last page";
    return "";
}

// The tune's file as a stream for the mixer to read as `type`; nullptr with SDL's error set
// to why not.
SDL_RWops* openTune(const std::string& filename, Mix_MusicType type) {
    FILE* file = OpenOutsideFile(filename);
    if (!file) {
        SDL_SetError("Couldn't open '%s'", filename.c_str());
        return nullptr;
    }
    const int fd = fileno(file);
    // NOTE: the reason names no path: SDL cuts each argument of its error at 127 characters,
    // and the line before the error names the file in full.
    const std::string refusal = streamedAsOgg(fd, type) ? whyNoWholeOggStream(fd) : "";
    if (!refusal.empty()) {
        fclose(file);
        SDL_SetError("%s", refusal.c_str());
        return nullptr;
    }
    return OutsideFileRW(file);
}

void clearPlayingTable() {
    for (sfxSound*& entry : g_PlayingSoundChannels)
        entry = nullptr;
}

} // namespace

std::atomic<bool> fMusicFinished{false};

bool sfx_init() {
    Mix_OpenAudio(kSampleRate, kSampleFormat, kOutputChannels, kBufferFrames);
    Mix_AllocateChannels(kMixChannels);

    AudioLock lock;
    clearPlayingTable();
    return true;
}

void sfx_close() {
    // NOTE: the mixer frees its channels on its last close but keeps their count, so a volume
    // change after that close would walk freed memory; giving up the channels first avoids it.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 1) Mix_AllocateChannels(0);
    Mix_CloseAudio();
}

void sfx_stopallsounds() {
    AudioLock lock;
    Mix_HaltChannel(-1);
    // The handler has cleared the channels that were playing; this also drops entries
    // whose end the mixer never reported.
    clearPlayingTable();
}

void sfx_setsoundvolume(int volume) {
    Mix_Volume(-1, volume);
}

void sfx_setmusicvolume(int volume) {
    Mix_VolumeMusic(volume);
}

void soundfinished(int channel) {
    // The mixer holds the audio lock here, on its own thread or inside a halt call.
    if (channel < 0 || channel >= kMixChannels) return;

    sfxSound*& entry = g_PlayingSoundChannels[channel];
    if (!entry) {
        printf("Error: SoundFinished() tried to clear a channel that was already cleared!\n");
        return;
    }
    entry->clearchannel();
    entry = nullptr;
}

void musicfinished() {
    fMusicFinished.store(true);
}

// ---- sfxSound ------------------------------------------------------------------------

sfxSound::sfxSound()
    : chunk(nullptr), channel(-1), paused(false), ready(false), start_ticks(0), instances(0) {}

sfxSound::~sfxSound() {}

bool sfxSound::init(const std::string& filename) {
    if (chunk) reset();

    printf("load %s...\n", filename.c_str());

    SDL_RWops* rw = OpenOutsideFileRW(filename);
    chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        printf(" failed!\n");
        ready = false;
        return false;
    }

    {
        AudioLock lock;
        channel = -1;
        instances = 0;
    }
    start_ticks = 0;
    ready = true;
    Mix_ChannelFinished(soundfinished);
    return true;
}

int sfxSound::play() {
    AudioLock lock;

    int now = (int)clockTicks();
    // Signed difference, so the guard holds across the wrap of the millisecond clock.
    int32_t elapsed = (int32_t)((uint32_t)now - (uint32_t)start_ticks);
    if (channel != -1 && elapsed <= kRestartGuardMs) return channel;

    channel = Mix_PlayChannelTimed(-1, chunk, 0, -1);
    if (channel != -1) {
        instances++;
        start_ticks = now;

        sfxSound*& entry = g_PlayingSoundChannels[channel];
        if (entry) printf("Error: Sound was played on channel that was not cleared!\n");
        entry = this;
    }
    return channel;
}

int sfxSound::playloop(int iLoop) {
    AudioLock lock;

    channel = Mix_PlayChannelTimed(-1, chunk, iLoop, -1);
    if (channel != -1) {
        instances++;
        g_PlayingSoundChannels[channel] = this;
    }
    return channel;
}

void sfxSound::stop() {
    AudioLock lock;
    if (channel == -1) return;

    instances = 0;
    // The halt reports the channel to soundfinished, which clears its table entry.
    Mix_HaltChannel(channel);
    channel = -1;
}

void sfxSound::sfx_pause() {
    AudioLock lock;
    paused = !paused;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

bool sfxSound::isplaying() {
    AudioLock lock;
    if (channel == -1) return false;
    return Mix_Playing(channel) != 0;
}

void sfxSound::reset() {
    AudioLock lock;
    // Freeing a sample silences its channels without reporting them to the handler.
    Mix_FreeChunk(chunk);
    chunk = nullptr;
    ready = false;

    if (channel != -1) g_PlayingSoundChannels[channel] = nullptr;
    channel = -1;
}

void sfxSound::clearchannel() {
    if (--instances <= 0) {
        instances = 0;
        channel = -1;
    }
}

// ---- sfxMusic ------------------------------------------------------------------------

sfxMusic::sfxMusic() : music(nullptr), source(nullptr), paused(false), loaded(false) {}

sfxMusic::~sfxMusic() {}

bool sfxMusic::load(const std::string& filename) {
    if (music) reset();

    printf("load %s...\n", filename.c_str());

    const Mix_MusicType type = musicTypeOf(filename);
    source = openTune(filename, type);
    if (source) {
        music = Mix_LoadMUSType_RW(source, type, 0);
        if (!music) {
            SDL_RWclose(source);
            source = nullptr;
        }
    }
    if (!music) {
        printf("Error Loading Music: %s\n", SDL_GetError());
        return false;
    }

    Mix_HookMusicFinished(musicfinished);
    loaded = true;
    return true;
}

void sfxMusic::play(bool playonce, bool resume) {
    Mix_PlayMusic(music, playonce ? 0 : -1);
    fResumeMusic = resume;
}

void sfxMusic::stop() {
    Mix_HaltMusic();
}

void sfxMusic::sfx_pause() {
    paused = !paused;
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

bool sfxMusic::isplaying() {
    return Mix_PlayingMusic() != 0;
}

void sfxMusic::reset() {
    Mix_FreeMusic(music);
    music = nullptr;
    if (source) SDL_RWclose(source);
    source = nullptr;
    loaded = false;
}
