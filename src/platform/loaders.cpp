// Loading single pictures and sounds, with the failure line and the status text drawn on
// screen while the splash is up.

#include "platform/loaders.h"

#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/handheld.h"
#include "platform/manifests.h"
#include "platform/sfx.h"

#include <SDL.h>

#include <cstdio>

bool g_fLoadMessages = true;

namespace {

// How long the key wait sleeps when no event is pending.
const uint32_t kWaitPollMs = 10;

// Formats a failure message into the loaders' 511-character text (a longer one is cut)
// and hands it to the load-message drawing.
void reportLoadFailure(const char* format, const std::string& path) {
    char message[512];
    snprintf(message, sizeof(message), format, path.c_str());
    _load_drawmsg(message);
}

} // namespace

void _load_drawmsg(const std::string& text) {
    if (g_fLoadMessages) menu_font_small.draw(0, 0, text);
}

void _load_waitforkey() {
    // The player sees what failed before the wait: the output's line naming the file (the
    // output may be a file or a pipe, which keeps it back), and the drawn message on the
    // display.
    fflush(stdout);
    if (g_fLoadMessages) gfx_present();

    SDL_Event event;
    while (true) {
        if (!SDL_PollEvent(&event)) {
            clockDelay(kWaitPollMs);
            continue;
        }
        if (event.type == SDL_KEYDOWN) return;
        if (event.type == SDL_QUIT) {
            // The quit request goes back on the queue: the loop that started the loading
            // (the splash, the menu) reads it next and quits as it always does, and any
            // further wait of the same loading ends at once.
            SDL_PushEvent(&event);
            return;
        }
        if (event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP)
            TIKO_KeyboardEmulation(event.jbutton.button, event.jbutton.state);
    }
}

bool __load_gfx(gfxSprite& sprite, const std::string& path) {
    if (sprite.init(path)) return true;
    reportLoadFailure("error loading sprite %s", path);
    return false;
}

bool __load_gfxck(gfxSprite& sprite, const std::string& path) {
    if (sprite.init(path, 255, 0, 255)) return true;
    reportLoadFailure("error loading color keyed sprite %s", path);
    return false;
}

bool __load_gfxa(gfxSprite& sprite, const std::string& path, uint8_t alpha) {
    if (sprite.init(path, 255, 0, 255, alpha)) return true;
    reportLoadFailure("error loading alpha color keyed sprite %s", path);
    return false;
}

bool __load_sfx(sfxSound& sound, const std::string& path) {
    if (sound.init(path)) return true;
    reportLoadFailure("error loading sound %s", path);
    return false;
}
