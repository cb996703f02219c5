// The player's pictures: the skin frame of the motion, the body with what it wears and
// shows around it, the off-top arrows, the swap animation and floating texts.

#include "player/player_draw.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/movement.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "effects/text_effects.h"
#include "objects/carried/carried_object.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/skins.h"
#include "player/player.h"

#include <algorithm>
#include <cmath>

namespace {

// Picks each player's skin frame and paints the player in layers. SetSprite() derives the frame
// from state, keys and speed; draw() then paints from back to front, cutting the parts at the pipe
// mouth during a warp. Drawing also advances the smoke, cape, sparkle and award ring counters, so
// an extra draw() call speeds those effects up. During a swap, updateswap() moves the player and
// drawswap() takes over the drawing. The current spriteframe doubles as the memory of which way
// the player faces when no key is held.
constexpr float kPi = 3.1415926535f;
constexpr float kTwoPi = 2.0f * kPi;

// Skin frame slots (each has a right- and a left-facing entry but the skids and bodies).
constexpr int16_t kStandRight = 0, kStandLeft = 1;
constexpr int16_t kRunRight = 2, kRunLeft = 3;
constexpr int16_t kJumpRight = 4, kJumpLeft = 5;
constexpr int16_t kSkidMovingRight = 6; // faces left
constexpr int16_t kSkidMovingLeft = 7;  // faces right

// Colour variants (source x) beside the star flash.
constexpr int16_t kVariantTagged = 160;
constexpr int16_t kVariantZtarHolder = 192;
constexpr int16_t kVariantShineHolder = 224;
constexpr int16_t kVariantFrozen = 256;
constexpr int16_t kVariantShielded = 128;

// Even slots look right and odd ones left, except the two skids, which look against the motion:
// slot 6 is even yet faces left.
bool facesRight(int16_t frame) {
    if (frame == kSkidMovingRight) return false;
    if (frame == kSkidMovingLeft) return true;
    return frame % 2 == 0;
}

// A player without a key set counts as holding nothing.
bool held(const CPlayer& player, GameKey key) {
    return player.playerkeys && player.playerkeys->keys[key].down;
}

CGameMode* mode() {
    return game_values.gamemode;
}

// While in a pipe every part of the player is cut at the pipe mouth.
struct Clip {
    // A direction of -1 means no cut; both values go straight to the sprite's draw call.
    int16_t direction = -1;
    int16_t plane = -1;
    bool active() const { return direction >= 0; }
};

Clip clipFor(const CPlayer& player) {
    // The cut direction comes from the numeric value of the warp state, so reordering those states
    // in their enum would cut at the wrong side.
    if (player.iswarping()) return {int16_t(player.state % 4), player.warpplane};
    return {};
}

void drawPart(gfxSprite* sprite, int x, int y, int srcx, int srcy, int w, int h, Clip clip) {
    if (!sprite) return;
    sprite->draw(int16_t(x), int16_t(y), int16_t(srcx), int16_t(srcy), int16_t(w), int16_t(h), clip.direction,
                 clip.plane);
}

void drawWhole(gfxSprite& sprite, int x, int y, Clip clip) {
    if (clip.active())
        drawPart(&sprite, x, y, 0, 0, sprite.getWidth(), sprite.getHeight(), clip);
    else
        sprite.draw(int16_t(x), int16_t(y));
}

void addFrontAnimation(gfxSprite& sprite, int x, int y, int16_t frames, int16_t delay) {
    eyecandyfront.add(new EC_SingleAnimation(&sprite, int16_t(x), int16_t(y), frames, delay));
}

// A left-facing frame becomes the standing frame of the run's way, and the reverse.
void runAnimation(CPlayer& player, int16_t stand, int16_t run, bool runningright) {
    // The timer restarts at 4, so the two frames swap on every fourth call. A jump frame that
    // already faces the right way stays until the timer runs out, while one facing the wrong way
    // is replaced at once.
    if (--player.animationtimer <= 0) {
        player.spriteframe = (player.spriteframe == stand) ? run : stand;
        player.animationtimer = 4;
    } else if (facesRight(player.spriteframe) != runningright) {
        player.spriteframe = stand;
    }
}

void skid(CPlayer& player, int16_t frame, int smokex) {
    player.spriteframe = frame;
    // One puff for every four skidding calls; SetSprite() clears the count whenever the player is
    // in the air.
    if (++player.frictionsmoketimer > 3) {
        player.frictionsmoketimer = 0;
        addFrontAnimation(spr_frictionsmoke, smokex, player.iy + 13, 4, 4);
    }
}

} // namespace

// The tests are in order of precedence, as one sheet column can show one condition: a tagged
// player with a star flashes, and a shield shows when nothing above it applies.
int16_t ChooseVariantOffset(const CPlayer& player) {
    if (player.invincible) return player.starvariant;
    CGameMode* current = mode();
    if (current && current->tagged == &player) return kVariantTagged;
    if (current && current->starholder == &player)
        return game_values.modesettings.star.startype == STARTYPE_SHINE ? kVariantShineHolder
                                                                        : kVariantZtarHolder;
    if (game_values.slowdownfreeze && player.teamid != game_values.slowdownteam) return kVariantFrozen;
    if (player.shield) return kVariantShielded;
    return 0;
}

bool CPlayer::IsPlayerFacingRight() {
    // In a walking swap the keys do not matter; the player looks where it is going, and right if
    // both places share the same x.
    if (game_values.swapping && game_values.swapstyle == SWAPSTYLE_WALK) return !(swaptox < swapfromx);

    bool left = held(*this, GAMEKEY_LEFT), right = held(*this, GAMEKEY_RIGHT);
    // With both keys held the motion decides. At a standstill, or when not ready, the next line
    // lets left win.
    if (state == PLAYER_READY && left && right && velx != 0.0f) return velx > 0.0f;
    if (left) return false;
    if (right) return true;

    return facesRight(spriteframe);
}

void CPlayer::SetSprite() {
    if (game_values.swapping) {
        // Walk toward the new place.
        int16_t d = (swaptox < swapfromx) ? 1 : 0;
        // The value d is 0 for right and 1 for left, and d + 2 is the matching run frame, so the
        // walk alternates 0 and 2 or 1 and 3.
        if (--animationtimer <= 0) {
            spriteframe = (spriteframe == d) ? int16_t(d + 2) : d;
            animationtimer = 4;
        }
        return;
    }
    if (game_values.paused || game_values.exitdialog) return;

    // Sets the pose for the pipe: going in upward or coming out downward shows the jump frame,
    // other directions the ground frames.
    if (iswarping()) inair = (state == PLAYER_ENTERING_UP || state == PLAYER_EXITING_DOWN);

    bool left = held(*this, GAMEKEY_LEFT), right = held(*this, GAMEKEY_RIGHT);

    if (state == PLAYER_SPAWNING) {
        spriteframe = (spriteframe % 2) ? kJumpLeft : kJumpRight;
    } else if (inair) {
        frictionsmoketimer = 0;
        spriteframe = IsPlayerFacingRight() ? kJumpRight : kJumpLeft;
    } else if (velx > 0.0f) {
        // A skid needs the opposite key alone; with both held the player keeps running.
        if (left && !right && state == PLAYER_READY)
            skid(*this, kSkidMovingRight, ix);
        else if (onice && !left && !right)
            spriteframe = kStandRight; // sliding shows the standing pose
        else
            runAnimation(*this, kStandRight, kRunRight, true);
    } else if (velx < 0.0f) {
        if (right && !left && state == PLAYER_READY)
            skid(*this, kSkidMovingLeft, ix + 6);
        else if (onice && !left && !right)
            spriteframe = kStandLeft;
        else
            runAnimation(*this, kStandLeft, kRunLeft, false);
    } else if (left) {
        spriteframe = kStandLeft;
    } else if (right) {
        spriteframe = kStandRight;
    } else {
        spriteframe = (spriteframe % 2) ? kStandLeft : kStandRight;
    }
}

void CPlayer::draw() {
    if (state == PLAYER_WAITING || state == PLAYER_SPAWNING) return; // the spawn effects show it

    Clip clip = clipFor(*this);
    // Reset on each draw, so a fusebud or chicken sheet chosen below does not outlast its
    // condition.
    currentsprites = skinsprites;

    if (statuetimer > 0) {
        // A ready statue blinks in groups of three frames during its last 49.
        if (state == PLAYER_READY && statuetimer < 50 && (statuetimer / 3) % 2 == 1) return;
        if (clip.active())
            drawPart(&spr_statue, ix - 5, iy - 31, 0, 0, 32, 58, clip);
        else
            spr_statue.draw(int16_t(ix - 5), int16_t(iy - 31));
        // The statue stands in for the whole player, so nothing worn or circling is drawn with it.
        return;
    }

    if (fusebud) {
        if (spr_fusebud[colorid]) currentsprites = spr_fusebud[colorid];
        fusebudsmoketimer++;
        // A player at rest on the ground has a vely of kRestingSpeed rather than zero, hence the
        // comparison.
        bool moving = !(velx == 0.0f && vely == kRestingSpeed);
        // The timer also counts while standing still, so the first puff comes as soon as the
        // player moves.
        if (fusebudsmoketimer >= 3 && state == PLAYER_READY && moving) {
            fusebudsmoketimer = 0;
            addFrontAnimation(spr_fusebudsmoke, ix + 4, iy - 12, 4, 4);
        }
    } else if (mode() && mode()->chicken == this && spr_pluvet[colorid]) {
        currentsprites = spr_pluvet[colorid];
    }

    // The tag and the cape are drawn before the body so that they lie behind it. A negative
    // ownerid means no owner.
    if (ownerid >= 0) drawPart(&spr_ownedtags, ix - 13, iy - 12, ownertagx, 0, 48, 48, clip);

    if (powerup == PLAYER_POWERUP_FEATHER) DrawCape();

    drawPart(currentsprites[spriteframe], ix - 5, iy - 4, variantoffsetx, 0, 32, 32, clip);

    // NOTE: g_iWinningPlayer is set after the players are drawn, so the crown follows the
    // previous frame's lead.
    if (game_values.showcrown && teamid == g_iWinningPlayer)
        drawWhole(spr_crown, IsPlayerFacingRight() ? ix + 7 : ix + 1, iy - 10, clip);

    // Jail, award ring, item ring and dash sparkles are for players who are ready or in a pipe.
    if (state != PLAYER_READY && !iswarping()) return;

    if (jailtimer > 0) {
        if (clip.active())
            drawPart(&spr_jail, ix - 11, iy - 10, 0, 0, 44, 44, clip);
        else
            spr_jail.draw(int16_t(ix - 11), int16_t(iy - 10));
    }

    if (game_values.awardstyle == AWARDSTYLE_RING && killsinrow > 2) {
        awardangle += 0.02f;
        // Keeps the angle within one turn; at 0.02 a draw, a turn takes about 314 draws. The angle
        // left here is where explodeawards() starts.
        if (awardangle > kTwoPi) awardangle -= kTwoPi;
        // Ten is the number of slots AddAwardKill() fills, so longer streaks show the last ten
        // kills.
        int n = std::min<int>(killsinrow, 10);
        for (int i = 0; i < n; i++) {
            float a = awardangle + float(i) * (kTwoPi / float(n));
            drawPart(&spr_award, ix + int(30.0f * cosf(a)) + 3, iy + int(30.0f * sinf(a)) + 4,
                     awardicons[i] * 16, 0, 16, 16, clip);
        }
    }

    if (usingitem >= 0) {
        // Eight copies of the item's icon, 45 degrees apart, on a circle whose radius and angle
        // are read but not changed here.
        for (int k = 0; k < 8; k++) {
            float a = itemringangle + float(k) * kPi / 4.0f;
            drawPart(&spr_storedpowerupsmall, ix + int(itemringradius * cosf(a)) + 3,
                     iy + int(itemringradius * sinf(a)) + 4, usingitem * 16, 0, 16, 16, clip);
        }
    }

    // The dash must match the direction of travel and the speed must exceed 9, so a dash that is
    // still building up leaves no sparkles.
    if ((stardashleft && velx < -9.0f) || (stardashright && velx > 9.0f)) {
        if (++stardashsparkle >= 3) {
            stardashsparkle = 0;
            addFrontAnimation(spr_coinsparkle, ix - 5, iy - 4, 7, 4);
        }
    }
}

void CPlayer::DrawCape() {
    // The cape picture changes on every fourth call and is redrawn unchanged in between.
    if (++capetimer > 3) {
        capetimer = 0;
        // Since the limit is 1 and not 0, the slow start of a fall still uses the rising frames.
        if ((!inair && velx != 0.0f) || (inair && vely < 1.0f)) {
            // Running, or rising.
            capeframex = int16_t(capeframex + 32);
            if (capeframex > 96) capeframex = 0;
            capeframey = 0;
            capemoving = 1;
            capeoffsety = 0;
        } else if (!inair) {
            // Standing: one settling frame after moving.
            if (capemoving) {
                // Clearing the flag here makes frame 0 last for one step; the next step moves to
                // frame 32, which then holds.
                capemoving = 0;
                capeframex = 0;
            } else {
                capeframex = 32;
            }
            capeframey = 96;
            capeoffsety = 0;
        } else {
            // Falling.
            capeframex = int16_t(capeframex + 32);
            // The falling row has three frames, against four above. Coming from frame 96 the sum
            // is 128, which also restarts at 0.
            if (capeframex > 64) capeframex = 0;
            capeframey = 64;
            capemoving = 1;
            capeoffsety = -18;
        }
    }

    Clip clip = clipFor(*this);
    // The cape hangs on the side away from the face, and the frames for facing right lie 128
    // pixels further along the sheet.
    if (IsPlayerFacingRight())
        drawPart(&spr_cape, ix - 23, iy + capeoffsety, 128 + capeframex, capeframey, 32, 32, clip);
    else
        drawPart(&spr_cape, ix + 13, iy + capeoffsety, capeframex, capeframey, 32, 32, clip);
}

void CPlayer::drawarrows() {
    if (iy >= 0) return;
    // NOTE: these thresholds differ from the off-top timer's; a player whose feet just touch
    // the top shows the arrow only while it does not fall fast.
    int feet = iy + kPlayerHeight;
    // Feet at -2 or higher up show the arrow at any speed; at -1 or 0 a vely above 1 hides it.
    if (!(feet < -1 || ((feet == -1 || feet == 0) && vely <= 1.0f))) return;

    spr_abovearrows.draw(int16_t(ix - 5), 0, int16_t(colorid * 32), 0, 32, 26);
    if (game_values.boundstime > 0)
        spr_awardkillsinrow[colorid].draw(int16_t(ix + 3), 18, int16_t(outofboundsseconds * 16), 0, 16, 16);
}

void CPlayer::updateswap() {
    if (state != PLAYER_READY) return;

    if (game_values.swapstyle == SWAPSTYLE_BLINK) {
        xf(game_values.swapblink ? swapfromx : swaptox);
        yf(game_values.swapblink ? swapfromy : swaptoy);
    } else {
        float progress = game_values.swapprogress;
        // Straight-line movement: from x 100 to x 300, a progress of 0.25 gives 150.
        xf(swapfromx + (swaptox - swapfromx) * progress);
        yf(swapfromy + (swaptoy - swapfromy) * progress);
    }

    // Must follow the position change, or the item would trail one step behind its owner.
    if (carrieditem) carrieditem->MoveToOwner();
}

void CPlayer::drawswap() {
    if (state != PLAYER_READY) {
        draw();
        return;
    }
    // A blinking player jumps between two places without walking, so its frame is left as it was.
    if (game_values.swapstyle != SWAPSTYLE_BLINK) SetSprite();
    draw();
    if (carrieditem) carrieditem->draw();
}

void CPlayer::spawnText(const char* text) {
    // One text in twenty calls; the first shows at once.
    if (++floattexttimer > 19) {
        eyecandyfront.add(new EC_GravText(&game_font_large, int16_t(ix + 11), iy, text, -9.0f));
        floattexttimer = 0;
    }
}
