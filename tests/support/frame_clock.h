#pragma once

#include "platform/clock.h"
#include "support/key_events.h"

#include <cstdint>
#include <functional>

// The clock of a program that runs frames (the splash, the whole start-up): time passes
// only when the program sleeps, so a run takes no real time. Every frame sleeps once for
// more than 10 ms, and onFrame runs then (frames numbered from 1); a spin (a zero sleep)
// lets 1 ms pass, as a real one would. A 10 ms sleep is a wait for a key after a load
// failure, which is counted and answered with a key. A run that does not end by itself
// is ended with a quit request after kGiveUp frames. Installs itself for its lifetime,
// then puts the clock before it back.
class FrameClock : public Clock {
  public:
    FrameClock() : previous(&currentClock()) { setClock(this); }
    ~FrameClock() override { setClock(previous); }
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    uint32_t ticks() override { return now; }
    void delay(uint32_t ms) override {
        if (ms == 10) {
            ++keyWaits;
            pushKey(SDLK_SPACE);
        } else if (ms > 10) {
            ++frames;
            if (onFrame) onFrame(frames);
            if (frames > kGiveUp) pushQuit();
        }
        now += ms ? ms : 1;
    }

    static constexpr int kGiveUp = 2000;
    uint32_t now = 5000;
    int frames = 0;
    int keyWaits = 0;
    std::function<void(int)> onFrame;

  private:
    Clock* previous;
};
