// The music catalogue: the music packs and the choice of the next track for a map.

#include "platform/musiclist.h"

#include "platform/dirlist.h"
#include "platform/outside_file.h"
#include "platform/path.h"
#include "platform/text_file.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

// Scans the packs below "music/", turns each into a flat list of track paths and picks one path at
// a time from it. The category tables and override lists hold indexes into that list, not paths.
// Construction does the reading in a fixed order: Music.txt, then the category directories, then
// the borrowing that fills empty categories. Later picks, sequential or random, change just the
// pack's shared cursor. The catalogue forwards requests to its current pack and stores the path it
// gets back.
const char* const g_szMusicCategoryNames[MAX_MUSIC_CATEGORY] = {
    "Land",  "Underground", "Underwater", "Castle", "Platforms", "Ghost",
    "Bonus", "Battle",      "Desert",     "Clouds", "Snow"};

// Ghost borrows from Underground, Bonus from Underwater, Battle from Castle and the rest from
// Land. A source must be one of the first four categories, because the constructor has checked
// those before it copies.
const int16_t g_iDefaultMusicCategory[MAX_MUSIC_CATEGORY] = {0, 0, 0, 0, 0, 1, 2, 3, 0, 0, 0};

namespace {

// Section headers of "Music.txt": the eleven categories, then the two override lists.
const char* const kSectionHeaders[] = {"[land]",  "[underground]", "[underwater]", "[castle]", "[platforms]",
                                       "[ghost]", "[bonus]",       "[battle]",     "[desert]", "[clouds]",
                                       "[snow]",  "[maps]",        "[backgrounds]"};
const int SECTION_NONE = -1;
// Section numbers are positions in kSectionHeaders. Numbers 0 to 10 serve directly as category
// indexes, so the override sections must stay behind them, at 11 and 12.
const int SECTION_MAPS = MAX_MUSIC_CATEGORY;
const int SECTION_BACKGROUNDS = MAX_MUSIC_CATEGORY + 1;
const int SECTION_COUNT = MAX_MUSIC_CATEGORY + 2;

// Both strings must end together: "[land" against "[land]" leaves the loop with a terminator
// facing "]" and is unequal.
bool equalsIgnoringCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        if (tolower((unsigned char)*a) != tolower((unsigned char)*b)) return false;
    }
    return *a == *b;
}

// A pack is third-party content: a track path that is absolute, or that leaves the data
// directory once "." and ".." are resolved, is treated as a file that does not exist.
// Paths into another pack, or elsewhere below the data directory, stay allowed.
bool staysInDataDirectory(const std::string& relative, const std::string& joined) {
    namespace fs = std::filesystem;
    // Joining would hide a leading slash, since doubled separators collapse on normalising, so it
    // is tested on the text as written.
    if (!relative.empty() && relative[0] == '/') return false;
    fs::path root = fs::path(convertPath("")).lexically_normal();
    // With root "data/", "data/music/p/../q/a.ogg" becomes "music/q/a.ogg" and passes, while
    // "data/music/p/../../../a.ogg" becomes "../a.ogg" and is refused.
    fs::path inside = fs::path(joined).lexically_normal().lexically_relative(root);
    return !inside.empty() && *inside.begin() != ".." && inside != ".";
}

} // namespace

// ---- Reading a pack ------------------------------------------------------------------

MusicEntry::MusicEntry(const std::string& packPath)
    : cursor(0), error(false), has_map_overrides(false), has_background_overrides(false) {
    for (int k = 0; k < MAX_MUSIC_CATEGORY; k++)
        category_count[k] = 0;

    // The pack's name is its directory name cut at the last ".".
    name = packPath.substr(packPath.rfind('/') + 1);
    size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.resize(dot);

    // The category file.
    readCategoryFile(packPath);
    if (error) return;

    // The category directories add their ".ogg" files, up to 64 per category.
    for (int k = 0; k < MAX_MUSIC_CATEGORY; k++) {
        std::string dir = packPath + getDirectorySeperator() + g_szMusicCategoryNames[k];
        if (!File_Exists(dir)) continue;
        SimpleFileList tracks(dir + getDirectorySeperator(), ".ogg");
        for (int i = 0; i < tracks.GetCount() && category_count[k] < MAX_CATEGORY_TRACKS; i++) {
            // Unlike a section line in Music.txt, a file found here joins its category even when
            // it lands in slots 0 to 3.
            files.push_back(tracks.GetIndex(i));
            category_tracks[k][category_count[k]++] = (int)files.size() - 1;
        }
    }

    // A pack without a single track is unusable.
    if (files.empty()) {
        printf("Error: No songs found in: %s\n", packPath.c_str());
        error = true;
        return;
    }

    // The four main categories must have tracks; the others borrow.
    for (int k = 0; k < MAX_MUSIC_CATEGORY; k++) {
        if (category_count[k] > 0) continue;
        if (k < 4) {
            printf("Error: Missing track definition for music category: %s\n", g_szMusicCategoryNames[k]);
            error = true;
            return;
        }
        int from = g_iDefaultMusicCategory[k];
        category_count[k] = category_count[from];
        memcpy(category_tracks[k], category_tracks[from], sizeof(category_tracks[k]));
    }
}

void MusicEntry::readCategoryFile(const std::string& packPath) {
    std::string categoryFile = packPath + getDirectorySeperator() + "Music.txt";
    FILE* in = OpenOutsideFile(categoryFile);
    if (!in) {
        printf("Error: Could not open: %s\n", categoryFile.c_str());
        error = true;
        return;
    }
    SkipByteOrderMark(in);

    int section = SECTION_NONE;
    char line[256];
    while (fgets(line, sizeof(line), in)) {
        if (line[0] == '#' || line[0] == ' ' || line[0] == '\t' || line[0] == '\r' || line[0] == '\n')
            continue;
        line[strcspn(line, "\r\n")] = '\0';

        if (line[0] == '[') {
            // A header must match in full. An unknown one leaves section as it was, so the lines
            // below it still count towards the previous section.
            for (int s = 0; s < SECTION_COUNT; s++) {
                if (equalsIgnoringCase(line, kSectionHeaders[s])) {
                    section = s;
                    break;
                }
            }
            continue;
        }

        if (section == SECTION_MAPS) {
            addOverrideLine(packPath, line, map_overrides, has_map_overrides);
        } else if (section == SECTION_BACKGROUNDS) {
            addOverrideLine(packPath, line, background_overrides, has_background_overrides);
        } else if (section == SECTION_NONE) {
            // Lines ahead of the first recognised header can fill only the four special slots. A
            // skipped path uses up no slot, so the next line takes its place.
            if (files.size() < SPECIAL_TRACK_COUNT) addTrack(packPath, line);
        } else if (category_count[section] < MAX_CATEGORY_TRACKS) {
            // The first four tracks of the pack are its special tracks, wherever they stand.
            int index = addTrack(packPath, line);
            // The test also drops the -1 of a skipped path. With four tracks already in files, the
            // next one gets index 4 and is listed.
            if (index >= SPECIAL_TRACK_COUNT) category_tracks[section][category_count[section]++] = index;
        }
    }
    fclose(in);
}

int MusicEntry::addTrack(const std::string& packPath, const std::string& relative) {
    std::string track = packPath + getDirectorySeperator() + convertPartialPath(relative);
    if (!staysInDataDirectory(relative, track) || !File_Exists(track)) return -1;
    files.push_back(track);
    return (int)files.size() - 1;
}

// Splits the line at commas: the first non-empty field is the map or background name, the later
// ones are track paths. "cave,a.ogg,,b.ogg" offers two tracks for "cave" and skips the gap. A name
// repeated on a later line extends its existing list.
void MusicEntry::addOverrideLine(const std::string& packPath, const std::string& line,
                                 std::map<std::string, MusicOverride>& overrides, bool& flag) {
    MusicOverride* list = nullptr;
    size_t start = 0;
    while (start <= line.size()) {
        size_t comma = line.find(',', start);
        if (comma == std::string::npos) comma = line.size();
        std::string field = line.substr(start, comma - start);
        start = comma + 1;
        if (field.empty()) continue;

        if (!list) {
            // This creates the entry even if no usable track follows; overrideFor treats such an
            // empty list as no override. The pointer stays valid because map elements do not move
            // on insertion.
            list = &overrides[field];
            continue;
        }
        int index = addTrack(packPath, field);
        if (index >= 0) {
            list->tracks.push_back(index);
            flag = true;
        }
    }
}

// ---- Choosing tracks -----------------------------------------------------------------

std::string MusicEntry::stepList(const std::vector<int>& list) {
    // The step comes before the read, so a new pack with a list of three gives positions 1, 2, 0.
    // The shared cursor may also come from a longer list: 9 steps to 10, which is past the end of
    // three, and restarts at 0.
    if (++cursor >= (int)list.size()) cursor = 0;
    return files[list[cursor]];
}

std::string MusicEntry::randomInList(const std::vector<int>& list) {
    // The remainder needs a non-empty list, which overrideFor guarantees. Storing the position
    // lets a later sequential pick continue from here.
    cursor = rand() % (int)list.size();
    return files[list[cursor]];
}

std::string MusicEntry::fallbackTrack() const {
    // Five or more tracks give index 4, the first behind the special ones; a smaller pack gives
    // its last. The constructor flags a pack without tracks as an error, so a kept pack has one to
    // return.
    return files.size() > SPECIAL_TRACK_COUNT ? files[SPECIAL_TRACK_COUNT] : files.back();
}

// Finds the non-empty override list for a name; null when there is none.
static const std::vector<int>* overrideFor(const std::map<std::string, MusicOverride>& overrides,
                                           const char* key) {
    // A null name is looked up as the empty string, which addOverrideLine never stores as a key,
    // so it finds no override.
    auto it = overrides.find(key ? key : "");
    if (it == overrides.end() || it->second.tracks.empty()) return nullptr;
    return &it->second.tracks;
}

std::string MusicEntry::GetNextMusic(int category, const char* mapname, const char* background) {
    if (const std::vector<int>* list = overrideFor(map_overrides, mapname)) return stepList(*list);
    if (const std::vector<int>* list = overrideFor(background_overrides, background)) return stepList(*list);
    if (category < 0 || category >= MAX_MUSIC_CATEGORY || category_count[category] == 0)
        return fallbackTrack();

    if (++cursor >= category_count[category]) cursor = 0;
    return files[category_tracks[category][cursor]];
}

std::string MusicEntry::GetRandomMusic(int category, const char* mapname, const char* background) {
    // The flag is set only once an override track has been added, so skipping the lookup cannot
    // change the choice.
    if (has_map_overrides) {
        if (const std::vector<int>* list = overrideFor(map_overrides, mapname)) return randomInList(*list);
    }
    if (has_background_overrides) {
        if (const std::vector<int>* list = overrideFor(background_overrides, background))
            return randomInList(*list);
    }
    if (category < 0 || category >= MAX_MUSIC_CATEGORY || category_count[category] == 0)
        return fallbackTrack();

    cursor = rand() % category_count[category];
    return files[category_tracks[category][cursor]];
}

std::string MusicEntry::GetMusic(unsigned int track) const {
    // MusicList::GetMusic casts its int to unsigned, so -1 becomes a huge number and also yields
    // the last track.
    return track < files.size() ? files[track] : files.back();
}

// ---- The catalogue -------------------------------------------------------------------

MusicList::MusicList() : current(0) {
    DirectoryListing listing(convertPath("music/"), "");
    std::string dir;
    while (listing.NextDirectory(dir)) {
        std::unique_ptr<MusicEntry> pack(new MusicEntry(listing.fullName(dir)));
        if (!pack->error) packs.push_back(std::move(pack));
    }

    // Other methods index packs[current], and random() divides by the pack count, without
    // checking, so construction must not finish with an empty list.
    if (packs.empty()) {
        // A fatal content error, not a normal end: scripts must see the failure.
        printf("ERROR: Empty Music directory!\n");
        fflush(stdout);
        exit(1);
    }
    current = 0;
}

void MusicList::next() {
    current = current + 1 >= (int)packs.size() ? 0 : current + 1;
}

void MusicList::prev() {
    current = current <= 0 ? (int)packs.size() - 1 : current - 1;
}

void MusicList::random() {
    current = rand() % (int)packs.size();
}

void MusicList::SetCurrent(unsigned int index) {
    current = index < packs.size() ? (int)index : 0;
}

void MusicList::SetNextMusic(int category, const char* mapname, const char* background) {
    current_music = packs[current]->GetNextMusic(category, mapname, background);
}

void MusicList::SetRandomMusic(int category, const char* mapname, const char* background) {
    current_music = packs[current]->GetRandomMusic(category, mapname, background);
}
