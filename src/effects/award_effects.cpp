// The kill-streak awards: the rocket, exploding, swirling and souls effects shown over a
// player who scores a run of kills, and the objects they throw about.

#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "platform/gfx.h"
#include "platform/manifests.h"

#include <cmath>
#include <cstdlib>

namespace {

// Moves and draws the icons and pieces thrown about by an award. The rocket, swirling, exploding
// and floating effects cut one cell from a sprite sheet, move it in update and count a timer; once
// the timer passes life, explodeAward marks them dead and puts an explosion into eyecandyfront.
// The souls effect plays its own animation instead and launches rockets into that same container,
// each of which then lives and explodes by itself. A null sheet is tolerated throughout: measured
// sizes become 0 and draw does nothing.
int16_t sheetWidth(const gfxSprite* spr) {
    return static_cast<int16_t>(spr ? spr->getWidth() : 0);
}

int16_t sheetHeight(const gfxSprite* spr) {
    return static_cast<int16_t>(spr ? spr->getHeight() : 0);
}

// Every award but the souls ends the same way: a small explosion over the icon's middle.
void explodeAward(CEyecandy& award, int16_t x, int16_t y, int16_t w, int16_t h) {
    award.dead = true;
    // Taking 16 off centres a 32-pixel frame: an icon 16 wide at x 100 has its middle at 108, so
    // the explosion starts at 92. It plays three frames of 8 updates each.
    eyecandyfront.add(new EC_SingleAnimation(&spr_fireballexplosion, static_cast<int16_t>(x + w / 2 - 16),
                                             static_cast<int16_t>(y + h / 2 - 16), 3, 8));
}

} // namespace

// ---- EC_RocketAward --------------------------------------------------------------------

EC_RocketAward::EC_RocketAward(gfxSprite* nspr, int16_t nx, int16_t ny, float nvelx, float nvely,
                               int16_t ilife, int16_t awardID, int16_t numawards)
    : spr(nspr), x(nx), y(ny), w(static_cast<int16_t>(numawards > 0 ? sheetWidth(nspr) / numawards : 0)),
      h(sheetHeight(nspr)), velx(nvelx), vely(nvely), timer(0), life(ilife), srcx(0) {
    // Needs w, which the initialisers have already set. A sheet 192 wide with 12 icons gives w 16,
    // so award 3 is cut from x 48.
    srcx = static_cast<int16_t>(awardID * w);
}

void EC_RocketAward::update() {
    // Gravity is added before the move, so a launch speed of -4 moves the icon up 3.8 on its first
    // update, and it stops rising after about 20.
    vely += 0.2f;
    y += vely;
    x += velx;
    if (++timer > life) explodeAward(*this, static_cast<int16_t>(x), static_cast<int16_t>(y), w, h);
}

void EC_RocketAward::draw() {
    if (spr) spr->draw(static_cast<int16_t>(x), static_cast<int16_t>(y), srcx, 0, w, h);
}

// ---- EC_SwirlingAward ------------------------------------------------------------------

EC_SwirlingAward::EC_SwirlingAward(gfxSprite* nspr, int16_t nx, int16_t ny, float nangle, float nradius,
                                   float nvel, int16_t ilife, int16_t awardID)
    : spr(nspr), x(nx), y(ny), w(static_cast<int16_t>(sheetWidth(nspr) / 10)), h(sheetHeight(nspr)), timer(0),
      life(ilife), srcx(0), vel(nvel), angle(nangle), radius(nradius) {
    srcx = static_cast<int16_t>(awardID * w);
}

// The offset is cut to whole pixels before the centre is added: radius 10 at angle 0 gives x + 10.
// Both update and draw go through this, so the explosion appears at the icon's own place, not at
// the centre of the spiral.
int16_t EC_SwirlingAward::drawX() const {
    return static_cast<int16_t>(
        x + static_cast<int>(static_cast<double>(radius) * cos(static_cast<double>(angle))));
}

int16_t EC_SwirlingAward::drawY() const {
    return static_cast<int16_t>(
        y + static_cast<int>(static_cast<double>(radius) * sin(static_cast<double>(angle))));
}

void EC_SwirlingAward::update() {
    // vel is in radians per update and its sign sets the direction of turn; x and y stay fixed as
    // the centre.
    angle += vel;
    radius += 3.0f;
    if (++timer > life) explodeAward(*this, drawX(), drawY(), w, h);
}

void EC_SwirlingAward::draw() {
    if (spr) spr->draw(drawX(), drawY(), srcx, 0, w, h);
}

// ---- EC_ExplodingAward -----------------------------------------------------------------

EC_ExplodingAward::EC_ExplodingAward(gfxSprite* nspr, int16_t nx, int16_t ny, float nvelx, float nvely,
                                     int16_t ilife, int16_t awardID)
    : spr(nspr), x(nx), y(ny), w(16), h(16), timer(0), life(ilife), srcx(static_cast<int16_t>(awardID * 16)),
      velx(nvelx), vely(nvely) {}

void EC_ExplodingAward::update() {
    y += vely;
    x += velx;
    if (++timer > life) explodeAward(*this, static_cast<int16_t>(x), static_cast<int16_t>(y), w, h);
}

void EC_ExplodingAward::draw() {
    if (spr) spr->draw(static_cast<int16_t>(x), static_cast<int16_t>(y), srcx, 0, w, h);
}

// ---- EC_FloatingObject -----------------------------------------------------------------

EC_FloatingObject::EC_FloatingObject(gfxSprite* nspr, int16_t nx, int16_t ny, float nvelx, float nvely,
                                     int16_t ilife, int16_t srcOffsetX, int16_t srcOffsetY, int16_t nw,
                                     int16_t nh)
    : spr(nspr), x(nx), y(ny), w(nw), h(nh), velx(nvelx), vely(nvely), timer(0), life(ilife),
      srcx(srcOffsetX), srcy(srcOffsetY) {}

void EC_FloatingObject::update() {
    y += vely;
    x += velx;
    if (++timer > life) explodeAward(*this, static_cast<int16_t>(x), static_cast<int16_t>(y), w, h);
}

void EC_FloatingObject::draw() {
    if (spr) spr->draw(static_cast<int16_t>(x), static_cast<int16_t>(y), srcx, srcy, w, h);
}

// ---- EC_SoulsAward ---------------------------------------------------------------------

EC_SoulsAward::EC_SoulsAward(gfxSprite* nspr, gfxSprite* nspr2, int16_t nx, int16_t ny, int16_t ilife,
                             float nspeed, int16_t nkillsinrow, int16_t* nawards)
    : spr(nspr), spawnspr(nspr2), x(nx), y(ny), count(nkillsinrow > 10 ? 10 : nkillsinrow), awards(nullptr),
      life(ilife), timer(0), id(0), speed(nspeed), frametimer(0), frame(0), finished(false),
      w(static_cast<int16_t>(sheetWidth(nspr2) / 7)), h(sheetHeight(nspr2)) {
    // awards stays null on this path, so count must be 0 as well: update tests count alone before
    // it reads the array.
    if (count <= 0 || !nawards) {
        count = 0;
        dead = true;
        return;
    }
    // The caller's array must hold at least count entries and is not needed after construction. A
    // run of 14 kills copies the first ten.
    awards = new int16_t[count];
    for (int16_t i = 0; i < count; i++)
        awards[i] = nawards[i];
}

EC_SoulsAward::~EC_SoulsAward() {
    delete[] awards;
}

// Runs two separate clocks: timer launches the rockets, frametimer steps the animation. The effect
// outlasts its last launch by the closing frames.
void EC_SoulsAward::update() {
    if (count <= 0) {
        dead = true; // the container's add clears the mark the constructor set
        return;
    }

    if (!finished && ++timer > speed) {
        timer = 0;
        // Straight up, give or take an eighth of a turn, in 21 steps.
        const double angle = (rand() % 21 - 10) * 0.0392699 - 1.5707963;
        // speed is both the launch interval and the rocket's velocity. At speed 5, a random step
        // of 10 gives an angle of about -1.18, hence a velocity of about 1.9 across and 4.6 up.
        eyecandyfront.add(new EC_RocketAward(&spr_awardsouls, static_cast<int16_t>(x - 8),
                                             static_cast<int16_t>(y - 8),
                                             static_cast<float>(speed * cos(angle)),
                                             static_cast<float>(speed * sin(angle)), life, awards[id], 12));
        // Once the last icon is launched, finished blocks this branch, so id never indexes past
        // the copy.
        if (++id >= count) {
            finished = true;
            // Jumps out of the 0 to 3 loop into the closing frames 4 to 6. frametimer is not
            // reset, so frame 4 gets only what is left of the current step.
            frame = 4;
        }
    }

    // Each animation step takes 7 updates, so the waiting loop of four frames repeats every 28.
    if (++frametimer <= 6) return;
    frametimer = 0;
    frame++;
    if (!finished) {
        if (frame > 3) frame = 0;
    } else if (frame > 6) {
        dead = true;
    }
}

void EC_SoulsAward::draw() {
    if (spawnspr)
        spawnspr->draw(static_cast<int16_t>(x - 16), static_cast<int16_t>(y - 16),
                       static_cast<int16_t>(frame * w), 0, w, h);
}
