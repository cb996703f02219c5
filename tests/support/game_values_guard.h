#pragma once

#include "core/game_values.h"

#include <new>

// Between tests game_values is as the program starts: every field zero (a test that needs
// the defaults sets them). A test that changes the record holds this guard, which puts that
// state back when the test ends, also after a failed assertion. The record cannot be
// copied, so it is built anew in place; the map-filter arrays stay with whoever made them.
class ScopedGameValues {
  public:
    ScopedGameValues() = default;
    ~ScopedGameValues() {
        game_values.~gv();
        new (&game_values) gv();
    }
    ScopedGameValues(const ScopedGameValues&) = delete;
    ScopedGameValues& operator=(const ScopedGameValues&) = delete;
};
