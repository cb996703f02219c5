// Map drawing: the back and front pictures rendered once per game, the front layer redrawn
// over the players inside the draw areas, and the animated tiles as looping effects.

#include "core/game_values.h"
#include "map/map.h"
#include "platform/animation_effects.h"
#include "platform/gfx.h"
#include "platform/manifests.h"

namespace {

// Tiles that move are never rendered into a picture: each becomes a looping animation of
// 32x32 frames, one frame every 8 game frames, from one row of its strip.
struct AnimatedTile {
    int16_t tile;
    gfxSprite* strip;
    int16_t frames;
    int16_t srcy;
    int16_t firstframe;
};

const AnimatedTile kAnimatedTiles[] = {
    {940, &spr_maplava, 3, 32, 0},      {941, &spr_maplava, 3, 32, 1},
    {942, &spr_maplava, 3, 32, 2},      {652, &spr_mapwater, 4, 0, 0},
    {653, &spr_mapwater, 4, 0, 1},      {654, &spr_mapwater, 4, 0, 2},
    {655, &spr_mapwater, 4, 0, 3},      {495, &spr_mapwaterfall, 4, 0, 0},
    {559, &spr_mapwaterfall, 4, 0, 0},  {780, &spr_mapwaterfall, 4, 0, 0},
    {527, &spr_mapwaterfall, 4, 32, 0}, {591, &spr_mapwaterfall, 4, 32, 0},
    {812, &spr_mapwaterfall, 4, 32, 0}, {817, &spr_maplamp, 4, 0, 0},
};
constexpr int16_t kAnimationDelay = 8;

const AnimatedTile* animatedTile(int16_t tile) {
    for (const AnimatedTile& a : kAnimatedTiles)
        if (a.tile == tile) return &a;
    return nullptr;
}

} // namespace

void CMap::draw(SDL_Surface* target, int layer, bool front) {
    if (layer < 0 || layer >= MAPLAYERS) return;
    CEyecandyContainer& animations = front ? front_animations : back_animations;
    for (int x = 0; x < MAPWIDTH; x++) {
        for (int y = 0; y < MAPHEIGHT; y++) {
            int16_t t = tiles[x][y][layer];
            if (t < 0 || t >= TILESETSIZE) continue; // 960: no tile
            if (const AnimatedTile* a = animatedTile(t)) {
                // A full container deletes the new effect: that tile then shows nothing.
                animations.add(new EC_LoopingAnimation(a->strip, int16_t(x * TILESIZE), int16_t(y * TILESIZE),
                                                       a->frames, kAnimationDelay, 0, 0, a->srcy,
                                                       a->firstframe, TILESIZE, TILESIZE));
                continue;
            }
            if (!tileset_images[0] || !target) continue;
            tile_src_rect = SDL_Rect{tile_src_x32[t], tile_src_y32[t], TILESIZE, TILESIZE};
            // SDL writes the clipped size back into the destination: set it for every tile.
            tile_dst_rect = SDL_Rect{int16_t(x * TILESIZE), int16_t(y * TILESIZE), TILESIZE, TILESIZE};
            SDL_BlitSurface(tileset_images[0], &tile_src_rect, target, &tile_dst_rect);
        }
    }
}

void CMap::predrawbackground(gfxSprite& background, gfxSprite& mapspr) {
    SDL_Surface* picture = mapspr.getSurface();
    if (picture && background.getSurface())
        SDL_BlitSurface(background.getSurface(), nullptr, picture, nullptr);
    draw(picture, 0, false);
    draw(picture, 1, false);
    if (!game_values.toplayer) {
        draw(picture, 2, false);
        draw(picture, 3, false);
    }
}

void CMap::predrawforeground(gfxSprite& foregroundspr) {
    SDL_Surface* picture = foregroundspr.getSurface();
    if (picture) {
        Uint32 key = SDL_MapRGB(picture->format, 255, 0, 255);
        SDL_FillRect(picture, nullptr, key);
        SDL_SetColorKey(picture, SDL_SRCCOLORKEY, key);
    }
    // NOTE: built whatever the top-layer option says; with the option off it is never drawn.
    draw(picture, 2, true);
    draw(picture, 3, true);
}

void CMap::drawfrontlayer() {
    for (int16_t i = 0; i < draw_area_count; i++) {
        const SDL_Rect& r = draw_areas[i];
        spr_frontmap.draw(r.x, r.y, r.x, r.y, int16_t(r.w), int16_t(r.h));
    }
}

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
