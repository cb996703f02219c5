// The boss game: every team has five lives against one boss, while the mode sends the kind's
// extra enemies or hazards. The boss's last hit names the winner; when every player is gone
// the boss has won.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "objects/enemies/enemies.h"
#include "objects/enemies/hazards.h"
#include "objects/modeobjects/boss.h"
#include "objects/modeobjects/frenzy_cards.h"
#include "objects/object.h"
#include "objects/powerups/powerup.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cstdlib>

namespace {

constexpr int16_t kLives = 5;
constexpr int16_t kRewardX = 304;
constexpr int16_t kRewardY = -32; // above the top edge
constexpr int16_t kTextX = 320;

// What each BossType brings; indexed by the type.
struct BossKind {
    int16_t groundline; // the y the boss stands on
    const char* defeat;
    const char* victory;
};
const BossKind kBossKinds[] = {
    {256, "The Mighty Sledge Hulkmaw", "The Powerful Sledge Hammer Is Yours"},
    {256, "The Mighty Bomb Hulkmaw", "The Super Bomb Is Yours"},
    {320, "The Mighty Flame Hulkmaw", "The Golden Lavlet Is Yours"},
};
constexpr int16_t kBossKindCount = sizeof(kBossKinds) / sizeof(kBossKinds[0]);

const BossKind* bossKind(int16_t type) {
    return type >= 0 && type < kBossKindCount ? &kBossKinds[type] : nullptr;
}

// The kind's reward, or null for a kind that has none.
MO_Powerup* makeReward(int16_t type) {
    switch (type) {
    case BOSS_TYPE_SLEDGE:
        return new PU_SledgeHammerPowerup(&spr_sledgehammerpowerup, kRewardX, kRewardY, 1, 32000, 30, 30, 1,
                                          1);
    case BOSS_TYPE_BOMB:
        return new PU_BombPowerup(&spr_bombpowerup, kRewardX, kRewardY, 1, 32000, 30, 30, 1, 1);
    case BOSS_TYPE_FLAME:
        return new PU_LavletPowerup(&spr_lavletpowerup, kRewardX, kRewardY, 1, 32000, 30, 30, 1, 1);
    default:
        return nullptr;
    }
}

// A walking-bomb card for the flame boss's arena. A full container deletes the card, and
// nothing else holds it, so a refusal needs no handling.
void addFusebudCard() {
    objectsplayer.add(new MO_FrenzyCard(&spr_frenzycards, 12, 8, FRENZY_FUSEBUD));
}

void stopMatchSounds() {
    sfx_invinciblemusic.stop();
    sfx_timewarning.stop();
    sfx_slowdownmusic.stop();
}

} // namespace

CGM_Boss::CGM_Boss() {
    SetupModeStrings("Boss", "Lives", 5);
    gamemode = GAME_MODE_BOSS;
}

void CGM_Boss::init() {
    CGameMode::init();
    enemytimer = static_cast<int16_t>(120 + rand() % 120);
    cardtimer = 120;

    for (int16_t t = 0; t < score_cnt; t++)
        score[t]->SetScore(kLives);

    const BossKind* kind = bossKind(bosstype);
    const int16_t groundline = kind ? kind->groundline : kBossKinds[BOSS_TYPE_SLEDGE].groundline;
    objectcollisionitems.add(new MO_SledgeHulkmaw(&spr_sledgehulkmaws, groundline, bosstype));
}

void CGM_Boss::think() {
    if (!gameover && list_players_cnt == 0) {
        // The boss has won: the match is over without a winning team.
        gameover = true;
        if (game_values.music) {
            if (game_values.sound) {
                stopMatchSounds();
                sfx_gameover.play();
            }
            backgroundmusic[0].stop();
        }
    }

    if (gameover) {
        displayplayertext();
        return;
    }

    switch (bosstype) {
    case BOSS_TYPE_SLEDGE:
        if (--enemytimer <= 0) {
            objectcollisionitems.add(NewWalkingTurvik());
            enemytimer = static_cast<int16_t>(120 + rand() % 120);
        }
        break;
    case BOSS_TYPE_FLAME:
        if (--enemytimer <= 0) {
            objectsfront.add(NewBossLavlet());
            enemytimer = static_cast<int16_t>(60 + rand() % 80);
        }
        if (--cardtimer <= 0) {
            cardtimer = static_cast<int16_t>(60 + rand() % 80);
            // At most one card per player lies on the map.
            if (objectsplayer.countTypes(OBJECT_FRENZYCARD) < list_players_cnt) addFusebudCard();
        }
        break;
    default:
        break;
    }
}

void CGM_Boss::draw() {
    if (!gameover) return;
    const BossKind* kind = bossKind(bosstype);
    if (winningteam < 0) {
        game_font_large.drawCentered(kTextX, 96, "You Failed To Defeat");
        if (kind) game_font_large.drawCentered(kTextX, 118, kind->defeat);
    } else {
        game_font_large.drawCentered(kTextX, 96, "Congratulations!");
        if (kind) game_font_large.drawCentered(kTextX, 118, kind->victory);
    }
}

bool CGM_Boss::loseLife(CPlayer& victim) {
    victim.score->AdjustScore(-1);

    if (!playedwarningsound) {
        int16_t lives = 0;
        for (int16_t t = 0; t < score_cnt; t++)
            lives = static_cast<int16_t>(lives + score[t]->score);
        if (lives <= 2) playwarningsound();
    }

    if (victim.score->score <= 0) {
        RemoveTeam(victim.teamid);
        return true;
    }
    return false;
}

bool CGM_Boss::playerkilledplayer(CPlayer&, CPlayer& victim) {
    if (gameover) return false;
    return loseLife(victim);
}

bool CGM_Boss::playerkilledself(CPlayer& player) {
    CGameMode::playerkilledself(player);
    if (gameover) return false;
    return loseLife(player);
}

void CGM_Boss::playerextraguy(CPlayer& player, int16_t amount) {
    if (!gameover) player.score->AdjustScore(amount);
}

bool CGM_Boss::SetWinner(CPlayer* player) {
    const int16_t team = player->teamid;
    winningteam = team;
    gameover = true;

    RemovePlayersButTeam(team);
    for (int16_t t = 0; t < score_cnt; t++)
        if (t != team) score[t]->SetScore(0);

    // The score boxes stay where they are: no results display.
    SetupScoreBoard(false);

    if (game_values.music) {
        if (game_values.sound) {
            stopMatchSounds();
            sfx_drakmorlaugh.stop();
        }
        backgroundmusic[1].play(true, false);
    }

    // NOTE: the flag is raised before the reward is added: a reward that a full container
    // refuses is deleted at once and lowers it again, so the match can still be left.
    if (MO_Powerup* reward = makeReward(bosstype)) {
        game_values.bossrewardpending = true;
        objectcollisionitems.add(reward);
    }
    return true;
}
