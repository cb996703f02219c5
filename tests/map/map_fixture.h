#pragma once

// Map files built byte by byte in the tests, in every layout the reader takes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Little-endian 4-byte values appended one after the other.
struct Bytes {
    std::string data;

    Bytes& i(int32_t v);
    Bytes& ints(std::initializer_list<int32_t> values);
    Bytes& f(float v);
    // A string as the map files store it: its length with the NUL, then the text and the NUL.
    Bytes& str(const std::string& text);
    Bytes& raw(const std::string& bytes);
    size_t size() const { return data.size(); }
};

struct PlatformFixture {
    int32_t w = 1, h = 1;
    std::vector<int32_t> tiles{960}; // column by column
    float path[5] = {0, 0, 0, 0, 0}; // start x, start y, end x, end y, speed
};

// The content of one map, written by the functions below in the chosen layout. Cells are
// [x][y]; the defaults make an empty map.
struct MapFixture {
    MapFixture();

    int32_t tile[20][15][4];
    int32_t block[20][15];
    int32_t type[20][15];
    int32_t warp[20][15][3];
    int32_t nospawn[20][15][2];
    std::string background = "Land_Classic.png";
    int32_t backgroundnumber = 0;
    int32_t switches[4] = {0, 0, 0, 0};
    std::vector<PlatformFixture> platforms;
    int32_t eyecandy = 0;
    int32_t music = 0;
    std::vector<std::array<int32_t, 10>> exits;
    std::vector<std::array<int32_t, 5>> areas[2];
    std::vector<std::array<int32_t, 4>> drawareas;
    int32_t stats[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Counts written in place of the lists' sizes when set (>= -1000000 means "use it").
    int32_t exitcount = kUnset, areacount[2] = {kUnset, kUnset}, drawareacount = kUnset;

    static constexpr int32_t kUnset = INT32_MIN;
};

// 1.7 family: version 1.7.c.d with the rows that version carries. `sections`, when given,
// receives the byte offset at which each row starts (by row name).
struct Section {
    std::string name;
    size_t offset;
};
Bytes write17(const MapFixture& m, int32_t c, int32_t d, std::vector<Section>* sections = nullptr);
// 1.6 family (c = 0 or 1): old tiles are taken from `tile` as they are (0-299, 300 none), and
// the spawn areas of kind 0 are written as the one list, as given.
Bytes write16(const MapFixture& m, int32_t c);
// Headerless 1.5 layout: layer-1 tiles, block codes, background number.
Bytes write15(const MapFixture& m);
