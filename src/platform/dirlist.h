#pragma once

// Directory listing and the simple catalogues built on it: the map filters, the
// announcer packs, the tours, the graphics packs and the sound packs. Each catalogue
// reads its directory once, in its constructor, and never changes its entries.

#include <dirent.h>

#include <string>
#include <vector>

// True when text ends with suffix, byte for byte (letter case matters); an empty suffix
// ends every text.
bool endsWith(const std::string& text, const std::string& suffix);

// Walks one directory in the order the file system yields its entries.
class DirectoryListing {
  public:
    // Every caller passes a path that ends with "/". Prints nothing when the directory
    // cannot be opened; the listing is then simply empty.
    DirectoryListing(const std::string& path, const std::string& suffix);
    ~DirectoryListing();
    DirectoryListing(const DirectoryListing&) = delete;
    DirectoryListing& operator=(const DirectoryListing&) = delete;

    // The next entry whose name ends with the suffix, its bare name in `name`.
    // NOTE: the entry's type is not looked at: a directory named "x.txt" is yielded like
    // a file, and with an empty suffix "." and ".." come too.
    bool operator()(std::string& name);
    // The next subdirectory (symbolic links followed), skipping ".", "..", "CVS" and ".svn".
    bool NextDirectory(std::string& name);
    // The directory's path followed directly by the name.
    std::string fullName(const std::string& name) const;

    bool is_open;

  private:
    // Reads the next entry into `name`; false once the directory is exhausted.
    bool readEntry(std::string& name);

    std::string path;
    std::string suffix;
    DIR* handle;
    dirent* entry;
};

// The entries of one directory whose names end with a suffix, as full paths in directory
// order, with a current entry (index -1 when the list is empty).
class SimpleFileList {
  public:
    // The path is used exactly as passed (callers convert it first). Prints nothing,
    // also when nothing is found.
    SimpleFileList(const std::string& path, const std::string& suffix);
    virtual ~SimpleFileList();

    int GetCount() const { return (int)files.size(); }
    // Full path of entry i, owned by the catalogue; null when i is not below the count.
    const char* GetIndex(unsigned int i) const;
    // Full path of the current entry; null when the list is empty.
    const char* current_name() const;
    int GetCurrentIndex() const { return current; }

    // All four do nothing on an empty list. SetCurrent selects entry 0 for an index at
    // or past the end; next/prev wrap; random may keep the current entry.
    void SetCurrent(unsigned int i);
    void next();
    void prev();
    void random();

  protected:
    SimpleFileList();

    std::vector<std::string> files;
    int current;
};

// The subdirectories of one directory (full paths without a trailing separator).
// An empty list prints "ERROR: Empty directory.  <path>" and waits for one character on
// standard input; construction then goes on with the empty list. Start-up tells such a
// list by GetCount() == 0 and ends the program.
class SimpleDirectoryList : public SimpleFileList {
  public:
    explicit SimpleDirectoryList(const std::string& path);
};

// The fixed catalogues: each lists its own directory below the data root.
class FiltersList : public SimpleFileList {
  public:
    FiltersList(); // "filters/", files ending ".txt"
};

class AnnouncerList : public SimpleFileList {
  public:
    AnnouncerList(); // "sfx/announcer/", files ending ".txt"
};

class TourList : public SimpleFileList {
  public:
    TourList(); // "tours/", files ending ".txt"
};

class GraphicsList : public SimpleDirectoryList {
  public:
    GraphicsList(); // the packs of "gfx/packs/"
};

class SoundsList : public SimpleDirectoryList {
  public:
    SoundsList(); // the packs of "sfx/packs/"
};

// The catalogues of these kinds (defined in match/globals.cpp, in the catalogue order
// with the map, skin and music catalogues).
extern FiltersList filterslist;           // the map filter files of "filters/"
extern AnnouncerList announcerlist;       // the announcer packs of "sfx/announcer/"
extern GraphicsList menugraphicspacklist; // the graphics packs, as chosen for the menu
extern GraphicsList gamegraphicspacklist; // the graphics packs, as chosen for the game
extern SoundsList soundpacklist;          // the sound packs of "sfx/packs/"
extern TourList tourlist;                 // the tour files of "tours/"
