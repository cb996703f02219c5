// Data paths: where the data root is, a file's path within a pack, and small file and text
// helpers.

#include "platform/path.h"

#include <cctype>
#include <cstring>

#include <sys/stat.h>

char RVK_Root_Data_Dir[4098] = "";

namespace {

const char kGfxPackPrefix[] = "gfx/packs/";
const char kSfxPackPrefix[] = "sfx/packs/";
const char kFallbackPack[] = "Classic";

// The root is filled lazily because the catalogues resolve paths while the global
// objects are still being constructed, before any start-up code has run.
void initRootDataDir() {
    static bool are_paths_initialized = false;
    if (are_paths_initialized) return;
    std::strcpy(RVK_Root_Data_Dir, "data");
    std::strcat(RVK_Root_Data_Dir, getDirectorySeperator().c_str());
    are_paths_initialized = true;
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// The pack's own name is its catalogue entry after the last separator.
std::string packName(const std::string& pack) {
    size_t slash = pack.find_last_of('/');
    return slash == std::string::npos ? pack : pack.substr(slash + 1);
}

std::string lookUpInPack(const std::string& source, const char* prefix, const std::string& pack) {
    // The rest keeps the separator that ends the prefix: "gfx/packs/a.png" -> "/a.png".
    std::string rest = source.substr(std::strlen(prefix) - 1);
    std::string base = std::string(RVK_Root_Data_Dir) + prefix;
    std::string candidate = base + packName(pack) + rest;
    if (File_Exists(candidate)) return candidate;
    return base + kFallbackPack + rest;
}

} // namespace

std::string convertPath(const std::string& source) {
    initRootDataDir();
    return std::string(RVK_Root_Data_Dir) + source;
}

std::string convertPath(const std::string& source, const std::string& pack) {
    initRootDataDir();
    if (startsWith(source, kGfxPackPrefix)) return lookUpInPack(source, kGfxPackPrefix, pack);
    if (startsWith(source, kSfxPackPrefix)) return lookUpInPack(source, kSfxPackPrefix, pack);
    return convertPath(source);
}

bool File_Exists(const std::string fileName) {
    struct stat info;
    return stat(fileName.c_str(), &info) == 0;
}

std::string convertPartialPath(const std::string& source) {
    return source;
}

std::string getDirectorySeperator() {
    return "/";
}

char* strlwr(char* text) {
    for (char* p = text; *p; ++p)
        *p = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    return text;
}

std::string stripCreatorAndDotMap(const std::string& filename) {
    size_t underscore = filename.find('_');
    std::string name = underscore == std::string::npos ? filename : filename.substr(underscore + 1);
    if (name.size() >= 4) name.erase(name.size() - 4);
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

void GetNameFromFileName(char* dest, const char* path, size_t destsize) {
    if (!dest || destsize == 0) return;
    const char* slash = std::strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    size_t length = std::strlen(name);
    if (length > destsize - 1) length = destsize - 1;
    std::memcpy(dest, name, length);
    dest[length] = '\0';
    if (char* dot = std::strrchr(dest, '.')) *dot = '\0';
}

int GetScreenBackgroundFade() {
    return 72;
}
