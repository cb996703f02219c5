// The mystery-mushroom swap of the players' places, the hammer kills that call up the
// sledge boss, and the entry into the boss map.

#include "match/swap.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/match_services.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "map/map.h"
#include "match/game_loop.h"
#include "match/match_draw.h"
#include "objects/carried/carried_object.h"
#include "objects/object.h"
#include "platform/dirlist.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/loaders.h"
#include "platform/manifests.h"
#include "platform/musiclist.h"
#include "platform/path.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Runs two multi-frame changes of a match on state kept in game_values. SwapPlayers pairs the
// ready players and hands each one its partner's state through a set of records. The instant style
// finishes inside that call, while the others raise v.swapping and leave DrawSwap to step
// swapprogress until endSwap clears it. The boss entry is split the same way: EnterBossMode stores
// the boss type and starts a fade, and BossMapSwitch does the loading once that fade is full.
constexpr float kSwapStep = 0.02f;   // NOTE: in float the swap ends on its 51st frame
constexpr int16_t kBlinkFrames = 10; // the blink toggles when its counter passes this
constexpr int16_t kHammerKillsForPeeker = 5;
constexpr int16_t kBossFadeStart = 2;
constexpr int16_t kBossFadeStep = 2;

// The map of each BossType.
const char* const kBossMaps[3] = {
    "maps/special/dungeon.map",
    "maps/special/hills.map",
    "maps/special/volcano.map",
};

void playsound(sfxSound& sound) {
    if (game_values.sound) sound.play();
}

void addpuff(int16_t x, int16_t y) {
    eyecandyfront.add(new EC_SingleAnimation(&spr_fireballexplosion, static_cast<int16_t>(x - 5),
                                             static_cast<int16_t>(y - 4), 3, 8));
}

// Where the player's stored-item icon sits on its team's score box.
void itemIconPlace(const CPlayer& player, int16_t& x, int16_t& y) {
    // The row is the team's size less one and the column the member's place in the team: the
    // second member of a team of two reads scorepowerupoffsets[1][1]. A size outside 1 to 3, or a
    // member outside the team, takes offset 0 instead of reading past the table.
    const int16_t size = game_values.teamcounts[player.teamid];
    const int16_t member = player.subteamid;
    const int16_t offset =
        size >= 1 && size <= 3 && member >= 0 && member < size ? scorepowerupoffsets[size - 1][member] : 0;
    const int16_t boxx = player.score ? player.score->x : 0;
    const int16_t boxy = player.score ? player.score->y : 0;
    x = static_cast<int16_t>(boxx + offset);
    y = static_cast<int16_t>(boxy + 25);
}

// With no current mode the match counts as not over.
bool gameOver() {
    return game_values.gamemode && game_values.gamemode->gameover;
}

// By the time this draws, storeditems already holds the item taken over, so the icon shown is the
// partner's former item on its way to the new holder's box.
void drawSwapIcon(const CPlayer& player) {
    const int16_t item = game_values.storeditems[player.globalid];
    if (!player.isready() || item == -1) return;

    int16_t x, y;
    if (game_values.swapstyle == SWAPSTYLE_BLINK) {
        // swapitemto is the box the item came from and swapitemfrom the holder's own box, so the
        // icon shows at its new home first and jumps back while swapblink is true.
        x = game_values.swapblink ? player.swapitemtox : player.swapitemfromx;
        y = game_values.swapblink ? player.swapitemtoy : player.swapitemfromy;
    } else {
        // The names run against the movement: progress 0 gives swapitemto, the partner's box, and
        // progress 1 the player's own. With swapitemtox 100 and swapitemfromx 300, progress 0.5
        // gives 100 + 200 * 0.5 = 200.
        x = static_cast<int16_t>(
            player.swapitemtox +
            static_cast<int16_t>((player.swapitemfromx - player.swapitemtox) * game_values.swapprogress));
        y = static_cast<int16_t>(
            player.swapitemtoy +
            static_cast<int16_t>((player.swapitemfromy - player.swapitemtoy) * game_values.swapprogress));
    }
    // The icons stand in a row 16 pixels apart, indexed by the item's number: item 3 is cut from x
    // 48.
    spr_storedpowerupsmall.draw(x, y, static_cast<int16_t>(item * 16), 0, 16, 16);
}

void endSwap() {
    gv& v = game_values;
    v.swapprogress = 0.0f;
    v.swapping = false;
    v.fadealpha = 0;
    if (v.swapstyle == SWAPSTYLE_WALK && v.sound) sfx_skid.stop();
    playsound(sfx_transform);
    // The other styles had their puffs in SwapPlayers, at the destinations; blink gets them only
    // now.
    if (v.swapstyle == SWAPSTYLE_BLINK)
        for (int16_t i = 0; i < list_players_cnt; i++)
            addpuff(list_players[i]->ix, list_players[i]->iy);
}

} // namespace

// Called with the partner whose place is taken over, not with the player who will receive it. The
// used flag is left alone, as it belongs to the pairing in SwapPlayers.
void MysteryMushroomTempPlayer::SetPlayer(const CPlayer& player, int16_t item) {
    fx = player.fx;
    fy = player.fy;
    oldfx = player.oldfx;
    oldfy = player.oldfy;
    velx = player.velx;
    vely = player.vely;
    burnupstarttimer = player.burnupstarttimer;
    burnuptimer = player.burnuptimer;
    inair = player.inair;
    onice = player.onice;
    platform = player.platform;
    storeditem = item;
    itemIconPlace(player, itemiconx, itemicony);
}

void MysteryMushroomTempPlayer::GetPlayer(CPlayer& player, int16_t* item) const {
    player.swaptox = fx;
    player.swaptoy = fy;
    player.swapitemtox = itemiconx;
    player.swapitemtoy = itemicony;
    player.oldfx = oldfx;
    player.oldfy = oldfy;
    player.velx = velx;
    player.vely = vely;
    player.burnupstarttimer = burnupstarttimer;
    player.burnuptimer = burnuptimer;
    player.inair = inair;
    player.onice = onice;
    player.platform = platform;
    *item = storeditem;
    // A carried object is not part of the trade: it stays with its holder and follows it.
    if (player.carrieditem) player.carrieditem->MoveToOwner();
}

bool SwapPlayers(int16_t iUsingPlayerID) {
    gv& v = game_values;

    // The starting points are noted for every ready player before anything is handed over. With
    // fewer than two ready there is nobody to trade with, and the early return also keeps the
    // modulo below from dividing by zero.
    int16_t ready = 0;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer& p = *list_players[i];
        if (!p.isready()) continue;
        ready++;
        p.swapfromx = p.ix;
        p.swapfromy = p.iy;
        itemIconPlace(p, p.swapitemfromx, p.swapitemfromy);
    }
    if (ready < 2) return false;

    if (v.swapstyle != SWAPSTYLE_INSTANT) {
        v.swapping = true;
        v.swapprogress = 0.0f;
        if (v.swapstyle == SWAPSTYLE_BLINK) {
            v.swapblink = false;
            v.swapblinkcounter = 0;
        } else if (v.swapstyle == SWAPSTYLE_WALK) {
            // The shade freezes the update for the whole walk.
            v.fadealpha = static_cast<int16_t>(GetScreenBackgroundFade());
        }
    }

    // One offset serves all players, from 0 to ready - 2, so the draw varies who gets whom while
    // the search below settles collisions.
    const int16_t offset = static_cast<int16_t>(rand() % (ready - 1));

    // All records are filled before any player is changed. Handing over in the same pass would let
    // a later player copy state that had already been overwritten. The four entries are indexed by
    // list position.
    MysteryMushroomTempPlayer records[4];
    for (int16_t k = 0; k < list_players_cnt; k++) {
        if (!list_players[k]->isready()) continue;
        // The search skips taken and unready partners; there are as many ready partners as
        // ready players, so it always ends.
        int16_t m = static_cast<int16_t>(k + offset);
        // The step comes before the test, so the search starts at k + offset + 1. With four ready
        // players and offset 1, player 0 takes 2, player 1 takes 3, player 2 wraps to 0, and
        // player 3 finds 0 taken and takes 1.
        do {
            if (++m >= list_players_cnt) m = 0;
        } while (records[m].used || !list_players[m]->isready());

        records[m].used = true;
        CPlayer& partner = *list_players[m];
        records[k].SetPlayer(partner, v.storeditems[partner.globalid]);
        // iUsingPlayerID is compared with a list position, whereas stored items are looked up by
        // globalid.
        if (m == iUsingPlayerID) {
            list_players[k]->killcredit = &partner;
            list_players[k]->killcredittimer = kSwapKillCreditFrames;
        }
    }

    for (int16_t l = 0; l < list_players_cnt; l++) {
        CPlayer& p = *list_players[l];
        if (!p.isready()) continue;
        records[l].GetPlayer(p, &v.storeditems[p.globalid]);
        if (v.swapstyle != SWAPSTYLE_BLINK)
            addpuff(static_cast<int16_t>(p.swaptox), static_cast<int16_t>(p.swaptoy));
        if (v.swapstyle == SWAPSTYLE_INSTANT) {
            p.xf(p.swaptox);
            p.yf(p.swaptoy);
            // GetPlayer brought the object along while the player still stood at the old place, so
            // it has to be moved again after the position changes.
            if (p.carrieditem) p.carrieditem->MoveToOwner();
        }
    }

    // The mushroom just used goes at once. NOTE: its own collide must touch nothing of it
    // after this call.
    objectcollisionitems.cleandeadobjects();
    return true;
}

// Draws before it steps, so the first frame shows progress 0. The blink counter toggles on frames
// 11, 22, 33 and 44 of the animation.
void DrawSwap() {
    gv& v = game_values;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        list_players[i]->drawswap();
        drawSwapIcon(*list_players[i]);
    }

    // Started again whenever it has run out, so the skid lasts as long as the walk.
    if (v.swapstyle == SWAPSTYLE_WALK && v.sound && !sfx_skid.isplaying()) sfx_skid.play();
    if (++v.swapblinkcounter > kBlinkFrames) {
        v.swapblinkcounter = 0;
        v.swapblink = !v.swapblink;
    }
    v.swapprogress += kSwapStep;
    if (v.swapprogress >= 1.0f) endSwap();
}

// Kills are counted even with secrets off. The fifth is the first that can call the head, with a
// chance of one in three; the count is cleared only when the head appears, so a sixth or seventh
// kill draws again.
void AddHammerKill(int16_t count) {
    gv& v = game_values;
    v.hammerkills = static_cast<int16_t>(v.hammerkills + count);
    if (v.hammerkills < kHammerKillsForPeeker || !v.secrets) return;

    // Every further hammer kill tries again until the head shows.
    if (rand() % 3 != 0 || gameOver() || v.bosspeeker != -1) return;

    eyecandyfront.add(
        new EC_BossPeeker(&spr_sledgehulkmaws, static_cast<int16_t>(rand() % 90 + 90), BOSS_TYPE_SLEDGE));
    backgroundmusic[0].stop();
    if (v.sound) {
        sfx_invinciblemusic.stop();
        sfx_timewarning.stop();
        sfx_drakmorlaugh.play();
    }
    v.hammerkills = 0;
}

void EnterBossMode(int16_t bosstype) {
    gv& v = game_values;
    // Leaving RUN_IN_GAME below makes this test turn away a second call while the fade is running.
    if (v.runstate != RUN_IN_GAME || !bossgamemode) return;
    if (v.gamemode && v.gamemode->getgamemode() == GAME_MODE_BOSS) return;

    // Stored in the mode itself, where BossMapSwitch reads it back to choose the map once the fade
    // is done.
    static_cast<CGM_Boss*>(bossgamemode)->SetBossType(bosstype);
    // The match freezes under the darkening shade; at full black the game loop switches.
    v.fadealpha = kBossFadeStart;
    v.fadestep = kBossFadeStep;

    backgroundmusic[0].stop();
    if (v.sound) {
        sfx_invinciblemusic.stop();
        sfx_timewarning.stop();
        sfx_slowdownmusic.stop();
        sfx_drakmorlaugh.stop();
        sfx_secret.play();
    }
    v.runstate = RUN_START_FADE;
}

bool BossMapSwitch() {
    gv& v = game_values;
    if (v.runstate != RUN_START_FADE || v.fadealpha != 255) return false;
    CleanUp();

    const int16_t type = bossgamemode ? static_cast<CGM_Boss*>(bossgamemode)->GetBossType() : -1;
    // The range test comes first, so a type outside 0 to 2 never indexes kBossMaps; it skips the
    // load and does not count as a failure.
    if (type >= 0 && type < 3 && !g_map.loadMap(convertPath(kBossMaps[type]), READ_FULL)) {
        // NOTE: no boss game on a map that cannot be read (a boss needs its map's ground and
        // spawn areas); back to the menu, out of the shade.
        printf(" ERROR: Couldn't load the boss map %s\n", kBossMaps[type]);
        v.runstate = RUN_AT_MENU;
        v.fadealpha = 0;
        v.fadestep = 0;
        return true;
    }

    v.runstate = RUN_IN_GAME;
    v.gamemode = bossgamemode;

    const char* pack = gamegraphicspacklist.current_name();
    // The order matters from here: the background's name comes from the map just read, and
    // predrawbackground needs the picture loaded into spr_background first.
    __load_gfx(spr_background, MapBackgroundPath(g_map.background_file, pack ? pack : ""));
    g_map.predrawbackground(spr_background, spr_backmap);
    g_map.predrawforeground(spr_frontmap);
    LoadMapObjects();

    if (v.music) {
        // The track is picked by the new map's music category, so this too has to follow loadMap.
        musiclist.SetRandomMusic(g_map.music_category, "", "");
        backgroundmusic[0].load(musiclist.GetCurrentMusic());
        backgroundmusic[0].play(v.playnextmusic, false);
    }
    return true;
}
