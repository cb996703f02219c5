// The pause and the exit dialog of a running match.

#include "match/pause.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "match/game_loop.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

namespace {

// Turns the Pause and Exit keys of the four slots into changes of the shared game values.
// HandlePauseAndExit passes each slot to handleSlot, which toggles the pause, opens or answers the
// exit dialog, or leaves the match. Pause and dialog exclude each other, since each opens only
// while the other is closed, and DrawPauseOrExitDialog relies on that when it picks what to draw.
constexpr uint8_t kDialogShade = 72; // GetScreenBackgroundFade

// Called once per opening: the shade is blended onto the picture already there, so a repeated call
// would darken it further.
void shadeLastPicture() {
    menu_shade.setalpha(kDialogShade);
    menu_shade.draw(0, 0);
}

// Pauses or resumes the two looping match sounds with the game.
void toggleLoopingSounds() {
    if (!game_values.sound) return;
    sfx_invinciblemusic.sfx_pause();
    sfx_slowdownmusic.sfx_pause();
}

void leaveMatch() {
    CleanUp();
    game_values.runstate = RUN_AT_MENU;
}

// Answers true when the match has been left.
bool handleSlot(COutputControl& keys) {
    const bool gameover = game_values.gamemode && game_values.gamemode->gameover;
    const bool pause = keys.keys[GAMEKEY_PAUSE].pressed;

    if (pause && !game_values.scoreboardshown && !game_values.exitdialog) {
        game_values.paused = !game_values.paused;
        if (game_values.paused) shadeLastPicture();
        toggleLoopingSounds();
        if (game_values.sound) sfx_pause.play();
    }

    if ((keys.keys[GAMEKEY_EXIT].pressed || (pause && gameover)) && IsExitAllowed()) {
        if (gameover) {
            // The score is taken before leaveMatch cleans the match up.
            if (game_values.tournament) UpdateScoreBoard();
            leaveMatch();
            return true;
        }
        if (!game_values.paused && !game_values.exitdialog) {
            shadeLastPicture();
            game_values.exitdialog = true;
            toggleLoopingSounds();
            // Keeps the press that opened the dialog from also answering it below.
            game_values.playerinput.ResetKeys();
        }
    }

    if (game_values.exitdialog) {
        if (keys.keys[MENUKEY_LEFT].pressed)
            game_values.exityes = true;
        else if (keys.keys[MENUKEY_RIGHT].pressed)
            game_values.exityes = false;

        if (keys.keys[MENUKEY_SELECT].pressed) {
            if (game_values.exityes) {
                leaveMatch();
                game_values.exitdialog = false;
                game_values.exityes = false;
                return true;
            }
            game_values.exitdialog = false;
            toggleLoopingSounds();
            game_values.playerinput.ResetKeys();
        }
    }
    return false;
}

} // namespace

bool IsExitAllowed() {
    // While a boss reward is pending, one human among the listed players blocks leaving; with only
    // other players, or none, it stays allowed.
    if (!game_values.bossrewardpending || list_players_cnt == 0) return true;
    for (int16_t i = 0; i < list_players_cnt; i++)
        if (game_values.playercontrol[list_players[i]->globalid] == CONTROL_HUMAN) return false;
    return true;
}

bool HandlePauseAndExit() {
    // Stops at the first slot that leaves, as later slots would act on a cleaned-up match.
    for (int slot = 0; slot < NUM_SLOTS; slot++)
        if (handleSlot(game_values.playerinput.outputcontrols[slot])) return true;
    return false;
}

void DrawPauseOrExitDialog() {
    spr_dialog.draw(224, 176);
    const int h = menu_font_large.getHeight();
    if (game_values.paused) {
        menu_font_large.drawCentered(320, 240 - (h >> 1), "Pause");
        return;
    }
    menu_font_large.drawCentered(320, 220 - (h >> 1), "Exit Game");
    // The chosen button uses the picture row starting at 34, the other row 0.
    spr_dialogbutton.draw(235, 250, 0, game_values.exityes ? 34 : 0, 80, 34);
    spr_dialogbutton.draw(325, 250, 0, game_values.exityes ? 0 : 34, 80, 34);
    // Centres the label on its button: 235 + 80 / 2 = 275.
    menu_font_large.draw(275 - (menu_font_large.getWidth("Yes") >> 1), 269 - (h >> 1), "Yes");
    menu_font_large.draw(365 - (menu_font_large.getWidth("No") >> 1), 269 - (h >> 1), "No");
}
