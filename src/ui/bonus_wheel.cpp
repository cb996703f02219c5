// The bonus wheel between games: the selector spins over the powerup icons and hands the
// prize to the winning team.

#include "ui/bonus_wheel.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "objects/powerups/powerup.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/skins.h"
#include "platform/sound_manifest.h"
#include "ui/basic_widgets.h"

#include <cmath>
#include <cstdlib>

namespace {

const int kSlots = 19;
const float kTwoPi = 6.2831855f;
// The selector loses this much speed every frame until it rests.
const float kSpinDeceleration = 0.0005f;
const int16_t kJumpingFrame = 4;

float slotAngle(int slot) {
    return slot * kTwoPi / kSlots;
}

// Offset of a point of the wheel's ellipse at that angle, truncated toward zero.
int ellipseX(float angle) {
    return (int)(std::cos((double)angle) * 130);
}
int ellipseY(float angle) {
    return (int)(std::sin((double)angle) * 120);
}

// The prize for the weights of powerups 1 to 19 (powerup 0 never wins): powerup p with
// probability weight[p] / total. POWERUP_NONE when no powerup carries a weight.
int16_t choosePrize(const int16_t* weights) {
    int total = 0;
    for (int p = 1; p <= kSlots; p++)
        total += weights[p];
    // The draw is made without weights too, so that the rest of the spin draws the same.
    const int r = rand() % (total > 0 ? total : 1) + 1;
    if (total <= 0) return POWERUP_NONE;

    int sum = 0;
    for (int p = 1; p <= kSlots; p++) {
        sum += weights[p];
        if (sum >= r) return (int16_t)p;
    }
    return POWERUP_NONE;
}

bool validTeam(int16_t team) {
    return team >= 0 && team < NUM_TEAMS;
}

int16_t membersOf(int16_t team) {
    if (!validTeam(team)) return 0;
    const int16_t count = game_values.teamcounts[team];
    return count < 0 ? 0 : (count > MAX_TEAM_MEMBERS ? (int16_t)MAX_TEAM_MEMBERS : count);
}

} // namespace

MI_BonusWheel::MI_BonusWheel(gfxSprite* wheelsprite, gfxSprite* iconsprite, int16_t x, int16_t y)
    : UI_Control(x, y), wheelsprite(wheelsprite), powerupimages{}, playerimages(nullptr),
      continuebutton(nullptr), powerupslots{}, powerupselectiondone(false), selectorframe(0),
      selectortimer(0), spinspeed(0.0f), spinangle(0.0f), selectedpowerup(0), playercount(0), winningteam(0) {
    for (int i = 0; i < kSlots; i++)
        powerupimages[i] = new MI_Image(iconsprite, 0, 0, (int16_t)((i + 1) * 32), 0, 32, 32, 1, 1, 0);

    continuebutton =
        new MI_Button(&menu_plain_field, (int16_t)(x + 76), (int16_t)(y + 390), "Continue", 200, 1);
    continuebutton->Show(false);
    continuebutton->SetCode(MENU_CODE_BONUS_WHEEL_DONE);
}

MI_BonusWheel::~MI_BonusWheel() {
    for (MI_Image* image : powerupimages)
        delete image;
    for (int16_t i = 0; i < playercount && playerimages; i++)
        delete playerimages[i];
    delete[] playerimages;
    delete continuebutton;
}

void MI_BonusWheel::Reset(bool tournamentwin) {
    if (tournamentwin)
        winningteam = game_values.tournamentwinner;
    else
        winningteam = game_values.gamemode ? game_values.gamemode->winningteam : (int16_t)-1;

    // Every powerup gets its own random slot.
    bool placed[kSlots] = {};
    for (int slot = 0; slot < kSlots; slot++) {
        int r = rand() % kSlots;
        while (placed[r])
            r = (r + 1) % kSlots;
        placed[r] = true;
        powerupslots[r] = (int16_t)slot;
        const float a = slotAngle(slot);
        powerupimages[r]->SetPosition((int16_t)(x + ellipseX(a) + 160), (int16_t)(y + ellipseY(a) + 210));
    }

    for (int16_t i = 0; i < playercount && playerimages; i++)
        delete playerimages[i];
    delete[] playerimages;
    playercount = membersOf(winningteam);
    playerimages = new MI_Image*[playercount];
    for (int16_t l = 0; l < playercount; l++) {
        const int16_t slot = game_values.teamids[winningteam][l];
        gfxSprite* skin =
            slot >= 0 && slot < 4 && spr_player[slot] ? spr_player[slot][kJumpingFrame] : nullptr;
        playerimages[l] = new MI_Image(skin, (int16_t)(x - 17 * playercount + 177 + 34 * l),
                                       (int16_t)(y + 210), 0, 0, 32, 32, 1, 1, 0);
    }

    selectedpowerup = choosePrize(game_values.powerupweights);

    powerupselectiondone = false;
    selectorframe = selectortimer = 0;
    spinspeed = 0.0f;
    // NOTE: without any weighted powerup there is no prize; the selector still runs its
    // course and rests on a random slot.
    const int restslot = selectedpowerup > 0 ? powerupslots[selectedpowerup - 1] : rand() % kSlots;
    spinangle = slotAngle(restslot);

    // Run the deceleration backwards: from here the selector slows to rest on the prize.
    const int frames = rand() % 50 + 250;
    for (int i = 0; i < frames; i++) {
        spinangle -= spinspeed;
        spinspeed += kSpinDeceleration;
    }

    continuebutton->Show(false);
}

void MI_BonusWheel::Update() {
    for (MI_Image* image : powerupimages)
        image->Update();
    for (int16_t i = 0; i < playercount && playerimages; i++)
        playerimages[i]->Update();
    continuebutton->Update();

    if (++selectortimer > 8) {
        selectortimer = 0;
        selectorframe = selectorframe == 0 ? 1 : 0;
    }

    spinspeed -= kSpinDeceleration;
    if (spinspeed <= 0.0f) {
        spinspeed = 0.0f;
        if (!powerupselectiondone) handOutPrize();
    }

    spinangle += spinspeed;
}

void MI_BonusWheel::handOutPrize() {
    powerupselectiondone = true;
    continuebutton->Show(true);
    continuebutton->Select(true);

    if (!game_values.keepbonusitem)
        for (int16_t& item : game_values.bonusitems)
            item = POWERUP_NONE;
    if (selectedpowerup > 0)
        for (int16_t i = 0; i < membersOf(winningteam); i++) {
            const int16_t slot = game_values.teamids[winningteam][i];
            if (slot >= 0 && slot < 4) game_values.bonusitems[slot] = selectedpowerup;
        }

    if (game_values.sound) sfx_collectpowerup.play();
}

void MI_BonusWheel::Draw() {
    if (!visible) return;

    if (wheelsprite) wheelsprite->draw(x, y);
    spr_powerupselector.draw((int16_t)(x + ellipseX(spinangle) + 144),
                             (int16_t)(y + ellipseY(spinangle) + 192), (int16_t)(selectorframe * 64), 0, 64,
                             64, -1, -1);
    for (MI_Image* image : powerupimages)
        image->Draw();
    for (int16_t i = 0; i < playercount && playerimages; i++)
        playerimages[i]->Draw();
    continuebutton->Draw();
}

MenuCodeEnum MI_BonusWheel::Modify(bool modify) {
    if (!powerupselectiondone) return MENU_CODE_NONE;
    return continuebutton->Modify(modify);
}
