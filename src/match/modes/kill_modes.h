#pragma once

// The modes that score with kills and deaths alone: Classic (lives), Frag Limit (kills),
// Time Limit (kills against the clock) and Owned (points for the players one owns).

#include "core/gamemode.h"

#include <cstdint>

// The countdown start of Classic and Tag: every team starts at the goal, or at 0 counting
// upward when the goal is unlimited (-1).
void StartScoresAtGoal(CGameMode& mode);

// Scores are lives; an unlimited goal counts deaths upward instead, and nobody is out.
class CGM_Classic : public CGameMode {
  public:
    CGM_Classic();

    void init() override;
    void think() override;
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override;
    bool playerkilledself(CPlayer& player) override;
    void playerextraguy(CPlayer& player, int16_t amount) override;
};

// Scores are kills; the first team at the goal wins.
class CGM_Frag : public CGameMode {
  public:
    CGM_Frag();

    void think() override;
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override;
    bool playerkilledself(CPlayer& player) override;
    void playerextraguy(CPlayer& player, int16_t amount) override;
    bool CheckWinner(CPlayer& player) override;
};

// Scores are kills; the goal is seconds. When the time runs out the highest score wins.
class CGM_TimeLimit : public CGameMode {
  public:
    CGM_TimeLimit();

    void init() override;
    void think() override;
    void draw() override;
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override;
    bool playerkilledself(CPlayer& player) override;

    // Recomputes the timer digits and where they stand.
    void SetDigitCounters();
    void drawtime();

    int16_t timeleft{};   // seconds left; seconds played with an unlimited goal; -1 once run out
    int16_t framesleft{}; // frames until the next timer second
    int16_t digitsrcx[3]{};
    int16_t digitx[3]{};
    int16_t timerx{};
    int16_t framespersecond = 62;
};

// A killer owns its victim (across teams) and scores for every player it owns.
class CGM_Owned : public CGameMode {
  public:
    CGM_Owned();

    void think() override;
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override;
    bool playerkilledself(CPlayer& player) override;
    void playerextraguy(CPlayer& player, int16_t amount) override;
    bool CheckWinner(CPlayer& player) override;

  private:
    // NOTE: frames toward the next point step; never reset by init, so it carries over
    // from one match to the next.
    int16_t pointcounter = 0;
};
