#pragma once

// Shared by the catalogue tests: a temporary working directory holding its own data/
// tree, plus standard-input and standard-output plumbing for the messages and waits.

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

// A temporary directory that is the working directory for the test's lifetime, so that
// the catalogues' "data/" is the test's own.
class DataTree : public ::testing::Test {
  protected:
    DataTree() : cwd(tmp.path()) {}

    // Writes data/<relative>.
    std::string write(const std::string& relative, const std::string& contents = "x") {
        return tmp.write("data/" + relative, contents);
    }
    std::string mkdir(const std::string& relative) { return tmp.mkdir("data/" + relative); }

    TempDir tmp;

  private:
    ScopedCwd cwd;
};

// The names of a directory in the order the file system yields them ("." and ".." left
// out), which is the order every catalogue keeps.
inline std::vector<std::string> directoryOrder(const std::string& path) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(path.c_str())) {
        while (dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(dir);
    }
    return names;
}

// Feeds standard input from a string for the object's lifetime.
class ScopedStdin {
  public:
    explicit ScopedStdin(const TempDir& tmp, const std::string& contents) : saved(dup(0)) {
        std::string file = tmp.write("stdin.txt", contents);
        int fd = open(file.c_str(), O_RDONLY);
        dup2(fd, 0);
        close(fd);
        clearerr(stdin);
    }
    ~ScopedStdin() {
        dup2(saved, 0);
        close(saved);
        clearerr(stdin);
    }

  private:
    int saved;
};
