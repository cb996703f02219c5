#pragma once

#include "platform/gfx.h"

#include <SDL.h>

// A global sheet lent to a test: the sprite draws `sheet` for the object's life, then gets
// back the picture it had (a program loaded by an earlier test of the process keeps its own).
class LentSheet {
  public:
    LentSheet(gfxSprite& sprite, SDL_Surface* sheet) : sprite(sprite), kept(sprite.getSurface()) {
        if (kept) kept->refcount++; // survives setSurface's free
        sprite.setSurface(sheet);
    }
    ~LentSheet() { sprite.setSurface(kept); }
    LentSheet(const LentSheet&) = delete;
    LentSheet& operator=(const LentSheet&) = delete;

  private:
    gfxSprite& sprite;
    SDL_Surface* kept;
};
