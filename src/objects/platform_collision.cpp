// The moving platforms' collisions with players and moving objects.

#include "map/map.h"
#include "map/moving_platform.h"
#include "objects/object.h"
#include "player/player.h"

// NOTE: stubs until the platform collisions are built.
void CMap::movingPlatformCollision(CPlayer*) {}
void CMap::movingPlatformCollision(IO_MovingObject*) {}
void MovingPlatform::collide(CPlayer*) {}
void MovingPlatform::collide(IO_MovingObject*) {}
bool MovingPlatform::coldec_player(CPlayer*) {
    return false;
}
bool MovingPlatform::coldec_object(IO_MovingObject*) {
    return false;
}
void MovingPlatform::gettiletypes(CPlayer*, TileType* lefttile, TileType* righttile) {
    *lefttile = TILE_FREE;
    *righttile = TILE_FREE;
}
