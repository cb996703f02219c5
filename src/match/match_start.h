#pragma once

// Leaving the menu for a game. The menu has already written the match settings into the
// game values: the slots' controls, the teams, score_cnt, currentgamemode and the mode's
// goal.

// At the end of the menu's start fade: reads the chosen map of maplist in full, loads its
// background from the chosen game graphics pack, pre-draws it, builds its blocks, makes the
// chosen mode current, sets RUN_IN_GAME and, with music on, plays a random track for the
// map. A map that cannot be read starts no match: the run state goes back to RUN_AT_MENU,
// the fade is cleared and the menu music plays again (music on). Answers whether the match
// starts.
bool StartMatch();
