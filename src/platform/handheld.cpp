// The handheld's buttons, which also work as keyboard keys, and its volume buttons.

#include "platform/handheld.h"

#include <cstdio>
#include <initializer_list>

#ifdef HOPBRAWL_HANDHELD
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/soundcard.h>
#include <unistd.h>
#endif

int volume = 40;
int volume_direction = VOLUME_KEEP;

namespace {

struct ButtonRow {
    SDLKey first;
    SDLKey second;
    int volume_direction_when_held; // -1: not a volume button
};

// Indexed by joystick button; buttons past the table have no keys.
// clang-format off
const ButtonRow buttonTable[] = {
    /*  0 */ {SDLK_RCTRL, SDLK_UNKNOWN, -1},
    /*  1 */ {SDLK_UP, SDLK_UNKNOWN, -1},
    /*  2 */ {SDLK_RSHIFT, SDLK_UNKNOWN, -1},
    /*  3 */ {SDLK_DOWN, SDLK_UNKNOWN, -1},
    /*  4 */ {SDLK_l, SDLK_UNKNOWN, -1},
    /*  5 */ {SDLK_r, SDLK_UNKNOWN, -1},
    /*  6 */ {SDLK_UNKNOWN, SDLK_UNKNOWN, -1},
    /*  7 */ {SDLK_UNKNOWN, SDLK_UNKNOWN, -1},
    /*  8 */ {SDLK_ESCAPE, SDLK_UNKNOWN, -1},
    /*  9 */ {SDLK_RETURN, SDLK_UNKNOWN, -1},
    /* 10 */ {SDLK_UNKNOWN, SDLK_UNKNOWN, -1},
    /* 11 */ {SDLK_UP, SDLK_UNKNOWN, -1},
    /* 12 */ {SDLK_DOWN, SDLK_UNKNOWN, -1},
    /* 13 */ {SDLK_LEFT, SDLK_UNKNOWN, -1},
    /* 14 */ {SDLK_RIGHT, SDLK_UNKNOWN, -1},
    /* 15 */ {SDLK_UP, SDLK_LEFT, -1},
    /* 16 */ {SDLK_UP, SDLK_RIGHT, -1},
    /* 17 */ {SDLK_DOWN, SDLK_LEFT, -1},
    /* 18 */ {SDLK_DOWN, SDLK_RIGHT, -1},
    /* 19 */ {SDLK_UNKNOWN, SDLK_UNKNOWN, VOLUME_UP},
    /* 20 */ {SDLK_UNKNOWN, SDLK_UNKNOWN, VOLUME_DOWN},
};
// clang-format on
constexpr int numButtons = sizeof(buttonTable) / sizeof(buttonTable[0]);

void WriteDeviceVolume(int value);

} // namespace

TikoButtonAction TIKO_ButtonAction(int button, int state) {
    TikoButtonAction action{};
    action.volume_direction = -1;
    if (button < 0 || button >= numButtons) return action;

    const bool pressed = state == 1;
    const ButtonRow& row = buttonTable[button];
    if (row.volume_direction_when_held >= 0)
        action.volume_direction = pressed ? row.volume_direction_when_held : VOLUME_KEEP;

    for (SDLKey key : {row.first, row.second}) {
        if (key == SDLK_UNKNOWN) break;
        SDL_Event& e = action.keys[action.keycount++];
        e.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.mod = KMOD_NONE;
    }
    return action;
}

int TIKO_SteppedVolume(int current, int direction) {
    const int step = current > 10 ? 2 : 1;
    int next = current;
    if (direction == VOLUME_UP)
        next += step;
    else if (direction == VOLUME_DOWN)
        next -= step;
    if (next < 0) next = 0;
    if (next > 100) next = 100;
    return next;
}

void TIKO_KeyboardEmulation(int button, int state) {
#ifdef HOPBRAWL_HANDHELD
    const TikoButtonAction action = TIKO_ButtonAction(button, state);
    if (action.volume_direction >= 0) volume_direction = action.volume_direction;
    for (int i = 0; i < action.keycount; i++) {
        SDL_Event e = action.keys[i];
        SDL_PushEvent(&e); // a full queue drops the event
    }
    // NOTE: every button event applies the held volume button again, so a held volume
    // button steps once more with each other button event.
    TIKO_AdjustVolume(volume_direction);
#else
    (void)button;
    (void)state;
#endif
}

void TIKO_AdjustVolume(int direction) {
    if (direction != VOLUME_KEEP) {
        volume = TIKO_SteppedVolume(volume, direction);
        printf("Volume Change: %i\n", volume);
    }
    WriteDeviceVolume(volume + 256 * volume);
}

#ifdef HOPBRAWL_HANDHELD

namespace {

// Opened and closed for every write; a missing or refusing device is ignored.
void WriteDeviceVolume(int value) {
    const int fd = open("/dev/mixer", O_RDWR);
    if (fd < 0) return;
    ioctl(fd, SOUND_MIXER_WRITE_PCM, &value);
    close(fd);
}

} // namespace

#else

namespace {

int standInMixerValue = -1;

void WriteDeviceVolume(int value) {
    standInMixerValue = value;
}

} // namespace

int TIKO_StandInMixerValue() {
    return standInMixerValue;
}

#endif
