// The map's moving platforms: their update and drawing, their return to the start, and the
// no-spawn zones they sweep.

#include "map/map.h"
#include "map/moving_platform.h"

void CMap::updatePlatforms() {
    for (int16_t i = 0; i < platform_count; i++)
        platforms[i]->update();
}

void CMap::drawPlatforms() {
    for (int16_t i = 0; i < platform_count; i++)
        platforms[i]->draw();
}

void CMap::drawPlatforms(int16_t xoffset, int16_t yoffset) {
    for (int16_t i = 0; i < platform_count; i++)
        platforms[i]->draw(xoffset, yoffset);
}

void CMap::resetPlatforms() {
    for (int16_t i = 0; i < platform_count; i++)
        platforms[i]->ResetPath();
}

void CMap::CalculatePlatformNoSpawnZones() {
    for (int16_t i = 0; i < platform_count; i++)
        platforms[i]->CalculateNoSpawnZone(0.0f);
}

bool CMap::IsInPlatformNoSpawnZone(int16_t x, int16_t y, int16_t w, int16_t h) const {
    for (int16_t i = 0; i < platform_count; i++)
        if (platforms[i]->IsInNoSpawnZone(x, y, w, h)) return true;
    return false;
}
