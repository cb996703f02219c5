// The game setup's map chooser, with a live half-size preview of the map.

#include "ui/map_field.h"

#include "core/game_values.h"
#include "core/input_types.h"
#include "map/map.h"
#include "map/maplist.h"
#include "platform/clock.h"
#include "platform/dirlist.h"
#include "platform/gfx.h"
#include "platform/loaders.h"
#include "platform/manifests.h"
#include "platform/sfont.h"
#include "ui/basic_widgets.h"

namespace {

// Steps through the map catalogue and shows the current map as a moving preview. LoadCurrentMap
// reads that map into g_map and renders its still parts into two surfaces; Update moves the
// platforms and Draw puts them between the two layers. SendInput changes the catalogue's current
// entry and reloads only if the entry really changed. g_map is shared, and MI_MapBrowser reads
// other maps into it while making thumbnails, so LoadCurrentMap has to run again after that for
// platforms and layers to match.
constexpr int kPreviewWidth = 320;
constexpr int kPreviewHeight = 240;
constexpr uint32_t kLoadPause = 10; // the preview's loading steps pause between them

// Zero masks let SDL pick the usual layout for 16 bits. The caller owns the surface.
SDL_Surface* makePreviewSurface() {
    return SDL_CreateRGBSurface(SDL_SWSURFACE, kPreviewWidth, kPreviewHeight, 16, 0, 0, 0, 0);
}

bool pressed(const COutputControl& keys, int key) {
    return keys.keys[key].pressed;
}

// These key codes equal their characters, which is what lets SendInput cast lastkey to char.
bool isJumpKey(int key) {
    return (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9');
}

} // namespace

MI_MapField::MI_MapField(gfxSprite* nsprite, int16_t x, int16_t y, const char* ntitle, int16_t nwidth,
                         int16_t nindent, bool alignleft)
    : UI_Control(x, y), sprite(nsprite), title(ntitle), mapname(nullptr), width(nwidth), indent(nindent),
      disabled(false) {
    leftarrow = new MI_Image(nsprite, int16_t(x + indent - 26), int16_t(y + 4), 32, 64, 26, 24, 4, 1, 8);
    leftarrow->Show(false);
    rightarrow = new MI_Image(nsprite, int16_t(x + width - 16), int16_t(y + 4), 32, 88, 26, 24, 4, 1, 8);
    rightarrow->Show(false);

    // Both surfaces must exist before LoadCurrentMap, which draws into them.
    previewback = makePreviewSurface();
    previewfront = makePreviewSurface();

    LoadCurrentMap();

    previewrect.x = int16_t(x + 16);
    previewrect.y = int16_t(y + 44);
    previewrect.w = kPreviewWidth;
    previewrect.h = kPreviewHeight;
    // Draw subtracts this from the centred position. The frame is 352 wide, so for width 560 the
    // offset is 104 and the left edge is x + 280 - 104 - 176 = x; without it the edge is x + 104.
    previewoffset = alignleft ? int16_t((width - 352) >> 1) : int16_t(0);
}

MI_MapField::~MI_MapField() {
    delete leftarrow;
    delete rightarrow;
    SDL_FreeSurface(previewback);
    SDL_FreeSurface(previewfront);
}

void MI_MapField::LoadCurrentMap() {
    mapname = maplist.currentShortmapname();

    // NOTE: a map that cannot be opened leaves g_map as it was, so the preview is drawn again
    // from the previous map under the new name.
    g_map.loadMap(maplist.currentFilename(), READ_PREVIEW);
    clockDelay(kLoadPause);

    // Must follow loadMap, because the background's name comes from the loaded map, and must
    // precede the background drawing, which takes its pixels from spr_background.
    const char* pack = gamegraphicspacklist.current_name();
    __load_gfx(spr_background, MapBackgroundPath(g_map.background_file, pack ? pack : ""));
    clockDelay(kLoadPause);

    g_map.preDrawPreviewBackground(&spr_background, previewback, false);
    clockDelay(kLoadPause);

    g_map.preDrawPreviewForeground(previewfront, false);
    // Goes onto the same surface after the foreground, so the warps lie on top of it.
    g_map.preDrawPreviewWarps(previewfront, false);
}

void MI_MapField::SetMap(const char* name) {
    maplist.findexact(name);
    LoadCurrentMap();
}

MenuCodeEnum MI_MapField::Modify(bool on) {
    // Answering done at once keeps the field out of modification, with its arrows and modifying
    // flag untouched.
    if (disabled) return MENU_CODE_MODIFY_DONE;
    leftarrow->Show(on);
    rightarrow->Show(on);
    modifying = on;
    return MENU_CODE_MODIFY_ACCEPTED;
}

MenuCodeEnum MI_MapField::SendInput(CPlayerInput* input) {
    // Compared after the move, so a move that ends on the same map skips the slow reload and
    // reports no change.
    const int16_t before = maplist.GetCurrent()->second->index;
    auto changed = [&]() {
        if (maplist.GetCurrent()->second->index == before) return MENU_CODE_NONE;
        LoadCurrentMap();
        return MENU_CODE_MAP_CHANGED;
    };

    // NOTE: a letter or digit jumps from whichever device typed it, so a keyboard player whose
    // keys are letters steers by letters here.
    if (isJumpKey(input->lastkey)) {
        maplist.startswith(char(input->lastkey));
        return changed();
    }

    for (int slot = 0; slot < 4; slot++) {
        const COutputControl& keys = input->outputcontrols[slot];
        const int steps = keys.keys[MENUKEY_FASTMAP].down ? 10 : 1;
        if (pressed(keys, MENUKEY_RIGHT) || pressed(keys, MENUKEY_DOWN)) {
            // Fast mode passes over ten maps, but only the one it ends on is loaded, by changed().
            for (int k = 0; k < steps; k++)
                maplist.next(true);
            return changed();
        }
        if (pressed(keys, MENUKEY_LEFT) || pressed(keys, MENUKEY_UP)) {
            for (int k = 0; k < steps; k++)
                maplist.prev(true);
            return changed();
        }
        if (pressed(keys, MENUKEY_RANDOM)) {
            maplist.random(true);
            return changed();
        }
        // Both keys just end the modification. Each move has already changed the current map, so
        // Cancel does not bring the earlier one back.
        if (pressed(keys, MENUKEY_SELECT) || pressed(keys, MENUKEY_CANCEL)) {
            leftarrow->Show(false);
            rightarrow->Show(false);
            modifying = false;
            return MENU_CODE_MODIFY_DONE;
        }
    }
    return MENU_CODE_NONE;
}

void MI_MapField::Update() {
    rightarrow->Update();
    leftarrow->Update();
    // Runs whether or not the field is being modified, so the preview keeps moving.
    g_map.updatePlatforms();
}

void MI_MapField::Draw() {
    if (!visible) return;

    const int16_t row = selected ? 32 : 0;
    sprite->draw(x, y, 0, row, int16_t(indent - 16), 32, -1, -1);
    sprite->draw(int16_t(x + indent - 16), y, 0, selected ? 96 : 64, 32, 32, -1, -1);
    // The source ends at 512 for any width, since 528 + indent - width plus the drawn width -
    // indent - 16 is 512.
    sprite->draw(int16_t(x + indent + 16), y, int16_t(528 + indent - width), row,
                 int16_t(width - indent - 16), 32, -1, -1);
    menu_font_large.drawChopRight(x + 16, y + 5, indent - 8, title);

    const int16_t px = int16_t(x + (width >> 1) - previewoffset - 176);
    menu_dialog.draw(px, int16_t(y + 30), 0, 0, 336, 254, -1, -1);
    menu_dialog.draw(int16_t(px + 336), int16_t(y + 30), 496, 0, 16, 254, -1, -1);
    menu_dialog.draw(px, int16_t(y + 284), 0, 464, 336, 16, -1, -1);
    menu_dialog.draw(int16_t(px + 336), int16_t(y + 284), 496, 464, 16, 16, -1, -1);

    previewrect.x = int16_t(px + 16);

    menu_font_large.drawChopRight(x + indent + 8, y + 5, width - indent - 24, maplist.currentShortmapname());

    // SDL_BlitSurface writes the clipped rectangle back into its destination argument, so each
    // blit gets a fresh copy of previewrect.
    SDL_Rect dest = previewrect;
    SDL_BlitSurface(previewback, nullptr, blitdest, &dest);
    // Drawn between the two blits, so that platforms pass in front of the background and behind
    // the foreground.
    g_map.drawPlatforms(int16_t(px + 16), int16_t(y + 44));
    dest = previewrect;
    SDL_BlitSurface(previewfront, nullptr, blitdest, &dest);

    leftarrow->Draw();
    rightarrow->Draw();
}
