#include "headless_match.h"

#include "core/gamemode.h"
#include "core/score.h"
#include "map/map.h"
#include "map/maplist.h"
#include "match/match_start.h"
#include "match/modes/modes.h"
#include "match/splash.h"
#include "objects/carried/carried_kinds.h"
#include "objects/enemies/enemies.h"
#include "objects/enemies/hazards.h"
#include "objects/object.h"
#include "platform/dirlist.h"
#include "platform/gfx.h"
#include "platform/loaders.h"
#include "platform/manifests.h"
#include "platform/musiclist.h"
#include "platform/palette.h"
#include "platform/sfx.h"
#include "platform/skinlist.h"
#include "platform/skins.h"
#include "player/player.h"
#include "support/frame_clock.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace {

// The game values but for the tour stops (the one member that is not plain data) are two
// byte ranges: the fields before the list and those after it.
static_assert(std::is_trivially_copyable<CPlayerInput>::value, "kept by its bytes");
static_assert(std::is_trivially_copyable<CInputControl>::value, "kept by its bytes");
static_assert(std::is_trivially_copyable<GameModeSettings>::value, "kept by its bytes");

struct ByteRange {
    char* begin;
    size_t size;
};

ByteRange beforeTourStops() {
    char* begin = reinterpret_cast<char*>(&game_values);
    return {begin, static_cast<size_t>(reinterpret_cast<char*>(&game_values.tourstops) - begin)};
}

ByteRange afterTourStops() {
    char* begin = reinterpret_cast<char*>(&game_values.tourstops + 1);
    char* end = reinterpret_cast<char*>(&game_values) + sizeof(gv);
    return {begin, static_cast<size_t>(end - begin)};
}

// The other globals a program run fills and HeadlessProgram gives back.
struct SavedGlobals {
    CScore* scores[NUM_TEAMS];
    CGameMode* modes[NUM_GAMEMODES];
    CGameMode* boss;
    int16_t current;
    int16_t teams;
    bool loadMessages;
};
SavedGlobals g_saved;

void flushEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}

bool isCatalogueMap(const std::string& path) {
    for (int k = 0; k < maplist.GetCount(); k++) {
        MapIterator it = maplist.GetIteratorAt(static_cast<unsigned short>(k), false);
        if (it == maplist.GetEnd() || it->second->path != path) continue;
        maplist.SetCurrent(it);
        return true;
    }
    return false;
}

// StartMatch's steps for a map outside the catalogue (a boss map, a fixture).
bool startOtherMap(const std::string& path) {
    if (!g_map.loadMap(path, READ_FULL)) return false;
    game_values.gamemode = gamemodes[currentgamemode];
    game_values.runstate = RUN_IN_GAME;
    const char* pack = gamegraphicspacklist.current_name();
    __load_gfx(spr_background, MapBackgroundPath(g_map.background_file, pack ? pack : ""));
    g_map.predrawbackground(spr_background, spr_backmap);
    g_map.predrawforeground(spr_frontmap);
    LoadMapObjects();
    return true;
}

uint64_t fnv(uint64_t hash, const void* data, size_t size) {
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; i++) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace

HeadlessProgram::HeadlessProgram() {
    const ByteRange before = beforeTourStops(), after = afterTourStops();
    plainValues.resize(before.size + after.size);
    memcpy(plainValues.data(), before.begin, before.size);
    memcpy(plainValues.data() + before.size, after.begin, after.size);
    memcpy(g_saved.scores, score, sizeof(g_saved.scores));
    memcpy(g_saved.modes, gamemodes, sizeof(g_saved.modes));
    g_saved.boss = bossgamemode;
    g_saved.current = currentgamemode;
    g_saved.teams = score_cnt;
    g_saved.loadMessages = g_fLoadMessages;

    if (!gfx_init(640, 480, false)) return;
    blitdest = screen;
    sfx_init();

    // Start-up's defaults, as the program sets them before the splash.
    SetGameValuesDefaults(game_values);
    game_values.fullscreen = false;
    const int filters = filterslist.GetCount() + NUM_AUTOMATIC_MAP_FILTERS;
    game_values.mapfilters = new bool[filters]();
    game_values.mapfiltericons = new int16_t[filters]();
    announcerlist.SetCurrent(0);
    musiclist.SetCurrent(0);
    menugraphicspacklist.SetCurrent(0);
    gamegraphicspacklist.SetCurrent(0);
    soundpacklist.SetCurrent(0);
    for (int slot = 0; slot < 4; slot++)
        projectiles[slot] = respawn[slot] = 0;
    CreateModesAndScores();
    SetModeSettingsDefaults(game_values.modesettings);
    gfx_loadpalette(); // the skins are coloured by it
    game_values.playerinput.ResetKeys();
    g_fLoadMessages = true;
    flushEvents();

    // The splash loads everything; Select on every frame skips the logo and then leaves
    // the splash once loading is done.
    Clock* const installed = &currentClock();
    {
        FrameClock clock;
        clock.onFrame = [](int) { pushKey(SDLK_RETURN); };
        ok = LoadAndSplashScreen();
    }
    setClock(installed == &systemClock() ? nullptr : installed);
    flushEvents();
}

HeadlessProgram::~HeadlessProgram() {
    CleanUp();
    DeleteSkinSprites();
    DeleteModesAndScores();
    delete[] game_values.mapfilters;
    delete[] game_values.mapfiltericons;
    // NOTE: the mixer keeps its channel count over a close and a later volume change (the
    // options file of another test in this process) would walk the freed channels.
    Mix_AllocateChannels(0);
    sfx_close();
    gfx_close();
    flushEvents();

    const ByteRange before = beforeTourStops(), after = afterTourStops();
    memcpy(before.begin, plainValues.data(), before.size);
    memcpy(after.begin, plainValues.data() + before.size, after.size);
    memcpy(score, g_saved.scores, sizeof(g_saved.scores));
    memcpy(gamemodes, g_saved.modes, sizeof(g_saved.modes));
    bossgamemode = g_saved.boss;
    currentgamemode = g_saved.current;
    score_cnt = g_saved.teams;
    g_fLoadMessages = g_saved.loadMessages;
}

bool HeadlessMatch::start(const MatchSetup& setup) {
    srand(setup.seed);
    gv& v = game_values;
    v.sound = setup.sound && v.soundcapable;
    v.music = setup.music && v.soundcapable;
    v.botlevel = setup.botlevel;
    // NOTE: the bot turn runs on from the previous match, as in the program; a match
    // replayed from its seed starts from the turn the first match of a run starts from.
    v.botturn = -1;

    // Every playing slot its own team, in slot order.
    int16_t teams = 0;
    for (int16_t s = 0; s < 4; s++) {
        v.playercontrol[s] = setup.controls[s];
        v.colorids[s] = s;
        if (setup.controls[s] == CONTROL_OFF) continue;
        v.teamids[teams][0] = s;
        v.teamcounts[teams] = 1;
        teams++;
        const int16_t skins = static_cast<int16_t>(skinlist.GetCount());
        if (skins > 0) LoadFullSkin(spr_player[s], static_cast<int16_t>(s % skins), v.colorids[s]);
    }
    score_cnt = teams;

    currentgamemode = setup.mode;
    gamemodes[setup.mode]->goal = setup.goal;
    v.runstate = RUN_START_FADE;
    const bool started = isCatalogueMap(setup.map) ? StartMatch() : startOtherMap(setup.map);
    if (!started) return false;

    rates = FrameRates();
    SetupMatch();
    return true;
}

bool HeadlessMatch::startPlaying(const MatchSetup& setup) {
    if (!start(setup)) return false;
    while (game_values.fadealpha > 0)
        if (!frame()) return false;
    return true;
}

void SetEveryPowerupWeight(int16_t weight) {
    for (int16_t& w : game_values.powerupweights)
        w = weight;
}

namespace {

constexpr int16_t kLastStoredItem = 23; // POWERUP_BOMB
constexpr int kSpawnKinds = 8;
constexpr int kSuperKinds = 5;
// Bots throw fire seldom, so a fire holder throws a super fireball on its own this often.
constexpr int kSuperFireballEvery = 240;
constexpr int16_t kSlammoSpeed = 4; // a Survival speed
constexpr int kUnusedFrames = 90;   // frames an item may stay stored before it is replaced

void addSpawn(int kind) {
    switch (kind) {
    case 0:
        objectcollisionitems.add(NewWalkingPlodkin());
        break;
    case 1:
        objectcollisionitems.add(NewWalkingTurvik());
        break;
    case 2:
        objectsfront.add(NewStompFinnip());
        break;
    case 3:
        objectsplayer.add(new CO_Spring(&spr_spring));
        break;
    case 4:
        objectsplayer.add(new CO_Spike(&spr_spike));
        break;
    case 5:
        objectsfront.add(NewSurvivalLavlet());
        break;
    case 6:
        objectsfront.add(NewSurvivalSlammo(kSlammoSpeed));
        break;
    default:
        objectsfront.add(NewSurvivalDrakmorFire());
        break;
    }
}

void makeSuper(CPlayer& p, int kind) {
    switch (kind) {
    case 0:
        p.superhammerright = true;
        break;
    case 1:
        p.supersledge = true;
        break;
    case 2:
        p.superboomerang = true;
        break;
    case 3:
        p.superfusebud = true;
        break;
    default:
        p.homingzoomrods = true;
        break;
    }
}

} // namespace

void MatchStirrer::beforeFrame() {
    frames++;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        const int16_t slot = list_players[i]->globalid;
        int16_t& reserve = game_values.storeditems[slot];
        if (list_players[i]->usingitem >= 0) continue; // the ring's item first takes effect
        // An item the bots leave stored (they never use some) makes way for the next one.
        if (reserve >= 0 && ++unused[slot] < kUnusedFrames) continue;
        unused[slot] = 0;
        reserve = nextItem;
        itemsGiven++;
        nextItem = static_cast<int16_t>(nextItem % kLastStoredItem + 1);
    }
    // A super fireball flies only on a throw in the frame its sequence completes: the first
    // ready fire holder throws one through its own weapon use.
    if (frames % kSuperFireballEvery == 0)
        for (int16_t i = 0; i < list_players_cnt; i++) {
            CPlayer& p = *list_players[i];
            if (p.powerup != PLAYER_POWERUP_FIRE || p.state != PLAYER_READY) continue;
            p.superfireballleft = true;
            p.fireweapon();
            p.superfireballleft = false;
            break;
        }
    if (superEvery > 0 && frames % superEvery == 0) {
        for (int16_t i = 0; i < list_players_cnt; i++)
            makeSuper(*list_players[i], nextSuper);
        nextSuper = (nextSuper + 1) % kSuperKinds;
    }
    if (spawnEvery > 0 && frames % spawnEvery == 0) {
        addSpawn(nextSpawn);
        spawned++;
        nextSpawn = (nextSpawn + 1) % kSpawnKinds;
    }
}

std::vector<std::string> ShippedMaps() {
    std::vector<std::string> maps;
    for (int k = 0; k < maplist.GetCount(); k++) {
        MapIterator it = maplist.GetIteratorAt(static_cast<unsigned short>(k), false);
        if (it != maplist.GetEnd()) maps.push_back(it->second->path);
    }
    return maps;
}

int BlockCellCount() {
    int cells = 0;
    for (int x = 0; x < MAPWIDTH; x++)
        for (int y = 0; y < MAPHEIGHT; y++)
            if (g_map.block_codes[x][y] >= 0 && g_map.block_codes[x][y] <= 14) cells++;
    return cells;
}

uint64_t MatchDigest() {
    uint64_t hash = 14695981039346656037ull;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        const CPlayer* p = list_players[i];
        hash = fnv(hash, &p->globalid, sizeof(p->globalid));
        hash = fnv(hash, &p->state, sizeof(p->state));
        hash = fnv(hash, &p->fx, sizeof(p->fx));
        hash = fnv(hash, &p->fy, sizeof(p->fy));
        hash = fnv(hash, &p->velx, sizeof(p->velx));
        hash = fnv(hash, &p->vely, sizeof(p->vely));
    }
    for (int16_t t = 0; t < score_cnt; t++)
        hash = fnv(hash, &score[t]->score, sizeof(score[t]->score));
    return hash;
}
