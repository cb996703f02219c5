#include "match/globals.h"
#include "platform/gfx.h"

int main(int, char**) {
    if (!gfx_init(640, 480, false)) return 1;
    blitdest = screen;

    gfx_close();
    return 0;
}
