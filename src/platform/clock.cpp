// The millisecond clock behind frame pacing and the sound restart guard.

#include "platform/clock.h"

#include <SDL.h>

namespace {

class SdlClock : public Clock {
  public:
    uint32_t ticks() override { return SDL_GetTicks(); }
    void delay(uint32_t ms) override { SDL_Delay(ms); }
};

Clock* g_clock = nullptr;

} // namespace

Clock& systemClock() {
    static SdlClock clock;
    return clock;
}

void setClock(Clock* clock) { g_clock = clock; }

Clock& currentClock() { return g_clock ? *g_clock : systemClock(); }
