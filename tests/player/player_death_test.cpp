/*
 * Checks what happens when a player dies: who is credited, which body, caption, award effect or
 * announcer clip results, and what passes on to the killer. A test builds players on a prepared
 * scene, sets their streaks and state by hand, then enters the kill path at one of several depths:
 * a whole kill with PlayerKilledPlayer, the award step alone with AddAwardKill, or the death alone
 * with die. Results are read back from the recording mode, the player fields and the effect layers
 * eyecandyfront and eyecandyback. These and the game settings are shared globals, so table-driven
 * tests empty the layers and reset streaks before each case.
 */
#include "player/player_scene_fixture.h"

#include "effects/effects.h"
#include "effects/text_effects.h"
#include "objects/carried/carried_object.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/skins.h"
#include "platform/sound_manifest.h"
#include "platform/wav_fixture.h"
#include "support/restore.h"
#include "support/temp_dir.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Fixture for the tests on kills, bodies, captions and award effects. It adds to the scene a
// caption check whose result can be null, so a caller that wants to look at font or speed must
// test the pointer first.
class Death : public PlayerScene {
  protected:
    // The caption a kill put up: none when `text` is null, else just the one that reads `text`.
    static const EC_GravText* expectCaption(const char* text) {
        // Other effects may sit in the same layer, such as a body or sparks; picking by type
        // leaves them out of the count.
        auto texts = effects<EC_GravText>(eyecandyfront);
        if (!text) {
            EXPECT_TRUE(texts.empty());
            return nullptr;
        }
        // An ASSERT macro returns without a value and so cannot be used in a function that returns
        // a pointer. The failure is recorded by hand, and the early return keeps texts[0] from
        // being read on an empty list.
        if (texts.size() != 1) {
            ADD_FAILURE() << texts.size() << " captions instead of \"" << text << "\"";
            return nullptr;
        }
        // A wrong text fails the test but still returns the caption, so the caller's checks on it
        // run as well.
        EXPECT_STREQ(texts[0]->text, text);
        return texts[0];
    }
};

// Distinct (empty) sprites for the ten frames of a skin, so a test can tell which was used.
struct FakeSkin {
    // A test tells the frames apart by address alone, so the sprites need no picture.
    gfxSprite frames[10];
    // The pointers lead into this same object: a copy would still point at the frames of the
    // original, and a global set to this array must be put back before the object goes.
    gfxSprite* set[10];
    FakeSkin() {
        for (int i = 0; i < 10; i++)
            set[i] = &frames[i];
    }
};

// A carried object that only records being dropped.
class RecordingCarried : public MO_CarriedObject {
  public:
    // The count is the sole effect of Drop here. It does not touch the player, so a carrieditem
    // that ends up null was cleared by the dying code and not by the object.
    explicit RecordingCarried(gfxSprite* spr) : MO_CarriedObject(spr, 0, 0, 1, 0, 16, 16, 0, 0) {}
    void Drop() override { drops++; }
    int drops = 0;
};

// Two separate questions are tested: whether the mode hears of the kill, and whether a body
// follows. With the mode keeping the victim, the hook still runs once and the killer's streak
// still grows to 1, but no falling body appears. A victim who is not ready gets neither hook,
// streak nor body.
TEST_F(Death, AKillIsReportedToTheModeWhoseAnswerDecidesTheVictimsDeath) {
    struct Case {
        const char* name;
        int16_t victimteam;
        int32_t victimstate;
        bool modekeepsvictim;
        int hooks;
        int16_t streak;
        int bodies;
    } cases[] = {
        {"enemy kill, victim respawns", 1, PLAYER_READY, false, 1, 1, 1},
        {"team kill earns no streak", 0, PLAYER_READY, false, 1, 0, 1},
        {"victim out for good: no death, no respawn", 1, PLAYER_READY, true, 1, 1, 0},
        {"victim not ready is left alone", 1, PLAYER_SPAWNING, false, 0, 0, 0},
        {"victim in a pipe is left alone", 1, PLAYER_ENTERING_DOWN, false, 0, 0, 0},
    };
    // Players, effects and the mode's records start afresh for each case, because the expected
    // numbers are totals for a single kill.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        players.clear();
        eyecandyfront.clean();
        mode.forget();
        // This is the mode's answer to the kill: true means it takes over the victim, so no death
        // follows.
        mode.dealwithvictim = c.modekeepsvictim;
        CPlayer& killer = addPlayer(0, 0);
        CPlayer& victim = addPlayer(1, c.victimteam);
        victim.state = c.victimstate;

        PlayerKilledPlayer(killer, victim, DEATH_STYLE_JUMP, KILL_STYLE_FIREBALL);

        EXPECT_EQ(mode.killedplayer, c.hooks);
        // Without a hook call there is no killer or victim on record to compare.
        if (c.hooks) {
            EXPECT_EQ(mode.lastkiller, &killer);
            EXPECT_EQ(mode.lastvictim, &victim);
        }
        EXPECT_EQ(killer.killsinrow, c.streak);
        EXPECT_EQ(effects<EC_FallingObject>(eyecandyfront).size(), size_t(c.bodies));
    }
}

// One victim dies three times, and the mode's counts are not reset in between. They therefore run
// on: the first death makes killedplayer 1, and the next two leave it there while killedself goes
// to 1 and then 2.
TEST_F(Death, HazardDeathCreditsTheSwapUserOrCountsAsASelfKill) {
    CPlayer& user = addPlayer(0, 0);
    CPlayer& victim = addPlayer(1, 1);

    victim.killcredit = &user;
    victim.KillPlayerMapHazard();
    EXPECT_EQ(mode.killedplayer, 1);
    EXPECT_EQ(mode.lastkiller, &user);
    EXPECT_EQ(mode.killedself, 0);
    EXPECT_EQ(user.killsinrow, 1);

    // A credit cleared (its timer ran out, or its player left the match) leaves a death without a killer.
    victim.killcredit = nullptr;
    // The first death left its body in the layer; without this the count of one below would
    // include it.
    eyecandyfront.clean();
    victim.KillPlayerMapHazard();
    EXPECT_EQ(mode.killedplayer, 1);
    EXPECT_EQ(mode.killedself, 1);
    EXPECT_EQ(mode.lastvictim, &victim);
    EXPECT_EQ(effects<EC_FallingObject>(eyecandyfront).size(), 1u);

    mode.dealwithvictim = true; // out for good: no body, no next life
    eyecandyfront.clean();
    victim.KillPlayerMapHazard();
    EXPECT_EQ(mode.killedself, 2);
    EXPECT_TRUE(effects<EC_FallingObject>(eyecandyfront).empty());
}

// An object acting for its owner (a shot, a hazard it set) never hurts the owner; it spares
// the owner's team mates unless friendly fire is on. A team mate it kills is the owner's
// kill for the mode, with no streak; an opponent's adds to the owner's streak.
TEST_F(Death, FriendlyFireDecidesWhetherAnOwnersObjectSparesATeamMateWhoseKillEarnsNoStreak) {
    enum Victim { OWNER, MATE, OPPONENT };
    struct Case {
        const char* name;
        bool friendlyfire;
        Victim victim;
        bool spared;
        int16_t streak;
    } cases[] = {
        {"friendly fire off: the owner", false, OWNER, true, 0},
        {"friendly fire off: a team mate", false, MATE, true, 0},
        {"friendly fire off: an opponent", false, OPPONENT, false, 1},
        {"friendly fire on: the owner", true, OWNER, true, 0},
        {"friendly fire on: a team mate", true, MATE, false, 0},
        {"friendly fire on: an opponent", true, OPPONENT, false, 1},
    };
    // The loop overwrites these globals, and the list ends up pointing at players of this test, so
    // all three are put back on leaving.
    ScopedRestore keepFriendlyFire(game_values.friendlyfire);
    ScopedRestore keepList(list_players);
    ScopedRestore keepCount(list_players_cnt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        players.clear();
        eyecandyfront.clean();
        mode.forget();
        game_values.friendlyfire = c.friendlyfire;
        CPlayer& owner = addPlayer(0, 0);
        CPlayer& mate = addPlayer(1, 0);
        CPlayer& opponent = addPlayer(2, 1);
        // The calls below name the owner by id, not by pointer. The players are therefore entered
        // in the global list, at the index that equals their id.
        list_players[0] = &owner;
        list_players[1] = &mate;
        list_players[2] = &opponent;
        list_players_cnt = 3;
        CPlayer& victim = c.victim == OWNER ? owner : c.victim == MATE ? mate : opponent;

        // Stops the test on a wrong answer, since the kill checks below make sense only for a
        // victim who is not spared.
        ASSERT_EQ(SparedByOwner(victim, owner.globalid, owner.teamid), c.spared);
        if (c.spared) continue;
        // The returned player is the one the kill was credited to, here the owner found from the
        // id.
        EXPECT_EQ(KillPlayerForOwner(owner.globalid, victim, KILL_STYLE_FIREBALL), &owner);
        EXPECT_EQ(mode.killedplayer, 1);
        EXPECT_EQ(mode.lastkiller, &owner);
        EXPECT_EQ(mode.lastvictim, &victim);
        EXPECT_EQ(owner.killsinrow, c.streak);
    }
}

// A jump death gives a falling body in the front layer with frame 8, a squish a corpse in the back
// layer with frame 9. The form the player died in then decides which skin set that frame is taken
// from.
TEST_F(Death, DeathStylesLeaveTheRightBodyInTheRightLayer) {
    FakeSkin skin, fusebudskin, chickenskin;
    gfxSprite** savedfusebud = spr_fusebud[2];
    gfxSprite** savedpluvet = spr_pluvet[2];
    // The index is the id of the player added below, who would otherwise show the game's own
    // sprites for these forms.
    spr_fusebud[2] = fusebudskin.set;
    spr_pluvet[2] = chickenskin.set;
    struct Restore {
        gfxSprite** f;
        gfxSprite** p;
        ~Restore() {
            spr_fusebud[2] = f;
            spr_pluvet[2] = p;
        }
    } restore{savedfusebud, savedpluvet};

    // The restore object above was declared after the skins, so it is destroyed before them and
    // the globals never point at dead frames.
    CPlayer& p = addPlayer(2, 0, 150, 220, skin.set);
    // Each death starts a new life somewhere else with the plain variant: put the player back.
    auto dieAtTheSpot = [&p](int16_t style) {
        p.xi(150);
        p.yi(220);
        // A value other than the plain variant's, so that srcx shows the body was drawn from the
        // variant worn at death.
        p.variantoffsetx = 128;
        p.die(style, false);
    };

    dieAtTheSpot(DEATH_STYLE_JUMP);
    auto falling = effects<EC_FallingObject>(eyecandyfront);
    ASSERT_EQ(falling.size(), 1u);
    EXPECT_TRUE(effects<EC_Corpse>(eyecandyback).empty());
    EXPECT_EQ(falling[0]->spr, &skin.frames[8]);
    // The body is placed 5 left of and 7 above the player's position: 150 - 5 = 145 and 220 - 7 =
    // 213.
    EXPECT_FLOAT_EQ(falling[0]->x, 145.0f);
    EXPECT_FLOAT_EQ(falling[0]->y, 213.0f);
    EXPECT_FLOAT_EQ(falling[0]->vely, -10.2f);
    EXPECT_EQ(falling[0]->srcx, 128);
    EXPECT_EQ(falling[0]->w, 32);
    EXPECT_EQ(falling[0]->h, 32);

    dieAtTheSpot(DEATH_STYLE_SQUISH);
    auto corpses = effects<EC_Corpse>(eyecandyback);
    ASSERT_EQ(corpses.size(), 1u);
    // Still the one body of the jump death, as the layers are not emptied here: the squish added
    // nothing in front.
    EXPECT_EQ(effects<EC_FallingObject>(eyecandyfront).size(), 1u);
    EXPECT_EQ(corpses[0]->spr, &skin.frames[9]);
    EXPECT_FLOAT_EQ(corpses[0]->x, 145.0f);
    EXPECT_FLOAT_EQ(corpses[0]->y, 213.0f);
    EXPECT_EQ(corpses[0]->srcx, 128);

    // The body of a Fusebud or of the chicken comes from that form's set.
    p.deathskin = 2;
    dieAtTheSpot(DEATH_STYLE_SQUISH);
    mode.chicken = &p;
    // Cleared so that the chicken alone decides the skin; the value 2 set before selects the
    // Fusebud set.
    p.deathskin = 0;
    dieAtTheSpot(DEATH_STYLE_SQUISH);
    corpses = effects<EC_Corpse>(eyecandyback);
    // Corpses pile up over the three squishes: index 0 is the plain one, 1 the Fusebud's and 2 the
    // chicken's.
    ASSERT_EQ(corpses.size(), 3u);
    EXPECT_EQ(corpses[1]->spr, &fusebudskin.frames[9]);
    EXPECT_EQ(corpses[2]->spr, &chickenskin.frames[9]);
}

TEST_F(Death, DyingDropsWhatThePlayerCarries) {
    gfxSprite sheet;
    sheet.setSurface(SDL_CreateRGBSurface(SDL_SWSURFACE, 32, 32, 16, 0xF800, 0x07E0, 0x001F, 0));
    RecordingCarried shell(&sheet);
    CPlayer& p = addPlayer(0, 0);
    p.carrieditem = &shell;
    // Dies directly, with no killer and no mode hook, and as a final death: the item is dropped
    // even when no new life follows.
    p.die(DEATH_STYLE_JUMP, true);
    EXPECT_EQ(shell.drops, 1);
    EXPECT_EQ(p.carrieditem, nullptr);
}

// The cap holds apart from the option: with crunch off, a shake of 40 is still cut to 32. With
// crunch on, 30 + 16 = 46 becomes 32. A final death adds nothing, so 0 stays 0.
TEST_F(Death, ScreenCrunchAdds16AndTheShakeIsCappedAt32) {
    struct Case {
        bool crunch;
        int16_t before;
        bool final;
        int16_t after;
    } cases[] = {
        {true, 0, false, 16}, {true, 16, false, 32},  {true, 30, false, 32}, {true, 32, false, 32},
        {false, 0, false, 0}, {false, 40, false, 32}, {true, 0, true, 0},
    };
    CPlayer& p = addPlayer(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "crunch " << c.crunch << " from " << c.before << " final " << c.final);
        game_values.screencrunch = c.crunch;
        y_shake = c.before;
        p.die(DEATH_STYLE_JUMP, c.final);
        EXPECT_EQ(y_shake, c.after);
    }
}

// The form moves to the killer, yet the body must still show it. So the victim's form has to be
// noted in deathskin before the fusebud flag is cleared, and deathskin is back at 0 once the new
// life is prepared.
TEST_F(Death, AFusebudsFormPassesToItsKiller) {
    FakeSkin fusebudskin;
    gfxSprite** savedfusebud = spr_fusebud[1];
    spr_fusebud[1] = fusebudskin.set;
    struct Restore {
        gfxSprite** f;
        ~Restore() { spr_fusebud[1] = f; }
    } restore{savedfusebud};

    CPlayer& killer = addPlayer(0, 0, 60, 80);
    CPlayer& victim = addPlayer(1, 1);
    victim.fusebud = true;
    PlayerKilledPlayer(killer, victim, DEATH_STYLE_JUMP, KILL_STYLE_STOMP);
    EXPECT_TRUE(killer.fusebud);
    // The body shows the Fusebud skin; the victim's next life starts in its own form.
    auto bodies = effects<EC_FallingObject>(eyecandyfront);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]->spr, &fusebudskin.frames[8]);
    EXPECT_FALSE(victim.fusebud);
    EXPECT_EQ(victim.deathskin, 0);
    EXPECT_EQ(victim.state, PLAYER_WAITING);
    auto puffs = effects<EC_SingleAnimation>(eyecandyfront);
    ASSERT_EQ(puffs.size(), 1u);
    EXPECT_EQ(puffs[0]->spr, &spr_fireballexplosion);
    // The puff appears at the killer, who stands at (60, 80): 60 - 5 = 55 and 80 - 4 = 76.
    EXPECT_FLOAT_EQ(puffs[0]->x, 55.0f);
    EXPECT_FLOAT_EQ(puffs[0]->y, 76.0f);

    // A victim the mode takes out of the match (no respawn) is marked for the Fusebud body skin.
    CPlayer& other = addPlayer(2, 1);
    other.fusebud = true;
    mode.dealwithvictim = true;
    PlayerKilledPlayer(killer, other, DEATH_STYLE_JUMP, KILL_STYLE_STOMP);
    // No death ran for this victim, so nothing has used up the mark and it keeps its value.
    EXPECT_EQ(other.deathskin, 2);
}

// The Text award shows the streak's caption, awards[min(streak, 10) - 2].
TEST_F(Death, TheTextAwardShowsTheCaptionOfTheStreak) {
    game_values.awardstyle = AWARDSTYLE_TEXT;
    struct Case {
        int16_t streak; // after the kill
        const char* text;
        gfxFont* font;
    } cases[] = {
        {1, nullptr, nullptr},
        {2, "2 - Double Kill", &game_font_small},
        {3, "3 - Triple Kill", &game_font_small},
        {5, "5 - Killing Spree x 2", &game_font_small},
        {7, "7 - Dominating", &game_font_large},
        {9, "9 - Dominating x 3", &game_font_large},
        {10, "10 - Unstoppable!", &game_font_large},
        {14, "14 - Unstoppable!", &game_font_large},
    };
    CPlayer& killer = addPlayer(0, 0, 100, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.streak);
        eyecandyfront.clean();
        // AddAwardKill adds the kill itself, so the streak is set one short.
        killer.killsinrow = int16_t(c.streak - 1);
        // No victim is given, so there can be no "Stopped!" caption beside the killer's own.
        AddAwardKill(&killer, nullptr, KILL_STYLE_FIREBALL);
        EXPECT_EQ(killer.killsinrow, c.streak);
        const EC_GravText* shown = expectCaption(c.text);
        if (!shown) continue;
        EXPECT_EQ(shown->font, c.font);
        // The caption starts 25 below the killer's y of 50.
        EXPECT_FLOAT_EQ(shown->y, 75.0f);
        EXPECT_FLOAT_EQ(shown->vely, -9.0f);
    }
}

// Ending a streak of two or more shows its caption, awards[min(streak, 10) - 2], "Stopped!".
TEST_F(Death, TheStoppedCaptionNamesTheVictimsStreakFromTwoKillsOn) {
    game_values.awardstyle = AWARDSTYLE_TEXT;
    struct Case {
        int16_t streak; // the victim's
        const char* text;
    } cases[] = {
        {0, nullptr},
        {1, nullptr},
        {2, "Double Kill Stopped!"},
        {3, "Triple Kill Stopped!"},
        {9, "Dominating x 3 Stopped!"},
        {10, "Unstoppable! Stopped!"},
        {17, "Unstoppable! Stopped!"},
    };
    CPlayer& killer = addPlayer(0, 0);
    CPlayer& victim = addPlayer(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.streak);
        eyecandyfront.clean();
        killer.killsinrow = 0; // a first kill: no caption of the killer's own
        victim.killsinrow = c.streak;
        AddAwardKill(&killer, &victim, KILL_STYLE_STOMP);
        expectCaption(c.text);
    }
}

// Runs the whole kill, not just the award step. The caption has to be made while the victim's
// streak of 8 is still there; awards[8 - 2] gives the words.
TEST_F(Death, KillingAStreakShowsItsCaptionStopped) {
    game_values.awardstyle = AWARDSTYLE_TEXT;
    CPlayer& killer = addPlayer(0, 0);
    CPlayer& victim = addPlayer(1, 1, 300, 120);
    victim.killsinrow = 8;
    PlayerKilledPlayer(killer, victim, DEATH_STYLE_SQUISH, KILL_STYLE_STOMP);
    auto texts = effects<EC_GravText>(eyecandyfront);
    ASSERT_EQ(texts.size(), 1u); // the killer's first kill has no caption
    EXPECT_STREQ(texts[0]->text, "Dominating x 2 Stopped!");
    EXPECT_EQ(texts[0]->font, &game_font_large);
    // Measured from the victim at y 120, with the same 25 added as for a killer's own caption.
    EXPECT_FLOAT_EQ(texts[0]->y, 145.0f);
    EXPECT_FLOAT_EQ(texts[0]->vely, -11.7f);
}

// The burst needs two kills in a row in the air with a stomp-like style. Shots and shells do not
// count, nor does a stomp from the ground, and killsinrowinair then stays 0.
TEST_F(Death, AirborneStompKillsBurstFifteenSparks) {
    game_values.awardstyle = AWARDSTYLE_TEXT;
    struct Case {
        killstyle style;
        bool inair;
        int16_t inairkills;
    } cases[] = {
        {KILL_STYLE_STOMP, true, 2},    {KILL_STYLE_FEATHER, true, 2}, {KILL_STYLE_PLODKIN, true, 2},
        {KILL_STYLE_ZOOMROD, true, 2},  {KILL_STYLE_FINNIP, true, 2},  {KILL_STYLE_TURVIK, true, 2},
        {KILL_STYLE_FIREBALL, true, 0}, {KILL_STYLE_SHELL, true, 0},   {KILL_STYLE_STOMP, false, 0},
    };
    CPlayer& killer = addPlayer(3, 0, 200, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " in air " << c.inair);
        eyecandyfront.clean();
        killer.killsinrow = 0;
        killer.killsinrowinair = 0;
        killer.inair = c.inair;
        AddAwardKill(&killer, nullptr, c.style);
        // The second kill sets off the burst. Fifteen sparks after both calls means the first one
        // gave none.
        AddAwardKill(&killer, nullptr, c.style);
        EXPECT_EQ(killer.killsinrowinair, c.inairkills);
        auto sparks = effects<EC_FallingObject>(eyecandyfront);
        ASSERT_EQ(sparks.size(), c.inairkills >= 2 ? 15u : 0u);
        if (sparks.empty()) continue;
        EXPECT_EQ(sparks[0]->spr, &spr_bonus);
        EXPECT_EQ(sparks[0]->srcy, 3 * 16); // the killer's colour row
        EXPECT_FLOAT_EQ(sparks[0]->velx, 7.0f);
        // The second spark is turned by about 0.2244 radians, of which fourteen make roughly half
        // a turn. At speed 12 that is about 11.70 across and -2.67 down, so it flies upwards.
        EXPECT_NEAR(sparks[1]->velx, 12.0f * cosf(-0.22439493f), 1e-4);
        EXPECT_NEAR(sparks[1]->vely, 12.0f * sinf(-0.22439493f), 1e-4);
    }
}

// Ring stores the kill style itself as the icon. Souls stores the victim's colour for a stomp,
// here 3, and numbers 4 to 8 for the other styles in the table.
TEST_F(Death, RingAndSoulsIconsAreRecordedPerStreakSlot) {
    CPlayer& killer = addPlayer(0, 0);
    CPlayer& victim = addPlayer(1, 1);
    victim.colorid = 3;

    game_values.awardstyle = AWARDSTYLE_RING;
    AddAwardKill(&killer, &victim, KILL_STYLE_HAMMER);
    AddAwardKill(&killer, nullptr, KILL_STYLE_BOOMERANG);
    EXPECT_EQ(killer.awardicons[0], KILL_STYLE_HAMMER);
    EXPECT_EQ(killer.awardicons[1], KILL_STYLE_BOOMERANG);

    game_values.awardstyle = AWARDSTYLE_SOULS;
    // Starts the streak again, so the six kills below fill slots 0 to 5 and overwrite the two Ring
    // icons.
    killer.killsinrow = 0;
    struct Case {
        CPlayer* victim;
        killstyle style;
        int16_t icon;
    } cases[] = {
        {&victim, KILL_STYLE_STOMP, 3},  {nullptr, KILL_STYLE_PLODKIN, 4}, {nullptr, KILL_STYLE_ZOOMROD, 5},
        {nullptr, KILL_STYLE_FINNIP, 6}, {nullptr, KILL_STYLE_TURVIK, 7},  {nullptr, KILL_STYLE_SHELL, 8},
    };
    for (const Case& c : cases)
        AddAwardKill(&killer, c.victim, c.style);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(killer.awardicons[i], cases[i].icon) << "kill " << i + 1;

    // Slot (streak - 1) % 10: the eleventh kill writes slot 0 again.
    killer.killsinrow = 10;
    // Slot 0 held 3 from the stomp above, so finding 7 there proves it was written again: (11 - 1)
    // % 10 = 0.
    AddAwardKill(&killer, nullptr, KILL_STYLE_TURVIK);
    EXPECT_EQ(killer.awardicons[0], 7);
}

// Effects start at a streak of three. Rockets, swirls and explosions then match the streak, up to
// ten: 2 + 1 gives 3 and 11 + 1 gives 10. Souls gives a single effect whatever the length.
TEST_F(Death, AwardEffectsByStyleAndStreak) {
    struct Case {
        AwardStyle style;
        int16_t streak; // before the kill or the death
        size_t rockets, swirls, explosions, souls;
    } cases[] = {
        {AWARDSTYLE_FIREWORKS, 1, 0, 0, 0, 0},   {AWARDSTYLE_FIREWORKS, 2, 3, 0, 0, 0},
        {AWARDSTYLE_FIREWORKS, 11, 10, 0, 0, 0}, {AWARDSTYLE_SPIRAL, 2, 0, 3, 0, 0},
        {AWARDSTYLE_SPIRAL, 5, 0, 6, 0, 0},      {AWARDSTYLE_RING, 3, 0, 0, 4, 0},
        {AWARDSTYLE_RING, 1, 0, 0, 0, 0},        {AWARDSTYLE_SOULS, 3, 0, 0, 0, 1},
        {AWARDSTYLE_SOULS, 1, 0, 0, 0, 0},       {AWARDSTYLE_TEXT, 5, 0, 0, 0, 0},
    };
    CPlayer& killer = addPlayer(0, 0);
    CPlayer& victim = addPlayer(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " streak " << c.streak);
        eyecandyfront.clean();
        game_values.awardstyle = c.style;
        // The killer's streak grows by this kill; the victim's ends with its death.
        killer.killsinrow = c.streak;
        // One more than the killer's starting value, so that both calls below work on the same
        // streak.
        victim.killsinrow = int16_t(c.streak + 1);
        AddAwardKill(&killer, nullptr, KILL_STYLE_FIREBALL);
        // Some styles may show at the kill and others when the streak ends, so both steps run and
        // the counts are their total.
        victim.DeathAwards();
        EXPECT_EQ(effects<EC_RocketAward>(eyecandyfront).size(), c.rockets);
        EXPECT_EQ(effects<EC_SwirlingAward>(eyecandyfront).size(), c.swirls);
        EXPECT_EQ(effects<EC_ExplodingAward>(eyecandyfront).size(), c.explosions);
        EXPECT_EQ(effects<EC_SoulsAward>(eyecandyfront).size(), c.souls);
    }
}

// The peeker needs secrets on, a tenth kill in a row, no flame boss peeker already set, a running
// game and a lucky draw. The draw is fixed by the seed, so each case can turn off one of the other
// conditions.
TEST_F(Death, ALongStreakWithSecretsMayBringTheFlameBossPeeker) {
    // A seed whose first draw is a 1-in-5 hit.
    unsigned seed = 1;
    // The sequence behind a seed depends on the C library, so a fitting seed is searched for
    // instead of written down.
    for (;; seed++) {
        srand(seed);
        if (rand() % 5 == 0) break;
    }
    struct Case {
        bool secrets;
        int16_t streak;
        int16_t peeker;
        size_t added;
    } cases[] = {{true, 9, -1, 1}, {true, 8, -1, 0}, {false, 9, -1, 0}, {true, 9, BOSS_TYPE_FLAME, 0}};
    CPlayer& killer = addPlayer(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "secrets " << c.secrets << " streak " << c.streak);
        eyecandyfront.clean();
        game_values.secrets = c.secrets;
        // Set anew for each case, as -1 for none, so that a peeker from an earlier case cannot
        // block this one.
        game_values.bosspeeker = c.peeker;
        killer.killsinrow = c.streak;
        // Seeded again right before the kill, because the search and earlier cases have used up
        // draws.
        srand(seed);
        AddAwardKill(&killer, nullptr, KILL_STYLE_STOMP);
        auto peekers = effects<EC_BossPeeker>(eyecandyfront);
        ASSERT_EQ(peekers.size(), c.added);
        if (c.added) {
            EXPECT_EQ(peekers[0]->spr, &spr_sledgehulkmaws);
        }
    }
    // Secrets, peeker and seed are as in the case that succeeded, and the streak is already at
    // ten, so the finished game is what keeps the peeker away.
    mode.gameover = true;
    game_values.secrets = true;
    game_values.bosspeeker = -1;
    eyecandyfront.clean();
    srand(seed);
    AddAwardKill(&killer, nullptr, KILL_STYLE_STOMP);
    EXPECT_TRUE(effects<EC_BossPeeker>(eyecandyfront).empty());
}

// The announcer plays one clip per kill: in-air first, then a stopped streak, then the
// killer's own streak; a clip that is not loaded lets the next one play.
class Announcer : public PlayerScene {
  protected:
    // The sound system is opened once for the whole suite; the clips are loaded and dropped by the
    // tests.
    static void SetUpTestSuite() { sfx_init(); }
    static void TearDownTestSuite() { sfx_close(); }
    void SetUp() override {
        // The scene is set up first, so the sound switch below has the last word.
        PlayerScene::SetUp();
        wav = dir.write("clip.wav", silentWav(5000)); // outlives the test
        game_values.sound = true;
    }
    void TearDown() override {
        // Playback ends before the clips are reset, so that none is let go while it is still
        // playing.
        sfx_stopallsounds();
        for (sfxSound& clip : sfx_announcer)
            clip.reset();
    }
    // The slot whose clip started during f, -1 for none, -2 for more than one.
    template <class F> int playedSlot(F f) {
        // Clips from an earlier call may still be running and are silenced, so that the counts
        // before f start low.
        sfx_stopallsounds();
        int16_t before[12];
        for (int i = 0; i < 12; i++)
            before[i] = sfx_announcer[i].getinstances();
        f();
        int slot = -1;
        for (int i = 0; i < 12; i++)
            if (sfx_announcer[i].getinstances() > before[i]) slot = (slot == -1) ? i : -2;
        return slot;
    }
    TempDir dir;
    std::string wav;
};

// The killer's own streak picks slot min(streak, 10) - 2, so the fifth kill plays slot 3 and the
// fifteenth slot 8. Slot 9 is for kills in the air and slot 10 for a stopped streak. Cases with
// several claims at once show the order, and those with missing clips the fall-back.
TEST_F(Announcer, OneClipPerKillByPriority) {
    struct Case {
        const char* name;
        int16_t streak; // before the kill
        int16_t inair;  // before the kill
        int16_t victimstreak;
        unsigned missing; // bit i: slot i not loaded
        int slot;
    } cases[] = {
        {"first kill", 0, 0, 0, 0, -1},
        {"second kill", 1, 0, 0, 0, 0},
        {"fifth kill", 4, 0, 0, 0, 3},
        {"tenth kill", 9, 0, 0, 0, 8},
        {"fifteenth kill", 14, 0, 0, 0, 8},
        {"second kill in the air", 1, 1, 0, 0, 9},
        {"stopping a streak", 0, 0, 2, 0, 10},
        {"in the air beats stopping a streak", 3, 1, 2, 0, 9},
        {"in-air clip missing: the stopped streak", 3, 1, 2, 1u << 9, 10},
        {"both missing: the killer's streak", 3, 1, 2, (1u << 9) | (1u << 10), 2},
        {"no clip loaded", 3, 1, 2, 0xfffu, -1},
    };
    CPlayer& killer = addPlayer(0, 0);
    CPlayer& victim = addPlayer(1, 1);
    // Holds for all cases: a case with no earlier kill in the air only reaches one, which is too
    // few for the in-air clip.
    killer.inair = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 12; i++) {
            // All slots are emptied and loaded again, so a clip left out here is not still there
            // from the case before.
            sfx_announcer[i].reset();
            if (!(c.missing & (1u << i))) {
                ASSERT_TRUE(sfx_announcer[i].init(wav));
            }
        }
        // All three counters are set each time, as the kill changes the killer's two and the next
        // case must not inherit them.
        killer.killsinrow = c.streak;
        killer.killsinrowinair = c.inair;
        victim.killsinrow = c.victimstreak;
        EXPECT_EQ(playedSlot([&] { AddAwardKill(&killer, &victim, KILL_STYLE_STOMP); }), c.slot);
    }
}

} // namespace
