#pragma once

// A small world for the match tests: recording objects and a recording mode, players put
// straight into list_players, and a guard that empties everything and gives back the game
// values the test changed, also when an assertion fails.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "objects/object.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "player/player.h"
#include "support/key_events.h"

#include <SDL.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// What happened, in order: "name.update", "name.draw", "second<-first", "mode.think" ...
std::vector<std::string>& eventLog();

// A moving object (or, with another type, an object that answers it) with a box at (x, y).
class TestObject : public IO_MovingObject {
  public:
    TestObject(std::string name, int16_t x, int16_t y, int16_t w = 16, int16_t h = 16,
               MovingObjectType moving = MOVING_NONE, ObjectType type = OBJECT_MOVING);

    void update() override;
    void draw() override;
    bool collide(CPlayer* player) override;
    void collide(IO_MovingObject* other) override;

    std::string name;
    bool answer = false;     // collide(CPlayer*) answer
    bool killsFirst = false; // a moving object touching this one dies
};

// Logs think and draw; ends the match after `endAfter` thinks (0 never) and, `pressExitAfter`
// thinks later, presses Escape as a player would.
class TestMode : public CGameMode {
  public:
    explicit TestMode(GameModeType type = GAME_MODE_CLASSIC) { gamemode = type; }
    void init() override { ++inits; }
    void think() override;
    void draw() override { eventLog().push_back("mode.draw"); }

    int inits = 0;
    int thinks = 0;
    int endAfter = 0;
    int pressExitAfter = 10;
};

// A player of the slot in list_players, of team = slot, ready at (x, y).
CPlayer* addPlayer(int16_t slot, int16_t x = 0, int16_t y = 0, int32_t state = PLAYER_READY);

// A clock that moves when the loop sleeps, 1 ms for a zero sleep, as a real one would.
class PacingClock : public Clock {
  public:
    PacingClock() { setClock(this); }
    ~PacingClock() override { setClock(nullptr); }
    uint32_t ticks() override { return now; }
    void delay(uint32_t ms) override {
        delays.push_back(ms);
        now += ms ? ms : 1;
        // A loop that never ends by itself is ended as a closed window would end it.
        if (delays.size() == kGiveUp) pushQuit();
    }
    static constexpr size_t kGiveUp = 200000;
    uint32_t now = 1000;
    std::vector<uint32_t> delays;
};

// Every slot on its keyboard configuration with the default keys (slot 0: Return pauses,
// Escape exits; menu keys Left, Right, Return).
void useDefaultKeyboards();

// Empties players, objects, effects and blocks, deletes its score records and restores the
// game values it was asked to keep.
class MatchWorld {
  public:
    // teams: score records 0 .. teams - 1 and score_cnt.
    explicit MatchWorld(int16_t teams = 2);
    ~MatchWorld();
    MatchWorld(const MatchWorld&) = delete;
    MatchWorld& operator=(const MatchWorld&) = delete;

    template <typename T> void keep(T& value) {
        static_assert(std::is_trivially_copyable<T>::value, "kept by its bytes");
        const char* bytes = reinterpret_cast<const char*>(&value);
        saved.emplace_back(&value, std::vector<char>(bytes, bytes + sizeof(T)));
    }

    TestMode mode;

  private:
    std::vector<std::pair<void*, std::vector<char>>> saved;
    CScore* oldscore[4];
    int16_t oldscorecnt;
};
