#pragma once

#include <string>

// A fresh directory below the system's temporary directory (or below `parent`), removed
// with everything in it when the object goes away.
class TempDir {
  public:
    TempDir();
    explicit TempDir(const std::string& parent);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return root; }
    // root + "/" + relative
    std::string file(const std::string& relative) const;
    // Writes a file (creating its parent directories) and returns its full path.
    std::string write(const std::string& relative, const std::string& contents) const;
    // Creates a directory (and its parents) and returns its full path.
    std::string mkdir(const std::string& relative) const;

  private:
    std::string root;
};

// Runs a scope with the working directory changed, restoring it afterwards.
class ScopedCwd {
  public:
    explicit ScopedCwd(const std::string& dir);
    ~ScopedCwd();
    ScopedCwd(const ScopedCwd&) = delete;
    ScopedCwd& operator=(const ScopedCwd&) = delete;

  private:
    std::string previous;
};

// Reads a whole file into a string; empty when it cannot be opened.
std::string readFile(const std::string& path);
