// The modes that keep bringing objects into the match on a timer: Stomp, Frenzy and
// Survival.

#include "match/modes/spawn_modes.h"

#include "core/game_values.h"
#include "core/score.h"
#include "objects/enemies/enemies.h"
#include "objects/enemies/hazards.h"
#include "objects/modeobjects/frenzy_cards.h"
#include "objects/object.h"
#include "objects/powerups/powerup.h"
#include "platform/manifests.h"
#include "player/player.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int16_t kEnemyKinds = 3;
constexpr int16_t kHazardKinds = 3;

// Hazards until the gap between them shrinks by a frame.
constexpr int16_t kHazardsPerStep = 10;

// A draw from the mode's weights with its total; -1 when no kind is drawn.
int16_t drawKind(const int16_t* weights, int16_t count, int16_t total) {
    return WeightedKind(weights, count, static_cast<int16_t>(rand() % total + 1));
}

// The next Survival gap: the base gap with up to ten frames either way, `sooner` frames less.
int16_t nextHazardGap(int16_t gap, int16_t sooner) {
    return static_cast<int16_t>(gap + rand() % 21 - 10 - sooner);
}

} // namespace

int16_t WeightTotal(const int16_t* weights, int16_t count) {
    int total = 0;
    for (int16_t i = 0; i < count; i++)
        total += weights[i];
    return static_cast<int16_t>(total > 0 ? total : 1);
}

int16_t WeightedKind(const int16_t* weights, int16_t count, int16_t drawn) {
    int sum = 0;
    for (int16_t i = 0; i < count; i++) {
        sum += weights[i];
        if (sum >= drawn) return i;
    }
    return -1;
}

// ---- Stomp ----

CGM_Stomp::CGM_Stomp() {
    SetupModeStrings("Stomp", "Kills", 10);
    gamemode = GAME_MODE_STOMP;
}

void CGM_Stomp::init() {
    CGameMode::init();
    ResetSpawnTimer();
    weighttotal = WeightTotal(game_values.modesettings.stomp.enemyweights, kEnemyKinds);
}

void CGM_Stomp::ResetSpawnTimer() {
    const int16_t rate = game_values.modesettings.stomp.rate;
    // NOTE: no menu choice is 0; a rate of 0 from elsewhere sends an enemy every frame
    // rather than dividing by it.
    spawntimer = static_cast<int16_t>(rate > 0 ? rate + rand() % rate : 0);
}

void CGM_Stomp::think() {
    // The enemies killed this frame have all scored by now.
    WatchGoal(true, TwoShortOfGoal);
    if (gameover) return;

    if (--spawntimer > 0) return;
    ResetSpawnTimer();
    const int16_t kind = drawKind(game_values.modesettings.stomp.enemyweights, kEnemyKinds, weighttotal);
    if (kind < 0) return;
    spawnkind = kind;

    switch (spawnkind) {
    case 0:
        objectcollisionitems.add(NewWalkingPlodkin());
        break;
    case 1:
        objectcollisionitems.add(NewWalkingTurvik());
        break;
    default:
        objectsfront.add(NewStompFinnip());
        break;
    }
}

bool CGM_Stomp::playerkilledplayer(CPlayer&, CPlayer&) {
    return false;
}

// NOTE: unlike the other modes' hooks this one does nothing at all, not even the walking
// bomb's death skin.
bool CGM_Stomp::playerkilledself(CPlayer&) {
    return false;
}

void CGM_Stomp::playerextraguy(CPlayer& player, int16_t amount) {
    if (gameover) return;
    player.score->AdjustScore(amount);
    CheckWinner(player);
}

bool CGM_Stomp::CheckWinner(CPlayer& player) {
    if (goal == -1) return false;

    if (player.score->score >= goal) {
        EndMatchForTeam(player.teamid, true);
        return true;
    }
    if (TwoShortOfGoal(player.score->score, goal) && !playedwarningsound) playwarningsound();
    return false;
}

// ---- Frenzy ----

CGM_Frenzy::CGM_Frenzy() {
    gamemode = GAME_MODE_FRENZY;
    goal = 20;
    snprintf(modename, sizeof(modename), "%s", "Frenzy");
}

void CGM_Frenzy::init() {
    CGM_Frag::init();
    spawntimer = 0;
    weighttotal = WeightTotal(game_values.modesettings.frenzy.cardweights, NUM_FRENZY_CARD_TYPES);
}

int16_t CGM_Frenzy::CardLimit(int16_t limitcode, int16_t players) {
    if (limitcode <= 0) return 1;
    if (limitcode <= 5) return limitcode;
    return static_cast<int16_t>(players + limitcode - 7);
}

bool CGM_Frenzy::ownerHoldsItem() const {
    const int16_t stored = game_values.storeditems[frenzyowner->globalid];
    switch (spawnkind) {
    case FRENZY_FUSEBUD:
        return frenzyowner->fusebud;
    case FRENZY_FIRE:
    case FRENZY_HAMMER:
    case FRENZY_FEATHER:
    case FRENZY_BOOMERANG:
        return frenzyowner->powerup == spawnkind;
    case FRENZY_POW:
        return stored == POWERUP_POW;
    case FRENZY_MOD:
        return stored == POWERUP_MOD;
    case FRENZY_ZOOMROD:
        return stored == POWERUP_ZOOMROD;
    case FRENZY_SHELL:
    case FRENZY_REDSHELL:
    case FRENZY_SPIKEDSHELL:
    case FRENZY_FIREPROOFSHELL:
        // A shell card makes an owner only when it stored its shell; once that is used or
        // lost the owner goes free, or a single-card match would never see another card.
        return stored == POWERUP_SHELL + (spawnkind - FRENZY_SHELL);
    default:
        return false;
    }
}

void CGM_Frenzy::think() {
    if (gameover) {
        displayplayertext();
        return;
    }

    const FrenzySettings& settings = game_values.modesettings.frenzy;
    const bool single = settings.limit == 0;
    bool tryCard;
    if (single) {
        tryCard = frenzyowner == nullptr;
    } else {
        spawntimer++;
        tryCard = spawntimer >= settings.rate;
    }

    if (tryCard) {
        spawntimer = 0;
        const int16_t limit = CardLimit(settings.limit, list_players_cnt);
        if (objectsplayer.countTypes(OBJECT_FRENZYCARD) < limit) {
            const int16_t kind = drawKind(settings.cardweights, NUM_FRENZY_CARD_TYPES, weighttotal);
            if (kind >= 0) {
                spawnkind = kind;
                objectsplayer.add(new MO_FrenzyCard(&spr_frenzycards, 12, 8, spawnkind));
            }
        }
    }

    if (frenzyowner && !ownerHoldsItem()) frenzyowner = nullptr;
}

// ---- Survival ----

CGM_Survival::CGM_Survival() {
    gamemode = GAME_MODE_SURVIVAL;
    goal = 20;
    snprintf(modename, sizeof(modename), "%s", "Survival");
}

void CGM_Survival::init() {
    CGM_Classic::init();
    spawngap = static_cast<int16_t>(3 * game_values.modesettings.survival.density);
    spawntimer = nextHazardGap(spawngap, 0);
    spawncount = 0;
    weighttotal = WeightTotal(game_values.modesettings.survival.hazardweights, kHazardKinds);
}

void CGM_Survival::think() {
    if (gameover) {
        displayplayertext();
        return;
    }

    if (--spawntimer > 0) return;

    const SurvivalSettings& settings = game_values.modesettings.survival;
    if (++spawncount >= kHazardsPerStep) {
        spawncount = 0;
        if (spawngap > settings.density) spawngap--;
    }

    const int16_t kind = drawKind(settings.hazardweights, kHazardKinds, weighttotal);
    if (kind < 0) {
        spawntimer = nextHazardGap(spawngap, 0);
        return;
    }
    spawnkind = kind;

    switch (spawnkind) {
    case 0:
        objectsfront.add(NewSurvivalSlammo(settings.speed));
        spawntimer = nextHazardGap(spawngap, 0);
        break;
    case 1:
        objectsfront.add(NewSurvivalLavlet());
        // A Lavlet brings the next hazard sooner.
        spawntimer = nextHazardGap(spawngap, 20);
        break;
    default:
        objectsfront.add(NewSurvivalDrakmorFire());
        spawntimer = nextHazardGap(spawngap, 0);
        break;
    }
}
