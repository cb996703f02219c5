#pragma once

// Where a menu test runs: a fresh directory that PWD names (the options file goes there)
// and that the test works in, with a data/ tree that links to the generated one
// except for "maps/cache/", a real empty directory. Saving the options also saves the map
// summary cache there, so the generated data stays as it is while other tests read it.

#include "support/restore.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <memory>
#include <string>

class MenuHome {
  public:
    MenuHome() {
        namespace fs = std::filesystem;
        const fs::path built = fs::current_path() / "data";
        const fs::path data = fs::path(home.path()) / "data";
        fs::create_directories(data / "maps" / "cache");
        for (const fs::directory_entry& entry : fs::directory_iterator(built))
            if (entry.path().filename() != "maps")
                fs::create_symlink(entry.path(), data / entry.path().filename());
        for (const fs::directory_entry& entry : fs::directory_iterator(built / "maps"))
            if (entry.path().filename() != "cache")
                fs::create_symlink(entry.path(), data / "maps" / entry.path().filename());
        cwd = std::make_unique<ScopedCwd>(home.path());
    }

    std::string file(const std::string& relative) const { return home.file(relative); }
    const std::string& path() const { return home.path(); }

  private:
    TempDir home;
    ScopedEnv pwd{"PWD", home.path().c_str()};
    std::unique_ptr<ScopedCwd> cwd;
};
