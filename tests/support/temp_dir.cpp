/*
 * Gives a test its own directory tree, which disappears with its TempDir, and a working directory
 * that goes back when its ScopedCwd ends. Declare the ScopedCwd after the TempDir, so that the
 * directory is left before it is deleted.
 */
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace fs = std::filesystem;

TempDir::TempDir() : TempDir(fs::temp_directory_path().string()) {}

TempDir::TempDir(const std::string& parent) {
    std::string pattern = (fs::path(parent) / "hopbrawl-test-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in pattern itself, so root can only be taken
    // after the call.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    root = pattern;
}

TempDir::~TempDir() {
    // A destructor must not throw, so a failed removal ends in ec and is dropped.
    std::error_code ec;
    fs::remove_all(root, ec);
}

std::string TempDir::file(const std::string& relative) const { return root + "/" + relative; }

std::string TempDir::write(const std::string& relative, const std::string& contents) const {
    std::string full = file(relative);
    fs::create_directories(fs::path(full).parent_path());
    std::ofstream out(full, std::ios::binary);
    out << contents;
    return full;
}

std::string TempDir::mkdir(const std::string& relative) const {
    std::string full = file(relative);
    fs::create_directories(full);
    return full;
}

ScopedCwd::ScopedCwd(const std::string& dir) : previous(fs::current_path().string()) {
    fs::current_path(dir);
}

ScopedCwd::~ScopedCwd() {
    std::error_code ec;
    fs::current_path(previous, ec);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
