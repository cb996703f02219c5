#pragma once

// The coin mode's coins: they hang in the air, sparkle, score a point for whoever touches
// them and then jump to a new place.

#include "objects/object.h"

#include <cstdint>

class CPlayer;

class MO_Coin : public IO_MovingObject {
  public:
    // `frames` frames of the sheet's width, `speed` updates each; the box is the frame.
    // Placed at once, away from the other coins.
    MO_Coin(gfxSprite* nspr, int16_t frames, int16_t speed);

    void draw() override;
    // Animates and sparkles; jumps to a new place after 1500 untouched updates. Never moves
    // otherwise.
    void update() override;
    // A point for the player's team (unless the game is over), a sparkle, the coin sound and
    // a new place; never ends the player's pass.
    bool collide(CPlayer* player) override;
    using IO_MovingObject::collide;

    // A new place more than 150 pixels from every coin (its own old place included).
    void placeCoin();

    int16_t lifetime = 0;
    int16_t sparkletimer = 0;
    int16_t sparkleframe = 0; // x in the sparkle sheet
};
