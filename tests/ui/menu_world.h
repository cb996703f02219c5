#pragma once

// The menu widgets' test world: the program loaded as start-up loads it (display, menu and
// game graphics, skins, catalogues), a data directory of the tests' own for everything
// that a widget writes, and one frame of menu keys at a time.

#include "core/game_values.h"
#include "support/headless_match.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// One program for a whole suite of widget tests (loading it takes the splash's time).
class MenuWorld : public testing::Test {
  public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

  protected:
    void SetUp() override;
    void TearDown() override;

    // Clears every key, then presses `key` of `slot` this frame (the key also held).
    CPlayerInput* press(int slot, int key);
    // Adds a pressed key to the frame being built.
    CPlayerInput* andPress(int slot, int key);
    // Holds a key down without a press this frame.
    CPlayerInput* andHold(int slot, int key);
    // No key at all this frame.
    CPlayerInput* idle();

    static std::unique_ptr<HeadlessProgram> program;
};

// A copy of the data directory whose "maps/" holds copies of the shipped maps and an empty
// "maps/cache/" (the rest links to the tests' generated data); the working directory is moved into
// it for the object's life, so that every data path of the program resolves there.
class MapDataDir {
  public:
    MapDataDir();
    ~MapDataDir();
    MapDataDir(const MapDataDir&) = delete;
    MapDataDir& operator=(const MapDataDir&) = delete;

    // Full paths below the copy's data directory.
    std::string data(const std::string& relative) const;
    // The ".bmp" files now in "maps/cache/", by name.
    std::vector<std::string> thumbnails() const;

  private:
    TempDir dir;
    std::unique_ptr<ScopedCwd> cwd;
};
