#pragma once

// A player on a small map of our own, with the game values it reads set to known values and
// put back afterwards. A frame is the whole move, the map collision included: the player moves
// by the speed the controls gave it, and a frame in free air ends with one step of gravity
// added to that speed (fy - oldfy shows the speed the frame moved by).

#include "core/game_values.h"
#include "core/gamemode.h"
#include "player/player.h"
#include "support/temp_dir.h"

#include "mapwriter/map_writer.h"

#include <gtest/gtest.h>

#include <memory>

// The ground row of the standard fixture map: solid from column 0 to 19 on row 12.
constexpr int kFloorRow = 12;
// What the map collision adds to the vertical speed of a player in free air, once per frame;
// also the speed of a player resting on a floor.
constexpr float kGravity = 0.4f;
// fy of a player standing on a floor whose top is at row r.
inline float standingY(int row) {
    return static_cast<float>(row * 32) - 25.0f - 0.2f;
}

class PlayerTest : public ::testing::Test {
  protected:
    PlayerTest();
    ~PlayerTest() override;
    void SetUp() override;
    void TearDown() override;

    // A map with a solid floor on kFloorRow; tests change cells before loadMap.
    static mapwriter::Map floorMap();
    // Writes the map and reads it into g_map in full.
    void loadMap(const mapwriter::Map& map);

    // A new player of slot 0 on the loaded map, still waiting for its spawn.
    CPlayer& newPlayer(CPlayerAI* ai = nullptr);
    // A new player made ready (instant spawn), then put on the floor at x with no speed.
    CPlayer& readyPlayer(float x = 100.0f);
    // Puts the player on the floor of row `row` at x, at rest.
    void standOn(CPlayer& p, float x, int row = kFloorRow);

    COutputControl& keys() { return game_values.playerinput.outputcontrols[0]; }
    // Releases every key; `hold` and `press` set one key (a press also holds it).
    void releaseAll();
    void hold(GameKey key, bool down = true) { keys().keys[key].down = down; }
    void press(GameKey key) {
        keys().keys[key].down = true;
        keys().keys[key].pressed = true;
    }
    // One frame: move, then the pressed flags are cleared as the game loop does.
    void frame(CPlayer& p);
    void frames(CPlayer& p, int n) {
        for (int i = 0; i < n; i++)
            frame(p);
    }

    TempDir dir;
    CGameMode mode;
    int16_t respawncounter = 0;
    std::unique_ptr<CPlayer> player;

  private:
    struct Saved;
    std::unique_ptr<Saved> saved;
};
