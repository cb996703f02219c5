// The modes that score by collecting: Coin Collection, Kobin's Eggs and Capture The Flag.

#include "match/modes/collect_modes.h"

#include "core/game_values.h"
#include "core/score.h"
#include "objects/modeobjects/coins.h"
#include "objects/modeobjects/eggs.h"
#include "objects/modeobjects/flags.h"
#include "platform/manifests.h"
#include "player/player.h"

#include <functional>

namespace {

using EndMatch = std::function<void(int16_t team)>;

// An extra-life item counts as that many points.
void addExtraGuy(CGameMode& mode, CPlayer& player, int16_t amount, const EndMatch& end) {
    if (mode.gameover || !player.score) return;
    player.score->AdjustScore(amount);
    if (mode.goal == -1) return;
    if (player.score->score >= mode.goal)
        end(player.teamid);
    else if (TwoShortOfGoal(player.score->score, mode.goal) && !mode.playedwarningsound)
        mode.playwarningsound();
}

bool carries(const CPlayer& player, ObjectType type) {
    return player.carrieditem && player.carrieditem->getObjectType() == type;
}

} // namespace

// ---- Coin Collection ----

CGM_Coins::CGM_Coins() {
    SetupModeStrings("Coin Collection", "Coins", 5);
    gamemode = GAME_MODE_COINS;
    goal = 20;
}

void CGM_Coins::init() {
    CGameMode::init();
    for (int16_t i = 0; i < game_values.modesettings.coins.quantity; i++)
        objectsplayer.add(new MO_Coin(&spr_coin, 4, 8));
}

void CGM_Coins::think() {
    WatchGoal(false, TwoShortOfGoal);
}

// NOTE: the penalty applies even once the match is over.
bool CGM_Coins::playerkilledplayer(CPlayer&, CPlayer& victim) {
    if (game_values.modesettings.coins.penalty && victim.score) victim.score->AdjustScore(-1);
    return false;
}

// NOTE: without the base hook: a Fusebud that dies here keeps its own death skin.
bool CGM_Coins::playerkilledself(CPlayer& player) {
    if (game_values.modesettings.coins.penalty && player.score) player.score->AdjustScore(-1);
    return false;
}

void CGM_Coins::playerextraguy(CPlayer& player, int16_t amount) {
    addExtraGuy(*this, player, amount, [this](int16_t team) { EndMatchForTeam(team, false); });
}

// ---- Kobin's Eggs ----

CGM_Eggs::CGM_Eggs() {
    SetupModeStrings("Kobin's Eggs", "Eggs", 5);
    gamemode = GAME_MODE_EGGS;
    goal = 20;
}

void CGM_Eggs::init() {
    CGameMode::init();
    // The Kobin first, so that the egg is placed away from it.
    objectsplayer.add(new OMO_Kobin(&spr_kobin));
    objectsplayer.add(new CO_Egg(&spr_egg));
}

void CGM_Eggs::think() {
    WatchGoal(false, TwoShortOfGoal);
}

bool CGM_Eggs::playerkilledplayer(CPlayer&, CPlayer&) {
    return false;
}

bool CGM_Eggs::playerkilledself(CPlayer& player) {
    CGameMode::playerkilledself(player);
    if (carries(player, OBJECT_EGG)) static_cast<CO_Egg*>(player.carrieditem)->placeEgg();
    return false;
}

void CGM_Eggs::playerextraguy(CPlayer& player, int16_t amount) {
    addExtraGuy(*this, player, amount, [this](int16_t team) { EndMatchForTeam(team, false); });
}

// ---- Capture The Flag ----

CGM_CaptureTheFlag::CGM_CaptureTheFlag() {
    SetupModeStrings("Capture The Flag", "Flags", 5);
    gamemode = GAME_MODE_CAPTURE_THE_FLAG;
    goal = 20;
}

void CGM_CaptureTheFlag::init() {
    CGameMode::init();

    // One base and one flag per team, in the colour of its first player in the list.
    bool hasbase[NUM_TEAMS] = {};
    for (int16_t i = 0; i < list_players_cnt; i++) {
        const CPlayer* player = list_players[i];
        const int16_t team = player->teamid;
        if (team < 0 || team >= NUM_TEAMS || hasbase[team]) continue;
        hasbase[team] = true;

        OMO_FlagBase* base = new OMO_FlagBase(&spr_flagbases, team, player->colorid);
        if (!objectcollisionitems.add(base)) continue;
        // A flag the container refuses is already deleted: the base must not keep it.
        if (!objectsplayer.add(new CO_Flag(&spr_flags, base, team, player->colorid))) base->setFlag(nullptr);
    }
}

void CGM_CaptureTheFlag::think() {
    WatchGoal(false, TwoShortOfGoal);
}

// NOTE: a kill changes nothing here; the flag falls with its carrier.
bool CGM_CaptureTheFlag::playerkilledplayer(CPlayer&, CPlayer&) {
    return false;
}

bool CGM_CaptureTheFlag::playerkilledself(CPlayer& player) {
    CGameMode::playerkilledself(player);
    if (carries(player, OBJECT_FLAG)) static_cast<CO_Flag*>(player.carrieditem)->placeFlag();
    return false;
}

void CGM_CaptureTheFlag::playerextraguy(CPlayer& player, int16_t amount) {
    addExtraGuy(*this, player, amount, [this](int16_t team) { EndMatchForTeam(team, false); });
}
