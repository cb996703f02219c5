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

} // namespace

void CPlayer::updatesecrets() {
    gv& v = game_values;
    const int32_t pressed = buttonmask(*playerkeys, true);
    const int32_t held = buttonmask(*playerkeys, false);
    const int16_t reserve = v.storeditems[globalid];

    // Step 1: a boss's sequence counts only while its head peeks in.
    for (int16_t k = 0; k < 3; k++) {
        if (v.bosspeeker != k) {
            bosscodeindex[k] = 0;
            continue;
        }
        pressedrule(boss_code + k * kBossRowStride, bosscodeindex[k], pressed);
        if (bosscodeindex[k] == boss_code_length[k]) {
            bosscodeindex[k] = 0;
            EnterBossMode(k);
        }
    }

    // Step 2: once per player and match.
    if (classiccodeindex < 11) {
        pressedrule(classic_sequence_code, classiccodeindex, pressed);
        if (classiccodeindex == 11) {
            playsound(sfx_transform);
            g_furtailFlag++;
        }
    }

    // Step 3
    if (pressed & kDown)
        downpresses++;
    else if (pressed != 0)
        downpresses = 0;

    // Step 4
    if (reserve == POWERUP_ZOOMROD && homingcodeindex < 4) {
        pressedrule(homingZoomrodsCode, homingcodeindex, pressed);
        if (homingcodeindex == 4) {
            homingcodeindex = 0;
            playsound(sfx_transform);
            homingzoomrods = true;
        }
    }
    if (reserve != POWERUP_ZOOMROD && usingitem != POWERUP_ZOOMROD) homingzoomrods = false;

    // Step 5
    if (powerup == PLAYER_POWERUP_HAMMER) {
        pressedrule(super_hammer_throw_code_left, hammerleftcodeindex, pressed);
        pressedrule(super_hammer_throw_code_right, hammerrightcodeindex, pressed);
        if (hammerleftcodeindex > 3) {
            hammerleftcodeindex = 0;
            superhammerleft = true;
        }
        if (hammerrightcodeindex > 3) {
            hammerrightcodeindex = 0;
            superhammerright = true;
        }
    } else {
        hammerleftcodeindex = hammerrightcodeindex = 0;
        superhammerleft = superhammerright = false;
    }

    // Step 6
    if (powerup == PLAYER_POWERUP_SLEDGEHAMMER) {
        pressedrule(super_sledge_hammer_throw_code, sledgecodeindex, pressed);
        if (sledgecodeindex > 2) {
            sledgecodeindex = 0;
            supersledge = true;
        }
    } else {
        sledgecodeindex = 0;
        supersledge = false;
    }

    // Step 7: a charge of one direction, then the two-step sequence toward the other.
    if (powerup == PLAYER_POWERUP_BOOMERANG) {
        countcharge((held & kLeft) != 0, leftheldframes, leftreleaseframes, kBoomerangCharge);
        if (leftheldframes == 0) boomerangrightcodeindex = 0;
        countcharge((held & kRight) != 0, rightheldframes, rightreleaseframes, kBoomerangCharge);
        if (rightheldframes == 0) boomerangleftcodeindex = 0;

        if (leftheldframes >= kBoomerangCharge) {
            pressedrule(super_boomerang_throw_code_right, boomerangrightcodeindex, pressed);
            if (boomerangrightcodeindex > 1) {
                boomerangrightcodeindex = 0;
                superboomerang = true;
            }
        }
        if (rightheldframes >= kBoomerangCharge) {
            pressedrule(super_boomerang_throw_code_left, boomerangleftcodeindex, pressed);
            if (boomerangleftcodeindex > 1) {
                boomerangleftcodeindex = 0;
                superboomerang = true;
            }
        }
    } else {
        leftheldframes = leftreleaseframes = rightheldframes = rightreleaseframes = 0;
        boomerangleftcodeindex = boomerangrightcodeindex = 0;
        superboomerang = false;
    }

    // Step 8
    if (fusebud) {
        pressedrule(super_fusebud_code, fusebudcodeindex, pressed);
        if (fusebudcodeindex > 6) {
            fusebudcodeindex = 0;
            superfusebud = true;
        }
    } else {
        fusebudcodeindex = 0;
        superfusebud = false;
    }

    // Step 9
    if (v.superboomerang[globalid] == SUPERBOOMERANG_THROWN && (pressed & kTurbo))
        v.superboomerang[globalid] = SUPERBOOMERANG_DETONATE;

    // Step 10
    countcharge((held & kDown) != 0, downheldframes, downreleaseframes, kDownCharge);

    // Step 11
    if (powerup == PLAYER_POWERUP_FIRE) {
        equalityrule(special_fireball_code_left, fireballleftcodeindex, held);
        equalityrule(special_fireball_code_right, fireballrightcodeindex, held);
        if (fireballleftcodeindex > 3) {
            fireballleftcodeindex = 0;
            superfireballleft = true;
        }
        if (fireballrightcodeindex > 3) {
            fireballrightcodeindex = 0;
            superfireballright = true;
        }
    } else {
        superfireballleft = superfireballright = false;
        fireballleftcodeindex = fireballrightcodeindex = 0;
    }

    // Step 12
    if (invincible) {
        stardash(pressed, held, kLeft, stardashleftpresses, stardashleft);
        stardash(pressed, held, kRight, stardashrightpresses, stardashright);
    } else {
        stardashleft = stardashright = false;
    }

    // Steps 13 and 14
    const bool turbo = (pressed & kTurbo) != 0;
    supershake(superpow, superpowtimer, usingitem == POWERUP_POW, turbo);
    supershake(supermod, supermodtimer, usingitem == POWERUP_MOD, turbo);

    // Steps 15 and 16: armed in the frame Use Item starts the ring, or lost again.
    if (reserve == POWERUP_POW) {
        pressedrule(super_pow_code, powcodeindex, pressed);
        if (powcodeindex > 2) {
            powcodeindex = 0;
            playsound(sfx_transform);
            superpow = true;
        }
    }
    if (reserve == POWERUP_MOD) {
        pressedrule(super_mod_code, modcodeindex, pressed);
        if (modcodeindex > 2) {
            modcodeindex = 0;
            playsound(sfx_transform);
            supermod = true;
        }
    }

    // Steps 17 to 19: once per match for all players together.
    const bool stomp = v.gamemode && v.gamemode->getgamemode() == GAME_MODE_STOMP;
    if (stomp && !v.redturviks && redturvikcodeindex < 7) {
        pressedrule(red_turvik_code, redturvikcodeindex, pressed);
        if (redturvikcodeindex == 7) {
            playsound(sfx_transform);
            v.redturviks = true;
        }
    }
    if (!v.redthrowblocks && redthrowblockcodeindex < 8) {
        pressedrule(red_throw_block_code, redthrowblockcodeindex, pressed);
        if (redthrowblockcodeindex == 8) {
            playsound(sfx_transform);
            v.redthrowblocks = true;
            makethrowblocksred();
        }
    }
    if (!v.viewblocks && viewblockcodeindex < 7) {
        pressedrule(view_block_code, viewblockcodeindex, pressed);
        if (viewblockcodeindex == 7) {
            playsound(sfx_transform);
            v.viewblocks = true;
            makeviewblocks();
        }
    }

    // Steps 20 and 21: once per player and match.
    if (springcodeindex < 9) {
        pressedrule(secret_spring_code, springcodeindex, pressed);
        if (springcodeindex == 9) {
            playsound(sfx_transform);
            objectsplayer.add(new CO_Spring(&spr_spring));
        }
    }
    if (spikecodeindex < 6) {
        pressedrule(secret_spike_code, spikecodeindex, pressed);
        if (spikecodeindex == 6) {
            playsound(sfx_transform);
            objectsplayer.add(new CO_Spike(&spr_spike));
        }
    }
}
