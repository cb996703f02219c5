#pragma once

// A game mode that records every player death reported to it, with a copy of what the victim
// looked like at that moment: the real death then respawns the victim, which resets most of
// what a test would want to look at. It answers false, so the victim really dies.

#include "core/gamemode.h"
#include "player/player.h"

#include <vector>

class KillRecordingMode : public CGameMode {
  public:
    struct Death {
        CPlayer* killer; // null for a death without a killer
        CPlayer* victim;
        float fx, nextfy, vely;
        int16_t platformhitx, platformhity;
    };

    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override {
        record(&killer, victim);
        return false;
    }
    bool playerkilledself(CPlayer& player) override {
        record(nullptr, player);
        return false;
    }

    std::vector<Death> deaths;

  private:
    void record(CPlayer* killer, CPlayer& victim) {
        deaths.push_back({killer, &victim, victim.fx, victim.nextfy, victim.vely, victim.platformhitx,
                          victim.platformhity});
    }
};
