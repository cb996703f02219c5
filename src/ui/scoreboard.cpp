// The tournament and tour scoreboard: one row per team, its wins or places, and the
// winner's fireworks.

#include "ui/scoreboard.h"

#include "core/game_values.h"
#include "core/playfield.h"
#include "core/score.h"
#include "effects/effects.h"
#include "effects/text_effects.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/skins.h"
#include "platform/sound_manifest.h"
#include "ui/basic_widgets.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

// Builds, refreshes, animates and draws a board with one row per team, in two forms chosen by the
// tour flag. CreateScoreboard copies the teams and allocates the pictures; one of the two
// RefreshScores then reads the standings, shows the result icons and sets winner. That field
// steers Update: -1 is undecided, -2 a tie with texts only, 0 or more the winning team with texts
// and fireworks. FreeScoreboard releases the arrays by the stored team, game and member counts, so
// these must not change while a board is built.
const int16_t iScoreboardPlayerOffsetsX[3][3] = {{40, 0, 0}, {19, 59, 0}, {6, 40, 74}};

namespace {

const int16_t kFlashSpeed = 20;
// A tour board stands 28 pixels lower and 40 further left than a tournament board.
const int16_t kTourDown = 28;
const int16_t kTourLeft = 40;
const int kFireworkPieces = 28;
// About a full turn divided by kFireworkPieces (28 * 0.2244 is roughly 6.283), so the two
// constants must change together.
const float kFireworkAngleStep = 0.22439493f;

// Members of a team, as the table of member offsets allows.
int16_t memberCount(int16_t count) {
    // Three is the limit of iScoreboardPlayerOffsetsX. With 0 members the callers' loops do not
    // run, so the index members - 1 is never used as -1.
    return count < 0 ? 0 : (count > 3 ? 3 : count);
}

gfxSprite* memberSprite(int16_t slot, int frame) {
    if (slot < 0 || slot > 3 || !spr_player[slot]) return nullptr;
    return spr_player[slot][frame];
}

} // namespace

// ---- MI_ScoreText ------------------------------------------------------------------------

MI_ScoreText::MI_ScoreText(int16_t x, int16_t y) : UI_Control(x, y), digitsrcx{}, digitx{} {}

MI_ScoreText::~MI_ScoreText() = default;

void MI_ScoreText::SetScore(int16_t score) {
    int n = score;
    // NOTE: the digit sheet has no minus sign: a negative score (a tour stop may carry
    // negative points) shows as 0.
    if (n < 0) n = 0;
    // Only the last three digits are kept: 1234 becomes 234, and 1000 becomes 0.
    while (n > 999)
        n -= 1000;

    const int hundreds = n / 100, tens = (n % 100) / 10, ones = n % 10;
    digitsrcx[0] = (int16_t)(hundreds * 16);
    digitsrcx[1] = (int16_t)(tens * 16);
    digitsrcx[2] = (int16_t)(ones * 16);

    // Digits are 16 wide, so the group starts half its width left of x: 24, 16 or 8 pixels. With x
    // at 100, a score of 42 puts the tens at 84 and the ones at 100.
    if (hundreds != 0) {
        digitx[0] = (int16_t)(x - 24);
        digitx[1] = (int16_t)(x - 8);
        digitx[2] = (int16_t)(x + 8);
    } else if (tens != 0) {
        digitx[1] = (int16_t)(x - 16);
        digitx[2] = x;
    } else {
        digitx[2] = (int16_t)(x - 8);
    }
}

// NOTE: drawn whether visible or not.
void MI_ScoreText::Draw() {
    spr_scoretext.draw(digitx[2], y, digitsrcx[2], 0, 16, 16, -1, -1);
    // A nonzero hundreds digit forces the tens to be drawn too, so 305 keeps its middle zero.
    if (digitsrcx[0] != 0) {
        spr_scoretext.draw(digitx[1], y, digitsrcx[1], 0, 16, 16, -1, -1);
        spr_scoretext.draw(digitx[0], y, digitsrcx[0], 0, 16, 16, -1, -1);
    } else if (digitsrcx[1] != 0) {
        spr_scoretext.draw(digitx[1], y, digitsrcx[1], 0, 16, 16, -1, -1);
    }
}

// ---- MI_TournamentScoreboard -------------------------------------------------------------

MI_TournamentScoreboard::MI_TournamentScoreboard(gfxSprite* rowsprite, int16_t x, int16_t y)
    : UI_Control(x, y), built(false), tour(false), rowbackgrounds(nullptr), gameicons(nullptr),
      playericons(nullptr), numteams(0), numgames(0), winner(-1), lastwinner(-1), swirlteam(-1),
      swirlgame(-1), fireworktimer(0), texttimer(0), rowsprite(rowsprite),
      iconsprite(nullptr), teamids{}, teamcounts{}, totals{}, stoppoints{}, header(nullptr), bonusmarkers{} {}

MI_TournamentScoreboard::~MI_TournamentScoreboard() {
    FreeScoreboard();
}

// Each team short of four lowers the top by 35, about half the row distance, which keeps the block
// centred. Two teams get rows at y + 70 and y + 139.
int16_t MI_TournamentScoreboard::GetYFromPlace(int16_t place) {
    return (int16_t)(y + 35 * (4 - numteams) + 69 * place);
}

// Shares what the icons leave of a 372 pixel strip among the gaps, one before the first icon and
// one after the last. Five games give (372 - 160) / 6, about 35.3.
float MI_TournamentScoreboard::GetIconSpacing() {
    return (float)(372 - 32 * numgames) / (float)(numgames + 1);
}

// With five tournament games, slot 1 lies at x + 35 + 67 + 128 = x + 230. The tour value 88 is 128
// less kTourLeft, so callers must not apply that shift again.
int16_t MI_TournamentScoreboard::iconSlotX(int16_t slot) {
    const float spacing = GetIconSpacing();
    return (int16_t)(x + (int)spacing + (int)(slot * (spacing + 32)) + (tour ? 88 : 128));
}

int16_t MI_TournamentScoreboard::rowTop(int16_t place) {
    return (int16_t)(GetYFromPlace(place) + (tour ? kTourDown : 0));
}

void MI_TournamentScoreboard::placeRow(int16_t team, int16_t place) {
    const int16_t top = rowTop(place);
    const int16_t shift = tour ? kTourLeft : 0;
    rowbackgrounds[team]->SetPosition((int16_t)(x - shift), top);
    const int16_t members = memberCount(teamcounts[team]);
    for (int16_t m = 0; m < members; m++)
        playericons[team][m]->SetPosition((int16_t)(x + iScoreboardPlayerOffsetsX[members - 1][m] - shift),
                                          (int16_t)(top + 16));
}

void MI_TournamentScoreboard::CreateScoreboard(int16_t teams, int16_t games, gfxSprite* icons, bool istour) {
    // The old board has to go first: freeing it needs the old counts, which the lines below
    // overwrite.
    FreeScoreboard();

    iconsprite = icons;
    tour = istour;
    for (int t = 0; t < 4; t++) {
        teamcounts[t] = game_values.teamcounts[t];
        for (int m = 0; m < 3; m++)
            teamids[t][m] = game_values.teamids[t][m];
    }
    winner = lastwinner = swirlteam = swirlgame = -1;
    fireworktimer = texttimer = 0;
    // These counts and tour feed rowTop and iconSlotX, so they are set before any picture is
    // placed. The fixed arrays allow at most four teams and, on a tour board, ten games.
    numteams = teams;
    numgames = games;

    const int16_t shift = tour ? kTourLeft : 0;
    rowbackgrounds = new MI_Image*[numteams];
    gameicons = new MI_Image**[numteams];
    playericons = new MI_Image**[numteams];
    for (int16_t i = 0; i < numteams; i++) {
        const int16_t top = rowTop(i);
        rowbackgrounds[i] =
            new MI_Image(rowsprite, (int16_t)(x - shift), top, 0, 0, tour ? 580 : 500, 64, 1, 2, 0);

        gameicons[i] = new MI_Image*[numgames];
        for (int16_t j = 0; j < numgames; j++) {
            gameicons[i][j] =
                tour ? new MI_Image(iconsprite, iconSlotX(j), (int16_t)(top + 16), 0, 0, 32, 32, 4, 1, 8)
                     : new MI_Image(iconsprite, iconSlotX(j), (int16_t)(top + 16), 0, 0, 32, 32, 1, 1, 0);
            gameicons[i][j]->Show(false);
        }

        const int16_t members = memberCount(teamcounts[i]);
        playericons[i] = new MI_Image*[members];
        for (int16_t m = 0; m < members; m++)
            playericons[i][m] = new MI_Image(memberSprite(teamids[i][m], 0),
                                             (int16_t)(x + iScoreboardPlayerOffsetsX[members - 1][m] - shift),
                                             (int16_t)(top + 16), 0, 0, 32, 32, 1, 1, 0);

        // Created without a position or score; the tour RefreshScores supplies both, so it has to
        // run before the first Draw.
        if (tour) totals[i] = new MI_ScoreText(0, 0);
    }

    if (tour) {
        const int16_t y0 = GetYFromPlace(0);
        const float spacing = GetIconSpacing();
        for (int16_t j = 0; j < numgames; j++) {
            const int16_t centre = (int16_t)(x + (int)spacing + (int)(j * (spacing + 32)) + 105);
            const TourStop* stop =
                j < (int16_t)game_values.tourstops.size() ? game_values.tourstops[j].get() : nullptr;
            stoppoints[j] = new MI_ScoreText(centre, y0);
            stoppoints[j]->SetScore(stop ? stop->points : 0);
            if (stop && stop->bonuswheel)
                bonusmarkers[j] = new MI_Image(rowsprite, (int16_t)(centre - 19), (int16_t)(y0 - 12), 372,
                                               128, 38, 31, 2, 1, 8);
        }
        header = new MI_Image(rowsprite, (int16_t)(x + 88), (int16_t)(y0 - 8), 0, 128, 372, 32, 1, 1, 0);
    }

    built = true;
}

// Needs a tour board, since totals is null otherwise. Here wins holds a place counted from 0, not
// a number of victories, and each team's pictures move to the row that its place earns.
void MI_TournamentScoreboard::RefreshScores() {
    if (!built) return;
    const TeamStanding* standings = game_values.standings;

    // Rows by place; teams sharing a place keep their index order.
    int16_t order[4];
    int16_t rows = 0;
    // Places 1, 0, 1 for teams 0, 1, 2 give the order 1, 0, 2.
    for (int16_t place = 0; place < 4 && rows < numteams; place++)
        for (int16_t i = 0; i < numteams; i++)
            if (standings[i].wins == place) order[rows++] = i;
    // A place outside 0 to 3 (none is made) still gets a row at the end.
    for (int16_t i = 0; i < numteams && rows < numteams; i++)
        if (standings[i].wins < 0 || standings[i].wins > 3) order[rows++] = i;

    if (game_values.tournamentwinner != -1) {
        int16_t leaders = 0, leader = -1;
        for (int16_t i = 0; i < numteams; i++)
            if (standings[i].wins == 0) {
                leaders++;
                leader = i;
                rowbackgrounds[i]->SetAnimationSpeed(kFlashSpeed);
            }
        // Every team in place 0 flashes, but winner names a team only if it stands there alone.
        winner = leaders == 1 ? leader : -2;
    }

    for (int16_t row = 0; row < rows; row++) {
        const int16_t team = order[row];
        const int16_t top = rowTop(row);
        placeRow(team, row);
        for (int16_t j = 0; j < numgames; j++) {
            MI_Image* icon = gameicons[team][j];
            if (j < game_values.tourstopcurrent) {
                // results[j] picks a row of the tour icon sheet, while the tournament overload
                // picks a column with it: a result of 2 means source y 64 here and source x 64
                // there.
                icon->SetImage(0, (int16_t)(standings[team].results[j] * 32), 32, 32);
                icon->SetPosition(iconSlotX(j), (int16_t)(top + 16));
                icon->StopSwirl();
                icon->SetPulse(false);
                icon->Show(true);
            } else {
                icon->Show(false);
            }
        }
        // Position before score: SetScore computes the digit positions from x, so the reverse
        // order would leave the digits at the previous x.
        totals[team]->SetPosition((int16_t)(x + 508), (int16_t)(top + 24));
        totals[team]->SetScore(standings[team].points);
    }
}

// Rows stay put here and wins is a count, filling that many icons from the left. A gamewinner
// outside the teams makes no winner and starts no swirl.
void MI_TournamentScoreboard::RefreshScores(int16_t gamewinner) {
    if (!built) return;
    lastwinner = gamewinner;
    swirlteam = swirlgame = -1;
    const TeamStanding* standings = game_values.standings;
    const bool known = gamewinner >= 0 && gamewinner < numteams;

    // Decided before the icons are handled, because the swirl below requires winner to be
    // negative: the game that settles the tournament does not swirl.
    if (known && standings[gamewinner].wins == numgames) {
        winner = gamewinner;
        rowbackgrounds[gamewinner]->SetAnimationSpeed(kFlashSpeed);
    }

    for (int16_t i = 0; i < numteams; i++) {
        const int16_t wins = standings[i].wins < numgames ? standings[i].wins : numgames;
        for (int16_t j = 0; j < wins; j++) {
            MI_Image* icon = gameicons[i][j];
            icon->SetImage((int16_t)(standings[i].results[j] * 32), 0, 32, 32);
            icon->SetPulse(false);
            icon->Show(true);
            if (winner < 0 && i == gamewinner && j == wins - 1) {
                swirlteam = i;
                swirlgame = j;
                icon->SetSwirl(true, 250.0f, (float)((rand() % 1000) * 6.2831855f / 1000), 3.0f, 0.1f);
            }
        }
        // A negative count starts at 0 so that the index stays inside the row.
        for (int16_t j = wins < 0 ? 0 : wins; j < numgames; j++)
            gameicons[i][j]->Show(false);
    }
}

void MI_TournamentScoreboard::StopSwirl() {
    if (!built || swirlteam < 0) return;
    gameicons[swirlteam][swirlgame]->StopSwirl();
    // Clearing the pair lets Draw treat the icon as an ordinary one again and makes a second call
    // do nothing.
    swirlteam = swirlgame = -1;
}

void MI_TournamentScoreboard::Update() {
    if (built) {
        for (int16_t i = 0; i < numteams; i++) {
            rowbackgrounds[i]->Update();
            for (int16_t j = 0; j < numgames; j++)
                gameicons[i][j]->Update();
            for (int16_t m = 0; m < memberCount(teamcounts[i]); m++)
                playericons[i][m]->Update();
        }
        if (tour)
            for (MI_Image* marker : bonusmarkers)
                if (marker) marker->Update();
    }

    if (!menuparent || winner == -1) return;

    // The timer starts at 0, so the first Update with a winner fires at once. A reload of 25 to
    // 124 puts the next burst 26 to 125 updates later.
    if (--fireworktimer < 0 && winner >= 0) {
        fireworktimer = (int16_t)(rand() % 100 + 25);
        if (game_values.sound) sfx_cannon.play();
        const int16_t bx = (int16_t)(rand() % 440 + 100);
        const int16_t by = (int16_t)(rand() % 280 + 100);
        const int16_t members = memberCount(teamcounts[winner]);
        float angle = 0.0f;
        for (int k = 0; k < kFireworkPieces; k++) {
            // Alternating speeds throw two rings of 14 pieces, each piece in the colour of a
            // randomly picked team member.
            const float speed = k % 2 == 0 ? 7.0f : 12.0f;
            const int16_t member = members > 0 ? (int16_t)(rand() % members) : 0;
            const int16_t slot = teamids[winner][member];
            const int16_t colour = slot >= 0 && slot < 4 ? game_values.colorids[slot] : 0;
            menuparent->AddEyeCandy(new EC_FallingObject(&spr_bonus, bx, by, speed * std::cos(angle),
                                                         speed * std::sin(angle), 4, 2, 0,
                                                         (int16_t)(colour * 16), 16, 16));
            angle -= kFireworkAngleStep;
        }
    }

    if (--texttimer < 0) {
        texttimer = (int16_t)(rand() % 35 + 15);
        char text[32];
        if (winner == -2)
            snprintf(text, sizeof(text), "Tied Game!");
        else if (teamcounts[winner] == 1)
            snprintf(text, sizeof(text), "Player %d Wins!", teamids[winner][0] + 1);
        else
            snprintf(text, sizeof(text), "Team %d Wins!", winner + 1);

        // cx runs from w / 2 to the screen width - w + w / 2 - 1, which keeps the text on screen.
        // Testing the width first also keeps the modulo operand above zero.
        const int w = menu_font_large.getWidth(text);
        // A text as wide as the screen (a large pack font) stands in the middle.
        const int16_t cx =
            (int16_t)(w >= kPlayfieldWidth ? kPlayfieldCentreX : rand() % (kPlayfieldWidth - w) + w / 2);
        const int16_t cy = (int16_t)(rand() % 380 + 100);
        menuparent->AddEyeCandy(new EC_GravText(&menu_font_large, cx, cy, text, -9.0f));
    }
}

void MI_TournamentScoreboard::Draw() {
    if (!visible || !built) return;

    // The swirling icon is held back and drawn after all the rows, so that no later row covers it
    // in flight.
    MI_Image* flying = swirlteam >= 0 ? gameicons[swirlteam][swirlgame] : nullptr;
    for (int16_t i = 0; i < numteams; i++) {
        rowbackgrounds[i]->Draw();
        for (int16_t j = 0; j < numgames; j++)
            if (gameicons[i][j] != flying) gameicons[i][j]->Draw();
        for (int16_t m = 0; m < memberCount(teamcounts[i]); m++)
            playericons[i][m]->Draw();
    }
    if (flying) flying->Draw();

    if (!tour) return;
    for (int16_t i = 0; i < numteams; i++)
        totals[i]->Draw();
    header->Draw();
    for (int16_t j = 0; j < numgames; j++) {
        if (bonusmarkers[j]) bonusmarkers[j]->Draw();
        stoppoints[j]->Draw();
    }
}

void MI_TournamentScoreboard::FreeScoreboard() {
    if (!built) return;

    for (int16_t i = 0; i < numteams; i++) {
        delete rowbackgrounds[i];
        for (int16_t j = 0; j < numgames; j++)
            delete gameicons[i][j];
        delete[] gameicons[i];
        for (int16_t m = 0; m < memberCount(teamcounts[i]); m++)
            delete playericons[i][m];
        delete[] playericons[i];
    }
    delete[] rowbackgrounds;
    delete[] gameicons;
    delete[] playericons;
    rowbackgrounds = nullptr;
    gameicons = playericons = nullptr;

    // All entries are visited whatever the board's size, since deleting null does nothing. They
    // must return to null because Draw and Update test bonusmarkers for it, and a tournament board
    // built next leaves them unset.
    for (int t = 0; t < 4; t++) {
        delete totals[t];
        totals[t] = nullptr;
    }
    for (int j = 0; j < 10; j++) {
        delete stoppoints[j];
        stoppoints[j] = nullptr;
        delete bonusmarkers[j];
        bonusmarkers[j] = nullptr;
    }
    delete header;
    header = nullptr;

    numteams = numgames = 0;
    swirlteam = swirlgame = -1;
    built = false;
}
