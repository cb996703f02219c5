#pragma once

// The players of the running match.
// NOTE: only the globals exist yet; the player record comes with the players.

#include <cstdint>

class CPlayer;

extern CPlayer* list_players[4]; // the players of the running match, in list order
extern int16_t list_players_cnt; // how many of list_players are set
extern int16_t respawn[4];       // per slot the respawn steps left
extern int16_t projectiles[4];   // per slot the player's live projectiles
extern int32_t g_furtailFlag;    // Furtail suits owed to powerup blocks
// NOTE: the id counter of the objects waits here until the object base exists.
extern int32_t g_iNextNetworkID; // id of the next object created
