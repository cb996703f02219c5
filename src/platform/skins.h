#pragma once

// Player skins: a 192x32 24-bit bitmap of six 32x32 poses (0 standing, 1 running,
// 2 jumping, 3 skidding, 4 the falling body of a death, 5 the flattened body), repainted
// at load time in a colour scheme of the palette (platform/palette.h). Each built pose
// is one 288x32 image of the nine variants of the scheme side by side.
//
// A full skin fills an array of ten sprites: 2f frame f and 2f + 1 its mirror image
// (f = 0 to 3), 8 frame 4 and 9 frame 5. A menu skin fills sprites 0 and 2 with frames
// 0 and 1.

#include <SDL.h>

#include <cstdint>
#include <string>

class gfxSprite;

constexpr int SKIN_FRAMES = 10; // sprites of a full skin

// True for a 192x32 image of 24 bits per pixel.
bool ValidSkinSurface(SDL_Surface* skin);

// One pose of a skin in a colour scheme: nine variants (expand) or only the plain one,
// facing left when mirrored, with (r, g, b) as its colour key, in the display format.
// The caller owns the result; null on failure (also for a skin that is not 24-bit, a
// frame outside it or a scheme outside 0 to 3).
SDL_Surface* gfx_createskinsurface(SDL_Surface* skin, int16_t frame, uint8_t r, uint8_t g, uint8_t b,
                                   int16_t scheme, bool expand, bool mirror);

// Build the ten sprites of a full skin / sprites 0 and 2 of a menu skin from a skin file.
// A file that cannot be loaded prints " ERROR: Couldn't load <path>: ..."; a file that is
// no valid skin answers false silently. When a pose fails, the sprites built before it
// keep their new images and the others their old ones.
bool gfx_createfullskin(gfxSprite** sprites, const std::string& path, uint8_t r, uint8_t g, uint8_t b,
                        int16_t scheme);
bool gfx_createmenuskin(gfxSprite** sprites, const std::string& path, uint8_t r, uint8_t g, uint8_t b,
                        int16_t scheme);

// ---- Loader forms ----------------------------------------------------------------------
// Build a skin in a colour scheme with magenta as the key. On failure they draw "error
// loading color keyed sprite <path>" while load messages are on (platform/loaders.h) and
// answer false; they never wait for a key.
bool __load_gfxfullskin(gfxSprite** sprites, const std::string& path, int16_t colour);
bool __load_gfxmenuskin(gfxSprite** sprites, const std::string& path, int16_t colour);

// The ten frames of a skin file in a colour scheme.
bool LoadFullSkin(gfxSprite** sprites, const std::string& path, int16_t colour);
// The ten frames of entry `skin` of the skin catalogue; false, loading nothing, when the
// catalogue has no such entry.
bool LoadFullSkin(gfxSprite** sprites, int16_t skin, int16_t colour);
// The menu frames of catalogue entry `skin` into the slot's player skin (spr_player);
// false, loading nothing, when the catalogue has no such entry.
bool LoadMenuSkin(int16_t playerID, int16_t skin, int16_t colour);

// Per colour the SKIN_FRAMES sprites of the player's skin, the chicken-mode skin and the
// Fusebud skin; the splash creates the arrays and start-up deletes them at shutdown.
extern gfxSprite** spr_player[4];
extern gfxSprite** spr_pluvet[4];
extern gfxSprite** spr_fusebud[4];
