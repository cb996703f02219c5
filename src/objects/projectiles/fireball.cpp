// The fire power's bouncing fireball and the super fireball.

#include "core/game_values.h"
#include "core/playfield.h"
#include "objects/projectiles/projectile_rules.h"
#include "objects/projectiles/projectiles.h"
#include "platform/gfx.h"

#include <cstdlib>

namespace {

struct FireballTunables {
    float speed;      // horizontal, px per frame
    float bounce;     // vertical speed taken at every landing
    int16_t rows;     // rows of the sheet
    int16_t colourdy; // source y between two colours
    int16_t leftdy;   // the row used while not moving right, below the colour's row
};
// The source row is the colour's offset plus the direction's: colour 2 not moving right is drawn
// from y 2 x 36 + 18 = 90.
constexpr FireballTunables kFireball{5.0f, -5.0f, 8, 36, 18};

struct SuperFireballTunables {
    int16_t rows;
    int16_t colourdy;   // colour c at (c + 1) x this; the boss's rows first
    int16_t rightdy;    // the right-moving row below the left-moving one
    int16_t life;       // frames at least ...
    int16_t liferandom; // ... plus 0 to this - 1
};
// Colour 0 moving right is drawn from y 64 + 32 = 96, and a colour of -1 reaches the rows at the
// top of the sheet.
constexpr SuperFireballTunables kSuperFireball{10, 64, 32, 60, 30};

// A null sprite counts as 0 wide, so the constructor can work out a frame size without touching
// it.
int16_t sheetWidth(gfxSprite* sprite) {
    return static_cast<int16_t>(sprite ? sprite->getWidth() : 0);
}

// The constructors divide this by the number of rows: a sheet 144 px high with 8 rows gives frames
// of 18.
int16_t sheetHeight(gfxSprite* sprite) {
    return static_cast<int16_t>(sprite ? sprite->getHeight() : 0);
}

} // namespace

// ---- MO_Fireball -----------------------------------------------------------------------

MO_Fireball::MO_Fireball(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight,
                         int16_t aniSpeed, int16_t iGlobalID, int16_t iTeamID, int16_t iColorID)
    : IO_MovingObject(nspr, x, y, iNumSpr, aniSpeed, -1, -1, -1, -1, -1, -1,
                      static_cast<int16_t>(sheetHeight(nspr) / kFireball.rows),
                      static_cast<int16_t>(sheetWidth(nspr) / 4)),
      playerid(iGlobalID), teamid(iTeamID), coloroffset(static_cast<int16_t>(iColorID * kFireball.colourdy)),
      life(game_values.fireball_life) {
    movingobjecttype = MOVING_FIREBALL;
    state = 1;
    velx = moveToRight ? kFireball.speed : -kFireball.speed;
    // Negative is upwards, so each landing throws the ball up again at the same speed.
    bounce = kFireball.bounce;
}

void MO_Fireball::update() {
    IO_MovingObject::update();
    // The life was copied from the settings at creation and counts updates: a value of 100 removes
    // the ball in its 100th update, and 0 or less in its first.
    if (--life <= 0) removeifprojectile(this, true, true);
}

void MO_Fireball::draw() {
    // The row follows the present velx, so the picture turns whenever the ball's direction does. A
    // speed of exactly 0 uses the left row.
    const int16_t row = static_cast<int16_t>(coloroffset + (velx > 0.0f ? 0 : kFireball.leftdy));
    sprite->draw(static_cast<int16_t>(ix - collisionoffsetx), static_cast<int16_t>(iy - collisionoffsety),
                 drawframe, row, framewidth, frameheight);
}

bool MO_Fireball::collide(CPlayer* player) {
    return ProjectileHitsPlayer(*this, playerid, teamid, *player, KILL_STYLE_FIREBALL);
}

// ---- MO_SuperFireball ------------------------------------------------------------------

MO_SuperFireball::MO_SuperFireball(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, float fVelyX,
                                   float fVelyY, int16_t aniSpeed, int16_t iGlobalID, int16_t iTeamID,
                                   int16_t iColorID)
    : IO_MovingObject(nspr, x, y, iNumSpr, aniSpeed, -1, -1, -1, -1, -1, -1,
                      static_cast<int16_t>(sheetHeight(nspr) / kSuperFireball.rows), -1),
      playerid(iGlobalID), teamid(iTeamID),
      coloroffset(static_cast<int16_t>((iColorID + 1) * kSuperFireball.colourdy)),
      directionrow(fVelyX < 0.0f ? 0 : kSuperFireball.rightdy),
      life(static_cast<int16_t>(kSuperFireball.life + rand() % kSuperFireball.liferandom)) {
    movingobjecttype = MOVING_SUPERFIREBALL;
    state = 1;
    // Nothing in this class changes the speed afterwards, so directionrow can be settled once in
    // the constructor. A horizontal speed of 0 takes the right-moving row. The life comes out
    // between 60 and 89 updates.
    velx = fVelyX;
    vely = fVelyY;
}

// Unlike the bouncing fireball it does not call the base update but adds its speed directly, with
// no landing or bounce. The wrap comes after the move, so it works on the new position.
void MO_SuperFireball::update() {
    animate();
    xf(fx + velx);
    yf(fy + vely);
    WrapOverMap(*this);

    // At the top it goes only when its whole frame is above the screen, at the bottom as soon as
    // its upper edge is past the playfield. Otherwise its life runs down.
    if (iy > kPlayfieldHeight || iy < -frameheight || --life <= 0) removeifprojectile(this, false, true);
}

void MO_SuperFireball::draw() {
    sprite->draw(static_cast<int16_t>(ix - collisionoffsetx), static_cast<int16_t>(iy - collisionoffsety),
                 drawframe, static_cast<int16_t>(coloroffset + directionrow), framewidth, frameheight);
}

bool MO_SuperFireball::collide(CPlayer* player) {
    // It shares the bouncing fireball's hit rule, but its kills are recorded under the hammer
    // style.
    return ProjectileHitsPlayer(*this, playerid, teamid, *player, KILL_STYLE_HAMMER);
}
