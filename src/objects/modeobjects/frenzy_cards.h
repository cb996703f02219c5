#pragma once

// Frenzy cards: each hangs in the air carrying one item, which the first player to touch it
// takes; the card is then gone. The Frenzy mode and the flame boss's arena drop them into
// objectsplayer, which owns them.

#include "objects/object.h"

#include <cstdint>

// The item of a card; also its row in the card sheet (y = kind x 32) and its index in the
// Frenzy card weights.
enum FrenzyCardType : int16_t {
    FRENZY_FUSEBUD = 0,
    FRENZY_FIRE = 1,
    FRENZY_HAMMER = 2,
    FRENZY_FEATHER = 3,
    FRENZY_BOOMERANG = 4,
    FRENZY_POW = 5,
    FRENZY_MOD = 6,
    FRENZY_ZOOMROD = 7,
    FRENZY_SHELL = 8, // 8-11: a shell of kind 0-3
    FRENZY_REDSHELL = 9,
    FRENZY_SPIKEDSHELL = 10,
    FRENZY_FIREPROOFSHELL = 11,
};
constexpr int16_t NUM_FRENZY_CARD_TYPES = 12;

class MO_FrenzyCard : public IO_MovingObject {
  public:
    // Frames of 32 x 32 side by side in the kind's row of the sheet, `speed` game frames
    // each; placed at once.
    MO_FrenzyCard(gfxSprite* nspr, int16_t frames, int16_t speed, int16_t type);

    // The card's frame, then the sparkle over it.
    void draw() override;
    // Animates and sparkles; moves to a new place after 1500 untouched updates. Never falls.
    void update() override;
    // Gives the card's item to the player (the mode's frenzy owner becomes that player,
    // unless a shell went into the hands) and marks the card dead. Always false.
    bool collide(CPlayer* player) override;

    // A spawn point more than 150 pixels from every card, if 32 tries find one.
    void placeFrenzyCard();

    int16_t lifetime;
    int16_t cardtype; // FrenzyCardType
    int16_t sparkletimer;
    int16_t sparkleframe; // x of the sparkle frame
};
