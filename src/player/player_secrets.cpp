// The secret input sequences: with the "Secrets" option on, every player's presses are
// matched each frame against fixed button sequences that unlock hidden actions, and the
// frames Down, Left and Right are held are counted for the super spring jump, the feather
// flight, the super boomerang and the freezing clock.

#include "player/player.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/match_services.h"
#include "map/map.h"
#include "objects/blocks/block.h"
#include "objects/carried/carried_kinds.h"
#include "objects/object.h"
#include "objects/powerups/powerup.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"

namespace {

// One bit per button in the masks the sequences are matched against.
constexpr int32_t kJump = 1;
constexpr int32_t kDown = 2;
constexpr int32_t kLeft = 4;
constexpr int32_t kRight = 8;
constexpr int32_t kTurbo = 16;
constexpr int32_t kUseItem = 32;
constexpr int32_t kAllButtons = kJump | kDown | kLeft | kRight | kTurbo | kUseItem;

// Each entry is a set of buttons, any one of which matches. Boss rows are 7 entries apart.
const int32_t boss_code[21] = {47, 2, 90, 5, 9, 0, 9, 77, 99, 2, 20, 0, 60, 77, 9, 97, 0, 7, 46, 3, 6};
const int16_t boss_code_length[3] = {7, 7, 6};
constexpr int16_t kBossRowStride = 7;
const int32_t classic_sequence_code[11] = {8, 1, 32, 8, 2, 16, 1, 32, 40, 40, 40};
const int32_t homingZoomrodsCode[4] = {4, 1, 8, 2};
const int32_t super_hammer_throw_code_left[4] = {1, 32, 1, 4};
const int32_t super_hammer_throw_code_right[4] = {1, 32, 1, 8};
const int32_t super_sledge_hammer_throw_code[3] = {32, 32, 1};
const int32_t super_boomerang_throw_code_right[2] = {32, 8};
const int32_t super_boomerang_throw_code_left[2] = {32, 4};
const int32_t super_fusebud_code[7] = {16, 1, 16, 1, 4, 4, 32};
const int32_t special_fireball_code_left[4] = {8, 9, 1, 17};
const int32_t special_fireball_code_right[4] = {4, 5, 1, 17};
const int32_t super_pow_code[3] = {1, 32, 4};
const int32_t super_mod_code[3] = {16, 4, 2};
const int32_t red_turvik_code[7] = {32, 1, 16, 1, 32, 8, 8};
const int32_t red_throw_block_code[8] = {8, 32, 1, 16, 32, 2, 1, 32};
const int32_t view_block_code[7] = {32, 16, 32, 16, 8, 8, 1};
const int32_t secret_spring_code[9] = {4, 32, 8, 32, 1, 2, 32, 1, 8};
const int32_t secret_spike_code[6] = {16, 32, 8, 1, 32, 4};

// Hold lengths, in frames.
constexpr int32_t kBoomerangCharge = 60;
constexpr int32_t kDownCharge = 120;
constexpr int32_t kChargeAfterRelease = 14; // a charge lasts this + 1 frames after release
constexpr int16_t kStarDashTaps = 2;        // taps above this arm the dash
constexpr int16_t kSuperShakeFrames = 59;   // a super POW or MOd shake ends above this
constexpr int16_t kSuperShakeTurbo = 10;

// A press of the entry's buttons advances; any other press starts over; no press keeps the
// progress. NOTE: an entry with no button bit (the boss rows hold one each) takes any press,
// or those sequences could never be completed.
template <typename Index> void pressedrule(const int32_t* table, Index& index, int32_t pressed) {
    const int32_t entry = table[index];
    if ((entry & kAllButtons) == 0 ? pressed != 0 : (entry & pressed) != 0)
        index++;
    else if (pressed != 0)
        index = 0;
}

// Each step is the exact combination held; holding the previous step's keeps the progress.
void equalityrule(const int32_t* table, int16_t& index, int32_t held) {
    if (table[index] == held)
        index++;
    else if (index == 0 || table[index - 1] != held)
        index = 0;
}

int32_t buttonmask(const COutputControl& keys, bool pressed) {
    static const struct {
        GameKey key;
        int32_t bit;
    } kButtons[] = {{GAMEKEY_JUMP, kJump},   {GAMEKEY_DOWN, kDown},   {GAMEKEY_LEFT, kLeft},
                    {GAMEKEY_RIGHT, kRight}, {GAMEKEY_TURBO, kTurbo}, {GAMEKEY_USEITEM, kUseItem}};
    int32_t mask = 0;
    for (const auto& b : kButtons)
        if (pressed ? keys.keys[b.key].pressed : keys.keys[b.key].down) mask |= b.bit;
    return mask;
}

void playsound(sfxSound& sound) {
    if (game_values.sound) sound.play();
}

// A frame's hold count of one direction; the charge outlives the release by a few frames.
void countcharge(bool held, int32_t& heldframes, int32_t& releaseframes, int32_t charge) {
    if (held) {
        heldframes++;
        releaseframes = 0;
    } else if (heldframes < charge || releaseframes > kChargeAfterRelease) {
        heldframes = 0;
        releaseframes = 0;
    } else {
        releaseframes++;
    }
}

// One star dash direction: taps of the key, then the key and Turbo held together.
void stardash(int32_t pressed, int32_t held, int32_t key, int16_t& presses, bool& dash) {
    if (pressed & key)
        presses++;
    else if (pressed != 0)
        presses = 0;
    if (held != (key | kTurbo)) {
        dash = false;
    } else if (presses > kStarDashTaps) {
        presses = 0;
        dash = true;
    }
}

// A running super POW or MOd: each Turbo press shakes longer and sets off a random block.
void supershake(bool& armed, int16_t& timer, bool ringholdsit, bool turbo) {
    gv& v = game_values;
    if (!armed || !(v.shaketimer > 0 || ringholdsit)) {
        armed = false;
        timer = 0;
        return;
    }
    if (v.shaketimer > 0 && ++timer > kSuperShakeFrames) {
        v.shaketimer = 0;
        timer = 0;
        armed = false;
    }
    if (turbo) {
        v.shaketimer = static_cast<int16_t>(v.shaketimer + kSuperShakeTurbo);
        if (CObject* block = objectblocks.getRandomObject()) static_cast<IO_Block*>(block)->triggerBehavior();
    }
}

void makethrowblocksred() {
    for (int16_t i = 0; i < objectblocks.objects_cnt; i++) {
        IO_Block* block = static_cast<IO_Block*>(objectblocks.objects[i]);
        if (block->getBlockType() == BLOCK_THROW) static_cast<B_ThrowBlock*>(block)->SetType(true);
    }
}

// Every powerup block becomes a view block in its cell. The walk also meets the blocks it
// adds, which are not powerup blocks. NOTE: a block is replaced only while the container has
// room, so no map cell keeps a block the container refused.
void makeviewblocks() {
    for (int16_t i = 0; i < objectblocks.objects_cnt; i++) {
        IO_Block* old = static_cast<IO_Block*>(objectblocks.objects[i]);
        if (old->getBlockType() != BLOCK_POWERUP) continue;
        if (objectblocks.objects_cnt >= CObjectContainer::kCapacity) return;

        B_ViewBlock* view = new B_ViewBlock(&spr_viewblock, static_cast<int16_t>(old->col * TILESIZE),
                                            static_cast<int16_t>(old->row * TILESIZE));
        if (old->state != 0) {
            view->state = 3;
            view->usedtimer = static_cast<B_PowerupBlock*>(old)->usedtimer;
        }
        if (!objectblocks.add(view)) return;
        old->dead = true;
        g_map.blocks[old->col][old->row] = view;
    }
}

// A boss's sequence counts only while its head peeks in.
void enterbosssequences(CPlayer& p, int32_t pressed) {
    for (int16_t k = 0; k < 3; k++) {
        if (game_values.bosspeeker != k) {
            p.bosscodeindex[k] = 0;
            continue;
        }
        pressedrule(boss_code + k * kBossRowStride, p.bosscodeindex[k], pressed);
        if (p.bosscodeindex[k] == boss_code_length[k]) {
            p.bosscodeindex[k] = 0;
            EnterBossMode(k);
        }
    }
}

// Once per player and match: one more Furtail suit for the powerup blocks to give.
void enterclassicsequence(CPlayer& p, int32_t pressed) {
    if (p.classiccodeindex >= 11) return;
    pressedrule(classic_sequence_code, p.classiccodeindex, pressed);
    if (p.classiccodeindex == 11) {
        playsound(sfx_transform);
        g_furtailFlag++;
    }
}

// Down presses in a row, for the kick of a carried object.
void countdownpresses(CPlayer& p, int32_t pressed) {
    if (pressed & kDown)
        p.downpresses++;
    else if (pressed != 0)
        p.downpresses = 0;
}

// Homing Zoomrods, armed while a Zoomrod waits in the reserve and kept while it is used.
void armhomingzoomrods(CPlayer& p, int16_t reserve, int32_t pressed) {
    if (reserve == POWERUP_ZOOMROD && p.homingcodeindex < 4) {
        pressedrule(homingZoomrodsCode, p.homingcodeindex, pressed);
        if (p.homingcodeindex == 4) {
            p.homingcodeindex = 0;
            playsound(sfx_transform);
            p.homingzoomrods = true;
        }
    }
    if (reserve != POWERUP_ZOOMROD && p.usingitem != POWERUP_ZOOMROD) p.homingzoomrods = false;
}

// The weapon sequences below are armed only while the player holds that weapon; losing it
// disarms them.
void armsuperhammers(CPlayer& p, int32_t pressed) {
    if (p.powerup != PLAYER_POWERUP_HAMMER) {
        p.hammerleftcodeindex = p.hammerrightcodeindex = 0;
        p.superhammerleft = p.superhammerright = false;
        return;
    }
    pressedrule(super_hammer_throw_code_left, p.hammerleftcodeindex, pressed);
    pressedrule(super_hammer_throw_code_right, p.hammerrightcodeindex, pressed);
    if (p.hammerleftcodeindex > 3) {
        p.hammerleftcodeindex = 0;
        p.superhammerleft = true;
    }
    if (p.hammerrightcodeindex > 3) {
        p.hammerrightcodeindex = 0;
        p.superhammerright = true;
    }
}

void armsupersledge(CPlayer& p, int32_t pressed) {
    if (p.powerup != PLAYER_POWERUP_SLEDGEHAMMER) {
        p.sledgecodeindex = 0;
        p.supersledge = false;
        return;
    }
    pressedrule(super_sledge_hammer_throw_code, p.sledgecodeindex, pressed);
    if (p.sledgecodeindex > 2) {
        p.sledgecodeindex = 0;
        p.supersledge = true;
    }
}

// A charge of one direction, then the two-step sequence toward the other.
void armsuperboomerang(CPlayer& p, int32_t pressed, int32_t held) {
    if (p.powerup != PLAYER_POWERUP_BOOMERANG) {
        p.leftheldframes = p.leftreleaseframes = p.rightheldframes = p.rightreleaseframes = 0;
        p.boomerangleftcodeindex = p.boomerangrightcodeindex = 0;
        p.superboomerang = false;
        return;
    }
    countcharge((held & kLeft) != 0, p.leftheldframes, p.leftreleaseframes, kBoomerangCharge);
    if (p.leftheldframes == 0) p.boomerangrightcodeindex = 0;
    countcharge((held & kRight) != 0, p.rightheldframes, p.rightreleaseframes, kBoomerangCharge);
    if (p.rightheldframes == 0) p.boomerangleftcodeindex = 0;

    if (p.leftheldframes >= kBoomerangCharge) {
        pressedrule(super_boomerang_throw_code_right, p.boomerangrightcodeindex, pressed);
        if (p.boomerangrightcodeindex > 1) {
            p.boomerangrightcodeindex = 0;
            p.superboomerang = true;
        }
    }
    if (p.rightheldframes >= kBoomerangCharge) {
        pressedrule(super_boomerang_throw_code_left, p.boomerangleftcodeindex, pressed);
        if (p.boomerangleftcodeindex > 1) {
            p.boomerangleftcodeindex = 0;
            p.superboomerang = true;
        }
    }
}

void armsuperfusebud(CPlayer& p, int32_t pressed) {
    if (!p.fusebud) {
        p.fusebudcodeindex = 0;
        p.superfusebud = false;
        return;
    }
    pressedrule(super_fusebud_code, p.fusebudcodeindex, pressed);
    if (p.fusebudcodeindex > 6) {
        p.fusebudcodeindex = 0;
        p.superfusebud = true;
    }
}

// A super boomerang in flight goes off on Turbo.
void detonatesuperboomerang(const CPlayer& p, int32_t pressed) {
    int16_t& boomerang = game_values.superboomerang[p.globalid];
    if (boomerang == SUPERBOOMERANG_THROWN && (pressed & kTurbo)) boomerang = SUPERBOOMERANG_DETONATE;
}

// The fireball sequences are combinations held, not presses.
void armspecialfireballs(CPlayer& p, int32_t held) {
    if (p.powerup != PLAYER_POWERUP_FIRE) {
        p.superfireballleft = p.superfireballright = false;
        p.fireballleftcodeindex = p.fireballrightcodeindex = 0;
        return;
    }
    equalityrule(special_fireball_code_left, p.fireballleftcodeindex, held);
    equalityrule(special_fireball_code_right, p.fireballrightcodeindex, held);
    if (p.fireballleftcodeindex > 3) {
        p.fireballleftcodeindex = 0;
        p.superfireballleft = true;
    }
    if (p.fireballrightcodeindex > 3) {
        p.fireballrightcodeindex = 0;
        p.superfireballright = true;
    }
}

// The star dash is there only while the star shines.
void armstardash(CPlayer& p, int32_t pressed, int32_t held) {
    if (!p.invincible) {
        p.stardashleft = p.stardashright = false;
        return;
    }
    stardash(pressed, held, kLeft, p.stardashleftpresses, p.stardashleft);
    stardash(pressed, held, kRight, p.stardashrightpresses, p.stardashright);
}

// Armed in the frame Use Item starts the ring, or lost again.
void armsuperpowandmod(CPlayer& p, int16_t reserve, int32_t pressed) {
    if (reserve == POWERUP_POW) {
        pressedrule(super_pow_code, p.powcodeindex, pressed);
        if (p.powcodeindex > 2) {
            p.powcodeindex = 0;
            playsound(sfx_transform);
            p.superpow = true;
        }
    }
    if (reserve == POWERUP_MOD) {
        pressedrule(super_mod_code, p.modcodeindex, pressed);
        if (p.modcodeindex > 2) {
            p.modcodeindex = 0;
            playsound(sfx_transform);
            p.supermod = true;
        }
    }
}

// Once per match for all players together: red Turviks in Stomp, red throw blocks, and view
// blocks in place of the powerup blocks.
void entermatchsequences(CPlayer& p, int32_t pressed) {
    gv& v = game_values;
    const bool stomp = v.gamemode && v.gamemode->getgamemode() == GAME_MODE_STOMP;
    if (stomp && !v.redturviks && p.redturvikcodeindex < 7) {
        pressedrule(red_turvik_code, p.redturvikcodeindex, pressed);
        if (p.redturvikcodeindex == 7) {
            playsound(sfx_transform);
            v.redturviks = true;
        }
    }
    if (!v.redthrowblocks && p.redthrowblockcodeindex < 8) {
        pressedrule(red_throw_block_code, p.redthrowblockcodeindex, pressed);
        if (p.redthrowblockcodeindex == 8) {
            playsound(sfx_transform);
            v.redthrowblocks = true;
            makethrowblocksred();
        }
    }
    if (!v.viewblocks && p.viewblockcodeindex < 7) {
        pressedrule(view_block_code, p.viewblockcodeindex, pressed);
        if (p.viewblockcodeindex == 7) {
            playsound(sfx_transform);
            v.viewblocks = true;
            makeviewblocks();
        }
    }
}

// Once per player and match: a spring, and a spike, to carry.
void enterspringandspikesequences(CPlayer& p, int32_t pressed) {
    if (p.springcodeindex < 9) {
        pressedrule(secret_spring_code, p.springcodeindex, pressed);
        if (p.springcodeindex == 9) {
            playsound(sfx_transform);
            objectsplayer.add(new CO_Spring(&spr_spring));
        }
    }
    if (p.spikecodeindex < 6) {
        pressedrule(secret_spike_code, p.spikecodeindex, pressed);
        if (p.spikecodeindex == 6) {
            playsound(sfx_transform);
            objectsplayer.add(new CO_Spike(&spr_spike));
        }
    }
}

} // namespace

// Every sequence and counter in a fixed order: a press may complete one sequence and spoil
// another in the same frame.
void CPlayer::updatesecrets() {
    const int32_t pressed = buttonmask(*playerkeys, true);
    const int32_t held = buttonmask(*playerkeys, false);
    const int16_t reserve = game_values.storeditems[globalid];

    enterbosssequences(*this, pressed);
    enterclassicsequence(*this, pressed);
    countdownpresses(*this, pressed);
    armhomingzoomrods(*this, reserve, pressed);
    armsuperhammers(*this, pressed);
    armsupersledge(*this, pressed);
    armsuperboomerang(*this, pressed, held);
    armsuperfusebud(*this, pressed);
    detonatesuperboomerang(*this, pressed);
    countcharge((held & kDown) != 0, downheldframes, downreleaseframes, kDownCharge);
    armspecialfireballs(*this, held);
    armstardash(*this, pressed, held);

    const bool turbo = (pressed & kTurbo) != 0;
    supershake(superpow, superpowtimer, usingitem == POWERUP_POW, turbo);
    supershake(supermod, supermodtimer, usingitem == POWERUP_MOD, turbo);
    armsuperpowandmod(*this, reserve, pressed);

    entermatchsequences(*this, pressed);
    enterspringandspikesequences(*this, pressed);
}
