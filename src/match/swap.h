#pragma once

// The mystery-mushroom swap, in which every ready player takes over the place, motion and
// stored item of another, shown in one of three styles; the hammer-kill count that calls up
// the sledge boss's head; the secret boss entry and the switch to the boss map.
// SwapPlayers, AddHammerKill and EnterBossMode are declared in core/match_services.h.

#include <cstdint>

class CPlayer;
class MovingPlatform;

// What one player hands over in a swap.
class MysteryMushroomTempPlayer {
  public:
    MysteryMushroomTempPlayer() : used(false) {}

    // Keeps the player's place and motion, the stored item given, and where that item's
    // icon sits on the player's score box.
    void SetPlayer(const CPlayer& player, int16_t item);
    // Gives the kept state to the player: its destination (swaptox/y, not its position),
    // the icon's start, the motion, and the stored item through `item`. A carried object
    // is brought to its holder.
    void GetPlayer(CPlayer& player, int16_t* item) const;

    bool used; // the player at this list position is already somebody's partner
    float fx{}, fy{};
    float oldfx{}, oldfy{};
    float velx{}, vely{};
    int16_t burnupstarttimer{}, burnuptimer{};
    bool inair{}, onice{};
    MovingPlatform* platform{}; // not owned
    int16_t storeditem{};       // PowerupType, -1 none
    int16_t itemiconx{}, itemicony{};
};

// Frames a hazard death of the player moved into the mushroom user's place is credited to
// the user.
constexpr int16_t kSwapKillCreditFrames = 62;

// Drawing phase of a running swap animation, after the fade: the players and their moving
// stored-item icons, then one step of progress; the last step ends the swap.
void DrawSwap();

// The boss-map switch, run by the game loop every frame: only once the secret boss entry's
// fade has reached full black (RUN_START_FADE, alpha 255) it ends the match, makes the boss
// mode current and loads its boss's map with background, blocks and music, leaving
// RUN_IN_GAME (RUN_AT_MENU when the map cannot be read). Answers whether it ran; the game
// loop then returns at once.
bool BossMapSwitch();
