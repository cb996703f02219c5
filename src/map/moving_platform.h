#pragma once

// A small grid of tiles with its own pre-drawn picture that travels back and forth on a
// straight line between two points, carrying what stands on it.

#include <SDL.h>

#include <cstdint>

// Velocity in pixels per update; the two points are the platform's centre at each end.
class CPlayer;
class IO_MovingObject;
enum TileType : int32_t; // map/map.h
struct MoverSpan;        // objects/platform_collision.cpp

class MovingPlatformPath {
  public:
    MovingPlatformPath(float vel, float startX, float startY, float endX, float endY);

    void CalculateAngle();

    float velocity;
    float angle; // radians, from the start point towards the end point
    float start_x, start_y;
    float end_x, end_y;
};

class MovingPlatform {
  public:
    // Takes ownership of the tile grid (tiles[column][row], 960 = no tile) and of the path.
    // A preview platform is built at half scale: 16-pixel tiles, path and speed halved.
    MovingPlatform(int16_t** tiledata, int16_t w, int16_t h, MovingPlatformPath* pPath, bool fForward,
                   bool fPreview);
    ~MovingPlatform();
    MovingPlatform(const MovingPlatform&) = delete;
    MovingPlatform& operator=(const MovingPlatform&) = delete;

    void xf(float xf);
    void yf(float yf);

    // One step of travel; on reaching the target the platform stops exactly on it and reverses.
    void update();
    void FlipDirection();
    // Back to the start point and starting direction; velocity and target are kept.
    void ResetPath();

    void draw();
    void draw(int16_t xoffset, int16_t yoffset);

    // The platform's rectangle grown on each side by the distance it covers in `lookahead`
    // updates at its current speed.
    void CalculateNoSpawnZone(float lookahead);
    bool IsInNoSpawnZone(int16_t x, int16_t y, int16_t w, int16_t h) const;

    // The collisions with players and moving objects. NOTE: they move players and objects, so
    // they are defined with the object physics (objects/platform_collision.cpp), above the map.
    // Resolves the mover against this platform: pushed out sideways, landing and riding,
    // bumping its head, killed by deadly tiles or crushed.
    void collide(CPlayer* player);
    void collide(IO_MovingObject* object);
    // The mover's box at its nextfy overlaps the platform.
    bool coldec_player(CPlayer* player);
    bool coldec_object(IO_MovingObject* object);
    // The types of the platform cells under the player's left and right foot.
    void gettiletypes(CPlayer* player, TileType* lefttile, TileType* righttile);

    int16_t** tiles;
    int16_t x_px, y_px; // centre, truncated toward zero
    int16_t width_px, height_px;
    int16_t width_tiles, height_tiles;
    int16_t half_width, half_height;
    float x, y; // centre
    float old_x, old_y;
    float old_vel_x, old_vel_y; // what the last update moved by
    SDL_Surface* surface;       // owned, colour key (255, 0, 255)
    SDL_Rect src_rect;
    SDL_Rect dst_rect;
    bool forward;
    bool start_forward;
    MovingPlatformPath* path; // owned
    float vel_x, vel_y;
    float target_x, target_y;
    int16_t zone_top, zone_bottom, zone_left, zone_right;

  private:
    // The rules of collide, in the order it applies them. The side pushes answer true when
    // the mover was crushed (the collision ends there).
    bool pushPlayerSideways(CPlayer* player, float rvx);
    bool stopPlayerMovingRight(CPlayer* player, const MoverSpan& span);
    bool stopPlayerMovingLeft(CPlayer* player, const MoverSpan& span);
    void landPlayer(CPlayer* player, float leftx, float rightx, bool isprotected);
    void catchPlayerOnOneWayTile(CPlayer* player, int16_t row, bool floor);
    void landPlayerOnFloor(CPlayer* player, int16_t row, TileType t1, TileType t2, bool floor,
                           bool isprotected);
    // The player stands on the platform's tile row `row` and rides it.
    void carryPlayer(CPlayer* player, int16_t row);
    void bumpPlayerHead(CPlayer* player, float leftx, float rightx, bool isprotected);

    bool pushObjectSideways(IO_MovingObject* object, float rvx);
    void landObject(IO_MovingObject* object, float leftx, float rightx);
    void bumpObjectTop(IO_MovingObject* object, float leftx, float rightx);
};
