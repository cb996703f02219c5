// The menu's borders: starting a game, leaving the program, leaving a tournament; and the
// options file the first two write.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "map/maplist.h"
#include "match/options_file.h"
#include "menu/menu.h"
#include "menu/tour_file.h"
#include "platform/dirlist.h"
#include "platform/musiclist.h"
#include "platform/outside_file.h"
#include "platform/path.h"
#include "platform/sfx.h"
#include "platform/skinlist.h"
#include "platform/skins.h"
#include "platform/sound_manifest.h"
#include "platform/text_file.h"
#include "ui/player_select.h"
#include "ui/select_field.h"
#include "ui/tour_stop.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

namespace {

constexpr int kAnnouncerSlots = 12;
constexpr int kStartAnnouncement = 11;

// An announcer line names a file below the data directory; an absolute path or one that
// climbs out of it is treated as a file that does not load.
bool staysInsideData(const std::string& relative) {
    const std::filesystem::path path(relative);
    if (path.is_absolute()) return false;
    const std::filesystem::path normal = path.lexically_normal();
    return !normal.empty() && *normal.begin() != ".." && normal != ".";
}

} // namespace

int ReadAnnouncerPack(const char* file) {
    for (sfxSound& sound : sfx_announcer)
        sound.reset();
    if (!file) return 0;
    FILE* in = OpenOutsideFile(file);
    // NOTE: a pack file that has gone since the catalogue was read leaves every slot empty;
    // the game starts all the same.
    if (!in) return 0;
    SkipByteOrderMark(in);

    char line[256];
    int slot = 0;
    while (slot < kAnnouncerSlots && fgets(line, sizeof(line), in)) {
        const char first = line[0];
        if (first == '#' || first == ' ' || first == '\t' || first == '\n' || first == '\r') continue;
        line[strcspn(line, "\r\n")] = '\0';
        if (strcmp(line, "[none]") != 0 && staysInsideData(line)) sfx_announcer[slot].init(convertPath(line));
        slot++;
    }
    fclose(in);
    return slot;
}

int16_t DrawLoadableSkin(int count, bool (*load)(int16_t skin, void* context), void* context) {
    if (count <= 0) return -1;
    const int first = rand() % count;
    for (int k = 0; k < count; k++) {
        const int16_t skin = static_cast<int16_t>((first + k) % count);
        if (load(skin, context)) return skin;
    }
    return -1;
}

void Menu::WriteGameOptions() {
    int16_t goals[NUM_GAMEMODES];
    for (int i = 0; i < NUM_GAMEMODES; i++)
        goals[i] = gamesetup_goal[i] ? gamesetup_goal[i]->GetShortValue() : gamemodes[i]->goal;

    // The file keeps the teams as the player last left them on team selection, not the
    // organised teams of the match: they go through the game values' tables for the write.
    int16_t matchcounts[NUM_TEAMS];
    int16_t matchids[NUM_TEAMS][MAX_TEAM_MEMBERS];
    memcpy(matchcounts, game_values.teamcounts, sizeof(matchcounts));
    memcpy(matchids, game_values.teamids, sizeof(matchids));
    if (teamselect) {
        for (int t = 0; t < NUM_TEAMS; t++) {
            game_values.teamcounts[t] = teamselect->teamcounts[t];
            for (int m = 0; m < MAX_TEAM_MEMBERS; m++)
                game_values.teamids[t][m] = teamselect->teamids[t][m];
        }
    }
    WriteOptionsFile(game_values, goals);
    memcpy(game_values.teamcounts, matchcounts, sizeof(matchcounts));
    memcpy(game_values.teamids, matchids, sizeof(matchids));

    maplist.WriteFilters();
    maplist.WriteMapSummaryCache();
}

bool Menu::ReadTourFile() {
    game_values.tourstopcurrent = 0;
    game_values.tourstoptotal = 0;
    game_values.tourstops.clear();

    const char* path = tourlist.GetIndex((unsigned int)(game_values.matchtype - 11));
    if (!path) return false;
    TourFileContents tour = ReadTourStops(path, maplist);
    game_values.tourstops = std::move(tour.stops);
    game_values.tourstoptotal = (int16_t)game_values.tourstops.size();

    if (game_values.tourstoptotal > 0) {
        tourstop->Refresh(game_values.tourstopcurrent);
        if (tour.bonusOnLastStop) game_values.tourstops.back()->bonuswheel = true;
    }
    return game_values.tourstoptotal > 0;
}

void Menu::StartGame() {
    game_values.runstate = RUN_START_FADE;
    // Saved before the skins below are drawn: a random skin reaches the file at the next save.
    WriteGameOptions();

    for (int slot = 0; slot < 4; slot++) {
        if (game_values.playercontrol[slot] <= CONTROL_OFF) continue;
        if (game_values.randomskins[slot]) {
            // With no skin that loads the slot keeps its pictures.
            const int16_t skin = DrawLoadableSkin(
                skinlist.GetCount(),
                [](int16_t index, void* context) {
                    const int s = *static_cast<int*>(context);
                    return LoadFullSkin(spr_player[s], index, game_values.colorids[s]);
                },
                &slot);
            if (skin >= 0) game_values.skinids[slot] = skin;
        } else
            LoadFullSkin(spr_player[slot], game_values.skinids[slot], game_values.colorids[slot]);
    }

    const int announcer = announcerlist.GetCurrentIndex();
    if (game_values.loadedannouncer != announcer) {
        game_values.loadedannouncer = static_cast<int16_t>(announcer);
        ReadAnnouncerPack(announcerlist.GetCount() > 0 ? announcerlist.current_name() : nullptr);
    }

    const int music = musiclist.GetCurrentIndex();
    if (game_values.loadedmusic != music) {
        game_values.loadedmusic = static_cast<int16_t>(music);
        backgroundmusic[1].load(musiclist.GetMusic(0));
        backgroundmusic[3].load(musiclist.GetMusic(2));
        backgroundmusic[4].load(musiclist.GetMusic(3));
    }

    // The mixer plays one stream: this silences the tournament menu music too.
    backgroundmusic[2].stop();
    if (sfx_announcer[kStartAnnouncement].isready() && game_values.sound)
        sfx_announcer[kStartAnnouncement].play();

    game_values.fadealpha = 8;
    game_values.fadestep = 8;
}

void Menu::Exit() {
    game_values.runstate = RUN_QUIT;
    WriteGameOptions();
}

void Menu::ResetTournamentBackToMainMenu() {
    currentmenu = &mainmenu;
    mainmenu.ResetMenu();
    if ((game_values.tournament || game_values.tour) && tournamentmusicplaying) {
        backgroundmusic[3].stop();
        backgroundmusic[2].play(false, false);
        tournamentmusicplaying = false;
    }
}
