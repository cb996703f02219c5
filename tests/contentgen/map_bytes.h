/*
 * Decodes a map file held in memory into plain arrays that tests can compare. MapBytes turns four
 * bytes at an offset into a number, and MapLayout::parse moves a single cursor through the
 * sections in file order, as each variable-length part shifts what follows it. Parse into a fresh
 * MapLayout, because platforms and records are appended without clearing, and use the fields only
 * after it returned true. The end field then tells whether bytes are left over.
 */
#pragma once

// Reads back the values of an encoded map for the checks: the layout is fixed, so a
// small independent walk over the bytes checks the writer without sharing its code.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct MapBytes {
    explicit MapBytes(std::vector<uint8_t> b) : bytes(std::move(b)) {}

    // Little-endian; the bytes are joined unsigned so that the top one is not shifted into a sign
    // bit. FF FF FF FF comes back as -1. An offset past the end makes at() throw.
    int32_t intAt(size_t offset) const {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(bytes.at(offset + static_cast<size_t>(i))) << (8 * i);
        return static_cast<int32_t>(v);
    }
    float floatAt(size_t offset) const {
        uint32_t v = static_cast<uint32_t>(intAt(offset));
        float f;
        // Copies the bit pattern, where a cast would convert the number: 0x3FC00000 becomes 1.5.
        std::memcpy(&f, &v, 4);
        return f;
    }

    std::vector<uint8_t> bytes;
};

// The sections of a 1.7.1.0 file, found by walking the variable-length parts.
struct MapLayout {
    struct Platform {
        int w, h;
        std::vector<int> tiles; // column by column
        float sx, sy, ex, ey, speed;
    };
    int version[4];
    int statistics[9];
    int tiles[20][15][4];
    int blocks[20][15];
    std::string background;
    int switches[4];
    std::vector<Platform> platforms;
    int eyecandy, music;
    int types[20][15];
    int warpDir[20][15], warpConn[20][15], warpId[20][15];
    int noSpawn[20][15][2];
    std::vector<std::vector<int>> exits;         // 10 values each
    std::vector<std::vector<int>> spawnAreas[2]; // 5 values each
    std::vector<std::vector<int>> drawAreas;     // 4 values each
    size_t end = 0;                              // bytes consumed

    // False when the bytes run out or a count is out of range.
    bool parse(const MapBytes& m) {
        size_t p = 0;
        // Asked before each group of reads, so that a short file makes parse return false instead
        // of making intAt throw.
        auto need = [&](size_t n) { return p + n <= m.bytes.size(); };
        auto next = [&]() {
            int v = m.intAt(p);
            p += 4;
            return v;
        };
        // 4 version numbers, 9 statistics, 300 cells of 5 values (300 * 5 * 4 = 6000) and the
        // length of the background name.
        if (!need(16 + 36 + 6000 + 4)) return false;
        for (int& v : version)
            v = next();
        for (int& v : statistics)
            v = next();
        // The file runs row by row while the arrays are indexed x first, so y has to be the outer
        // loop.
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 20; ++x) {
                for (int l = 0; l < 4; ++l)
                    tiles[x][y][l] = next();
                blocks[x][y] = next();
            }
        int n = next();
        // The length counts one byte more than the name, so 1 means an empty name.
        if (n < 1 || n > 128 || !need(static_cast<size_t>(n))) return false;
        background.assign(reinterpret_cast<const char*>(&m.bytes[p]), static_cast<size_t>(n - 1));
        p += static_cast<size_t>(n);
        if (!need(20)) return false;
        for (int& v : switches)
            v = next();
        int count = next();
        for (int i = 0; i < count; ++i) {
            if (!need(8)) return false;
            Platform pl;
            pl.w = next();
            pl.h = next();
            // Bounding the size first keeps the byte count small: a 3 by 2 platform needs 24 + 20
            // bytes, the largest 1220.
            if (pl.w < 1 || pl.h < 1 || pl.w > 20 || pl.h > 15 ||
                !need(static_cast<size_t>(4 * pl.w * pl.h + 20)))
                return false;
            for (int k = 0; k < pl.w * pl.h; ++k)
                pl.tiles.push_back(next());
            pl.sx = m.floatAt(p);
            pl.sy = m.floatAt(p + 4);
            pl.ex = m.floatAt(p + 8);
            pl.ey = m.floatAt(p + 12);
            pl.speed = m.floatAt(p + 16);
            p += 20;
            platforms.push_back(pl);
        }
        // Eyecandy and music, 300 cells of 6 values (7200 bytes) and the exit count.
        if (!need(8 + 7200 + 4)) return false;
        eyecandy = next();
        music = next();
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 20; ++x) {
                types[x][y] = next();
                warpDir[x][y] = next();
                warpConn[x][y] = next();
                warpId[x][y] = next();
                noSpawn[x][y][0] = next();
                noSpawn[x][y][1] = next();
            }
        auto records = [&](std::vector<std::vector<int>>& out, int fields, int max) {
            if (!need(4)) return false;
            int c = next();
            // The count is checked against max before it is multiplied, so a negative or huge one
            // never reaches the size sum.
            if (c < 0 || c > max || !need(static_cast<size_t>(4 * fields * c))) return false;
            for (int i = 0; i < c; ++i) {
                std::vector<int> r;
                for (int f = 0; f < fields; ++f)
                    r.push_back(next());
                out.push_back(r);
            }
            return true;
        };
        // The || chain runs left to right, which is the order of the lists in the file, and stops
        // at the first bad one.
        if (!records(exits, 10, 32) || !records(spawnAreas[0], 5, 128) || !records(spawnAreas[1], 5, 128) ||
            !records(drawAreas, 4, 128))
            return false;
        end = p;
        return true;
    }
};
