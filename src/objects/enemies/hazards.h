#pragma once

// The objects that cross the playfield without regard to the map and kill players on
// contact: Finnips (jumping fish), Zoomrods (flying shells a player's item launches), Lavlets
// (lava balls), Slammos (falling crushers) and Drakmor fire. They ignore tiles, blocks and
// platforms, live in objectsfront, which owns them, and mark themselves dead when they leave
// the screen.
//
// An owned shot (Zoomrod, Lavlet, Drakmor fire) never hurts its owner, nor, while friendly
// fire is off, a player of its team; unowned shots have owner -1 and team -1.

#include "objects/object.h"

#include <cstdint>

class CPlayer;
class gfxSprite;

// A fish that jumps out of the bottom edge and falls back; it can be stomped.
class OMO_Finnip : public IO_MovingObject {
  public:
    // Draws its own launch: x, a horizontal speed that is never 0, the jump speed and its
    // colour row.
    explicit OMO_Finnip(gfxSprite* nspr);

    void draw() override;
    // Flies and falls; dead (without remains) once below the screen while falling.
    void update() override;
    // True only when the contact killed the player.
    bool collide(CPlayer* player) override;
    // The walking enemies' rule: their killers kill it.
    void collide(IO_MovingObject* object) override;

    bool hittop(CPlayer* player);
    bool hitother(CPlayer* player);
    // Dead, with its remains falling off the screen.
    void Die();

    int16_t rowoffset; // colour x 64, plus 32 while moving right
};

// A flying shell in its owner's colour crossing the screen, optionally aimed at the nearest
// player at launch; it can be stomped.
class OMO_Zoomrod : public IO_MovingObject {
  public:
    // Starts just outside the side it flies away from, in the colour and team of the slot.
    OMO_Zoomrod(gfxSprite* nspr, int16_t y, float nvelx, int16_t iGlobalID, bool isHoming);

    void draw() override;
    // Steers toward the aimed speed while it has a target; dead (without remains) past the
    // side it flies to.
    void update() override;
    bool collide(CPlayer* player) override;
    // Breaks sliding shells and throw blocks at the cost of itself; two Zoomrods of
    // different teams explode together.
    void collide(IO_MovingObject* object) override;

    bool hittop(CPlayer* player);
    bool hitother(CPlayer* player);
    void Die();

    // 32 while flying right, else 0.
    void SetDirectionOffset();
    // Once, at launch, and only when homing: aims at the nearest ready player but the owner.
    void HomeToNearestPlayer();

    int16_t playerid;
    int16_t colorid;
    int16_t teamid;
    int16_t coloroffset;
    int16_t directionoffset;
    bool homing;
    CPlayer* target; // not owned; after the launch only whether one was found matters
    float speed;
    float targetvelx;
    float targetvely;
};

// A lava ball thrown up from the bottom edge under gravity, falling back.
class OMO_Lavlet : public IO_MovingObject {
  public:
    OMO_Lavlet(gfxSprite* nspr, int16_t x, float nvely, int16_t iGlobalID, int16_t iTeamID, int16_t iColorID);

    void draw() override;
    void update() override;
    // Kills every player but the spared ones and flies on.
    bool collide(CPlayer* player) override;
    // An owned Lavlet breaks shells, throw blocks and other teams' Zoomrods; it is never
    // harmed.
    void collide(IO_MovingObject* object) override;

    int16_t playerid, teamid;
    int16_t coloroffset; // (colour + 1) x 64; 0 for the unowned lava ball
};

// A stone crusher falling from above the screen at a constant speed.
class OMO_Slammo : public IO_OverMapObject {
  public:
    OMO_Slammo(gfxSprite* nspr, int16_t x, float nvely);

    void update() override;
    bool collide(CPlayer* player) override;
};

// A fire shot flying straight across the screen.
class OMO_DrakmorFire : public IO_OverMapObject {
  public:
    OMO_DrakmorFire(gfxSprite* nspr, int16_t x, int16_t y, float nvelx, float nvely, int16_t iGlobalID,
                    int16_t iTeamID, int16_t iColorID);

    void draw() override;
    // Past the side it flies to it is gone, and an owner's projectile count drops by one.
    void update() override;
    bool collide(CPlayer* player) override;
    void collide(IO_MovingObject* object) override;

    int16_t playerid, teamid;
    int16_t coloroffset; // as the Lavlet's
};

// ---- The hazards as the modes send them ----
// Each draws its values from rand() in the order the modes draw them; the caller adds the
// object to objectsfront.
OMO_Finnip* NewStompFinnip();
// x, then a fall of speed / 2 + 0 to 1.9 pixels per frame.
OMO_Slammo* NewSurvivalSlammo(int16_t speed);
// x, then a rise of -8.0 to -12.0 in steps of 0.5; unowned.
OMO_Lavlet* NewSurvivalLavlet();
// As the Survival Lavlet, one pixel per frame faster: -9.0 to -13.0.
OMO_Lavlet* NewBossLavlet();
// Speed 2.0 to 4.0, its sign, then the row; enters at the side it flies away from; unowned.
OMO_DrakmorFire* NewSurvivalDrakmorFire();
