// What projectiles and explosions do to the players they touch, and what an explosion does
// to the objects that touch it.

#include "core/gamemode.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "objects/carried/carried_kinds.h"
#include "objects/enemies/enemies.h"
#include "objects/enemies/hazards.h"
#include "platform/eyecandy.h"
#include "projectile_fixture.h"

#include <functional>
#include <memory>

namespace {

// Checks the outcome of a touch by calling collide directly on one object and one player or on an
// explosion and one object. Two values tell the outcome for players: the result of collide says
// whether the player was killed, and the dead flag says whether the projectile was used up. The
// recording game mode keeps each death with its victim and killer, which shows who got the credit.
// Players, scores, deaths and effects outlive a single case, so the loops reset what they reuse
// before the next touch.
constexpr int16_t kOwner = 1;
constexpr int16_t kOwnerTeam = 1;

using Make = std::function<CObject*()>;

// One row of the projectile table. make returns a new object that the caller has to own, and it
// may change globals first, as the One Kill hammer does, so options must be set before it is
// called.
struct Kind {
    const char* name;
    Make make;
    killstyle style;
    bool usedup; // gone after touching a player it may hit
};

// Sledge hammer and super fireball hits are recorded under the hammer's kill style. The Multiple
// Kills row doesn't set the option itself: it relies on the test turning hammer_onekill off before
// each make, or the One Kill row above would leave it on.
const Kind kKinds[] = {
    {"fireball", [] { return new MO_Fireball(&spr_fireball, 300, 200, 4, true, 5, kOwner, kOwnerTeam, 1); },
     KILL_STYLE_FIREBALL, true},
    {"hammer, One Kill",
     [] {
         game_values.hammer_onekill = true;
         return new MO_Hammer(&spr_hammer, 300, 200, 6, 2.0f, -8.5f, 5, kOwner, kOwnerTeam, 1, false);
     },
     KILL_STYLE_HAMMER, true},
    {"hammer, Multiple Kills",
     [] { return new MO_Hammer(&spr_hammer, 300, 200, 6, 2.0f, -8.5f, 5, kOwner, kOwnerTeam, 1, false); },
     KILL_STYLE_HAMMER, false},
    {"sledge hammer",
     [] {
         return new MO_SledgeHammer(&spr_sledgehammer, 300, 200, 8, 2.0f, -8.5f, 5, kOwner, kOwnerTeam, 1,
                                    true);
     },
     KILL_STYLE_HAMMER, true},
    {"super fireball",
     [] {
         return new MO_SuperFireball(&spr_superfireball, 300, 200, 4, 6.0f, 0.0f, 4, kOwner, kOwnerTeam, 1);
     },
     KILL_STYLE_HAMMER, true},
    {"boomerang",
     [] { return new MO_Boomerang(&spr_boomerang, 300, 200, 4, true, 5, kOwner, kOwnerTeam, 1, false); },
     KILL_STYLE_BOOMERANG, true},
    {"explosion", [] { return new OMO_Explosion(&spr_explosion, 300, 200, 2, 4, kOwner, kOwnerTeam); },
     KILL_STYLE_EXPLOSION, false},
};

class Hits : public ProjectileTest {};

TEST_F(Hits, WhomEachProjectileSparesKillsAndCredits) {
    // SPARED means no kill and the projectile flies on. UNHARMED means no kill either, but the
    // projectile is used up if its kind can be: an invincible player stops a fireball, yet not a
    // Multiple Kills hammer. OWNER and NOBODY are both kills and differ in the killer recorded.
    enum Credit { SPARED, OWNER, NOBODY, UNHARMED };
    struct Situation {
        const char* name;
        int16_t victimslot, victimteam;
        bool friendlyfire, shield, invincible, ownerleft;
        Credit credit;
    };
    const Situation situations[] = {
        {"the thrower itself", kOwner, kOwnerTeam, true, false, false, false, SPARED},
        {"a team-mate, friendly fire off", 0, kOwnerTeam, false, false, false, false, SPARED},
        {"a team-mate, friendly fire on", 0, kOwnerTeam, true, false, false, false, OWNER},
        {"a shielded opponent", 2, 2, true, true, false, false, SPARED},
        {"an invincible opponent", 2, 2, false, false, true, false, UNHARMED},
        {"an opponent", 2, 2, false, false, false, false, OWNER},
        {"an opponent, the thrower has left", 2, 2, false, false, false, true, NOBODY},
    };
    game_values.awardstyle = AWARDSTYLE_RING; // the ring keeps the kill style of each kill

    // Each kind meets each situation, 7 by 7, with new players every time, so shields, awards and
    // deaths can't carry over.
    for (const Kind& k : kKinds)
        for (const Situation& s : situations) {
            SCOPED_TRACE(std::string(k.name) + ", " + s.name);
            list_players_cnt = 0;
            players.clear();
            mode.deaths.clear();
            game_values.friendlyfire = s.friendlyfire;
            game_values.hammer_onekill = false;
            CPlayer& owner = addPlayer(kOwner, kOwnerTeam);
            CPlayer& victim = s.victimslot == kOwner ? owner : addPlayer(s.victimslot, s.victimteam);
            victim.shield = s.shield;
            victim.invincible = s.invincible;
            if (s.ownerleft) { // the owner's player is gone from the list
                // The owner was added first and sits at index 0, so the victim moves into its
                // place. The owner's object still exists; a kill goes without credit because the
                // list no longer holds it.
                list_players[0] = &victim;
                list_players[1] = nullptr;
                list_players_cnt = 1;
            }
            // Made last, after the options are reset, because make may turn One Kill on again.
            std::unique_ptr<CObject> object(k.make());

            const bool killed = object->collide(&victim);

            EXPECT_EQ(killed, s.credit == OWNER || s.credit == NOBODY);
            EXPECT_EQ(object->dead, s.credit != SPARED && k.usedup) << "used up";
            // An ASSERT, since the lines below read deaths[0] and need the entry to be there.
            ASSERT_EQ(mode.deaths.size(), killed ? 1u : 0u);
            if (!killed) continue;
            EXPECT_EQ(mode.deaths[0].victim, &victim);
            EXPECT_EQ(mode.deaths[0].killer, s.credit == OWNER ? &owner : nullptr);
            // Killing a team-mate still names the owner as killer, but the award is checked for
            // opponents alone.
            if (s.credit == OWNER && owner.teamid != victim.teamid) {
                EXPECT_EQ(owner.awardicons[0], k.style);
            }
        }
}

TEST_F(Hits, TheBosssProjectilesKillWithoutCredit) {
    CPlayer& victim = addPlayer(2, 2);
    // The three numbers -1 are player, team and colour. No player has slot -1, so the kills are
    // recorded with a null killer.
    std::unique_ptr<CObject> objects[] = {
        std::make_unique<MO_SledgeHammer>(&spr_sledgehammer, 300, 200, 8, 2.0f, -8.5f, 5, -1, -1, -1, false),
        std::make_unique<MO_SuperFireball>(&spr_superfireball, 300, 200, 4, 6.0f, 0.0f, 4, -1, -1, -1),
        std::make_unique<OMO_Explosion>(&spr_explosion, 300, 200, 2, 4, -1, -1),
    };
    for (auto& o : objects) {
        // The same victim takes all three hits, and each one kills it, so it is made ready again
        // before the next.
        victim.state = PLAYER_READY;
        EXPECT_TRUE(o->collide(&victim));
    }
    ASSERT_EQ(mode.deaths.size(), 3u);
    for (const auto& d : mode.deaths)
        EXPECT_EQ(d.killer, nullptr);
    EXPECT_EQ(objectsfront.objects_cnt, 0) << "the boss's sledge hammer leaves nothing behind";
}

TEST_F(Hits, AHammerWithMultipleKillsPassesThroughTwoPlayersOneKillStopsAtTheFirst) {
    CPlayer& owner = addPlayer(kOwner, kOwnerTeam);
    CPlayer& a = addPlayer(2, 2);
    CPlayer& b = addPlayer(3, 3);
    for (bool onekill : {false, true}) {
        SCOPED_TRACE(onekill ? "One Kill" : "Multiple Kills");
        game_values.hammer_onekill = onekill;
        mode.deaths.clear();
        a.state = b.state = PLAYER_READY;
        // The puff is counted in this layer, so one left by the round before would spoil the
        // count.
        eyecandyfront.clean();
        MO_Hammer hammer(&spr_hammer, 300, 200, 6, 2.0f, -8.5f, 5, kOwner, kOwnerTeam, 1, false);

        EXPECT_TRUE(hammer.collide(&a));
        // The player-object pass skips dead objects.
        if (!hammer.dead) {
            EXPECT_TRUE(hammer.collide(&b));
        }

        EXPECT_EQ(mode.deaths.size(), onekill ? 1u : 2u);
        EXPECT_EQ(hammer.dead, onekill);
        EXPECT_EQ(effectsOf(spr_fireballexplosion), onekill ? 1 : 0) << "the puff of a used-up hammer";
        for (const auto& d : mode.deaths)
            EXPECT_EQ(d.killer, &owner);
    }
}

// A moving object of a given moving type, as the explosion's collide sees it.
struct Mover : IO_MovingObject {
    // The type is written over after the base constructor has run. The null sprite and the 16 by
    // 16 box are enough, as the object is touched but not drawn.
    explicit Mover(MovingObjectType type)
        : IO_MovingObject(nullptr, 300, 200, 1, 0, 16, 16, 0, 0, 0, 0, 16, 16) {
        movingobjecttype = type;
    }
};

// A real object of the kinds the explosion kills by their own Die, else a Mover; at
// (300, 200) over the explosion.
IO_MovingObject* touching(MovingObjectType type) {
    IO_MovingObject* object = nullptr;
    switch (type) {
    case MOVING_PLODKIN:
        object = new MO_Plodkin(nullptr, 2, 8, true, 16, 16, 0, 0);
        break;
    case MOVING_TURVIK:
        object = new MO_Turvik(nullptr, 2, 8, true, 16, 16, 0, 0, false);
        break;
    case MOVING_FINNIP:
        object = new OMO_Finnip(nullptr);
        break;
    case MOVING_ZOOMROD:
        object = new OMO_Zoomrod(nullptr, 200, 3.0f, 0, false);
        break;
    case MOVING_SHELL:
        object = new CO_Shell(0, 300, 200, true, true, true, false);
        break;
    case MOVING_THROWBLOCK:
        object = new CO_ThrowBlock(nullptr, 300, 200, false);
        break;
    default:
        // A Mover is already built at (300, 200), so it returns here and skips the set-up below.
        return new Mover(type);
    }
    // Most of these constructors take no position, so state and place are set afterwards, alike
    // for all the real kinds. The caller owns the result.
    object->state = 1;
    object->xi(300);
    object->yi(200);
    return object;
}

// The remains a broken object leaves in the front layer.
int fallingRemains() {
    // Counts whatever lies in the layer, so the layer must be cleaned before the touch that is to
    // be measured.
    int n = 0;
    for (int16_t i = 0; i < eyecandyfront.count; i++)
        if (dynamic_cast<EC_FallingObject*>(eyecandyfront.items[i])) n++;
    return n;
}

TEST_F(Hits, WhatAnExplosionDoesToTheObjectsThatTouchIt) {
    struct Case {
        const char* name;
        MovingObjectType type;
        GameModeType gamemode;
        bool dies;
        int points;        // for the owner's team
        bool resetsstreak; // gv::hammerkills back to 0
    };
    // A point needs both the right enemy and the Stomp mode: a Plodkin dies in Classic too, but
    // scores nothing. The streak goes back to 0 even without a point, while a Zoomrod, a shell or
    // a thrown block dies and leaves it at 3. A powerup and a hammer survive the touch.
    const Case cases[] = {
        {"Plodkin, Stomp", MOVING_PLODKIN, GAME_MODE_STOMP, true, 1, true},
        {"Plodkin, Classic", MOVING_PLODKIN, GAME_MODE_CLASSIC, true, 0, true},
        {"Turvik, Stomp", MOVING_TURVIK, GAME_MODE_STOMP, true, 1, true},
        {"Finnip, Stomp", MOVING_FINNIP, GAME_MODE_STOMP, true, 1, true},
        {"Finnip, Classic", MOVING_FINNIP, GAME_MODE_CLASSIC, true, 0, true},
        {"Zoomrod, Stomp", MOVING_ZOOMROD, GAME_MODE_STOMP, true, 0, false},
        {"shell", MOVING_SHELL, GAME_MODE_STOMP, true, 0, false},
        {"thrown block", MOVING_THROWBLOCK, GAME_MODE_STOMP, true, 0, false},
        {"powerup", MOVING_POWERUP, GAME_MODE_STOMP, false, 0, false},
        {"hammer", MOVING_HAMMER, GAME_MODE_STOMP, false, 0, false},
    };
    CPlayer& owner = addPlayer(kOwner, kOwnerTeam);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mode.gamemode = c.gamemode;
        // One owner serves all the cases, so score and row of kills start from 0 each time. The
        // streak starts at 3, a value that tells a reset from no change.
        owner.score->SetScore(0);
        owner.killsinrow = 0;
        game_values.hammerkills = 3;
        OMO_Explosion explosion(&spr_explosion, 300, 200, 2, 4, kOwner, kOwnerTeam);
        eyecandyfront.clean();
        std::unique_ptr<IO_MovingObject> object(touching(c.type));

        explosion.collide(object.get());

        EXPECT_EQ(object->dead, c.dies);
        EXPECT_EQ(fallingRemains() > 0, c.dies) << "each dies by its own Die, with its remains";
        EXPECT_EQ(owner.score->score, c.points);
        EXPECT_EQ(owner.killsinrow, c.points) << "the award goes with the point";
        EXPECT_EQ(game_values.hammerkills, c.resetsstreak ? 0 : 3);
        EXPECT_FALSE(explosion.dead) << "an explosion is never used up";
    }
}

TEST_F(Hits, AnExplosionCreditsAnEnemyOnceAndOnlyToAnOwnerInTheMatch) {
    CPlayer& owner = addPlayer(kOwner, kOwnerTeam);
    mode.gamemode = GAME_MODE_STOMP;
    OMO_Explosion first(&spr_explosion, 300, 200, 2, 4, kOwner, kOwnerTeam);
    OMO_Explosion second(&spr_explosion, 310, 200, 2, 4, kOwner, kOwnerTeam);
    Mover plodkin(MOVING_PLODKIN);

    first.collide(&plodkin);
    // The enemy is already dead from the first explosion, so the second must not add a point: the
    // score stays at 1 and does not reach 2.
    second.collide(&plodkin); // the same frame's pass meets it again
    EXPECT_EQ(owner.score->score, 1);

    // The end of the match stops the point but not the kill, so a new enemy still dies.
    mode.gameover = true;
    Mover late(MOVING_PLODKIN);
    first.collide(&late);
    EXPECT_TRUE(late.dead);
    EXPECT_EQ(owner.score->score, 1) << "nothing once the match is over";

    // The match has to be running again here. Otherwise the missing point could come from the end
    // of the match and not from the owner -1.
    mode.gameover = false;
    OMO_Explosion ownerless(&spr_explosion, 300, 200, 2, 4, -1, -1);
    Mover another(MOVING_PLODKIN);
    ownerless.collide(&another);
    EXPECT_TRUE(another.dead);
    EXPECT_EQ(owner.score->score, 1);
}

TEST_F(Hits, AShellBrokenInAPlayersHandsLeavesTheHandsEmpty) {
    CPlayer& holder = addPlayer(2, 2);
    CO_Shell shell(0, 300, 200, true, true, true, false);
    shell.state = 3;
    // Holder and shell point at each other, and a carried shell needs both links. Breaking it must
    // clear both: the shell is a local here and is gone after the test, so a link left in the
    // holder would point at nothing valid.
    shell.owner = &holder;
    holder.carrieditem = &shell;
    OMO_Explosion explosion(&spr_explosion, 300, 200, 2, 4, kOwner, kOwnerTeam);

    explosion.collide(&shell);

    EXPECT_TRUE(shell.dead);
    EXPECT_EQ(holder.carrieditem, nullptr);
    EXPECT_EQ(shell.owner, nullptr);
}

TEST_F(Hits, AnExplosionKillsDuring48UpdatesAndNeverMoves) {
    OMO_Explosion explosion(&spr_explosion, 100, 50, 2, 4, kOwner, kOwnerTeam);
    EXPECT_EQ(explosion.getObjectType(), OBJECT_EXPLOSION);
    EXPECT_EQ(explosion.GetState(), 1);
    EXPECT_EQ(explosion.framewidth, spr_explosion.getWidth() / 2);
    // The check before each update shows that the explosion lives through 47 updates and dies in
    // the 48th. The picture changes every 4 updates: i = 3 gives frame 0, i = 4 frame 1 and i = 8
    // frame 0 again.
    for (int i = 1; i <= 48; i++) {
        ASSERT_FALSE(explosion.dead) << i;
        explosion.update();
        EXPECT_EQ(explosion.drawframe, ((i / 4) % 2) * explosion.framewidth) << i;
    }
    EXPECT_TRUE(explosion.dead);
    EXPECT_EQ(explosion.ix, 100);
    EXPECT_EQ(explosion.iy, 50);
}

} // namespace
