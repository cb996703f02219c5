// The map's block objects, the end of a match and the removal of eliminated players.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "map/map.h"
#include "match/game_loop.h"
#include "objects/blocks/block.h"
#include "objects/modeobjects/eggs.h"
#include "objects/modeobjects/flags.h"
#include "objects/object.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

namespace {

// The object of one block cell code, or null for an empty cell. Switch codes also go into
// their switch list.
IO_Block* makeBlock(int16_t code, int16_t x, int16_t y) {
    switch (code) {
    case BLOCKCELL_BREAKABLE:
        return new B_BreakableBlock(&spr_breakableblock, x, y, 4, 10);
    case BLOCKCELL_POWERUP:
        return new B_PowerupBlock(&spr_powerupblock, x, y, 4, 10);
    case BLOCKCELL_DONUT:
        return new B_DonutBlock(&spr_donutblock, x, y);
    case BLOCKCELL_FLIP:
        return new B_FlipBlock(&spr_flipblock, x, y);
    case BLOCKCELL_BOUNCE:
        return new B_BounceBlock(&spr_bounceblock, x, y);
    case BLOCKCELL_NOTE:
        return new B_NoteBlock(&spr_noteblock, x, y, 4, 10);
    case BLOCKCELL_THROW:
        return new B_ThrowBlock(&spr_throwblock, x, y, 4, 10);
    default:
        break;
    }
    if (code >= BLOCKCELL_ONOFF_SWITCH_0 && code <= BLOCKCELL_ONOFF_SWITCH_3) {
        const int16_t c = code - BLOCKCELL_ONOFF_SWITCH_0;
        IO_Block* block = new B_OnOffSwitchBlock(&spr_switchblocks, x, y, c, g_map.switch_states[c]);
        g_map.switch_lists[c].push_back(block);
        return block;
    }
    if (code >= BLOCKCELL_SWITCH_0 && code <= BLOCKCELL_SWITCH_3) {
        const int16_t c = code - BLOCKCELL_SWITCH_0;
        IO_Block* block = new B_SwitchBlock(&spr_switchblocks, x, y, c, g_map.switch_states[c]);
        g_map.switch_lists[4 + c].push_back(block);
        return block;
    }
    return nullptr;
}

// The flags and the egg (both live in objectsplayer) forget a last holder who leaves.
void forgetHolder(const CPlayer* gone) {
    for (int16_t i = 0; i < objectsplayer.objects_cnt; i++) {
        CObject* object = objectsplayer.objects[i];
        if (object->getObjectType() == OBJECT_FLAG)
            static_cast<CO_Flag*>(object)->ForgetHolder(gone);
        else if (object->getObjectType() == OBJECT_EGG)
            static_cast<CO_Egg*>(object)->ForgetHolder(gone);
    }
}

// Nothing may keep pointing at a player that is about to be deleted: the hazard credit of a
// swap, the last holder of a flag or an egg, and the modes' own player pointers. NOTE: the
// areas and the zone keep slots, not pointers, and turn neutral by themselves once their
// owner's slot is no longer in the match.
void forgetPlayer(CPlayer* gone) {
    forgetHolder(gone);
    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer* p = list_players[i];
        if (p->killcredit == gone) {
            p->killcredit = nullptr;
            p->killcredittimer = 0;
        }
    }
    CGameMode* mode = game_values.gamemode;
    if (!mode) return;
    if (mode->tagged == gone) mode->tagged = nullptr;
    if (mode->chicken == gone) mode->chicken = nullptr;
    if (mode->starholder == gone) mode->starholder = nullptr;
    if (mode->frenzyowner == gone) mode->frenzyowner = nullptr;
}

void removePlayerAt(int16_t index) {
    CPlayer* gone = list_players[index];
    forgetPlayer(gone);
    delete gone;
    for (int16_t i = index; i < list_players_cnt - 1; i++) {
        list_players[i] = list_players[i + 1];
        list_players[i]->localid = i;
    }
    list_players_cnt--;
    list_players[list_players_cnt] = nullptr;
}

} // namespace

void LoadMapObjects() {
    objectblocks.clean();
    for (auto& list : g_map.switch_lists)
        list.clear();

    for (int16_t col = 0; col < MAPWIDTH; col++) {
        for (int16_t row = 0; row < MAPHEIGHT; row++) {
            IO_Block* block = makeBlock(g_map.block_codes[col][row], col * TILESIZE, row * TILESIZE);
            g_map.blocks[col][row] = block;
            if (block) objectblocks.add(block);
        }
    }
}

void CleanUp() {
    for (int16_t i = 0; i < list_players_cnt; i++) {
        delete list_players[i];
        list_players[i] = nullptr;
    }
    list_players_cnt = 0;

    eyecandyfront.clean();
    eyecandyback.clean();
    objectsfront.clean();
    objectsplayer.clean();
    objectcollisionitems.clean();
    objectblocks.clean();

    LoadMapObjects();

    g_map.clearWarpLocks();
    g_map.resetPlatforms();
    g_map.clearAnimations();

    sfx_stopallsounds();
    sfx_invinciblemusic.resetpause();
    sfx_slowdownmusic.resetpause();

    x_shake = 0;
    y_shake = 0;
}

void CleanDeadPlayers() {
    bool removed = false;
    for (int16_t i = 0; i < list_players_cnt;) {
        CPlayer* player = list_players[i];
        if (player->state != PLAYER_DEAD) {
            i++;
            continue;
        }
        const int16_t slot = player->globalid;
        if (respawn[slot] < 1) player->die(DEATH_STYLE_JUMP, true);
        respawn[slot] = 0;
        removePlayerAt(i);
        removed = true;
    }

    CGameMode* mode = game_values.gamemode;
    if (!removed || !mode || mode->getgamemode() == GAME_MODE_BOSS || mode->gameover) return;

    int16_t lastteam = -1;
    if (CountAliveTeams(&lastteam) < 2) {
        mode->gameover = true;
        mode->winningteam = lastteam;
        SetupScoreBoard(true);
        ShowScoreBoard();
    }
}
