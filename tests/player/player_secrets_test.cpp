/*
 * Feeds button presses to the player's secret sequences and checks what they unlock, what spoils
 * them and when a charge or an unlocked move runs out. The Secrets fixture writes the controls
 * directly and calls updatesecrets() once per step, so each step is exactly one frame and nothing
 * else of the player's move runs. SecretsOption instead goes through whole frames, to show that
 * the option switches the counting on and off. Progress lives partly in the player and partly in
 * globals, so cases that share a test reset both.
 */
#include "player/player_fixture.h"
#include "player/player_scene_fixture.h"

#include "core/match_services.h"
#include "map/map.h"
#include "objects/blocks/block.h"
#include "objects/carried/carried_kinds.h"
#include "objects/object.h"
#include "objects/powerups/powerup.h"
#include "platform/manifests.h"
#include "support/restore.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// One bit per button, in the order of kKeys in step(). The plain numbers in the sequences below
// are sums of these: 40 is 8 + 32, Right with Use, and 17 is 1 + 16, Jump with Turbo.
constexpr int kJump = 1, kDown = 2, kLeft = 4, kRight = 8, kTurbo = 16, kUse = 32;

// Run before and after each test and between table cases, as springs, spikes and blocks left
// behind would be counted by the next check.
void cleanContainers() {
    for (CObjectContainer* c : {&objectblocks, &objectcollisionitems, &objectsfront, &objectsplayer})
        c->clean();
}

// Counts objects of type T or of a class derived from it.
template <class T> int countOf(CObjectContainer& container) {
    int n = 0;
    for (int i = 0; i < container.objects_cnt; i++)
        if (dynamic_cast<T*>(container.objects[i])) n++;
    return n;
}

// One ready player of slot 0 with "Secrets" on; a step presses and holds the buttons of a
// mask for one frame of the secret block and lets them go again.
class Secrets : public PlayerScene {
  protected:
    // The base call has to come first, because it turns secrets off.
    void SetUp() override {
        PlayerScene::SetUp();
        game_values.secrets = true;
        game_values.runstate = RUN_IN_GAME;
        // Entering a boss goes through this global, so it points at the fixture's own boss mode,
        // where the test can read the chosen type.
        bossgamemode = &boss;
        cleanContainers();
    }
    void TearDown() override { cleanContainers(); }

    // One frame of the secret block with these buttons pressed and these held (by default
    // the pressed ones).
    void step(CPlayer& p, int pressed, int held = -1) {
        // The order must match the bit values above: bit 0 is Jump and bit 5 is Use.
        static const GameKey kKeys[6] = {GAMEKEY_JUMP,  GAMEKEY_DOWN,  GAMEKEY_LEFT,
                                         GAMEKEY_RIGHT, GAMEKEY_TURBO, GAMEKEY_USEITEM};
        // A press without a hold is not the usual case, so leaving out held means the pressed
        // buttons are also down. Pass held explicitly for a button kept down without a new press,
        // as in step(p, 0, kRight).
        if (held < 0) held = pressed;
        // All six keys are rewritten in each step, so a button missing from both masks is up in
        // that frame.
        COutputControl& keys = game_values.playerinput.outputcontrols[p.globalid];
        for (int b = 0; b < 6; b++)
            keys.keys[kKeys[b]] = KeyState{(held >> b & 1) != 0, (pressed >> b & 1) != 0};
        p.updatesecrets();
    }
    void steps(CPlayer& p, const std::vector<int>& masks) {
        for (int m : masks)
            step(p, m);
    }

    // These globals are not covered by PlayerGlobalsGuard, so the fixture looks after them itself.
    ScopedRestore<int32_t> runstate{game_values.runstate};
    ScopedRestore<int16_t> fadealpha{game_values.fadealpha};
    ScopedRestore<int16_t> fadestep{game_values.fadestep};
    ScopedRestore<CGameMode*> bossmode{bossgamemode};
    ScopedRestore<int32_t> furtail{g_furtailFlag};
    ScopedRestore<bool> redturviks{game_values.redturviks, false};
    ScopedRestore<bool> redthrowblocks{game_values.redthrowblocks, false};
    ScopedRestore<bool> viewblocks{game_values.viewblocks, false};
    ScopedRestore<int16_t> shaketimer{game_values.shaketimer, 0};
    ScopedRestore<int16_t[4]> superboomerang{game_values.superboomerang};
    CGM_Boss boss;
    // g_furtailFlag goes up by one per success and is not reset, so the check compares it with the
    // value taken before the case.
    int32_t furtailBefore = 0;
};

// Every sequence, entered one press (or held combination) a frame, completes with what it
// unlocks; one wrong button before the last entry spoils it.
TEST_F(Secrets, EachSequenceIsRecognisedAndAWrongButtonBreaksIt) {
    // arm runs on the new player before the first press. done is asked before the last entry as
    // well as after it, so it must only read state.
    struct Case {
        const char* name;
        std::vector<int> presses;
        int wrong;                         // a button outside the last entry
        std::function<void(CPlayer&)> arm; // what the sequence needs held
        std::function<bool(CPlayer&)> done;
    };
    // Both conditions matter: boss is one object for all the cases and may still hold the type
    // from an earlier one, while runstate is set back for each case.
    auto bossEntered = [this](BossType t) {
        return
            [this, t](CPlayer&) { return game_values.runstate == RUN_START_FADE && boss.GetBossType() == t; };
    };
    // These helpers return the arm step for a sequence that needs a peeking head, a stored item or
    // a held weapon.
    auto peeker = [](BossType t) { return [t](CPlayer&) { game_values.bosspeeker = t; }; };
    auto stored = [](int16_t item) {
        return [item](CPlayer& p) { game_values.storeditems[p.globalid] = item; };
    };
    auto power = [](int16_t pw) { return [pw](CPlayer& p) { p.powerup = pw; }; };
    auto nothing = [](CPlayer&) {};
    const Case cases[] = {
        // The 0 entries of the boss rows take any button.
        {"sledge boss",
         {kJump, kDown, kDown, kJump, kJump, kJump, kJump},
         kDown,
         peeker(BOSS_TYPE_SLEDGE),
         bossEntered(BOSS_TYPE_SLEDGE)},
        {"bomb boss",
         {kJump, kJump, kDown, kTurbo, kUse, kLeft, kLeft},
         kDown,
         peeker(BOSS_TYPE_BOMB),
         bossEntered(BOSS_TYPE_BOMB)},
        {"flame boss",
         {kJump, kJump, kRight, kJump, kDown, kDown},
         kLeft,
         peeker(BOSS_TYPE_FLAME),
         bossEntered(BOSS_TYPE_FLAME)},
        {"classic",
         {8, 1, 32, 8, 2, 16, 1, 32, 40, 8, 32},
         kJump,
         nothing,
         [this](CPlayer&) { return g_furtailFlag == furtailBefore + 1; }},
        {"homing zoomrods",
         {4, 1, 8, 2},
         kJump,
         stored(POWERUP_ZOOMROD),
         [](CPlayer& p) { return p.homingzoomrods; }},
        {"super hammer left",
         {1, 32, 1, 4},
         kDown,
         power(PLAYER_POWERUP_HAMMER),
         [](CPlayer& p) { return p.superhammerleft && !p.superhammerright; }},
        {"super hammer right",
         {1, 32, 1, 8},
         kDown,
         power(PLAYER_POWERUP_HAMMER),
         [](CPlayer& p) { return p.superhammerright && !p.superhammerleft; }},
        {"super sledge",
         {32, 32, 1},
         kDown,
         power(PLAYER_POWERUP_SLEDGEHAMMER),
         [](CPlayer& p) { return p.supersledge; }},
        {"super boomerang after a left charge",
         {32, 8},
         kJump,
         [](CPlayer& p) {
             // The charge is written straight into the counter, which spares 60 frames of holding
             // Left. The charge itself is played out frame by frame in a later test.
             p.powerup = PLAYER_POWERUP_BOOMERANG;
             p.leftheldframes = 60;
         },
         [](CPlayer& p) { return p.superboomerang; }},
        {"super fusebud",
         {16, 1, 16, 1, 4, 4, 32},
         kJump,
         [](CPlayer& p) { p.fusebud = true; },
         [](CPlayer& p) { return p.superfusebud; }},
        {"super fireball left (held)",
         {8, 9, 1, 17},
         kDown,
         power(PLAYER_POWERUP_FIRE),
         [](CPlayer& p) { return p.superfireballleft && !p.superfireballright; }},
        {"super fireball right (held)",
         {4, 5, 1, 17},
         kDown,
         power(PLAYER_POWERUP_FIRE),
         [](CPlayer& p) { return p.superfireballright; }},
        {"super pow", {1, 32, 4}, kJump, stored(POWERUP_POW), [](CPlayer& p) { return p.superpow; }},
        {"super mod", {16, 4, 2}, kJump, stored(POWERUP_MOD), [](CPlayer& p) { return p.supermod; }},
        {"red turviks",
         {32, 1, 16, 1, 32, 8, 8},
         kJump,
         [this](CPlayer&) { mode.gamemode = GAME_MODE_STOMP; },
         [](CPlayer&) { return game_values.redturviks; }},
        {"red throw blocks",
         {8, 32, 1, 16, 32, 2, 1, 32},
         kJump,
         nothing,
         [](CPlayer&) { return game_values.redthrowblocks; }},
        {"view blocks",
         {32, 16, 32, 16, 8, 8, 1},
         kRight,
         nothing,
         [](CPlayer&) { return game_values.viewblocks; }},
        {"spring",
         {4, 32, 8, 32, 1, 2, 32, 1, 8},
         kJump,
         nothing,
         [](CPlayer&) { return countOf<CO_Spring>(objectsplayer) == 1; }},
        {"spike",
         {16, 32, 8, 1, 32, 4},
         kJump,
         nothing,
         [](CPlayer&) { return countOf<CO_Spike>(objectsplayer) == 1; }},
    };
    for (const Case& c : cases) {
        for (bool spoil : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (spoil ? " spoilt" : ""));
            // A new player starts with no progress, so the spoilt run cannot profit from the clean
            // run before it.
            players.clear();
            cleanContainers();
            game_values.runstate = RUN_IN_GAME;
            // These resets must come before arm, which sets some of the same globals again, such
            // as the peeking head or the game mode.
            game_values.bosspeeker = -1;
            game_values.redturviks = game_values.redthrowblocks = game_values.viewblocks = false;
            mode.gamemode = GAME_MODE_CLASSIC;
            furtailBefore = g_furtailFlag;
            CPlayer& p = addPlayer(0, 0);
            c.arm(p);

            std::vector<int> presses = c.presses;
            // Goes just before the last entry, so nearly the whole sequence is right: 4, 1, 8, 2
            // with Jump as the wrong button becomes 4, 1, 8, 1, 2.
            if (spoil) presses.insert(presses.end() - 1, c.wrong);
            for (size_t i = 0; i + 1 < presses.size(); i++) {
                step(p, presses[i]);
                // Stops at once if the unlock comes early; otherwise a sequence that ignored its
                // last entry would still pass the final check.
                ASSERT_FALSE(c.done(p)) << "complete before its last entry, at " << i;
            }
            step(p, presses.back());
            EXPECT_EQ(c.done(p), !spoil);
        }
    }
}

TEST_F(Secrets, ABossSequenceCountsOnlyWhileItsHeadPeeksIn) {
    CPlayer& p = addPlayer(0, 0);
    game_values.bosspeeker = BOSS_TYPE_BOMB;
    // The first three of the seven entries for the bomb boss.
    steps(p, {kJump, kJump, kDown});
    EXPECT_EQ(p.bosscodeindex[BOSS_TYPE_BOMB], 3);
    EXPECT_EQ(p.bosscodeindex[BOSS_TYPE_SLEDGE], 0) << "another boss's sequence does not count";

    game_values.bosspeeker = -1; // the head has gone
    // One frame without the head is enough to drop the progress, even with no button pressed.
    step(p, 0);
    EXPECT_EQ(p.bosscodeindex[BOSS_TYPE_BOMB], 0);
    // The remaining four entries. Had the first three been kept, 3 + 4 would complete the seven
    // and start the fade.
    steps(p, {kTurbo, kUse, kLeft, kLeft});
    EXPECT_EQ(game_values.runstate, RUN_IN_GAME);

    // Frames without a press keep the progress.
    game_values.bosspeeker = BOSS_TYPE_FLAME;
    // Eight frames, three of them idle. The five presses match the first five of the six flame
    // entries, so the index stands at 5, one short of entering the boss.
    steps(p, {kJump, 0, 0, kJump, kRight, 0, kJump, kDown});
    EXPECT_EQ(p.bosscodeindex[BOSS_TYPE_FLAME], 5);
}

TEST_F(Secrets, OncePerMatchSequencesWorkOnce) {
    CPlayer& p = addPlayer(0, 0);
    const std::vector<int> spring = {4, 32, 8, 32, 1, 2, 32, 1, 8};
    steps(p, spring);
    steps(p, spring);
    EXPECT_EQ(countOf<CO_Spring>(objectsplayer), 1);

    // Ends with 40 three times where the table has 40, 8, 32. Since 40 contains both 8 and 32, a
    // frame with both buttons pressed also serves for an entry that names one of them.
    const std::vector<int> classic = {8, 1, 32, 8, 2, 16, 1, 32, 40, 40, 40};
    const int32_t before = g_furtailFlag;
    steps(p, classic);
    p.SetupNewPlayer(); // a new life keeps it done
    steps(p, classic);
    EXPECT_EQ(g_furtailFlag, before + 1);
}

TEST_F(Secrets, RedThrowBlocksAndViewBlocksChangeTheMapsBlocks) {
    CPlayer& p = addPlayer(0, 0);
    // Both blocks are handed to objectblocks below, and the fixture empties that container after
    // the test, so they are not deleted here.
    auto* throwblock = new B_ThrowBlock(&spr_throwblock, 64, 96, 4, 10);
    auto* used = new B_PowerupBlock(&spr_powerupblock, 128, 64, 4, 10);
    // A used block with its timer part way, to see that both values are carried over to the block
    // that replaces it.
    used->state = 3;
    used->usedtimer = 40;
    objectblocks.add(throwblock);
    objectblocks.add(used);
    // The block has to be in the map grid as well as in the container, since the replacement is
    // looked up there. Position (128, 64) at 32 pixels a cell is column 4, row 2.
    ScopedRestore<IO_Block*> cell(g_map.blocks[4][2], used);

    steps(p, {8, 32, 1, 16, 32, 2, 1, 32});
    EXPECT_TRUE(throwblock->red);

    // The first sequence ends on 32 and the second starts on 32, so one entry is already counted
    // and another 32 would come where 16 is due. Down is not part of the second sequence and
    // clears that entry.
    step(p, kDown); // the press that ended the last sequence began this one
    steps(p, {32, 16, 32, 16, 8, 8, 1});
    // The old block is only marked dead and is still in the container, so it can be read here.
    EXPECT_TRUE(used->dead);
    auto* view = dynamic_cast<B_ViewBlock*>(g_map.blocks[4][2]);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->state, 3) << "a used block stays used";
    EXPECT_EQ(view->usedtimer, 40);
    // One view block for two blocks in the container: the throw block was not replaced.
    EXPECT_EQ(countOf<B_ViewBlock>(objectblocks), 1);
}

// A charge of 60 frames of Right stays usable for 15 frames after its release: the two
// steps after 13 idle frames end on the 15th.
TEST_F(Secrets, ABoomerangChargeOutlivesItsReleaseBy15Frames) {
    // With 13 idle frames Use falls on the 14th frame after the release and Left on the 15th, just
    // in time. With 14 they fall on the 15th and 16th, and the throw is not armed.
    for (int idle : {13, 14}) {
        SCOPED_TRACE(idle);
        players.clear();
        CPlayer& p = addPlayer(0, 0);
        p.powerup = PLAYER_POWERUP_BOOMERANG;
        // Held without being pressed, so the charge grows while no entry of a sequence is made.
        for (int i = 0; i < 60; i++)
            step(p, 0, kRight);
        for (int i = 0; i < idle; i++)
            step(p, 0);
        steps(p, {kUse, kLeft});
        EXPECT_EQ(p.superboomerang, idle == 13);
    }
    players.clear();
    CPlayer& p = addPlayer(0, 0);
    p.powerup = PLAYER_POWERUP_BOOMERANG;
    // No idle frames follow here, so the missing 60th frame is the only reason left for the throw
    // to stay unarmed.
    for (int i = 0; i < 59; i++)
        step(p, 0, kRight);
    steps(p, {kUse, kLeft});
    EXPECT_FALSE(p.superboomerang) << "59 frames are no charge";
}

TEST_F(Secrets, LosingTheWeaponDisarmsItsSuperThrows) {
    CPlayer& p = addPlayer(0, 0);
    p.powerup = PLAYER_POWERUP_HAMMER;
    steps(p, {1, 32, 1, 4});
    steps(p, {1, 32, 1, 8});
    // Arming the right throw does not cancel the left one. The check stops the test here, because
    // the one below would pass trivially if neither had been armed.
    ASSERT_TRUE(p.superhammerleft && p.superhammerright);
    p.powerup = PLAYER_POWERUP_NONE;
    // The throws are disarmed by the next frame of the secret block, not at the moment the weapon
    // changes.
    step(p, 0);
    EXPECT_FALSE(p.superhammerleft || p.superhammerright);
}

// A tap is a frame with Left pressed followed by one with it up, while Turbo stays in the held
// mask throughout. The player is given star power first.
TEST_F(Secrets, TheStarDashIsThreeTapsWithTurboHeld) {
    CPlayer& p = addPlayer(0, 0);
    p.invincible = true;
    step(p, kTurbo);
    for (int i = 0; i < 2; i++) {
        step(p, kLeft, kLeft | kTurbo);
        step(p, 0, kTurbo);
    }
    EXPECT_FALSE(p.stardashleft);
    step(p, kLeft, kLeft | kTurbo);
    EXPECT_TRUE(p.stardashleft) << "the third tap, kept held";
    EXPECT_FALSE(p.stardashright);
    // No new press, both buttons still down: the dash goes on for as long as that lasts, and ends
    // in the next step when Left is up.
    step(p, 0, kLeft | kTurbo);
    EXPECT_TRUE(p.stardashleft) << "kept while both are held";
    step(p, 0, kTurbo);
    EXPECT_FALSE(p.stardashleft);
    step(p, kJump, kJump | kTurbo);
    for (int i = 0; i < 2; i++) {
        step(p, kLeft, kLeft | kTurbo);
        step(p, 0, kTurbo);
    }
    // Two good taps come before this one, but Turbo is missing from the held mask on the third, so
    // no dash starts.
    step(p, kLeft, kLeft);
    EXPECT_FALSE(p.stardashleft) << "without Turbo";
}

// A super POW: each Turbo press during its shake adds 10 frames and sets off a block.
TEST_F(Secrets, ASuperPowShakeGrowsWithTurbo) {
    CPlayer& p = addPlayer(0, 0);
    p.superpow = true;
    // A shake must be running for Turbo to extend it: 20 + 10 = 30.
    game_values.shaketimer = 20;
    step(p, kTurbo);
    EXPECT_EQ(game_values.shaketimer, 30) << "no block to set off is no harm";
    EXPECT_EQ(p.superpowtimer, 1);
    game_values.shaketimer = 0;
    // The store is empty from SetUp, so once the shake is over nothing keeps the super POW armed.
    step(p, 0);
    EXPECT_FALSE(p.superpow) << "no shake and no POW in the ring";
}

// Index 0 belongs to the player in slot 0. The Jump step shows that not just any press sets it
// off.
TEST_F(Secrets, ASuperBoomerangInFlightDetonatesOnTurbo) {
    CPlayer& p = addPlayer(0, 0);
    game_values.superboomerang[0] = SUPERBOOMERANG_THROWN;
    step(p, kJump);
    EXPECT_EQ(game_values.superboomerang[0], SUPERBOOMERANG_THROWN);
    step(p, kTurbo);
    EXPECT_EQ(game_values.superboomerang[0], SUPERBOOMERANG_DETONATE);
}

// Through the whole move on a floor: the counters run only with "Secrets" on.
class SecretsOption : public PlayerTest {};

// Goes through the fixture's press, hold and frame helpers instead of step(), so the option is
// tested where the whole move consults it.
TEST_F(SecretsOption, OffNothingCountsOnTheHoldCountersRun) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        game_values.secrets = on;
        CPlayer& p = readyPlayer();
        for (int i = 0; i < 3; i++) {
            press(GameKey(GAMEKEY_DOWN));
            frame(p);
            releaseAll();
            frame(p);
        }
        hold(GAMEKEY_DOWN);
        // The long hold adds 130 to the held frames but nothing to the presses, which stay at 3.
        // The counters are read before another frame runs, as one with the button up could change
        // them.
        frames(p, 130);
        releaseAll();
        EXPECT_EQ(p.downpresses, on ? 3 : 0);
        EXPECT_EQ(p.downheldframes, on ? 130 : 0);

        // The same nine entries as the spring row of the table, written as keys: 4, 32, 8, 32, 1,
        // 2, 32, 1, 8.
        const std::vector<GameKey> spring = {GAMEKEY_LEFT,    GAMEKEY_USEITEM, GAMEKEY_RIGHT,
                                             GAMEKEY_USEITEM, GAMEKEY_JUMP,    GAMEKEY_DOWN,
                                             GAMEKEY_USEITEM, GAMEKEY_JUMP,    GAMEKEY_RIGHT};
        // Emptied first, so that the count covers only what this sequence creates.
        objectsplayer.clean();
        for (GameKey k : spring) {
            press(k);
            frame(p);
            releaseAll();
        }
        EXPECT_EQ(countOf<CO_Spring>(objectsplayer), on ? 1 : 0);
        // This fixture does not inherit the cleaning done by Secrets, so the spring is removed
        // here.
        objectsplayer.clean();
    }
}

} // namespace
