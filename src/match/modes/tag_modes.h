#pragma once

// The modes that turn on one special player: Jail (killed players are prisoners), Chicken
// (the chicken scores), Tag (the tagged player loses points) and Star (the star player's
// period ends cost lives).

#include "core/gamemode.h"
#include "match/modes/kill_modes.h"

#include <cstdint>

class CO_Star;

// Frag Limit with prisoners: an opponent's victim is jailed until its time runs out, a
// team-mate frees it, it kills or it takes an extra life. When a kill leaves one team free,
// every prisoner is freed and that team may earn a bonus kill.
class CGM_Jail : public CGM_Frag {
  public:
    CGM_Jail();

    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override;
    void playerextraguy(CPlayer& player, int16_t amount) override;
};

// Scores are points: the chicken scores over time and 5 for each of its kills; whoever
// kills the chicken (or makes the first kill) becomes it.
class CGM_Chicken : public CGameMode {
  public:
    CGM_Chicken();

    void think() override;
    void draw() override;
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override;
    bool playerkilledself(CPlayer& player) override;
    void playerextraguy(CPlayer& player, int16_t amount) override;
    bool CheckWinner(CPlayer& player) override;

  private:
    // NOTE: frames toward the chicken's next point; never reset by init, so it carries over
    // from one match to the next.
    int16_t pointcounter = 0;
};

// Scores are points counted down from the goal: the tagged player's team loses them over
// time, deaths cost 5, and a team at 0 is out. An unlimited goal counts upward instead.
class CGM_Tag : public CGameMode {
  public:
    CGM_Tag();

    void init() override;
    void think() override;
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override;
    bool playerkilledself(CPlayer& player) override;
    void playerextraguy(CPlayer& player, int16_t amount) override;

  private:
    // NOTE: as the chicken's, kept from one match to the next.
    int16_t pointcounter = 0;
};

// Scores are lives. Every StarSettings::time seconds a period ends: in the Ztar style the
// star player's team loses a life, in the Shine style every other team does. Kills cost
// nothing. The Time Limit timer counts the period down.
class CGM_Star : public CGM_TimeLimit {
  public:
    CGM_Star();

    void init() override;
    void think() override;
    void draw() override;
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override;
    bool playerkilledself(CPlayer& player) override;
    void playerextraguy(CPlayer& player, int16_t amount) override;

    // The star of the running match, owned by objectsplayer; null when the container had no
    // room for it.
    CO_Star* star = nullptr;

  private:
    // A new star player: in the Ztar style counting lives down, one of the team with the
    // most lives; otherwise one of the team with the lowest score.
    CPlayer* chooseHolder();
    void endPeriod();
};
