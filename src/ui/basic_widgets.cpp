#include "ui/basic_widgets.h"

#include "platform/gfx.h"
#include "platform/manifests.h"

#include <cstring>

MI_Text::MI_Text(const char* text, int16_t x, int16_t y, int16_t width, int16_t font, int16_t justified)
    : UI_Control(x, y), text(nullptr), width(width), justified(justified),
      font(font != 0 ? &menu_font_large : &menu_font_small) {
    SetText(text);
}

MI_Text::~MI_Text() {
    delete[] text;
}

void MI_Text::SetText(const char* newText) {
    delete[] text;
    size_t length = strlen(newText);
    text = new char[length + 1];
    memcpy(text, newText, length + 1);
}

void MI_Text::Draw() {}

MI_Image::MI_Image(gfxSprite* sprite, int16_t x, int16_t y, int16_t srcx, int16_t srcy, int16_t w, int16_t h,
                   int16_t framesacross, int16_t framesdown, int16_t animationspeed)
    : UI_Control(x, y), sprite(sprite), framesacross(framesacross), framesdown(framesdown), srcx(srcx),
      srcy(srcy), w(w), h(h), animationspeed(animationspeed), animationtimer(0), framex(srcx), framey(srcy),
      pulse(false), pulsesize(0), pulsetimer(0), pulsegrowing(true), swirl(false), swirlradius(0.0f),
      swirlangle(0.0f), swirlradiusspeed(0.0f), swirlanglespeed(0.0f) {}

MI_Image::~MI_Image() = default;

void MI_Image::SetImage(int16_t, int16_t, int16_t, int16_t) {}

void MI_Image::SetSwirl(bool, float, float, float, float) {}

void MI_Image::Update() {}

void MI_Image::Draw() {}

MI_Button::MI_Button(gfxSprite* sprite, int16_t x, int16_t y, const char* name, int16_t width,
                     int16_t justified)
    : UI_Control(x, y), sprite(sprite), name(name), width(width), justified(justified), code(MENU_CODE_NONE),
      image(nullptr), imagesrcx(0), imagesrcy(0), imagew(0), imageh(0), textwidth(0),
      rowoffset(width <= 256 ? 128 : 0), halfwidth(static_cast<int16_t>(width >> 1)) {}

MI_Button::~MI_Button() = default;

void MI_Button::SetName(const char* newName) {
    name = newName;
}

void MI_Button::SetImage(gfxSprite*, int16_t, int16_t, int16_t, int16_t) {}

void MI_Button::Draw() {}

MenuCodeEnum MI_Button::SendInput(CPlayerInput*) {
    return MENU_CODE_NONE;
}

MenuCodeEnum MI_Button::Modify(bool) {
    return MENU_CODE_NONE;
}

MI_StoredPowerupResetButton::MI_StoredPowerupResetButton(gfxSprite* sprite, int16_t x, int16_t y,
                                                         const char* name, int16_t width, int16_t justified)
    : MI_Button(sprite, x, y, name, width, justified) {}

MI_StoredPowerupResetButton::~MI_StoredPowerupResetButton() = default;

void MI_StoredPowerupResetButton::Draw() {}
