/*
 * Checks what happens when a player touches an item, by calling the item's collide() with the
 * fixture's player. Items come from Make functions, as a taken one is marked dead and each case
 * needs a new one. The tests then compare the sounds, the effects in eyecandyfront, the player's
 * form or weapon and slot 2 of storeditems. The player, mode and effects are shared between cases,
 * so the loops first reset what an earlier case may have changed. Of the answers checked here,
 * only a poison mushroom that kills gives true.
 */
#include "effects/effects.h"
#include "objects/powerups/powerup.h"
#include "objects/powerups/powerup_test_support.h"

#include <functional>
#include <memory>

namespace {

using Make = std::function<CObject*()>;

// Works for items that share this constructor. PU_Furtail takes only a position and the extra
// lives need one more argument, so those have lambdas of their own. The caller owns what the
// function returns.
template <class Item> Make item(bool right = true) {
    return [right] { return new Item(nullptr, 100, 100, 1, right, 32000, 30, 30, 1, 1); };
}

Make extraGuy(int16_t lives) {
    return [lives] { return new PU_ExtraGuyPowerup(nullptr, 100, 100, 1, true, 32000, 30, 30, 1, 1, lives); };
}

TEST_F(PowerupTest, StoringItemsReplaceTheReserveWhateverItHeld) {
    struct Case {
        const char* name;
        Make make;
        int16_t stored;
    };
    const Case cases[] = {
        {"clock", item<PU_ClockPowerup>(), POWERUP_CLOCK},
        {"POW", item<PU_PowPowerup>(), POWERUP_POW},
        {"Zoomrod", item<PU_ZoomrodPowerup>(), POWERUP_ZOOMROD},
        {"MOD", item<PU_ModPowerup>(), POWERUP_MOD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slot starts with another item in it, so the check below shows that it is replaced
        // and not merely filled when empty.
        game_values.storeditems[2] = POWERUP_FIRE;
        std::unique_ptr<CObject> powerup(c.make());
        // Starts as the opposite of the expected answer, so that false can only have come from
        // collide().
        bool answer = true;
        EXPECT_EQ(plays(sfx_storepowerup, [&] { answer = powerup->collide(&player); }), 1);
        EXPECT_FALSE(answer);
        EXPECT_TRUE(powerup->dead);
        EXPECT_EQ(game_values.storeditems[2], c.stored);
        EXPECT_EQ(game_values.storeditems[0], -1) << "only the taker's slot";
    }
}

TEST_F(PowerupTest, TransformingItemsAreStoredWhenThePlayerAlreadyHasTheForm) {
    struct Case {
        const char* name;
        Make make;
        // A pointer to member lets one loop set and read whichever flag the case is about.
        bool CPlayer::*form; // null for the star, which uses `invincible`
        bool already;
        int16_t stored;  // -1: nothing stored
        sfxSound* sound; // the sound heard
        int puffs;
    };
    const Case cases[] = {
        {"Fusebud, first", item<PU_FusebudPowerup>(), &CPlayer::fusebud, false, -1, &sfx_transform, 1},
        {"Fusebud, second", item<PU_FusebudPowerup>(), &CPlayer::fusebud, true, POWERUP_FUSEBUD,
         &sfx_storepowerup, 0},
        {"Furtail, first", [] { return new PU_Furtail(100, 100); }, &CPlayer::furtailsuit, false, -1,
         &sfx_collectpowerup, 0},
        {"Furtail, second", [] { return new PU_Furtail(100, 100); }, &CPlayer::furtailsuit, true,
         POWERUP_FURTAIL, &sfx_storepowerup, 0},
        {"star while invincible", item<PU_StarPowerup>(), &CPlayer::invincible, true, POWERUP_STAR,
         &sfx_storepowerup, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three flags are cleared before the one under test is set, as each pickup leaves its
        // form switched on for the next case.
        player.fusebud = player.furtailsuit = player.invincible = false;
        game_values.storeditems[2] = -1;
        player.*c.form = c.already;
        eyecandyfront.clean();
        std::unique_ptr<CObject> powerup(c.make());
        EXPECT_EQ(plays(*c.sound, [&] { EXPECT_FALSE(powerup->collide(&player)); }), 1);
        EXPECT_TRUE(powerup->dead);
        EXPECT_TRUE(player.*c.form) << "has the form afterwards in every case";
        EXPECT_EQ(game_values.storeditems[2], c.stored);
        // An ASSERT, because the puff is read from items[0] next, which must not happen if the
        // effect is missing.
        ASSERT_EQ(eyecandyfront.count, c.puffs);
        if (c.puffs) {
            auto* puff = dynamic_cast<EC_SingleAnimation*>(eyecandyfront.items[0]);
            ASSERT_NE(puff, nullptr);
            EXPECT_EQ(puff->x, 195.0f);
            EXPECT_EQ(puff->y, 296.0f);
        }
    }
}

TEST_F(PowerupTest, PowersAndTheFirstStarGoThroughThePlayerAndUseTheItemUp) {
    struct Case {
        const char* name;
        Make make;
        int16_t power; // the weapon the player holds afterwards; none for the star
    };
    const Case cases[] = {
        {"fire", item<PU_FirePowerup>(), PLAYER_POWERUP_FIRE},
        {"hammer", item<PU_HammerPowerup>(), PLAYER_POWERUP_HAMMER},
        {"boomerang", item<PU_BoomerangPowerup>(), PLAYER_POWERUP_BOOMERANG},
        {"feather", item<PU_FeatherPowerup>(), PLAYER_POWERUP_FEATHER},
        {"star", item<PU_StarPowerup>(), PLAYER_POWERUP_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the weapon from the case before would be swapped out and stored, as
        // the fire is further down, and the check for an empty slot would fail.
        player.powerup = PLAYER_POWERUP_NONE;
        player.invincible = false;
        game_values.storeditems[2] = -1;
        std::unique_ptr<CObject> powerup(c.make());
        EXPECT_FALSE(powerup->collide(&player));
        EXPECT_TRUE(powerup->dead);
        EXPECT_EQ(player.powerup, c.power);
        // The star is the one case without a weapon, so PLAYER_POWERUP_NONE also marks where
        // invincibility is expected. The other four must not grant it.
        EXPECT_EQ(player.invincible, c.power == PLAYER_POWERUP_NONE);
        EXPECT_EQ(game_values.storeditems[2], -1) << "nothing stored by the item itself";
    }

    // A power taken over another one goes through the player, which stores the old one.
    player.powerup = PLAYER_POWERUP_FIRE;
    std::unique_ptr<CObject> hammer(item<PU_HammerPowerup>()());
    hammer->collide(&player);
    EXPECT_EQ(player.powerup, PLAYER_POWERUP_HAMMER);
    // The slot was still -1 after the loop, so the fire can only have come from the swap.
    EXPECT_EQ(game_values.storeditems[2], POWERUP_FIRE);

    // The feather adds its own puff at the player besides the power's.
    player.powerup = PLAYER_POWERUP_NONE;
    // The hammer was taken just before, so its effects are removed and the two counted below
    // belong to the feather alone.
    eyecandyfront.clean();
    std::unique_ptr<CObject> feather(item<PU_FeatherPowerup>()());
    feather->collide(&player);
    ASSERT_EQ(eyecandyfront.count, 2);
    for (int i = 0; i < 2; i++) {
        auto* puff = dynamic_cast<EC_SingleAnimation*>(eyecandyfront.items[i]);
        ASSERT_NE(puff, nullptr) << i;
        EXPECT_EQ(puff->x, 195.0f) << i;
        EXPECT_EQ(puff->y, 296.0f) << i;
    }
}

TEST_F(PowerupTest, ExtraLivesTellTheModeAndFloatTheirIcon) {
    struct Case {
        // row is the y of the icon in its picture, in steps of 16 px. There is no item for four
        // lives, so five follows three directly: 48, not 64.
        int16_t lives, row;
    };
    for (const Case& c : {Case{1, 0}, Case{2, 16}, Case{3, 32}, Case{5, 48}}) {
        SCOPED_TRACE(c.lives);
        eyecandyfront.clean();
        // Set to null in each case, so that a player recorded for an earlier item cannot satisfy
        // the check.
        mode.extraguy = nullptr;
        std::unique_ptr<CObject> powerup(extraGuy(c.lives)());
        EXPECT_EQ(plays(sfx_extraguysound, [&] { EXPECT_FALSE(powerup->collide(&player)); }), 1);
        EXPECT_TRUE(powerup->dead);
        EXPECT_EQ(mode.extraguy, &player);
        // The item does not add the lives itself; it passes the player and the amount to the mode.
        EXPECT_EQ(mode.extraamount, c.lives);
        ASSERT_EQ(eyecandyfront.count, 1);
        auto* icon = dynamic_cast<EC_FloatingObject*>(eyecandyfront.items[0]);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->x, 192.0f);
        EXPECT_EQ(icon->y, 284.0f);
        EXPECT_EQ(icon->srcx, 3 * 38);
        EXPECT_EQ(icon->srcy, c.row);
        EXPECT_EQ(icon->w, 38);
        EXPECT_EQ(icon->h, 16);
        EXPECT_EQ(icon->vely, -1.5f);
        EXPECT_EQ(icon->life, 62);
    }
}

TEST_F(PowerupTest, MysteryMushroomWithoutASwapPuffsAndSpits) {
    // With no match running no swap can take place.
    std::unique_ptr<CObject> mushroom(item<PU_MysteryMushroomPowerup>()());
    EXPECT_EQ(plays(sfx_spit, [&] { EXPECT_FALSE(mushroom->collide(&player)); }), 1);
    // The mushroom is used up even though no swap came about.
    EXPECT_TRUE(mushroom->dead);
    EXPECT_EQ(eyecandyfront.count, 1);
}

TEST_F(PowerupTest, PoisonMushroom) {
    struct Case {
        const char* name;
        // modeKeepsOut is what the mode answers when it is told of the death. hook says whether it
        // is told at all, which happens only when the poison really kills.
        bool invincible, shield, modeKeepsOut;
        bool answer, dead, hook;
        int deathsounds;
    };
    // The two kinds of protection differ: invincibility uses the mushroom up, while a shield
    // leaves it lying there. Neither lets the mode hear of it.
    const Case cases[] = {
        {"invincible: used up without harm", true, false, false, false, true, false, 0},
        {"shielded: stays", false, true, false, false, false, false, 0},
        {"kills", false, false, false, true, true, true, 1},
        {"kills for good", false, false, true, true, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.invincible = c.invincible;
        player.shield = c.shield;
        mode.answer = c.modeKeepsOut;
        mode.killedself = nullptr;
        // A killed player is left in PLAYER_WAITING, so the state is put back before the next
        // case.
        player.state = PLAYER_READY;
        std::unique_ptr<CObject> poison(item<PU_PoisonPowerup>()());
        // Starting from the opposite value shows that collide() gave the answer.
        bool answer = !c.answer;
        EXPECT_EQ(plays(sfx_deathsound, [&] { answer = poison->collide(&player); }), c.deathsounds);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(poison->dead, c.dead);
        // The mode must receive the player who took the poison, or nothing at all if that player
        // was protected.
        EXPECT_EQ(mode.killedself, c.hook ? &player : nullptr);
        // The player respawns unless the mode keeps it out.
        EXPECT_EQ(player.state, c.hook && !c.modeKeepsOut ? PLAYER_WAITING : PLAYER_READY);
    }
}

TEST_F(PowerupTest, NoSoundWithSoundOff) {
    game_values.sound = false;
    std::unique_ptr<CObject> clock(item<PU_ClockPowerup>()());
    // Only the sound is dropped; the pickup itself still has to store the clock.
    EXPECT_EQ(plays(sfx_storepowerup, [&] { clock->collide(&player); }), 0);
    EXPECT_EQ(game_values.storeditems[2], POWERUP_CLOCK);
}

} // namespace
