// A moving platform's travel along its path, its pre-drawn picture and its no-spawn zone.

#include "map/moving_platform.h"

#include "map/map.h"
#include "platform/gfx.h"

#include <cmath>
#include <cstdio>

namespace {

// Moves a block of tiles back and forth between the two end points of a straight path. The
// constructor paints the tiles once into a surface and splits the path's speed into x and y parts;
// each update adds those parts to a float position and, on reaching the target, snaps to it and
// turns round. Position means the platform's centre, kept as floats for the motion and as
// truncated 16-bit pixels for drawing. The no-spawn zone is a stored box, so CalculateNoSpawnZone
// must run before a query and again after the platform has moved.
constexpr double kStopSpeed = 0.01; // slower than this along an axis counts as not moving

// Truncation toward zero into 16 bits. NOTE: paths are not confined to the screen, so a far
// point saturates instead of wrapping (a plain conversion would be undefined there).
int16_t truncToInt16(double v) {
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    // Otherwise 40000.0 gives 32767 and -3.7 gives -3.
    if (std::isnan(v)) return 0;
    if (v >= 32767.0) return 32767;
    if (v <= -32768.0) return -32768;
    return int16_t(v);
}

} // namespace

MovingPlatformPath::MovingPlatformPath(float vel, float startX, float startY, float endX, float endY)
    : velocity(vel), angle(0.0f), start_x(startX), start_y(startY), end_x(endX), end_y(endY) {
    CalculateAngle();
}

// Angles are in radians with y growing downwards, so a quarter turn (1.5707963) points down the
// screen.
void MovingPlatformPath::CalculateAngle() {
    float dx = end_x - start_x;
    float dy = end_y - start_y;
    if (dx == 0.0f)
        angle = dy > 0.0f ? 1.5707963f : 4.712389f; // NOTE: two equal points point up
    else if (dy == 0.0f)
        angle = dx > 0.0f ? 0.0f : 3.1415927f;
    else
        angle = float(atan2(double(dy), double(dx)));
}

// Takes ownership of the path and of tiledata, an array of w columns with h tiles each; the
// destructor frees them with delete and delete[], so they must come from new and must not be
// shared.
MovingPlatform::MovingPlatform(int16_t** tiledata, int16_t w, int16_t h, MovingPlatformPath* pPath,
                               bool fForward, bool fPreview)
    : tiles(tiledata), width_tiles(w), height_tiles(h), surface(nullptr), forward(fForward),
      start_forward(fForward), path(pPath) {
    int16_t size = fPreview ? 16 : 32;
    SDL_Surface* source = g_map.tileset_images[fPreview ? 1 : 0];
    if (fPreview) {
        // Preview tiles are half size, so speed and end points are halved in the path object
        // itself. The angle stays valid because both axes shrink alike.
        path->velocity /= 2.0f;
        path->start_x /= 2.0f;
        path->start_y /= 2.0f;
        path->end_x /= 2.0f;
        path->end_y /= 2.0f;
    }

    width_px = int16_t(w * size);
    height_px = int16_t(h * size);
    // A platform 3 tiles wide at 32 pixels is 96 wide with a half width of 48; centred on x = 200,
    // its left edge is at 152.
    half_width = int16_t(width_px / 2);
    half_height = int16_t(height_px / 2);

    xf(path->start_x);
    yf(path->start_y);
    old_x = x;
    old_y = y;

    surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width_px, height_px, 16, 0, 0, 0, 0);
    if (surface) {
        // Magenta becomes the colour key below, so cells that receive no tile stay transparent.
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 255));
        for (int16_t i = 0; i < w; i++) {
            for (int16_t j = 0; j < h; j++) {
                int16_t t = tiles[i][j];
                if (t < 0 || t >= TILESETSIZE || !source) continue;
                // Tile numbers run row by row through the tile set: TILESETWIDTH + 2 is column 2
                // of row 1, at pixel (64, 32) for full-size tiles.
                SDL_Rect src = {int16_t(size * (t % TILESETWIDTH)), int16_t(size * (t / TILESETWIDTH)),
                                uint16_t(size), uint16_t(size)};
                SDL_Rect dst = {int16_t(size * i), int16_t(size * j), uint16_t(size), uint16_t(size)};
                SDL_BlitSurface(source, &src, surface, &dst);
            }
        }
        if (SDL_SetColorKey(surface, SDL_SRCCOLORKEY, SDL_MapRGB(surface->format, 255, 0, 255)) < 0)
            printf("\n ERROR: Couldn't set ColorKey for moving platform: %s\n", SDL_GetError());
    }

    src_rect = SDL_Rect{0, 0, uint16_t(width_px), uint16_t(height_px)};
    dst_rect = SDL_Rect{int16_t(x_px - half_width), int16_t(y_px - half_height), uint16_t(width_px),
                        uint16_t(height_px)};

    // With speed 5 on a path from (0, 0) to (300, 400), this gives 3 along x and 4 along y.
    vel_x = float(path->velocity * cos(double(path->angle)));
    vel_y = float(path->velocity * sin(double(path->angle)));
    if (!forward) {
        vel_x = -vel_x;
        vel_y = -vel_y;
    }
    old_vel_x = vel_x;
    old_vel_y = vel_y;

    target_x = forward ? path->end_x : path->start_x;
    target_y = forward ? path->end_y : path->start_y;
    zone_top = zone_bottom = zone_left = zone_right = 0;
}

MovingPlatform::~MovingPlatform() {
    for (int16_t i = 0; i < width_tiles; i++)
        delete[] tiles[i];
    delete[] tiles;
    delete path;
    if (surface) SDL_FreeSurface(surface);
}

void MovingPlatform::xf(float nx) {
    x = nx;
    x_px = truncToInt16(nx);
}

void MovingPlatform::yf(float ny) {
    y = ny;
    y_px = truncToInt16(ny);
}

void MovingPlatform::update() {
    old_x = x;
    old_y = y;
    old_vel_x = vel_x;
    old_vel_y = vel_y;

    x += vel_x;
    y += vel_y;

    bool arrived = false;
    if (vel_x < -kStopSpeed || vel_x > kStopSpeed) {
        bool xdone = vel_x < 0.0f ? x <= target_x : x >= target_x;
        // An axis that hardly moves counts as done, since it might never cross its target; a
        // diagonal leg ends only when both axes have reached theirs.
        bool ydone = true;
        if (vel_y < -kStopSpeed)
            ydone = y <= target_y;
        else if (vel_y > kStopSpeed)
            ydone = y >= target_y;
        arrived = xdone && ydone;
    } else if (vel_y > kStopSpeed) {
        arrived = y >= target_y;
    } else if (vel_y < -kStopSpeed) {
        arrived = y <= target_y;
    } else {
        printf("Platform is not moving.  This is probably a problem!\n");
    }

    if (arrived) {
        // The overshoot is dropped: each leg ends exactly on its end point.
        xf(target_x);
        yf(target_y);
        // Must follow the snap, because it replaces target_x and target_y with the opposite end.
        FlipDirection();
    }

    x_px = truncToInt16(x);
    y_px = truncToInt16(y);
}

void MovingPlatform::FlipDirection() {
    forward = !forward;
    target_x = forward ? path->end_x : path->start_x;
    target_y = forward ? path->end_y : path->start_y;

    // Recomputed from the path rather than negated, so both directions derive from the same speed
    // and angle.
    double vx = path->velocity * cos(double(path->angle));
    double vy = path->velocity * sin(double(path->angle));
    if (!forward) {
        vx = -vx;
        vy = -vy;
    }
    vel_x = float(vx);
    vel_y = float(vy);
    // The rounded angle of a vertical path leaves a tiny cosine instead of zero; clearing it keeps
    // the platform from drifting sideways.
    if (vel_x > -kStopSpeed && vel_x < kStopSpeed) vel_x = 0.0f;
    if (vel_y > -kStopSpeed && vel_y < kStopSpeed) vel_y = 0.0f;
}

void MovingPlatform::ResetPath() {
    xf(path->start_x);
    yf(path->start_y);
    old_x = x;
    old_y = y;
    forward = start_forward;
}

void MovingPlatform::draw() {
    draw(0, 0);
}

void MovingPlatform::draw(int16_t xoffset, int16_t yoffset) {
    if (!surface || !blitdest) return;
    // Summed as int so that a result outside 16 bits can be detected below instead of wrapping.
    int dx = x_px - half_width + x_shake + xoffset;
    int dy = y_px - half_height + y_shake + yoffset;
    if (dx < INT16_MIN || dx > INT16_MAX || dy < INT16_MIN || dy > INT16_MAX)
        return; // far off the screen: no 16-bit rectangle can hold it
    // The rectangle is filled in anew for each draw because SDL_BlitSurface writes the clipped
    // result back into it.
    dst_rect.x = int16_t(dx);
    dst_rect.y = int16_t(dy);
    dst_rect.w = uint16_t(width_px);
    dst_rect.h = uint16_t(height_px);
    if (SDL_BlitSurface(surface, &src_rect, blitdest, &dst_rect) < 0)
        fprintf(stderr, "SDL_BlitSurface error: %s\n", SDL_GetError());
}

// Widens the platform's box on both sides by the distance covered in lookahead updates, whichever
// way it is heading. At x = 200 with half width 48, speed 2 and lookahead 30, the reach is 108 and
// the zone spans 92 to 308.
void MovingPlatform::CalculateNoSpawnZone(float lookahead) {
    float hx = float(fabs(double(vel_x)) * lookahead + half_width);
    float hy = float(fabs(double(vel_y)) * lookahead + half_height);
    zone_left = truncToInt16(x - hx);
    zone_right = truncToInt16(x + hx);
    zone_top = truncToInt16(y - hy);
    zone_bottom = truncToInt16(y + hy);
}

bool MovingPlatform::IsInNoSpawnZone(int16_t bx, int16_t by, int16_t w, int16_t h) const {
    // The left and top limits are inclusive, the right and bottom ones exclusive. For a zone from
    // 92 to 308, a box 32 wide at 60 just touches and counts as inside, while one at 308 does not.
    if (bx + w < zone_left || bx >= zone_right) return false;
    if (by + h < zone_top || by >= zone_bottom) return false;
    return true;
}
