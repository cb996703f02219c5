/*
 * Loads one program for a whole suite, writes key states straight into the global player input,
 * and builds a temporary data directory. The key helpers return the same global object, so a frame
 * lasts only until the next press or idle. A frame begins with one of those two, and andPress and
 * andHold add to it.
 */
#include "ui/menu_world.h"

#include "core/input_types.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

std::unique_ptr<HeadlessProgram> MenuWorld::program;

void MenuWorld::SetUpTestSuite() {
    program.reset(new HeadlessProgram());
    ASSERT_TRUE(program->loaded());
}

void MenuWorld::TearDownTestSuite() {
    program.reset();
}

void MenuWorld::SetUp() {
    // Stops a test before it uses a program that failed to load.
    ASSERT_TRUE(program && program->loaded());
    for (int s = 0; s < 4; s++)
        game_values.playerinput.inputcontrols[s] = &game_values.inputconfigs[s][0];
    idle();
}

void MenuWorld::TearDown() {
    idle();
}

CPlayerInput* MenuWorld::idle() {
    game_values.playerinput.ResetKeys();
    return &game_values.playerinput;
}

CPlayerInput* MenuWorld::press(int slot, int key) {
    // Clears earlier keys, so calling press twice keeps only the second key.
    idle();
    return andPress(slot, key);
}

CPlayerInput* MenuWorld::andPress(int slot, int key) {
    KeyState& state = game_values.playerinput.outputcontrols[slot].keys[key];
    state.down = state.pressed = true;
    return &game_values.playerinput;
}

CPlayerInput* MenuWorld::andHold(int slot, int key) {
    // Leaves the pressed flag alone, so a press already set on this key stands.
    game_values.playerinput.outputcontrols[slot].keys[key].down = true;
    return &game_values.playerinput;
}

MapDataDir::MapDataDir() {
    // Made absolute because a relative link target would be resolved from the link's own
    // directory.
    const fs::path shipped = fs::absolute("data");
    const fs::path copy = fs::path(dir.path()) / "data";
    fs::create_directories(copy / "maps" / "cache");
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() == "maps") continue;
        fs::create_directory_symlink(entry.path(), copy / entry.path().filename());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "maps")) {
        const fs::path name = entry.path().filename();
        if (name == "cache") continue;
        // Maps are copied so that writing to one changes the copy, not the shipped file behind a
        // link.
        if (entry.path().extension() == ".map")
            fs::copy_file(entry.path(), copy / "maps" / name);
        else
            fs::create_symlink(entry.path(), copy / "maps" / name);
    }
    cwd.reset(new ScopedCwd(dir.path()));
}

MapDataDir::~MapDataDir() {
    cwd.reset();
}

std::string MapDataDir::data(const std::string& relative) const {
    return dir.path() + "/data/" + relative;
}

std::vector<std::string> MapDataDir::thumbnails() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(data("maps/cache")))
        if (entry.path().extension() == ".bmp") names.push_back(entry.path().filename().string());
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}
