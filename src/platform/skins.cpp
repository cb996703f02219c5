// Player skins: six poses repainted at load time in a colour scheme of the palette.

#include "platform/skins.h"

#include "platform/gfx.h"
#include "platform/loaders.h"
#include "platform/outside_file.h"
#include "platform/palette.h"
#include "platform/skinlist.h"

#include <cstdio>
#include <iterator>

namespace {

const int kSkinWidth = 192;
const int kSkinHeight = 32;
const int kSkinBytesPerPixel = 3;
const int kPose = 32; // a pose is kPose x kPose pixels

// True only when this call took a lock, so the caller can use the result to decide whether an
// unlock is due.
bool lockIfNeeded(SDL_Surface* s) {
    return SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0;
}

// The first source colour of the palette equal to the pixel's three bytes, -1 for none.
int findSourceColor(const uint8_t* pixel) {
    // Bytes are compared in memory order, entry 0 of colorcodes against byte 0. If a source colour
    // occurs twice, the lower k wins, and k then picks the replacement in colorschemes.
    for (int k = 0; k < numcolors; ++k) {
        if (colorcodes[0][k] == pixel[0] && colorcodes[1][k] == pixel[1] && colorcodes[2][k] == pixel[2])
            return k;
    }
    return -1;
}

// Repaints one pose of the skin into the `copies` variants of dst, side by side.
void paintPose(SDL_Surface* skin, SDL_Surface* dst, int frame, int scheme, int copies, bool mirror) {
    for (int y = 0; y < kPose; ++y) {
        // Rows are stepped by pitch because SDL may pad them beyond width times 3 bytes.
        const uint8_t* in = static_cast<const uint8_t*>(skin->pixels) + y * skin->pitch;
        uint8_t* out = static_cast<uint8_t*>(dst->pixels) + y * dst->pitch;
        for (int x = 0; x < kPose; ++x) {
            // Frame 2, x = 5 reads byte (64 + 5) * 3 = 207 of the row. Mirrored, it goes to column
            // 31 - 5 = 26, which in copy l = 1 is byte (32 + 26) * 3 = 174.
            const uint8_t* pixel = in + (kPose * frame + x) * kSkinBytesPerPixel;
            const int column = mirror ? kPose - 1 - x : x;
            const int k = findSourceColor(pixel);
            for (int l = 0; l < copies; ++l) {
                uint8_t* target = out + (kPose * l + column) * kSkinBytesPerPixel;
                // A pixel that matches no source colour keeps its bytes in every copy. Bytes move
                // without format conversion, so skin and dst must order their channels alike.
                for (int b = 0; b < 3; ++b)
                    target[b] = k < 0 ? pixel[b] : colorschemes[scheme][l][b][k];
            }
        }
    }
}

enum class SkinKind { Full, Menu };

// Where each pose goes: (frame, sprite, mirrored), in build order.
struct PosePlacement {
    int16_t frame;
    int16_t sprite;
    bool mirror;
};

const PosePlacement kFullSkinPoses[] = {
    {0, 0, false}, {0, 1, true},  {1, 2, false}, {1, 3, true},  {2, 4, false},
    {2, 5, true},  {3, 6, false}, {3, 7, true},  {4, 8, false}, {5, 9, false},
};

// Sprite 1 is left alone: the menu poses use the same indices as their unmirrored counterparts in
// the full table.
const PosePlacement kMenuSkinPoses[] = {
    {0, 0, false},
    {1, 2, false},
};

// Loads the image once and cuts every pose of the chosen table from it. Each sprite index named in
// that table must already hold a gfxSprite, since only its surface is replaced.
bool createSkin(SkinKind kind, gfxSprite** sprites, const std::string& path, uint8_t r, uint8_t g, uint8_t b,
                int16_t scheme) {
    SDL_Surface* skin = LoadOutsideImage(path);
    if (!skin) {
        printf("\n ERROR: Couldn't load %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    // The exact width of 192 is six poses of 32, so frames 0 to 5 of the tables all fit.
    if (!ValidSkinSurface(skin)) {
        SDL_FreeSurface(skin);
        return false;
    }

    const PosePlacement* poses = kind == SkinKind::Full ? kFullSkinPoses : kMenuSkinPoses;
    const int count = kind == SkinKind::Full ? static_cast<int>(std::size(kFullSkinPoses))
                                             : static_cast<int>(std::size(kMenuSkinPoses));
    for (int i = 0; i < count; ++i) {
        SDL_Surface* pose =
            gfx_createskinsurface(skin, poses[i].frame, r, g, b, scheme, true, poses[i].mirror);
        if (!pose) {
            // An out-of-range scheme or a failed allocation prints nothing in
            // gfx_createskinsurface, so for a menu skin this is the first line printed about it.
            if (kind == SkinKind::Menu)
                printf("\n ERROR: Couldn't create menu skin from %s: %s\n", path.c_str(), SDL_GetError());
            SDL_FreeSurface(skin);
            return false;
        }
        sprites[poses[i].sprite]->setSurface(pose);
    }

    SDL_FreeSurface(skin);
    return true;
}

} // namespace

bool ValidSkinSurface(SDL_Surface* skin) {
    return skin && skin->w == kSkinWidth && skin->h == kSkinHeight &&
           skin->format->BytesPerPixel == kSkinBytesPerPixel;
}

SDL_Surface* gfx_createskinsurface(SDL_Surface* skin, int16_t frame, uint8_t r, uint8_t g, uint8_t b,
                                   int16_t scheme, bool expand, bool mirror) {
    // paintPose checks no bounds itself, so these tests keep its reads inside the image and the
    // palette. At width 192, frame 5 needs 32 * 6 = 192 and passes, while frame 6 needs 224 and is
    // refused. Larger images are accepted here, unlike in ValidSkinSurface.
    if (!skin || skin->format->BytesPerPixel != kSkinBytesPerPixel || frame < 0 ||
        kPose * (frame + 1) > skin->w || skin->h < kPose || scheme < 0 || scheme >= NUM_COLOR_SCHEMES) {
        SDL_SetError("no pose %d of scheme %d in this skin", frame, scheme);
        return nullptr;
    }

    const int copies = expand ? NUM_SCHEME_VARIANTS : 1;
    SDL_Surface* raw =
        SDL_CreateRGBSurface(SDL_SWSURFACE, kPose * copies, kPose, skin->format->BitsPerPixel, 0, 0, 0, 0);
    if (!raw) return nullptr;

    // Pixels of a surface that needs locking may be touched only while it is locked, and both
    // locks must be gone before SDL_DisplayFormat blits from raw.
    const bool skinLocked = lockIfNeeded(skin);
    const bool rawLocked = lockIfNeeded(raw);
    paintPose(skin, raw, frame, scheme, copies, mirror);
    if (rawLocked) SDL_UnlockSurface(raw);
    if (skinLocked) SDL_UnlockSurface(skin);

    // The key is set before the conversion because SDL_DisplayFormat carries the key over to the
    // surface it creates. It is mapped through raw's format, the one its pixels are stored in.
    if (SDL_SetColorKey(raw, SDL_SRCCOLORKEY | SDL_RLEACCEL, SDL_MapRGB(raw->format, r, g, b)) < 0) {
        printf("\n ERROR: Couldn't set ColorKey + RLE for new skin surface: %s\n", SDL_GetError());
        SDL_FreeSurface(raw);
        return nullptr;
    }

    SDL_Surface* converted = SDL_DisplayFormat(raw);
    if (!converted) {
        printf("\n ERROR: Couldn't create new surface using SDL_DisplayFormat(): %s\n", SDL_GetError());
        SDL_FreeSurface(raw);
        return nullptr;
    }
    // The converted image is a separate surface, so raw is no longer needed.
    SDL_FreeSurface(raw);
    return converted;
}

bool gfx_createfullskin(gfxSprite** sprites, const std::string& path, uint8_t r, uint8_t g, uint8_t b,
                        int16_t scheme) {
    return createSkin(SkinKind::Full, sprites, path, r, g, b, scheme);
}

bool gfx_createmenuskin(gfxSprite** sprites, const std::string& path, uint8_t r, uint8_t g, uint8_t b,
                        int16_t scheme) {
    return createSkin(SkinKind::Menu, sprites, path, r, g, b, scheme);
}

namespace {

// Draws the skin loaders' failure text (cut to 511 characters).
void reportSkinFailure(const std::string& path) {
    char message[512];
    snprintf(message, sizeof(message), "error loading color keyed sprite %s", path.c_str());
    _load_drawmsg(message);
}

} // namespace

bool __load_gfxfullskin(gfxSprite** sprites, const std::string& path, int16_t colour) {
    if (gfx_createfullskin(sprites, path, 255, 0, 255, colour)) return true;
    reportSkinFailure(path);
    return false;
}

bool __load_gfxmenuskin(gfxSprite** sprites, const std::string& path, int16_t colour) {
    if (gfx_createmenuskin(sprites, path, 255, 0, 255, colour)) return true;
    reportSkinFailure(path);
    return false;
}

bool LoadFullSkin(gfxSprite** sprites, const std::string& path, int16_t colour) {
    return __load_gfxfullskin(sprites, path, colour);
}

// NOTE: an index outside the catalogue (an empty "gfx/skins/" makes every index one) loads
// nothing and keeps the slot's sprites as they are.
bool LoadFullSkin(gfxSprite** sprites, int16_t skin, int16_t colour) {
    const char* path = skin >= 0 ? skinlist.GetIndex(static_cast<unsigned int>(skin)) : nullptr;
    // This test must come before the call, which builds a std::string from path. With three skins
    // in the catalogue, 0 to 2 give a path, while 3 and -1 end here.
    if (!path) return false;
    return __load_gfxfullskin(sprites, path, colour);
}

// playerID must be 0 to 3, the range of spr_player, and that player's sprite array must already
// exist.
bool LoadMenuSkin(int16_t playerID, int16_t skin, int16_t colour) {
    const char* path = skin >= 0 ? skinlist.GetIndex(static_cast<unsigned int>(skin)) : nullptr;
    if (!path) return false;
    return __load_gfxmenuskin(spr_player[playerID], path, colour);
}
