/*
 * Gives match tests a small world whose calls can be checked in order. The test objects and the
 * mode append their calls to one shared log. MatchWorld swaps in its own score records, clears
 * that log and copies the bytes of the game values at risk before it changes them. Its destructor
 * empties players, containers and map cells, then copies the bytes back. addPlayer takes its score
 * record from the swapped array, so it is called while a MatchWorld lives, and that world deletes
 * the player.
 */
#include "match_world.h"

#include "effects/effect_layers.h"
#include "map/map.h"
#include "platform/eyecandy.h"
#include "platform/input.h"

std::vector<std::string>& eventLog() {
    static std::vector<std::string> log;
    return log;
}

TestObject::TestObject(std::string nname, int16_t x, int16_t y, int16_t w, int16_t h, MovingObjectType moving,
                       ObjectType type)
    : IO_MovingObject(nullptr, x, y, 1, 0, w, h, 0, 0, -1, -1, -1, -1), name(std::move(nname)) {
    movingobjecttype = moving;
    objecttype = type;
    state = 1;
}

void TestObject::update() {
    eventLog().push_back(name + ".update");
}

void TestObject::draw() {
    eventLog().push_back(name + ".draw");
}

bool TestObject::collide(CPlayer*) {
    eventLog().push_back(name + "<-player");
    return answer;
}

void TestObject::collide(IO_MovingObject* other) {
    // The cast is unchecked, so whatever moving object meets this one must be a TestObject too.
    eventLog().push_back(name + "<-" + static_cast<TestObject*>(other)->name);
    if (killsFirst) other->dead = true;
}

void TestMode::think() {
    eventLog().push_back("mode.think");
    ++thinks;
    if (endAfter > 0 && thinks == endAfter) gameover = true;
    // Equality makes both steps happen once: with endAfter 3 and pressExitAfter 10, gameover is
    // set at think 3 and Escape pressed at think 13.
    if (endAfter > 0 && thinks == endAfter + pressExitAfter) pushKey(SDLK_ESCAPE);
}

CPlayer* addPlayer(int16_t slot, int16_t x, int16_t y, int32_t state) {
    // list_players_cnt is read before it grows, so the player is given the index it gets below.
    CPlayer* p =
        new CPlayer(slot, list_players_cnt, slot, 0, slot, nullptr, score[slot], &respawn[slot], nullptr);
    p->xi(x);
    p->yi(y);
    p->state = state;
    list_players[list_players_cnt++] = p;
    return p;
}

void useDefaultKeyboards() {
    gv& v = game_values;
    for (int s = 0; s < NUM_SLOTS; s++) {
        CInputControl& config = v.inputconfigs[s][0];
        config.device = DEVICE_KEYBOARD;
        for (int set = 0; set < NUM_KEYSETS; set++)
            for (int k = 0; k < NUM_KEYS; k++)
                config.keys[set][k] = controlkeys[0][set][s][k];
        v.playerinput.inputcontrols[s] = &config;
    }
    v.playerinput.ResetKeys();
}

MatchWorld::MatchWorld(int16_t teams) : oldscorecnt(score_cnt) {
    // All four records are replaced whatever teams is; score_cnt alone says how many take part.
    for (int t = 0; t < 4; t++) {
        oldscore[t] = score[t];
        score[t] = new CScore(static_cast<int16_t>(t));
    }
    score_cnt = teams;
    eventLog().clear();

    gv& v = game_values;
    keep(v.playercontrol);
    keep(v.teamcounts);
    keep(v.teamids);
    keep(v.colorids);
    keep(v.inputconfigs);
    keep(v.playerinput.inputcontrols);
    keep(v.playerinput.outputcontrols);
    keep(v.gamemode);
    keep(v.runstate);
    keep(v.paused);
    keep(v.exitdialog);
    keep(v.exityes);
    keep(v.fadealpha);
    keep(v.fadestep);
    keep(v.swapping);
    keep(v.scoreboardshown);
    keep(v.bossrewardpending);
    keep(v.framelimit);
    keep(v.showfps);
    keep(v.sound);
    keep(v.music);
    keep(v.tournament);
    keep(v.botturn);
    keep(v.scoreposition);
    keep(v.bonusitems);
    keep(v.storeditems);
    keep(v.keepbonusitem);
    keep(x_shake);
    keep(y_shake);
    keep(respawn);
    v.gamemode = &mode;
    for (int t = 0; t < NUM_TEAMS; t++) {
        v.teamcounts[t] = 1;
        v.teamids[t][0] = static_cast<int16_t>(t);
    }
}

MatchWorld::~MatchWorld() {
    for (int16_t i = 0; i < list_players_cnt; i++) {
        delete list_players[i];
        list_players[i] = nullptr;
    }
    list_players_cnt = 0;
    for (CObjectContainer* c : {&objectblocks, &objectcollisionitems, &objectsfront, &objectsplayer})
        c->clean();
    eyecandyfront.clean();
    eyecandyback.clean();
    // The containers are empty by now, so no cell may go on pointing at a block they held.
    memset(g_map.blocks, 0, sizeof(g_map.blocks));
    for (auto& list : g_map.switch_lists)
        list.clear();
    // Copied back in the order kept, so a value kept twice ends with its later copy; keep it again
    // only before changing it.
    for (auto& [where, bytes] : saved)
        memcpy(where, bytes.data(), bytes.size());
    for (int t = 0; t < 4; t++) {
        delete score[t];
        score[t] = oldscore[t];
    }
    score_cnt = oldscorecnt;
    SDL_Event event;
    // Keys and quits still queued would otherwise reach the next test.
    while (SDL_PollEvent(&event)) {
    }
}
