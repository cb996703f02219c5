#include "contentgen.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

void Output::mkdir(const std::string& relative) const {
    std::error_code ec;
    fs::create_directories(path(relative), ec);
    if (ec) {
        std::fprintf(stderr, "contentgen: cannot create %s: %s\n", path(relative).c_str(),
                     ec.message().c_str());
        std::exit(1);
    }
}

void Output::write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    std::string full = path(relative);
    mkdir(fs::path(relative).parent_path().string());
    std::ofstream f(full, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) {
        std::fprintf(stderr, "contentgen: cannot write %s\n", full.c_str());
        std::exit(1);
    }
}

void Output::write(const std::string& relative, const std::string& text) const {
    write(relative, std::vector<uint8_t>(text.begin(), text.end()));
}
