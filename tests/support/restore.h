#pragma once

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>

// Puts a global (a value, an array of values, a plain record) back as it was when the
// guard was made, also when a failed assertion ends the test early.
//   ScopedRestore keep(blitdest);    // the test may change it
//   ScopedRestore shake(x_shake, 3); // ... or the guard sets it at once
template <typename T> class ScopedRestore {
    static_assert(std::is_trivially_copyable_v<T>, "the saved state is a copy of the bytes");

  public:
    explicit ScopedRestore(T& target) : target(target) { std::memcpy(saved, &target, sizeof(T)); }
    template <typename V> ScopedRestore(T& target, V value) : ScopedRestore(target) {
        target = static_cast<T>(value);
    }
    ~ScopedRestore() { std::memcpy(&target, saved, sizeof(T)); }
    ScopedRestore(const ScopedRestore&) = delete;
    ScopedRestore& operator=(const ScopedRestore&) = delete;

  private:
    T& target;
    alignas(T) unsigned char saved[sizeof(T)];
};

template <typename T> ScopedRestore(T&) -> ScopedRestore<T>;
template <typename T, typename V> ScopedRestore(T&, V) -> ScopedRestore<T>;

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = getenv(name)) previous = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name;
    std::optional<std::string> previous;
};
