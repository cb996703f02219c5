/*
 * Serialises one MapFixture into the bytes of a map file, in one of three layout families. The
 * Bytes appenders return the object itself, so calls can be chained, and numbers and lengths go
 * through i(), which fixes the byte order. The row helpers append to the same buffer, so the order
 * of calls in each writer is the file layout. No writer changes the fixture.
 */
#include "map/map_fixture.h"

#include <cstring>

Bytes& Bytes::i(int32_t v) {
    // Shifting an unsigned copy gives the same bytes on any host: -2 becomes fe ff ff ff.
    uint32_t u = uint32_t(v);
    for (int k = 0; k < 4; k++)
        data.push_back(char((u >> (8 * k)) & 0xff));
    return *this;
}

Bytes& Bytes::ints(std::initializer_list<int32_t> values) {
    for (int32_t v : values)
        i(v);
    return *this;
}

Bytes& Bytes::f(float v) {
    int32_t bits;
    // Copies the bit pattern instead of converting the value: 1.0f is stored as 00 00 80 3f.
    memcpy(&bits, &v, 4);
    return i(bits);
}

Bytes& Bytes::str(const std::string& text) {
    // "ab" takes 7 bytes: the length 3, two letters and the NUL.
    i(int32_t(text.size() + 1));
    data += text;
    data.push_back('\0');
    return *this;
}

Bytes& Bytes::raw(const std::string& bytes) {
    data += bytes;
    return *this;
}

MapFixture::MapFixture() {
    for (int x = 0; x < 20; x++) {
        for (int y = 0; y < 15; y++) {
            for (int l = 0; l < 4; l++)
                tile[x][y][l] = 960;
            block[x][y] = 15;
            type[x][y] = 0;
            warp[x][y][0] = warp[x][y][1] = warp[x][y][2] = -1;
            nospawn[x][y][0] = nospawn[x][y][1] = 0;
        }
    }
}

namespace {

void mark(std::vector<Section>* sections, const std::string& name, const Bytes& b) {
    // The offset is the buffer size at the time of the call, so a mark must come before its row is
    // written.
    if (sections) sections->push_back(Section{name, b.size()});
}

void writePlatforms(Bytes& b, const MapFixture& m) {
    b.i(int32_t(m.platforms.size()));
    for (const PlatformFixture& p : m.platforms) {
        b.ints({p.w, p.h});
        // The number of tiles is neither written nor checked against w * h.
        for (int32_t t : p.tiles)
            b.i(t);
        for (float v : p.path)
            b.f(v);
    }
}

int32_t countOr(int32_t forced, size_t actual) {
    // Any value except kUnset is written, 0 and negatives included. The list entries still follow
    // in full, so a test can make count and content disagree.
    return forced != MapFixture::kUnset ? forced : int32_t(actual);
}

void writeExits(Bytes& b, const MapFixture& m) {
    b.i(countOr(m.exitcount, m.exits.size()));
    for (const auto& e : m.exits)
        for (int32_t v : e)
            b.i(v);
}

void writeAreas(Bytes& b, const MapFixture& m, int kind) {
    b.i(countOr(m.areacount[kind], m.areas[kind].size()));
    for (const auto& a : m.areas[kind])
        for (int32_t v : a)
            b.i(v);
}

void writeDrawAreas(Bytes& b, const MapFixture& m) {
    b.i(countOr(m.drawareacount, m.drawareas.size()));
    for (const auto& a : m.drawareas)
        for (int32_t v : a)
            b.i(v);
}

} // namespace

Bytes write17(const MapFixture& m, int32_t c, int32_t d, std::vector<Section>* sections) {
    bool from1701 = c > 0 || (c == 0 && d > 0);
    bool from1702 = c > 0 || (c == 0 && d > 1);
    Bytes b;
    mark(sections, "version", b);
    b.ints({1, 7, c, d});
    if (from1702) {
        mark(sections, "statistics", b);
        for (int32_t s : m.stats)
            b.i(s);
    }
    mark(sections, "tiles", b);
    // Cells go out row by row, with x running fastest, although the arrays are indexed [x][y].
    for (int y = 0; y < 15; y++)
        for (int x = 0; x < 20; x++)
            b.ints({m.tile[x][y][0], m.tile[x][y][1], m.tile[x][y][2], m.tile[x][y][3], m.block[x][y]});
    mark(sections, "background", b);
    if (from1701)
        b.str(m.background);
    else
        b.i(m.backgroundnumber);
    if (from1701) {
        mark(sections, "switches", b);
        b.ints({m.switches[0], m.switches[1], m.switches[2], m.switches[3]});
    }
    if (from1702) {
        mark(sections, "platforms", b);
        writePlatforms(b, m);
    }
    mark(sections, "eyecandy", b);
    b.i(m.eyecandy);
    if (from1701) {
        mark(sections, "music", b);
        b.i(m.music);
    }
    mark(sections, "types", b);
    for (int y = 0; y < 15; y++)
        for (int x = 0; x < 20; x++)
            b.ints({m.type[x][y], m.warp[x][y][0], m.warp[x][y][1], m.warp[x][y][2], m.nospawn[x][y][0],
                    m.nospawn[x][y][1]});
    mark(sections, "exits", b);
    writeExits(b, m);
    mark(sections, "spawnareas", b);
    // Both kinds share one mark; kind 1 starts after kind 0's count and its 20-byte entries.
    writeAreas(b, m, 0);
    writeAreas(b, m, 1);
    mark(sections, "drawareas", b);
    writeDrawAreas(b, m);
    if (!from1702) {
        mark(sections, "lateplatforms", b);
        writePlatforms(b, m);
    }
    if (!from1701) {
        mark(sections, "lateswitches", b);
        b.ints({m.switches[0], m.switches[1], m.switches[2], m.switches[3]});
    }
    // Equals the total size, which closes the last row.
    mark(sections, "end", b);
    return b;
}

Bytes write16(const MapFixture& m, int32_t c) {
    Bytes b;
    b.ints({1, 6, c, 0});
    for (int y = 0; y < 15; y++) {
        for (int x = 0; x < 20; x++) {
            // Unlike 1.7, the warp is stored with its cell: 32 bytes each, or 36 when c is 1.
            b.ints({m.tile[x][y][0], m.tile[x][y][1], m.tile[x][y][2], m.tile[x][y][3], m.block[x][y],
                    m.warp[x][y][0], m.warp[x][y][1], m.warp[x][y][2]});
            if (c == 1) b.i(m.nospawn[x][y][0]);
        }
    }
    b.i(m.backgroundnumber);
    b.i(m.eyecandy);
    writeExits(b, m);
    writeAreas(b, m, 0);
    if (c == 1) writeDrawAreas(b, m);
    return b;
}

Bytes write15(const MapFixture& m) {
    Bytes b;
    // Whole grids follow each other here instead of being mixed per cell, making 601 values or
    // 2404 bytes.
    for (int y = 0; y < 15; y++)
        for (int x = 0; x < 20; x++)
            b.i(m.tile[x][y][1]);
    for (int y = 0; y < 15; y++)
        for (int x = 0; x < 20; x++)
            b.i(m.block[x][y]);
    b.i(m.backgroundnumber);
    return b;
}
