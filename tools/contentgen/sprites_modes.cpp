#include "art_sprites.h"
namespace art {
void generateModeSprites(const Output&) {}
} // namespace art
