#pragma once

// The "Players" selector (off, human or bot for each of the four slots) and the team and
// skin selection panel.

#include "ui/ui_control.h"

#include <cstdint>

class gfxSprite;
class MI_Image;

class MI_PlayerSelect : public UI_Control {
  public:
    MI_PlayerSelect(gfxSprite* sprite, int16_t x, int16_t y, const char* label, int16_t width,
                    int16_t indent);
    ~MI_PlayerSelect() override;

    // Centres the selector ring on the selected slot's icon.
    void SetImagePosition();

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput* playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    gfxSprite* sprite; // borrowed
    const char* label; // borrowed
    int16_t width;
    int16_t indent;
    int16_t selectedplayer;
    int16_t playerx[4];
    MI_Image* selector; // owned
};

class MI_TeamSelect : public UI_Control {
  public:
    MI_TeamSelect(gfxSprite* sprite, int16_t x, int16_t y);
    ~MI_TeamSelect() override;

    void Reset();
    // Writes the non-empty teams into the game values; answers their number.
    int16_t OrganizeTeams();
    // The first team holding the player; -1 when none does.
    int16_t GetTeam(int16_t player);
    void FindNewTeam(int16_t player, int16_t direction);

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput* playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    MI_Image* background; // owned
    gfxSprite* sprite;    // borrowed
    int16_t teamids[4][3];
    int16_t teamcounts[4];
    int16_t numteams;
    int16_t animationtimer;
    int16_t animationframe;
    int16_t randomframe;
    bool ready[4];
    bool allready;
};
