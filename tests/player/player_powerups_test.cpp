/*
 * Drives a single player through taking, spending and losing powerups, and checks the state left
 * on the player and in game_values. Most tests loop over a table: each row sets the fields it
 * needs by hand, makes one call and compares the result with the row. The player is either built
 * again or has its relevant fields overwritten for each row, because weapon, uses and stored items
 * carry over between calls. No frames are run, so what is checked is the direct effect of the
 * call.
 */
#include "player/player_scene_fixture.h"

#include "effects/effects.h"
#include "objects/carried/carried_object.h"
#include "objects/powerups/powerup.h"
#include "platform/manifests.h"

namespace {

class Powerups : public PlayerScene {};

// A weapon that replaces a held one pushes the old one into the store, over whatever was there:
// hammer (code 2) over fire leaves POWERUP_FIRE where the 1-up was. With nothing held the 1-up
// survives. Codes 7 to 13 leave the held weapon alone and go straight into the store. Code 0 sets
// fusebud beside the weapon, and is stored only if fusebud was already set.
TEST_F(Powerups, SetPowerupGivesTheWeaponAndStoresWhatWasHeld) {
    struct Case {
        const char* name;
        int16_t held;
        bool fusebud;
        int16_t code;
        int16_t powerup; // after
        bool fusebudafter;
        int16_t stored; // after; the slot starts with a 1-up stored
        // The puff marks a change of form, so code 3 expects 1 with nothing held but 0 when the
        // feather is already worn.
        size_t puffs;
    } cases[] = {
        {"fire with nothing held keeps the stored item", PLAYER_POWERUP_NONE, false, 1, PLAYER_POWERUP_FIRE,
         false, POWERUP_1UP, 0},
        {"hammer over fire stores fire", PLAYER_POWERUP_FIRE, false, 2, PLAYER_POWERUP_HAMMER, false,
         POWERUP_FIRE, 0},
        {"fire again stores fire", PLAYER_POWERUP_FIRE, false, 1, PLAYER_POWERUP_FIRE, false, POWERUP_FIRE,
         0},
        {"over hammer", PLAYER_POWERUP_HAMMER, false, 1, PLAYER_POWERUP_FIRE, false, POWERUP_HAMMER, 0},
        {"over feather", PLAYER_POWERUP_FEATHER, false, 1, PLAYER_POWERUP_FIRE, false, POWERUP_FEATHER, 0},
        {"over boomerang", PLAYER_POWERUP_BOOMERANG, false, 1, PLAYER_POWERUP_FIRE, false, POWERUP_BOOMERANG,
         0},
        {"over sledge hammer", PLAYER_POWERUP_SLEDGEHAMMER, false, 1, PLAYER_POWERUP_FIRE, false,
         POWERUP_SLEDGEHAMMER, 0},
        {"over bomb", PLAYER_POWERUP_BOMB, false, 1, PLAYER_POWERUP_FIRE, false, POWERUP_BOMB, 0},
        {"feather puffs", PLAYER_POWERUP_NONE, false, 3, PLAYER_POWERUP_FEATHER, false, POWERUP_1UP, 1},
        {"feather again only stores", PLAYER_POWERUP_FEATHER, false, 3, PLAYER_POWERUP_FEATHER, false,
         POWERUP_FEATHER, 0},
        {"walking bomb form", PLAYER_POWERUP_HAMMER, false, 0, PLAYER_POWERUP_HAMMER, true, POWERUP_1UP, 1},
        {"walking bomb again is stored", PLAYER_POWERUP_NONE, true, 0, PLAYER_POWERUP_NONE, true,
         POWERUP_FUSEBUD, 0},
        {"POW", PLAYER_POWERUP_FIRE, false, 7, PLAYER_POWERUP_FIRE, false, POWERUP_POW, 0},
        {"MOd", PLAYER_POWERUP_NONE, false, 8, PLAYER_POWERUP_NONE, false, POWERUP_MOD, 0},
        {"Zoomrod", PLAYER_POWERUP_NONE, false, 9, PLAYER_POWERUP_NONE, false, POWERUP_ZOOMROD, 0},
        {"shell", PLAYER_POWERUP_NONE, false, 10, PLAYER_POWERUP_NONE, false, POWERUP_SHELL, 0},
        {"red shell", PLAYER_POWERUP_NONE, false, 11, PLAYER_POWERUP_NONE, false, POWERUP_REDSHELL, 0},
        {"spiked shell", PLAYER_POWERUP_NONE, false, 12, PLAYER_POWERUP_NONE, false, POWERUP_SPIKEDSHELL, 0},
        {"fireproof shell", PLAYER_POWERUP_NONE, false, 13, PLAYER_POWERUP_NONE, false,
         POWERUP_FIREPROOFSHELL, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists must be emptied for each row: a puff left by an earlier row would be counted
        // again below.
        players.clear();
        eyecandyfront.clean();
        // Slot 2 differs from the player's position in the list, which is 0, so a store indexed by
        // the wrong number shows up.
        CPlayer& p = addPlayer(2, 0, 90, 140);
        p.powerup = c.held;
        p.fusebud = c.fusebud;
        // A real item rather than the empty value -1, so that a row expecting POWERUP_1UP proves
        // the store was left untouched.
        game_values.storeditems[2] = POWERUP_1UP;

        p.SetPowerup(c.code);

        EXPECT_EQ(p.powerup, c.powerup);
        EXPECT_EQ(p.fusebud, c.fusebudafter);
        EXPECT_EQ(game_values.storeditems[2], c.stored);
        EXPECT_EQ(game_values.storeditems[1], -1); // only the player's own slot
        auto puffs = effects<EC_SingleAnimation>(eyecandyfront);
        // Has to stop the test on a mismatch, since puffs[0] is read next and must exist.
        ASSERT_EQ(puffs.size(), c.puffs);
        if (c.puffs) {
            EXPECT_EQ(puffs[0]->spr, &spr_fireballexplosion);
            // The puff sits 5 pixels left of and 4 above the player's position: 90 - 5 = 85 and
            // 140 - 4 = 136.
            EXPECT_FLOAT_EQ(puffs[0]->x, 85.0f);
            EXPECT_FLOAT_EQ(puffs[0]->y, 136.0f);
        }
    }
}

TEST_F(Powerups, UsesComeFromTheWeaponsLimitOption) {
    // Four different limits, so a weapon that reads another weapon's option gives a wrong number.
    game_values.fireball_limit = 3;
    game_values.hammer_limit = 4;
    game_values.feather_limit = 5;
    game_values.boomerang_limit = 6;
    // Code 5 has no limit of its own in this setup and expects 4, the same number as hammer_limit.
    // Code 6 expects 0 whatever the four options say.
    struct Case {
        int16_t code;
        int16_t uses;
    } cases[] = {{1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 4}, {6, 0}};
    CPlayer& p = addPlayer(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        p.projectilelimit = 1; // uses of the weapon held before start afresh
        p.SetPowerup(c.code);
        EXPECT_EQ(p.projectilelimit, c.uses);
    }
    // The same weapon taken again starts its uses afresh.
    p.SetPowerup(1);
    // Lowered by hand from 3, otherwise the second pickup could do nothing and still pass.
    p.projectilelimit = 1;
    p.SetPowerup(1);
    EXPECT_EQ(p.projectilelimit, 3);
    // An option at 0 means unlimited.
    game_values.fireball_limit = 0;
    p.SetPowerup(1);
    EXPECT_EQ(p.projectilelimit, 0);
    // The feather sets its cape timer on pickup as well as its uses.
    p.SetPowerup(PLAYER_POWERUP_FEATHER);
    EXPECT_EQ(p.capetimer, 4);
}

// The weapon goes when the count reaches 0, so 2 becomes 1 and keeps the hammer, while 1 becomes 0
// and drops it. A count already at 0 does not go negative, but the hammer is still lost: this
// method does not treat 0 as unlimited.
TEST_F(Powerups, TheLastUseEndsTheWeapon) {
    struct Case {
        int16_t uses;
        int16_t usesafter;
        int16_t powerupafter;
    } cases[] = {{2, 1, PLAYER_POWERUP_HAMMER}, {1, 0, PLAYER_POWERUP_NONE}, {0, 0, PLAYER_POWERUP_NONE}};
    CPlayer& p = addPlayer(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uses);
        p.powerup = PLAYER_POWERUP_HAMMER;
        p.projectilelimit = c.uses;
        p.DecreaseProjectileLimit();
        EXPECT_EQ(p.projectilelimit, c.usesafter);
        EXPECT_EQ(p.powerup, c.powerupafter);
    }
}

// Taking needs both acceptingitem set and a statuetimer of 0; the third row is a player who
// reaches but is still a statue.
TEST_F(Powerups, OnlyAPlayerReachingWithFreeHandsTakesAnObject) {
    struct Case {
        bool accepting;
        int32_t statuetimer;
        bool takes;
    } cases[] = {{true, 0, true}, {false, 0, false}, {true, 30, false}};
    gfxSprite sheet;
    sheet.setSurface(SDL_CreateRGBSurface(SDL_SWSURFACE, 32, 32, 16, 0xF800, 0x07E0, 0x001F, 0));
    // The object lives on the stack, while the players belong to the fixture and outlast the test
    // body. The row that takes it comes first, so its player is destroyed by the next
    // players.clear() and none is left holding the object at the end.
    MO_CarriedObject shell(&sheet, 0, 0, 1, 0, 16, 16, 0, 0);
    MO_CarriedObject* item = &shell;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "accepting " << c.accepting << " statue " << c.statuetimer);
        players.clear();
        CPlayer& p = addPlayer(0, 0);
        p.acceptingitem = c.accepting;
        p.statuetimer = c.statuetimer;
        EXPECT_EQ(p.AcceptItem(item), c.takes);
        EXPECT_EQ(p.carrieditem, c.takes ? item : nullptr);
        // Taking the object uses up the reach. A refusal leaves the flag as it was, so the statue
        // row still expects true.
        EXPECT_EQ(p.acceptingitem, c.accepting && !c.takes);
    }
}

// The player starts with a star already running at 300 and a shield at 40. A new star sets its
// timers back to 0 instead of adding to them, and the shield is removed together with its timer.
TEST_F(Powerups, StarPowerRestartsAndReplacesTheShield) {
    for (bool gameover : {false, true}) {
        SCOPED_TRACE(gameover);
        mode.gameover = gameover;
        // Cleared for each pass, so that a true value afterwards can only come from this call.
        // After game over the player still becomes invincible, but the global flag stays false.
        game_values.playerinvincible = false;
        players.clear();
        CPlayer& p = addPlayer(0, 0);
        p.invincible = true;
        p.invincibletimer = 300;
        p.starvariant = 64;
        p.starvarianttimer = 5;
        p.shield = true;
        p.shieldtimer = 40;

        p.makeinvincible();

        EXPECT_TRUE(p.invincible);
        EXPECT_EQ(p.invincibletimer, 0);
        EXPECT_EQ(p.starvariant, 0);
        EXPECT_EQ(p.starvarianttimer, 0);
        EXPECT_FALSE(p.shield);
        EXPECT_EQ(p.shieldtimer, 0);
        EXPECT_EQ(game_values.playerinvincible, !gameover);
    }
}

TEST_F(Powerups, TheClockSlowsOrFreezesTheOtherTeams) {
    // Slot 1 and team 2 differ on purpose: slowdownteam must hold the team of the player who used
    // the clock, not the slot.
    CPlayer& p = addPlayer(1, 2);
    // A slowdown already under way starts again from 0 rather than running on from 400.
    game_values.slowdowncounter = 400;
    p.turnslowdownon(true);
    EXPECT_EQ(game_values.slowdownteam, 2);
    EXPECT_EQ(game_values.slowdowncounter, 0);
    EXPECT_TRUE(game_values.slowdownfreeze);
    p.turnslowdownon(false);
    EXPECT_FALSE(game_values.slowdownfreeze);
}

} // namespace
