#include "ui/scoreboard.h"

#include "ui/basic_widgets.h"

const int16_t iScoreboardPlayerOffsetsX[3][3] = {{40, 0, 0}, {19, 59, 0}, {6, 40, 74}};

MI_ScoreText::MI_ScoreText(int16_t x, int16_t y) : UI_Control(x, y), digitsrcx{}, digitx{} {}

MI_ScoreText::~MI_ScoreText() = default;

void MI_ScoreText::SetScore(int16_t) {}

void MI_ScoreText::Draw() {}

MI_TournamentScoreboard::MI_TournamentScoreboard(gfxSprite* rowsprite, int16_t x, int16_t y)
    : UI_Control(x, y), built(false), tour(false), rowbackgrounds(nullptr), gameicons(nullptr),
      playericons(nullptr), numteams(0), numgames(0), winner(-1), lastwinner(-1), swirlteam(-1),
      swirlgame(-1), fireworktimer(0), texttimer(0), rowsprite(rowsprite),
      iconsprite(nullptr), teamids{}, teamcounts{}, totals{}, stoppoints{}, header(nullptr), bonusmarkers{} {}

MI_TournamentScoreboard::~MI_TournamentScoreboard() {
    FreeScoreboard();
}

void MI_TournamentScoreboard::CreateScoreboard(int16_t, int16_t, gfxSprite*, bool) {}

void MI_TournamentScoreboard::RefreshScores() {}

void MI_TournamentScoreboard::RefreshScores(int16_t) {}

void MI_TournamentScoreboard::StopSwirl() {}

void MI_TournamentScoreboard::FreeScoreboard() {}

int16_t MI_TournamentScoreboard::GetYFromPlace(int16_t) {
    return 0;
}

float MI_TournamentScoreboard::GetIconSpacing() {
    return 0.0f;
}

void MI_TournamentScoreboard::Update() {}

void MI_TournamentScoreboard::Draw() {}
