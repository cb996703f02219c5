#pragma once

// The bot brain: on its player's turn it picks one target among the objects and players
// around it and writes the held state of the player's keys, which the player's movement
// then reads exactly as a human's.

#include <cstdint>

class CObject;
class CPlayer;
struct COutputControl;

// The targets found by one think, with their squared distances and whether the shortest
// way crosses the screen's left or right edge.
struct NearestObjects {
    NearestObjects() { Reset(); }
    // Pointers null, distances 640000, wrap flags false.
    void Reset();

    CPlayer* opponent;
    CPlayer* teammate;
    CObject* goal;
    CObject* stomp;
    CObject* threat;
    int32_t opponentdist, teammatedist, goaldist, stompdist, threatdist;
    bool opponentwrap, teammatewrap, goalwrap, stompwrap, threatwrap;
};

class CPlayerAI {
  public:
    // An idle brain: targets reset, no hazard escape.
    CPlayerAI();
    virtual ~CPlayerAI() = default;
    CPlayerAI(const CPlayerAI&) = delete;
    CPlayerAI& operator=(const CPlayerAI&) = delete;

    void SetPlayer(CPlayer* nplayer) { player = nplayer; }

    // One think, on frames whose bot turn equals the player's slot: writes the `down` flags
    // of Left, Right, Jump, Down, Turbo and Use Item of the record and nothing else.
    virtual void Think(COutputControl* playerKeys);

    void GetNearestObjects();
    // Offer one candidate to one target slot; it replaces the slot's entry when strictly
    // nearer.
    void DistanceToObject(CObject* object, CObject** target, int* nearest, bool* wrap);
    void DistanceToObjectCenter(CObject* object, CObject** target, int* nearest, bool* wrap);
    void DistanceToPlayer(CPlayer* other, CPlayer** target, int* nearest, bool* wrap);

    CPlayer* player = nullptr; // not owned
    int16_t hazardescape = 0;  // the run from a deadly floor: 0 none, -1 right, 1 left
    NearestObjects nearest;
};
