#pragma once

// The game setup's map chooser: the current map of the catalogue, with a live half-size
// preview of it under the field.

#include "ui/ui_control.h"

#include <SDL.h>

#include <cstdint>

class gfxSprite;
class MI_Image;

class MI_MapField : public UI_Control {
  public:
    // alignleft: the preview frame starts at x, else it is centred under the field.
    MI_MapField(gfxSprite* sprite, int16_t x, int16_t y, const char* title, int16_t width, int16_t indent,
                bool alignleft);
    ~MI_MapField() override;

    // Loads the catalogue's current map and rebuilds the preview.
    void LoadCurrentMap();
    // Makes the map of that short name current (if there is one), then LoadCurrentMap.
    void SetMap(const char* name);
    const char* GetMapName() { return mapname; }
    void Disable(bool disable) { disabled = disable; }

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput* playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    gfxSprite* sprite;         // borrowed
    SDL_Surface* previewback;  // owned, 320x240
    SDL_Surface* previewfront; // owned, 320x240, keyed on magenta
    SDL_Rect previewrect;
    const char* title;   // borrowed
    const char* mapname; // the catalogue's own text
    int16_t width;
    int16_t indent;
    MI_Image* leftarrow; // owned
    MI_Image* rightarrow;
    int16_t previewoffset;
    bool disabled;
};
