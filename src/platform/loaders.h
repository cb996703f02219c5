#pragma once

// Loading single pictures and sounds: each loader reports a failure (and draws it while the
// splash is up) and returns false.

#include <cstdint>
#include <string>

class gfxSprite;
class sfxSound;

// While true (from program start until the splash screen finishes), load failures
// and the splash's status texts are drawn into the picture.
extern bool g_fLoadMessages;

// Draws `text` with the small menu font at (0, 0) of the draw target while load
// messages are on; does not present the picture.
void _load_drawmsg(const std::string& text);

// Presents the draw buffer while load messages are on (so the failure's message shows),
// then blocks until a key-down event or a quit request arrives. A quit request is put back
// on the event queue for the caller's loop to quit on. Joystick buttons go through the
// handheld's keyboard emulation, so on the handheld a button press ends the wait too.
// Every other event is discarded.
void _load_waitforkey();

// One asset each, from a file path (already converted). On failure they draw their
// message (see _load_drawmsg) and answer false; waiting for a key is the caller's step.
bool __load_gfx(gfxSprite& sprite, const std::string& path);
// Colour key magenta (255, 0, 255).
bool __load_gfxck(gfxSprite& sprite, const std::string& path);
// Colour key magenta and the given surface alpha.
bool __load_gfxa(gfxSprite& sprite, const std::string& path, uint8_t alpha);
bool __load_sfx(sfxSound& sound, const std::string& path);
