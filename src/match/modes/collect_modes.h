#pragma once

// The modes that score by collecting: Coin Collection (coins touched), Kobin's Eggs (eggs
// brought to the Kobin) and Capture The Flag (enemy flags brought home). Their objects add
// the points to the team scores themselves; each mode's think watches the goal.

#include "core/gamemode.h"

#include <cstdint>

// Scores are coins; with the penalty on, every death costs the victim's team one.
class CGM_Coins : public CGameMode {
  public:
    CGM_Coins();

    void init() override;
    void think() override;
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override;
    bool playerkilledself(CPlayer& player) override;
    void playerextraguy(CPlayer& player, int16_t amount) override;
};

// Scores are eggs delivered to the Kobin.
class CGM_Eggs : public CGameMode {
  public:
    CGM_Eggs();

    void init() override;
    void think() override;
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override;
    bool playerkilledself(CPlayer& player) override;
    void playerextraguy(CPlayer& player, int16_t amount) override;
};

// Scores are enemy flags captured; every team has a base and a flag.
class CGM_CaptureTheFlag : public CGameMode {
  public:
    CGM_CaptureTheFlag();

    void init() override;
    void think() override;
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override;
    bool playerkilledself(CPlayer& player) override;
    void playerextraguy(CPlayer& player, int16_t amount) override;
};
