#pragma once

#include "platform/clock.h"

// A clock that moves only when told to; delay() advances it instantly.
// Installs itself for the lifetime of the object, then puts the clock before it back.
class ManualClock : public Clock {
  public:
    explicit ManualClock(uint32_t start = 1000) : now(start), previous(&currentClock()) { setClock(this); }
    ~ManualClock() override { setClock(previous); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    uint32_t ticks() override { return now; }
    void delay(uint32_t ms) override {
        now += ms;
        delayed += ms;
    }
    void advance(uint32_t ms) { now += ms; }

    uint32_t now;
    uint32_t delayed = 0;

  private:
    Clock* previous;
};
