// The start-up defaults of the game values record and of the mode settings, and the
// item weights the options screens restore.

#include "core/game_values.h"

#include <cstring>

// poison, 1-up, 2-up, 3-up, 5-up, fire, star, clock, Fusebud, POW, Zoomrod, hammer,
// shell, red shell, spiked shell, fireproof shell, MOd, feather, mystery mushroom, boomerang
const int16_t g_iDefaultPowerupWeights[NUM_POWERUP_WEIGHTS] = {5, 10, 4, 2, 1, 10, 8, 4, 4, 2,
                                                               2, 4,  8, 4, 2, 4,  2, 4, 5, 6};

namespace {

// The screen and the sound as the options screens first show them.
void setDisplayAndSoundDefaults(gv& values) {
    values.showfps = false;
    // At 16 ms a frame the game runs about 62 frames a second, which gives the frame counts below
    // their length: 62 is one second, 310 five, 1240 twenty and 1860 thirty.
    values.framelimit = 16;
    values.sound = true;
    values.music = true;
    values.soundvolume = 128;
    values.musicvolume = 128;
    values.fullscreen = true;
    values.soundcapable = false;
    // Clears the held flag, so the options file stores the running sound values until sound
    // becomes unusable.
    values.keptsound = KeptSoundSettings{};
    values.playnextmusic = false;
    values.loadedannouncer = -1;
    values.loadedmusic = -1;
}

// Two players at the keyboard, each in their own colour and team, with no items.
void setPlayerDefaults(gv& values) {
    values.playercontrol[0] = CONTROL_HUMAN;
    values.playercontrol[1] = CONTROL_HUMAN;
    values.playercontrol[2] = CONTROL_OFF;
    values.playercontrol[3] = CONTROL_OFF;

    for (int slot = 0; slot < 4; slot++) {
        values.superboomerang[slot] = SUPERBOOMERANG_NONE;
        values.bonusitems[slot] = -1;
        values.storeditems[slot] = -1;
        values.skinids[slot] = 0;
        values.colorids[slot] = static_cast<int16_t>(slot);
        values.randomskins[slot] = 0;
        values.zoomrodtimer[slot] = 0;
        values.zoomrodcountdown[slot] = 0;
        values.zoomrodhoming[slot] = 0;
    }

    // Team t starts with slot t as its one member. Only the first teamcounts[t] entries of a row
    // count, so the zeros behind it do not mean slot 0. Slots 2 and 3 have teams here although
    // they are off; ReconcileTeams takes them out and leaves counts of 1, 1, 0, 0.
    for (int team = 0; team < NUM_TEAMS; team++) {
        values.teamids[team][0] = static_cast<int16_t>(team);
        values.teamids[team][1] = 0;
        values.teamids[team][2] = 0;
        values.teamcounts[team] = 1;
    }
}

// Every slot gets its keyboard and joystick keys, and plays with the keyboard.
void setInputDefaults(gv& values) {
    for (int slot = 0; slot < 4; slot++) {
        CInputControl& keyboard = values.inputconfigs[slot][0];
        CInputControl& joystick = values.inputconfigs[slot][1];
        keyboard.device = DEVICE_KEYBOARD;
        joystick.device = 0;
        for (int keyset = 0; keyset < NUM_KEYSETS; keyset++) {
            for (int key = 0; key < NUM_KEYS; key++) {
                keyboard.keys[keyset][key] = controlkeys[0][keyset][slot][key];
                joystick.keys[keyset][key] = controlkeys[1][keyset][slot][key];
            }
        }
        // This points into the record itself, so the pointer is good only as long as this record
        // lives, and a bytewise copy would still point at the old one.
        values.playerinput.inputcontrols[slot] = &keyboard;
    }
}

// The gameplay options: how players spawn, score and play.
void setGameplayDefaults(gv& values) {
    values.spawnstyle = SPAWNSTYLE_SWIRL;
    values.awardstyle = AWARDSTYLE_FIREWORKS;
    values.shieldtime = 62;
    values.screencrunch = true;
    values.friendlyfire = false;
    values.toplayer = true;
    values.scoreposition = SCOREPOS_TOP;
    values.teamcolors = true;
    values.respawntime = 2;
    values.itemspawntime = 1860;
    values.boundstime = 5;
    values.warplocktime = 186;
    values.botlevel = BOTLEVEL_MODERATE;
    values.playerskidding = false;
    values.playerinvincible = false;
    values.swapstyle = SWAPSTYLE_BLINK;
    values.storedusespeed = STOREDUSE_MODERATE;
    values.bonuswheel = BONUSWHEEL_TOURNAMENT_WIN;
    values.keepbonusitem = false;
    values.showcrown = false;
    values.pointspeed = 20;
    values.redturviks = false;
    values.redthrowblocks = false;
    values.viewblocks = false;
    values.secrets = true;
    // The size is taken from the destination; both arrays are declared with NUM_POWERUP_WEIGHTS
    // entries, so the copy fits exactly.
    std::memcpy(values.powerupweights, g_iDefaultPowerupWeights, sizeof(values.powerupweights));
}

// The weapon options: lives and limits of the thrown and fired items.
void setWeaponDefaults(gv& values) {
    // Lives are in frames: a fireball lasts about 5 seconds, a boomerang (248) about 4 and a shell
    // (496) about 8. A limit of 0 means unlimited, not none.
    values.fireball_life = 310;
    values.fireball_limit = 0;
    values.hammer_delay = 25;
    values.hammer_life = 49;
    values.hammer_onekill = true;
    values.hammer_limit = 0;
    values.boomerang_style = BOOMERANGSTYLE_QARN;
    values.boomerang_life = 248;
    values.boomerang_limit = 0;
    values.feather_jumps = 1;
    values.feather_limit = 0;
    values.shell_life = 496;
    values.blueblock_life = 310;
}

// At the menu, with no match, tournament or tour under way.
void setMatchStateDefaults(gv& values) {
    values.runstate = RUN_AT_MENU;
    values.paused = false;
    values.exitdialog = false;
    values.exityes = false;
    values.scoreboardshown = false;
    values.scoreboardprogress = 0.0f;
    values.matchtype = MATCHTYPE_SINGLE_GAME;
    values.tournament = false;
    values.tournamentwinner = -1;
    values.tour = false;
    values.tourstopcurrent = 0;
    values.tourstoptotal = 0;
    // Drops the list's shares in its stops, which deletes each stop that nothing else holds.
    values.tourstops.clear();
    for (TeamStanding& standing : values.standings)
        standing = TeamStanding{};

    values.slowdownteam = -1;
    values.slowdowncounter = 0;
    values.slowdownfreeze = false;
    values.shaketimer = 0;
    values.shakeplayer = -1;
    values.shaketeam = -1;
    values.shakeairborne = false;
    values.shakekills = 0;
    values.teamsremoved = 0;
    values.botturn = -1;
    values.swapping = false;
    values.swapprogress = 0.0f;
    values.swapblink = false;
    values.swapblinkcounter = 0;
    values.fadealpha = 0;
    values.fadestep = 0;
    values.mapfilteredit = 0;
    values.mapfilterschanged = false;
    values.mapfiltersactive = false;
    // NOTE: 0 is a valid boss type; every match start sets -1, and nothing reads it
    // outside a match.
    values.bosspeeker = 0;
    values.bossrewardpending = false;
    values.hammerkills = 0;
}

} // namespace

// The groups write separate fields and read none of each other's, so their order is free. A new
// field belongs in just one of them.
void SetGameValuesDefaults(gv& values) {
    setDisplayAndSoundDefaults(values);
    setPlayerDefaults(values);
    setInputDefaults(values);
    setGameplayDefaults(values);
    setWeaponDefaults(values);
    setMatchStateDefaults(values);
}

void SetModeSettingsDefaults(GameModeSettings& settings) {
    // The spare bytes go to the options file too; keep them 0.
    std::memset(static_cast<void*>(&settings), 0, sizeof(settings));

    settings.jail.tagfree = true;
    settings.jail.timetofree = 1240;

    settings.coins.penalty = false;
    settings.coins.quantity = 1;

    settings.stomp.rate = 90;
    settings.stomp.enemyweights[0] = 1;
    settings.stomp.enemyweights[1] = 1;
    settings.stomp.enemyweights[2] = 2;

    // Bases drift at speed / 4 pixels per frame, so 0 keeps them still.
    settings.capturetheflag.speed = 0;
    settings.capturetheflag.touchreturn = false;
    settings.capturetheflag.pointmove = true;
    settings.capturetheflag.autoreturn = 1240;
    settings.capturetheflag.needhome = false;

    settings.chicken.showtarget = true;
    settings.tag.touchtag = true;

    // In seconds, unlike the frame counts around it.
    settings.star.time = 30;
    settings.star.startype = STARTYPE_ZTAR;

    settings.domination.loseondeath = true;
    settings.domination.stealondeath = false;
    settings.domination.relocateondeath = false;
    settings.domination.relocatetime = 1240;
    // A code, not a plain count: 11 to 18 stand for the number of players -1 to +6, so 13 is one
    // base more than there are players, or 5 bases for 4 players.
    settings.domination.quantity = 13;

    settings.kingofthehill.areasize = 3;
    settings.kingofthehill.relocatetime = 1240;

    settings.race.quantity = 4;
    // Quarter pixels, so goals move one pixel per frame.
    settings.race.speed = 4;
    settings.race.penalty = RACEPENALTY_ALL_GOALS;

    // Also a code: 6 to 10 stand for the number of players -1 to +3, so 6 gives 3 cards for 4
    // players.
    settings.frenzy.limit = 6;
    settings.frenzy.rate = 186;
    settings.frenzy.storeshells = true;
    for (int16_t& weight : settings.frenzy.cardweights)
        weight = 0;
    settings.frenzy.cardweights[1] = 1;
    settings.frenzy.cardweights[2] = 1;

    // Only the first hazard has a weight; the other two stay out until the player raises theirs.
    settings.survival.hazardweights[0] = 1;
    settings.survival.hazardweights[1] = 0;
    settings.survival.hazardweights[2] = 0;
    // The smallest gap between hazards in frames, so a larger value means fewer of them.
    settings.survival.density = 20;
    settings.survival.speed = 4;
    settings.survival.shield = true;
}

namespace {

// Looks only at the first counts[t] entries of each team, as those behind them may be stale. When
// the slot is in no team, team and position are left unwritten, so the caller may read them only
// after a true result.
bool findMember(const int16_t counts[NUM_TEAMS], const int16_t ids[NUM_TEAMS][MAX_TEAM_MEMBERS], int16_t slot,
                int& team, int& position) {
    for (int t = 0; t < NUM_TEAMS; t++)
        for (int k = 0; k < counts[t]; k++)
            if (ids[t][k] == slot) {
                team = t;
                position = k;
                return true;
            }
    return false;
}

} // namespace

void ReconcileTeams(int16_t counts[NUM_TEAMS], int16_t ids[NUM_TEAMS][MAX_TEAM_MEMBERS],
                    const int16_t controls[4]) {
    // Off players leave, new players join.
    for (int16_t p = 0; p < 4; p++) {
        int team, position;
        const bool found = findMember(counts, ids, p, team, position);
        if (found && controls[p] == CONTROL_OFF) {
            // Closes the gap so that members stay packed at the front in their old order. With
            // members 2, 0, 3 and slot 0 off, position is 1: 3 moves up, the count drops to 2 and
            // the team reads 2, 3. The old last entry stays in the table, out of reach of the
            // count.
            for (int k = position; k + 1 < counts[team]; k++)
                ids[team][k] = ids[team][k + 1];
            counts[team]--;
        } else if (!found && controls[p] > CONTROL_OFF) {
            // Starts at the team of the player's own number and wraps, so slot 3 tries teams 3, 0,
            // 1, 2. Four teams of three have room for all four slots, so a place is always found.
            for (int tries = 0, t = p; tries < NUM_TEAMS; tries++, t = (t + 1) % NUM_TEAMS) {
                // A count of 3 fills the row; adding to it would write past MAX_TEAM_MEMBERS.
                if (counts[t] > 2) continue;
                ids[t][counts[t]++] = p;
                break;
            }
        }
    }

    // Never all players in one team.
    int nonEmpty = 0, last = 0;
    for (int t = 0; t < NUM_TEAMS; t++) {
        if (counts[t] <= 0) continue;
        nonEmpty++;
        last = t;
    }
    // With all players off nonEmpty is 0 and nothing moves. Otherwise the receiving team is known
    // to be empty, so the write lands at its index 0. If team 3 holds slots 0, 1 and 3, its count
    // drops to 2 and slot 3 goes to team (3 + 1) % 4 = 0.
    if (nonEmpty == 1) {
        const int16_t player = ids[last][--counts[last]];
        const int to = (last + 1) % NUM_TEAMS;
        ids[to][counts[to]++] = player;
    }
}
