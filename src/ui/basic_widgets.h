#pragma once

// The simple widgets every screen is built from: one line of text, one (optionally
// animated, pulsing or swirling) sprite cell, and a button that answers its code on
// Select. Sprites and fonts are global assets, borrowed and never freed here.

#include "ui/ui_control.h"

#include <cstdint>

class gfxFont;
class gfxSprite;

// One line of text in a menu font; a decoration.
class MI_Text : public UI_Control {
  public:
    // font non-zero: menu_font_large, else menu_font_small. justified: 0 left (cut at width
    // unless width is 0), 1 centred on x, 2 right-aligned ending at x; other values draw
    // nothing.
    MI_Text(const char* text, int16_t x, int16_t y, int16_t width, int16_t font, int16_t justified);
    ~MI_Text() override;

    void SetText(const char* text);

    void Draw() override;

    char* text; // own copy
    int16_t width;
    int16_t justified;
    gfxFont* font;
};

// One cell of a sprite, optionally animated row by row through a grid of frames,
// pulsing by up to 10 pixels on each side, or swirling in along a shrinking spiral.
class MI_Image : public UI_Control {
  public:
    // A still image: framesacross 1, framesdown 1, animationspeed 0.
    MI_Image(gfxSprite* sprite, int16_t x, int16_t y, int16_t srcx, int16_t srcy, int16_t w, int16_t h,
             int16_t framesacross, int16_t framesdown, int16_t animationspeed);
    ~MI_Image() override;

    // New first frame and size; the shown frame jumps there, the timer is kept.
    void SetImage(int16_t srcx, int16_t srcy, int16_t w, int16_t h);
    void SetAnimationSpeed(int16_t speed) { animationspeed = speed; }
    void SetPulse(bool pulse) { this->pulse = pulse; }
    void SetSwirl(bool swirl, float radius, float angle, float radiusSpeed, float angleSpeed);
    void StopSwirl() { SetSwirl(false, 0.0f, 0.0f, 0.0f, 0.0f); }

    void Update() override;
    void Draw() override;

    gfxSprite* sprite; // borrowed
    int16_t framesacross;
    int16_t framesdown;
    int16_t srcx, srcy;
    int16_t w, h;
    int16_t animationspeed; // updates per frame step; 0 or less: still
    int16_t animationtimer;
    int16_t framex, framey;
    bool pulse;
    int16_t pulsesize; // 0 to 10 pixels added on each side
    int16_t pulsetimer;
    bool pulsegrowing;
    bool swirl;
    float swirlradius;
    float swirlangle;
    float swirlradiusspeed;
    float swirlanglespeed;
};

// A focusable field with one label; Select answers its code straight to the menu loop.
class MI_Button : public UI_Control {
  public:
    // name is borrowed (the screens pass literals). justified: 0 left, 1 centred, other
    // values right.
    MI_Button(gfxSprite* sprite, int16_t x, int16_t y, const char* name, int16_t width, int16_t justified);
    ~MI_Button() override;

    void SetCode(MenuCodeEnum code) { this->code = code; }
    // New borrowed label; its width is measured again.
    void SetName(const char* name);
    void SetImage(gfxSprite* sprite, int16_t srcx, int16_t srcy, int16_t w, int16_t h);

    void Draw() override;
    // Both answer `code` and change nothing.
    MenuCodeEnum SendInput(CPlayerInput* playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    gfxSprite* sprite; // field skin, borrowed
    const char* name;  // borrowed
    int16_t width;
    int16_t justified;
    MenuCodeEnum code;
    gfxSprite* image; // optional icon, borrowed; null = none
    int16_t imagesrcx, imagesrcy, imagew, imageh;
    int16_t textwidth; // label width in menu_font_large
    int16_t rowoffset; // 128 for the narrow skin rows (width 256 or less), else 0
    int16_t halfwidth; // width >> 1
};

// The item settings screen's reset button: a button that also shows the four player
// slots' bonus items beside its label.
class MI_StoredPowerupResetButton : public MI_Button {
  public:
    MI_StoredPowerupResetButton(gfxSprite* sprite, int16_t x, int16_t y, const char* name, int16_t width,
                                int16_t justified);
    ~MI_StoredPowerupResetButton() override;

    void Draw() override;
};
