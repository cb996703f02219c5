#pragma once

// The pause and the exit dialog of a running match. IsExitAllowed is declared with the game
// loop.

// The Pause and Exit keys of the four slots, in slot order, on a frame without a fade.
// True when the match has been left: the match is cleaned up and gv::runstate is
// RUN_AT_MENU.
bool HandlePauseAndExit();
// The pause box or the exit dialog, drawn over the last picture instead of a frame.
void DrawPauseOrExitDialog();
