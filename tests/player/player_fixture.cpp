/*
 * Gives each test one player on a small map with known game values, and undoes this afterwards.
 * SetUp copies the globals it is about to change, overwrites them and loads the floor map;
 * TearDown destroys the player, empties the effects and the map, and then writes the copies back.
 * In between, a test gets its player from newPlayer or readyPlayer and advances it with frame,
 * which consumes key presses as it goes.
 */
#include "player_fixture.h"

#include "effects/effect_layers.h"
#include "map/map.h"
#include "platform/eyecandy.h"

#include <cstdlib>
#include <string>

// Every game value the player reads or writes, kept for the tear-down.
struct PlayerTest::Saved {
    bool sound;
    int16_t spawnstyle, respawntime, shieldtime, boundstime, warplocktime, botturn;
    CGameMode* gamemode;
    int16_t slowdownteam;
    bool slowdownfreeze, secrets, playerskidding, playerinvincible;
    int16_t feather_jumps, feather_limit;
    GameModeSettings modesettings;
    CInputControl* inputcontrol;
    COutputControl output;
};

PlayerTest::PlayerTest() = default;
PlayerTest::~PlayerTest() = default;

void PlayerTest::SetUp() {
    gv& g = game_values;
    // Filled by position, so the order here must match the members of Saved. Neighbouring int16_t
    // values that change places would still compile and be restored into the wrong variables. A
    // new value needs a member, an entry here and a line in TearDown.
    saved.reset(new Saved{g.sound, g.spawnstyle, g.respawntime, g.shieldtime, g.boundstime, g.warplocktime,
                          g.botturn, g.gamemode, g.slowdownteam, g.slowdownfreeze, g.secrets,
                          g.playerskidding, g.playerinvincible, g.feather_jumps, g.feather_limit,
                          g.modesettings, g.playerinput.inputcontrols[0], g.playerinput.outputcontrols[0]});

    g.sound = false;
    g.spawnstyle = SPAWNSTYLE_INSTANT;
    g.respawntime = 0;
    g.shieldtime = 0;
    g.boundstime = 0;
    g.warplocktime = 0;
    g.botturn = 0;
    mode.gamemode = GAME_MODE_FRAG;
    // Points into the fixture object itself, so TearDown has to put the old pointer back before
    // that object is destroyed.
    g.gamemode = &mode;
    g.slowdownteam = -1;
    g.slowdownfreeze = false;
    g.secrets = false;
    g.playerskidding = false;
    g.playerinvincible = false;
    g.feather_jumps = 1;
    g.feather_limit = 0;
    g.modesettings = GameModeSettings{};
    g.modesettings.jail.timetofree = 1;
    g.playerinput.inputcontrols[0] = nullptr; // keyboard
    releaseAll();
    srand(1);

    loadMap(floorMap());
}

void PlayerTest::TearDown() {
    // The player goes first, while the map, the game mode and the values it was made with are
    // still in place.
    player.reset();
    eyecandyfront.clean();
    eyecandyback.clean();

    // An empty map leaves nothing of the fixture behind in g_map.
    mapwriter::Map empty;
    loadMap(empty);
    g_map.clearWarpLocks();

    gv& g = game_values;
    g.sound = saved->sound;
    g.spawnstyle = saved->spawnstyle;
    g.respawntime = saved->respawntime;
    g.shieldtime = saved->shieldtime;
    g.boundstime = saved->boundstime;
    g.warplocktime = saved->warplocktime;
    g.botturn = saved->botturn;
    g.gamemode = saved->gamemode;
    g.slowdownteam = saved->slowdownteam;
    g.slowdownfreeze = saved->slowdownfreeze;
    g.secrets = saved->secrets;
    g.playerskidding = saved->playerskidding;
    g.playerinvincible = saved->playerinvincible;
    g.feather_jumps = saved->feather_jumps;
    g.feather_limit = saved->feather_limit;
    g.modesettings = saved->modesettings;
    g.playerinput.inputcontrols[0] = saved->inputcontrol;
    g.playerinput.outputcontrols[0] = saved->output;
}

mapwriter::Map PlayerTest::floorMap() {
    mapwriter::Map map;
    for (int x = 0; x < mapwriter::kWidth; x++)
        map.at(x, kFloorRow).type = mapwriter::TILE_SOLID;
    return map;
}

void PlayerTest::loadMap(const mapwriter::Map& map) {
    std::string error;
    // A failed ASSERT returns from this helper alone: a test that calls it directly carries on
    // with its next line.
    const std::string path = dir.file("fixture.map");
    ASSERT_TRUE(mapwriter::saveMap(path, map, error)) << error;
    ASSERT_TRUE(g_map.loadMap(path, READ_FULL));
}

CPlayer& PlayerTest::newPlayer(CPlayerAI* ai) {
    // The new player is built before the old one is deleted, and references to the old one are
    // invalid from then on.
    player = std::make_unique<CPlayer>(0, 0, 0, 0, 0, nullptr, nullptr, &respawncounter, ai);
    return *player;
}

CPlayer& PlayerTest::readyPlayer(float x) {
    CPlayer& p = newPlayer();
    frames(p, 2); // the spawn starts, then the instant spawn ends
    // EXPECT, because googletest's ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_EQ(p.state, PLAYER_READY);
    standOn(p, x);
    eyecandyfront.clean(); // the spawn's own effects are not the test's
    eyecandyback.clean();
    return p;
}

void PlayerTest::standOn(CPlayer& p, float x, int row) {
    p.xf(x);
    // For the default row 12 this is 12 * 32 - 25 - 0.2 = 358.8.
    p.yf(standingY(row));
    p.oldfx = p.fx;
    p.oldfy = p.fy;
    p.velx = 0.0f;
    p.vely = 0.4f; // resting on a floor
    p.inair = false;
    p.onice = false;
    p.lockjump = false;
}

void PlayerTest::releaseAll() {
    keys() = COutputControl{};
}

void PlayerTest::frame(CPlayer& p) {
    p.move();
    // Only the press is cleared, not `down`: a key set by press() counts as pressed for one move
    // and stays held until it is released.
    for (KeyState& k : keys().keys)
        k.pressed = false;
}
