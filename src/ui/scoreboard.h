#pragma once

// The tournament and tour scoreboard: one row per team with its members, its won games
// (tournament) or its places (tour), fireworks and texts once there is a winner.

#include "ui/ui_control.h"

#include <cstdint>

class gfxSprite;
class MI_Image;

// x offset of each member picture in a row, by team size.
extern const int16_t iScoreboardPlayerOffsetsX[3][3];

// A number of up to three score digits centred on x.
class MI_ScoreText : public UI_Control {
  public:
    MI_ScoreText(int16_t x, int16_t y);
    ~MI_ScoreText() override;

    void SetScore(int16_t score);

    void Draw() override;

    int16_t digitsrcx[3]; // hundreds, tens, ones
    int16_t digitx[3];
};

class MI_TournamentScoreboard : public UI_Control {
  public:
    MI_TournamentScoreboard(gfxSprite* rowsprite, int16_t x, int16_t y);
    ~MI_TournamentScoreboard() override;

    void CreateScoreboard(int16_t numteams, int16_t numgames, gfxSprite* iconsprite, bool tour);
    // Tour refresh.
    void RefreshScores();
    // Tournament refresh with the winner of the game just played.
    void RefreshScores(int16_t gamewinner);
    void StopSwirl();
    void FreeScoreboard();
    int16_t GetYFromPlace(int16_t place);
    float GetIconSpacing();

    void Update() override;
    void Draw() override;

    bool built;
    bool tour;
    MI_Image** rowbackgrounds; // [numteams], owned
    MI_Image*** gameicons;     // [numteams][numgames], owned
    MI_Image*** playericons;   // [numteams][members], owned
    int16_t numteams;
    int16_t numgames;
    int16_t winner;
    int16_t lastwinner;
    int16_t swirlteam, swirlgame;
    int16_t fireworktimer, texttimer;
    gfxSprite* rowsprite;  // borrowed
    gfxSprite* iconsprite; // borrowed
    int16_t teamids[4][3];
    int16_t teamcounts[4];
    MI_ScoreText* totals[4];      // owned; null outside a tour
    MI_ScoreText* stoppoints[10]; // owned; null outside a tour
    MI_Image* header;             // owned; null outside a tour
    MI_Image* bonusmarkers[10];   // owned; null where none

  private:
    // Screen x of icon slot j of a row; the top of the row at a place (0 the top row).
    int16_t iconSlotX(int16_t slot);
    int16_t rowTop(int16_t place);
    // Moves a team's row background and member pictures to the row of that place.
    void placeRow(int16_t team, int16_t place);
};
