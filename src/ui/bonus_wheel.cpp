#include "ui/bonus_wheel.h"

#include "ui/basic_widgets.h"

MI_BonusWheel::MI_BonusWheel(gfxSprite* wheelsprite, gfxSprite*, int16_t x, int16_t y)
    : UI_Control(x, y), wheelsprite(wheelsprite), powerupimages{}, playerimages(nullptr),
      continuebutton(nullptr), powerupslots{}, powerupselectiondone(false), selectorframe(0),
      selectortimer(0), spinspeed(0.0f), spinangle(0.0f), selectedpowerup(0), playercount(0), winningteam(0) {
}

MI_BonusWheel::~MI_BonusWheel() {
    for (MI_Image* image : powerupimages)
        delete image;
    for (int16_t i = 0; i < playercount && playerimages; i++)
        delete playerimages[i];
    delete[] playerimages;
    delete continuebutton;
}

void MI_BonusWheel::Reset(bool) {}

void MI_BonusWheel::Update() {}

void MI_BonusWheel::Draw() {}

MenuCodeEnum MI_BonusWheel::Modify(bool) {
    return MENU_CODE_NONE;
}
