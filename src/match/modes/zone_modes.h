#pragma once

// The modes that score by holding ground: Domination (areas that teams take and hold) and
// King Of The Hill (one zone held by whichever team outnumbers the others in it).

#include "core/gamemode.h"

#include <cstdint>

// Scores are points from held areas; a death loses, hands on or moves the victim's areas as
// the mode settings say.
class CGM_Domination : public CGameMode {
  public:
    CGM_Domination();

    void init() override;
    // The goal watch: the first team at the goal wins.
    void think() override;
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override;
    bool playerkilledself(CPlayer& player) override;
    void playerextraguy(CPlayer& player, int16_t amount) override;

    // The areas of a match from the quantity code and the number of players; 0 or less
    // makes none.
    static int16_t AreaCount(int16_t quantity, int16_t players);
};

// Scores are points from the held zone; kills change nothing.
class CGM_KingOfTheHill : public CGM_Domination {
  public:
    CGM_KingOfTheHill();

    void init() override;
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override;
    bool playerkilledself(CPlayer& player) override;
};
