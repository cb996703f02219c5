// Map drawing: the back and front pictures rendered once per game, the front layer redrawn
// over the players inside the draw areas, and the animated tiles as looping effects.

#include "map/map.h"

void CMap::drawbackanimations() {
    back_animations.draw();
}

void CMap::drawfrontanimations() {
    front_animations.draw();
}

void CMap::clearAnimations() {
    back_animations.clean();
    front_animations.clean();
}
