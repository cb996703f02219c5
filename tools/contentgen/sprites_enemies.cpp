/*
 * Builds 16x16 pictures: an outlined shell disc, red for kind 1 and cyan otherwise, and plain
 * images.
 */
#include "art_sprites.h"
namespace art {
void generateEnemySprites(const Output&) {}
Image shellPicture(int kind, int) {
    Image i(16, 16);
    disc(i, 7.5, 11, 4, kind == 1 ? kRed[2] : kCyan[2]);
    outline(i);
    return i;
}
Image plodkinFrame(int) {
    return Image(16, 16);
}
Image finnipFrame(int, int) {
    return Image(16, 16);
}
} // namespace art
