// Directory listing and the simple catalogues built on it: map filters, announcer packs,
// tours, graphics packs and sound packs.

#include "platform/dirlist.h"

#include "platform/path.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

// Reads directories into lists of full paths and keeps a current position in each list.
// DirectoryListing wraps the opendir handle, and its two walks, by suffix and by subdirectory,
// share readEntry and therefore one read position. The list constructors run such a walk to its
// end, after which selection works on the stored strings alone. An empty list is marked by current
// being -1, which the selection methods preserve by returning early.
bool endsWith(const std::string& text, const std::string& suffix) {
    // The length test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// ---- DirectoryListing ----------------------------------------------------------------

DirectoryListing::DirectoryListing(const std::string& path_, const std::string& suffix_)
    : is_open(false), path(path_), suffix(suffix_), handle(nullptr), entry(nullptr) {
    handle = opendir(path.c_str());
    is_open = handle != nullptr;
}

DirectoryListing::~DirectoryListing() {
    // A failed opendir leaves the handle null, and closedir must not be given that.
    if (handle) closedir(handle);
}

bool DirectoryListing::readEntry(std::string& name) {
    if (!is_open) return false;
    entry = readdir(handle);
    if (!entry) return false;
    // Copied at once, because a later readdir on the same handle may overwrite the entry.
    name = entry->d_name;
    return true;
}

bool DirectoryListing::operator()(std::string& name) {
    while (readEntry(name)) {
        if (endsWith(name, suffix)) return true;
    }
    return false;
}

bool DirectoryListing::NextDirectory(std::string& name) {
    while (readEntry(name)) {
        struct stat status;
        // stat needs the full name, as a bare one would be looked up in the working directory. An
        // entry it cannot read is skipped and the walk goes on.
        if (stat(fullName(name).c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) continue;
        if (name == "." || name == ".." || name == "CVS" || name == ".svn") continue;
        return true;
    }
    return false;
}

std::string DirectoryListing::fullName(const std::string& name) const {
    return path + name;
}

// ---- SimpleFileList ------------------------------------------------------------------

SimpleFileList::SimpleFileList() : current(-1) {}

SimpleFileList::SimpleFileList(const std::string& path, const std::string& suffix) : current(-1) {
    DirectoryListing listing(path, suffix);
    std::string name;
    while (listing(name))
        files.push_back(listing.fullName(name));
    current = files.empty() ? -1 : 0;
}

SimpleFileList::~SimpleFileList() {}

const char* SimpleFileList::GetIndex(unsigned int i) const {
    return i < files.size() ? files[i].c_str() : nullptr;
}

const char* SimpleFileList::current_name() const {
    return current < 0 ? nullptr : files[current].c_str();
}

void SimpleFileList::SetCurrent(unsigned int i) {
    if (files.empty()) return;
    current = i < files.size() ? (int)i : 0;
}

void SimpleFileList::next() {
    if (files.empty()) return;
    // With three files and current at 2, 2 + 1 reaches the count and gives 0.
    current = current + 1 >= GetCount() ? 0 : current + 1;
}

void SimpleFileList::prev() {
    if (files.empty()) return;
    current = current <= 0 ? GetCount() - 1 : current - 1;
}

void SimpleFileList::random() {
    // Without this return an empty list would compute rand() % 0, which is undefined.
    if (files.empty()) return;
    current = rand() % GetCount();
}

// ---- SimpleDirectoryList -------------------------------------------------------------

SimpleDirectoryList::SimpleDirectoryList(const std::string& path) {
    // NextDirectory never looks at the suffix, so an empty one is passed.
    DirectoryListing listing(path, "");
    std::string name;
    while (listing.NextDirectory(name))
        files.push_back(listing.fullName(name));

    if (files.empty()) {
        // NOTE: blocks until a character (or the end of input) arrives, so that the message
        // stays readable on the handheld before start-up gives up.
        printf("ERROR: Empty directory.  %s\n", path.c_str());
        fflush(stdout);
        getchar();
    }
    // The protected base constructor left current at -1, so it is set again now that the entries
    // are known.
    current = files.empty() ? -1 : 0;
}

// ---- Fixed catalogues ----------------------------------------------------------------

FiltersList::FiltersList() : SimpleFileList(convertPath("filters/"), ".txt") {}
AnnouncerList::AnnouncerList() : SimpleFileList(convertPath("sfx/announcer/"), ".txt") {}
TourList::TourList() : SimpleFileList(convertPath("tours/"), ".txt") {}
// Each GraphicsList object scans the directory itself, so the menu's and the game's lists keep
// separate current entries.
GraphicsList::GraphicsList() : SimpleDirectoryList(convertPath("gfx/packs/")) {}
SoundsList::SoundsList() : SimpleDirectoryList(convertPath("sfx/packs/")) {}
