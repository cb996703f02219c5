#pragma once

// The modes that keep bringing objects into the match on a timer, each chosen by a weighted
// random draw: Stomp (enemies; the enemies score for their killers), Frenzy (frenzy cards, with
// Frag Limit's scoring) and Survival (hazards at a quickening pace, with Classic's scoring).

#include "core/gamemode.h"
#include "match/modes/kill_modes.h"

#include <cstdint>

// The sum of the weights, or 1 when they add up to 0 or less.
int16_t WeightTotal(const int16_t* weights, int16_t count);
// The first kind whose running sum of weights reaches `drawn` (1 .. total); -1 when none
// does, as with every weight 0, so that nothing is made.
int16_t WeightedKind(const int16_t* weights, int16_t count, int16_t drawn);

// Scores are enemies killed; the first team at the goal wins.
class CGM_Stomp : public CGameMode {
  public:
    // "Stomp", "Kills", step 10; sets no goal.
    CGM_Stomp();

    void init() override;
    void think() override;
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override;
    bool playerkilledself(CPlayer& player) override;
    void playerextraguy(CPlayer& player, int16_t amount) override;
    bool CheckWinner(CPlayer& player) override;

    // The next enemy comes in `rate` frames plus a random part of up to as many again.
    void ResetSpawnTimer();

    int16_t spawntimer{}; // frames until the next enemy
    int16_t spawnkind{};  // kind of the last draw: 0 Plodkin, 1 Turvik, 2 Finnip
    int16_t weighttotal{};
};

// Frag Limit with frenzy cards dropping in.
class CGM_Frenzy : public CGM_Frag {
  public:
    CGM_Frenzy();

    void init() override;
    void think() override;

    // How many cards may lie on the map at once for the limit code (0 to 10).
    static int16_t CardLimit(int16_t limitcode, int16_t players);

    int16_t spawntimer{}; // frames since the last card try
    int16_t spawnkind{};  // FrenzyCardType of the last card drawn
    int16_t weighttotal{};

  private:
    // Whether the frenzy owner still holds what a card of the last drawn kind gives.
    bool ownerHoldsItem() const;
};

// Classic with hazards falling, leaping and flying in ever faster.
class CGM_Survival : public CGM_Classic {
  public:
    CGM_Survival();

    void init() override;
    void think() override;

    int16_t spawntimer{}; // frames until the next hazard
    int16_t spawncount{}; // hazards since the gap last shrank, 0 to 9
    int16_t spawngap{};   // base gap between hazards, in frames
    int16_t spawnkind{};  // 0 Slammo, 1 Lavlet, 2 Drakmor fire
    int16_t weighttotal{};
};
