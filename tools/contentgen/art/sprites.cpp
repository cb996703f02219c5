// The game sprites of the Classic graphics pack, family by family.
#include "art/sprites.h"

void generateSprites(Output& out) {
    art::generateBlockSprites(out);
    art::generateItemSprites(out);
    art::generateEnemySprites(out);
    art::generateProjectileSprites(out);
    art::generateEffectSprites(out);
    art::generateAwardSprites(out);
    art::generateModeSprites(out);
}
