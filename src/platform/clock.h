#pragma once

// The millisecond clock behind frame pacing and the sound restart guard. Code reads time
// only through clockTicks() and clockDelay(), so tests can install a manual clock.

#include <cstdint>

// The millisecond clock behind frame pacing and the sound restart guard.
// Production code reads time only through clockTicks()/clockDelay(), so tests can
// install a manual clock and run whole matches without waiting.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual uint32_t ticks() = 0;
    virtual void delay(uint32_t ms) = 0;
};

// The SDL clock (SDL_GetTicks / SDL_Delay).
Clock& systemClock();

// Installs a clock; nullptr restores the SDL clock. The caller keeps ownership.
void setClock(Clock* clock);
Clock& currentClock();

inline uint32_t clockTicks() { return currentClock().ticks(); }
inline void clockDelay(uint32_t ms) { currentClock().delay(ms); }
