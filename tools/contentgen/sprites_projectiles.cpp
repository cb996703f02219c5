#include "art_sprites.h"
namespace art {
void generateProjectileSprites(const Output&) {}
} // namespace art
