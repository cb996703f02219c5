#pragma once

// The bonus wheel between games: the selector spins over the nineteen powerup icons and
// hands the prize to the winning team's players.

#include "ui/ui_control.h"

#include <cstdint>

class gfxSprite;
class MI_Button;
class MI_Image;

class MI_BonusWheel : public UI_Control {
  public:
    MI_BonusWheel(gfxSprite* wheelsprite, gfxSprite* iconsprite, int16_t x, int16_t y);
    ~MI_BonusWheel() override;

    // Starts a new spin for gv::tournamentwinner (true) or the last game's winning team.
    void Reset(bool tournamentwin);
    bool GetPowerupSelectionDone() { return powerupselectiondone; }

    void Update() override;
    void Draw() override;
    // MENU_CODE_NONE while the wheel turns, then the Continue button's code.
    MenuCodeEnum Modify(bool modify) override;

    gfxSprite* wheelsprite;      // borrowed
    MI_Image* powerupimages[19]; // owned; entry i shows powerup i + 1
    MI_Image** playerimages;     // owned, playercount of them; null until the first Reset
    MI_Button* continuebutton;   // owned; in no screen's list
    int16_t powerupslots[19];
    bool powerupselectiondone;
    int16_t selectorframe;
    int16_t selectortimer;
    float spinspeed;
    float spinangle;
    int16_t selectedpowerup;
    int16_t playercount;
    int16_t winningteam;

  private:
    // The selector has come to rest: the prize goes to the winning team, Continue shows.
    void handOutPrize();
};
