// music/Hopbrawl/: Music.txt, the four special tracks and two looping tunes per map music
// category. A tune is a row of the table below (tempo, key, mode, instruments, groove and a
// plan of sections); a seeded composer builds it from two motifs and their variations over
// chord progressions that differ between sections, renders it as a seamless loop and
// encodes it to Ogg Vorbis at 22050 Hz mono.
//
// Set CONTENTGEN_MUSIC_REPORT=1 to print each tune's length and the loudness of its sections.
#include "contentgen.h"
#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace synth;

namespace {

constexpr int kRate = 22050;
constexpr float kQuality = 0.1f;
// Every tune and jingle is scaled to peak here before encoding (about -13.3 dBFS); the
// encoder's ripple lifts the decoded peaks by up to 1.5 dB, which leaves them well under
// -6 dBFS.
constexpr float kTunePeak = 0.8f * kMixLevel;
const char* const kPack = "music/Hopbrawl/";

using Scale = std::vector<int>;
const Scale kMajor = {0, 2, 4, 5, 7, 9, 11};
const Scale kMinor = {0, 2, 3, 5, 7, 8, 10};
const Scale kDorian = {0, 2, 3, 5, 7, 9, 10};
const Scale kPhrygian = {0, 1, 3, 5, 7, 8, 10};
const Scale kHarmonicMinor = {0, 2, 3, 5, 7, 8, 11};
const Scale kPhrygianDominant = {0, 1, 4, 5, 7, 8, 10};
const Scale kDoubleHarmonic = {0, 1, 4, 5, 7, 8, 11};
const Scale kLydian = {0, 2, 4, 6, 7, 9, 11};
const Scale kMixolydian = {0, 2, 4, 5, 7, 9, 10};

enum Bass { ROOT_FIFTH, WALKING, HELD, OCTAVES, PUMP };
enum Pad { NO_PAD, ARPEGGIO, CHORDS, BELLS };
enum Kit { SOFT, LIGHT, FULL, HEAVY };

// Plan letters: I intro (2 bars: bass, pad, light drums), A theme (motif and its answer),
// a theme with a changed rhythm, v theme inverted with a harmony a third below, B second
// theme (other motif, chords and lead colour), b second theme a third higher with harmony,
// C bridge (the motif in long notes, half-time drums, often in another key), O turnaround
// (2 bars on the dominant, a run back to the top). Every other section is 4 bars.
struct Tune {
    const char* file; // inside the pack
    int bpm;
    int root; // MIDI note of the tonic in the melody's octave
    const Scale* scale;
    Wave lead;
    float duty;    // square lead
    float vibrato; // semitones
    Bass bassA, bassB;
    Pad padA, padB;
    Kit kit;
    const char* groove; // 16 steps: k kick, s snare, h hat, o open hat, . rest
    int density;        // percent: how busy the melody is
    const char* plan;
    uint32_t seed;
};

// clang-format off
const Tune kTunes[] = {
    {"Land/meadow_romp.ogg",           132, 72, &kMajor,            SQUARE,   0.25f,  0,     ROOT_FIFTH, WALKING, NO_PAD,   ARPEGGIO, FULL,  "k.h.s.h.k.hks.h.", 60, "IAaBvCbAO", 11},
    {"Land/hilltop_march.ogg",         120, 67, &kMixolydian,       SQUARE,   0.5f,   0,     WALKING,    PUMP,    CHORDS,   ARPEGGIO, FULL,  "k.h.s.h.k.h.s.hh", 50, "IAaBvCbAO", 12},
    {"Underground/deep_tunnels.ogg",   108, 62, &kDorian,           SQUARE,   0.5f,   0,     WALKING,    HELD,    NO_PAD,   BELLS,    LIGHT, "k.....h.s.....h.", 45, "IAaBvCbAO", 23},
    {"Underground/dripping_caverns.ogg",100, 64, &kMinor,           TRIANGLE, 0,      0.15f, PUMP,       WALKING, BELLS,    CHORDS,   LIGHT, "k...h..ks...h...", 40, "IAaBvCbAO", 24},
    {"Underwater/tide_pools.ogg",       88, 65, &kLydian,           SINE,     0,      0.3f,  HELD,       WALKING, ARPEGGIO, CHORDS,   SOFT,  "....h.......h...", 35, "IAaBCvO",   37},
    {"Underwater/coral_drift.ogg",      80, 63, &kMajor,            SINE,     0,      0.25f, HELD,       PUMP,    CHORDS,   BELLS,    SOFT,  "k...h.......h.h.", 30, "IAaBCvO",   38},
    {"Castle/iron_gate.ogg",           120, 69, &kHarmonicMinor,    SQUARE,   0.125f, 0,     ROOT_FIFTH, OCTAVES, NO_PAD,   CHORDS,   HEAVY, "k.k.s...k.k.s.s.", 50, "IAaBvCbAO", 41},
    {"Castle/dungeon_stair.ogg",       104, 62, &kPhrygian,         SAW,      0,      0.1f,  OCTAVES,    HELD,    CHORDS,   NO_PAD,   HEAVY, "k..k.s..k..k.s.k", 40, "IAaBvCbAO", 42},
    {"Platforms/springboards.ogg",     144, 67, &kMajor,            SQUARE,   0.25f,  0,     ROOT_FIFTH, OCTAVES, ARPEGGIO, NO_PAD,   FULL,  "k.h.s.hhk.h.s.hh", 60, "IAaBvCbAO", 53},
    {"Platforms/conveyor_hop.ogg",     150, 64, &kMixolydian,       SQUARE,   0.5f,   0,     OCTAVES,    WALKING, NO_PAD,   ARPEGGIO, FULL,  "k.hkh.s.k.h.s.hh", 65, "IAaBvCbaAO", 54},
    {"Ghost/hollow_halls.ogg",          84, 64, &kHarmonicMinor,    TRIANGLE, 0,      0.4f,  HELD,       WALKING, ARPEGGIO, BELLS,    SOFT,  "k.......s.......", 35, "IAaBCvO",   67},
    {"Ghost/whispering_attic.ogg",      76, 61, &kPhrygian,         SINE,     0,      0.5f,  HELD,       HELD,    BELLS,    CHORDS,   SOFT,  "k.......h...s...", 30, "IAaBCvO",   68},
    {"Bonus/lucky_stars.ogg",          150, 70, &kMajor,            SQUARE,   0.5f,   0,     WALKING,    OCTAVES, ARPEGGIO, ARPEGGIO, FULL,  "k.h.s.h.k.h.s.hs", 70, "IAaBvCbaAO", 71},
    {"Bonus/coin_shower.ogg",          160, 72, &kLydian,           SQUARE,   0.25f,  0,     OCTAVES,    ROOT_FIFTH, BELLS, ARPEGGIO, FULL,  "k.hhs.h.k.hhs.ho", 70, "IAaBvCbaAO", 72},
    {"Battle/clash.ogg",               156, 60, &kMinor,            SQUARE,   0.25f,  0,     ROOT_FIFTH, OCTAVES, NO_PAD,   ARPEGGIO, HEAVY, "k.hkshh.k.hkshhs", 60, "IAaBvCbaAO", 83},
    {"Battle/last_stand.ogg",          164, 62, &kHarmonicMinor,    SAW,      0,      0,     OCTAVES,    PUMP,    CHORDS,   ARPEGGIO, HEAVY, "k.k.s.hkk.h.s.hs", 55, "IAaBvCbaAO", 84},
    {"Desert/sandstorm.ogg",           112, 64, &kPhrygianDominant, SQUARE,   0.125f, 0.2f,  WALKING,    PUMP,    NO_PAD,   BELLS,    LIGHT, "k..hs.h.k.khs.h.", 55, "IAaBvCbAO", 97},
    {"Desert/mirage.ogg",              100, 62, &kDoubleHarmonic,   TRIANGLE, 0,      0.3f,  PUMP,       HELD,    BELLS,    CHORDS,   LIGHT, "k..k..s.k.k...s.", 50, "IAaBvCbAO", 98},
    {"Clouds/high_drift.ogg",          100, 69, &kMixolydian,       SINE,     0,      0.25f, HELD,       WALKING, ARPEGGIO, CHORDS,   LIGHT, "k...h...s...h...", 45, "IAaBvCbAO", 101},
    {"Clouds/sky_bridge.ogg",          108, 74, &kLydian,           TRIANGLE, 0,      0.2f,  WALKING,    HELD,    CHORDS,   ARPEGGIO, LIGHT, "k...h.h.s...h..h", 50, "IAaBvCbAO", 102},
    {"Snow/frost_trail.ogg",            96, 74, &kMajor,            TRIANGLE, 0,      0.15f, ROOT_FIFTH, HELD,    BELLS,    ARPEGGIO, LIGHT, "k...h.h.s...h.h.", 50, "IAaBvCbAO", 113},
    {"Snow/ice_crystals.ogg",          112, 76, &kLydian,           SQUARE,   0.125f, 0.1f,  PUMP,       WALKING, ARPEGGIO, BELLS,    LIGHT, "k.h.h.h.s.h.h.hh", 55, "IAaBvCbAO", 114},
    {"special/menu.ogg",               120, 67, &kMajor,            SQUARE,   0.25f,  0,     WALKING,    ROOT_FIFTH, ARPEGGIO, CHORDS, FULL, "k.h.s.h.k.h.s.h.", 55, "IABaCO",    127},
    {"special/tournament_menu.ogg",    128, 65, &kMixolydian,       SQUARE,   0.5f,   0,     ROOT_FIFTH, WALKING, ARPEGGIO, BELLS,    FULL,  "k.h.s.hhk.hks.h.", 60, "IAaBCvO",   131},
};
// clang-format on

// Chord progressions, one scale degree per bar, drawn per tune and section kind.
const int kThemeA[][4] = {{0, 4, 5, 3}, {0, 5, 3, 4}, {0, 3, 4, 0}, {0, 0, 3, 4},
                          {0, 5, 1, 4}, {0, 6, 5, 4}, {0, 2, 3, 4}, {0, 3, 0, 4}};
const int kThemeB[][4] = {{3, 4, 0, 5}, {5, 3, 0, 4}, {3, 0, 4, 4}, {5, 4, 3, 4},
                          {1, 4, 0, 5}, {5, 6, 3, 4}, {3, 4, 5, 4}, {3, 3, 0, 4}};
const int kBridge[][4] = {{5, 5, 3, 4}, {3, 1, 4, 4}, {6, 6, 3, 4}, {1, 1, 4, 4}, {5, 3, 5, 4}, {3, 3, 5, 5}};
const int kIntro[][2] = {{0, 0}, {0, 4}, {0, 3}};
const int kOutro[][2] = {{3, 4}, {4, 4}, {5, 4}, {1, 4}};
const int kBridgeShift[] = {0, 5, -2, 0, 2, 5};
// The last 8 sixteenths of a section: k kick, s snare, t tom (falling), h hat.
const char* const kFills[] = {"k.s.s.ss", "s.s.tttt", "tt.tt.ss", "..ss.sss", "k.t.t.tt", "s..s..ss"};

// A small seeded generator (LCG): every tune is composed from its own seed.
struct Dice {
    uint32_t s;
    uint32_t next() { return s = s * 1664525u + 1013904223u, s >> 8; }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
};

int degreeToMidi(const Tune& t, int degree) {
    int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    int inScale = degree - 7 * octave;
    return t.root + 12 * octave + (*t.scale)[static_cast<size_t>(inScale)];
}

struct Section {
    char kind;
    int firstStep; // sixteenths from the start of the tune
    int bars;
    std::vector<int> chords; // per bar
    int shift;               // semitones away from the home key
    int chordAt(int step) const { return chords[static_cast<size_t>((step - firstStep) / 16)]; }
};

// A motif: two bars of notes, each a move in scale degrees from the note before.
struct MotifNote {
    int at, len; // sixteenths
    int move;
};
using Motif = std::vector<MotifNote>;

struct Line {
    int at, len; // sixteenths from the start of the tune
    int degree;
};

Motif makeMotif(Dice& dice, int density) {
    Motif m;
    int direction = 1;
    auto add = [&](int at, int len) {
        int move = 0;
        if (!m.empty()) {
            const int leaps[] = {1, 1, 1, 2, 2, 3, 0, 4};
            move = leaps[dice.below(8)];
            if (dice.chance(35)) direction = -direction;
            move *= direction;
        }
        m.push_back({at, len, move});
    };
    for (int beat = 0; beat < 8; ++beat) {
        int at = beat * 4, r = dice.below(100);
        if (beat == 7 && !m.empty()) break; // breathe before the next phrase
        if (beat == 0 || r < density / 2) {
            add(at, 2);
            add(at + 2, 2);
        } else if (r < density * 7 / 10) {
            add(at, 3);
            add(at + 3, 1);
        } else if (r < density * 8 / 10) {
            add(at + 2, 2);
        } else if (r < density + 15) {
            add(at, 4);
        } else if (!m.empty()) {
            m.back().len += 4; // hold over the beat
        }
    }
    return m;
}

// Changes the rhythm but keeps the contour: long notes split, short pairs merge, and some
// notes come a sixteenth early.
Motif varyRhythm(const Motif& m, Dice& dice) {
    Motif out;
    for (size_t i = 0; i < m.size(); ++i) {
        MotifNote n = m[i];
        if (n.len >= 4 && dice.chance(40)) {
            out.push_back({n.at, n.len / 2, n.move});
            out.push_back({n.at + n.len / 2, n.len - n.len / 2, dice.chance(50) ? 1 : -1});
        } else if (n.len == 2 && i + 1 < m.size() && m[i + 1].at == n.at + 2 && dice.chance(30)) {
            out.push_back({n.at, 2 + m[i + 1].len, n.move + m[i + 1].move});
            ++i;
        } else if (n.at % 4 == 0 && n.at > 0 && !out.empty() && out.back().at + out.back().len < n.at &&
                   dice.chance(35)) {
            out.push_back({n.at - 1, n.len + 1, n.move});
        } else {
            out.push_back(n);
        }
    }
    return out;
}

Motif invert(Motif m) {
    for (MotifNote& n : m)
        n.move = -n.move;
    return m;
}

// The first bar of the motif at half speed, over two bars.
Motif augment(const Motif& m) {
    Motif out;
    for (const MotifNote& n : m)
        if (n.at < 16) out.push_back({n.at * 2, n.len * 2, n.move});
    return out;
}

int nearestChordTone(int chord, int degree) {
    int best = degree, distance = 99;
    for (int octave = -2; octave <= 2; ++octave)
        for (int tone : {0, 2, 4}) {
            int d = chord + tone + 7 * octave;
            if (std::abs(d - degree) < distance) best = d, distance = std::abs(d - degree);
        }
    return best;
}

// Places a motif at `base`, starting on the chord tone nearest `anchor`; notes on the strong
// beats land on chord tones of their bar, and a move that would leave the range turns back.
// Gives the last degree.
int realize(const Motif& m, const Section& s, int base, int anchor, std::vector<Line>& out) {
    int degree = anchor;
    for (size_t i = 0; i < m.size(); ++i) {
        int at = base + m[i].at, chord = s.chordAt(at);
        if (i == 0) {
            degree = nearestChordTone(chord, anchor);
        } else {
            int next = degree + m[i].move;
            degree = next > 10 || next < -3 ? degree - m[i].move : next;
        }
        if (at % 8 == 0) degree = nearestChordTone(chord, degree);
        out.push_back({at, m[i].len, degree});
    }
    return degree;
}

// Drops what sounds in the last two beats and holds a chord tone there instead.
void cadence(const Section& s, int degree, std::vector<Line>& line) {
    int end = s.firstStep + 16 * s.bars, from = end - 8;
    while (!line.empty() && line.back().at >= from)
        line.pop_back();
    if (!line.empty()) line.back().len = std::min(line.back().len, from - line.back().at);
    line.push_back({from, 8, nearestChordTone(s.chords.back(), degree)});
}

struct Composer {
    const Tune& t;
    float step; // seconds per sixteenth
    Dice dice;
    std::vector<Voice> voices;

    void note(Voice v, int at, float len, float midi) {
        v.start = step * static_cast<float>(at);
        v.length = step * len;
        v.freq = midiHz(midi);
        v.release = std::min(v.release, v.length / 2);
        voices.push_back(v);
    }

    Voice lead(char kind) const {
        Voice v;
        v.wave = t.lead;
        v.duty = t.duty;
        if (kind == 'B' || kind == 'b') { // another colour for the second theme
            if (t.lead == SQUARE) v.duty = t.duty == 0.5f ? 0.25f : 0.5f;
            if (t.lead == SINE || t.lead == SAW) v.wave = TRIANGLE;
            if (t.lead == TRIANGLE) v.wave = SINE;
        } else if (kind == 'C') {
            v.wave = t.lead == TRIANGLE ? SINE : TRIANGLE;
        }
        v.volume = v.wave == SQUARE ? 0.2f : v.wave == SAW ? 0.17f : 0.38f;
        v.attack = 0.01f;
        v.release = 0.08f;
        v.vibratoHz = 5.5f;
        v.vibratoDepth = t.vibrato;
        return v;
    }

    // Each section starts its line from its own home note, so a theme comes back as it was.
    void melody(const Section& s, const Motif& a, const Motif& b) {
        std::vector<Line> line;
        int base = s.firstStep, harmony = 0, lift = 0, degree = 0;
        switch (s.kind) {
        case 'A':
        case 'a':
        case 'v': {
            Motif m = s.kind == 'a' ? varyRhythm(a, dice) : s.kind == 'v' ? invert(a) : a;
            int home = s.kind == 'v' ? 7 : 2;
            realize(m, s, base, home, line);
            degree = realize(s.kind == 'v' ? varyRhythm(m, dice) : m, s, base + 32, home, line);
            cadence(s, degree, line);
            harmony = s.kind == 'v' ? -2 : 0;
            break;
        }
        case 'B':
        case 'b': {
            Motif m = s.kind == 'b' ? varyRhythm(b, dice) : b;
            degree = realize(m, s, base, 4, line);
            degree = realize(invert(m), s, base + 32, degree, line);
            cadence(s, degree, line);
            if (s.kind == 'b') { // a third up, or down when that would climb too high
                int top = std::max_element(line.begin(), line.end(), [](const Line& x, const Line& y) {
                              return x.degree < y.degree;
                          })->degree;
                lift = top <= 8 ? 2 : -2;
            }
            harmony = s.kind == 'b' ? -2 : 0;
            break;
        }
        case 'C': {
            Motif m = augment(a);
            degree = realize(m, s, base, 4, line);
            realize(invert(m), s, base + 32, degree, line);
            break;
        }
        case 'O': // a held dominant tone, then a run up into the top of the loop
            line.push_back({base, 12, nearestChordTone(s.chords[0], 4)});
            for (int i = 0; i < 4; ++i) // 4 5 6 7: the leading tone resolves at the top
                line.push_back({base + 24 + 2 * i, 2, 4 + i});
            break;
        default: // the intro leaves the stage to bass, pad and drums
            return;
        }
        Voice v = lead(s.kind);
        for (const Line& n : line) {
            float len = static_cast<float>(n.len) * 0.92f;
            float midi = static_cast<float>(degreeToMidi(t, n.degree + lift) + s.shift);
            note(v, n.at, len, midi);
            if (harmony != 0) {
                Voice h = v;
                h.volume *= 0.45f;
                note(h, n.at, len, static_cast<float>(degreeToMidi(t, n.degree + lift + harmony) + s.shift));
            }
        }
    }

    void bass(const Section& s, Bass style) {
        Voice v;
        v.wave = TRIANGLE;
        v.volume = 0.45f;
        v.release = 0.04f;
        for (int bar = 0; bar < s.bars; ++bar) {
            int chord = s.chords[static_cast<size_t>(bar)], at = s.firstStep + 16 * bar;
            int next = bar + 1 < s.bars ? s.chords[static_cast<size_t>(bar + 1)] : 0;
            auto play = [&](int degree, int offset, float len, int octave = 0) {
                note(v, at + offset, len,
                     static_cast<float>(degreeToMidi(t, degree) - 24 + 12 * octave + s.shift));
            };
            switch (style) {
            case ROOT_FIFTH:
                for (int i = 0; i < 8; ++i)
                    play(chord + (i % 2 ? 4 : 0), 2 * i, 1.7f);
                break;
            case WALKING: { // chord tones, then a step into the next bar's root
                const int walk[3] = {0, 2, 4};
                for (int i = 0; i < 3; ++i)
                    play(chord + walk[i], 4 * i, 3.6f);
                play(next + (next > chord ? -1 : 1), 12, 3.6f);
                break;
            }
            case HELD:
                play(chord, 0, 11.5f);
                play(chord + 4, 12, 3.6f);
                break;
            case OCTAVES:
                for (int i = 0; i < 8; ++i)
                    play(chord, 2 * i, 1.6f, i % 2);
                break;
            case PUMP:
                play(chord, 0, 2.8f);
                play(chord, 6, 2.8f);
                play(chord + 4, 12, 3.6f);
                break;
            }
        }
    }

    void pad(const Section& s, Pad style) {
        for (int bar = 0; bar < s.bars; ++bar) {
            int chord = s.chords[static_cast<size_t>(bar)], at = s.firstStep + 16 * bar;
            auto tone = [&](int degree, int octave) {
                int midi = degreeToMidi(t, degree) + 12 * octave + s.shift;
                while (midi > 96) // a thin square up there folds back as hiss at this rate
                    midi -= 12;
                return static_cast<float>(midi);
            };
            Voice v;
            switch (style) {
            case ARPEGGIO: {
                const int up[4] = {0, 2, 4, 7}, down[4] = {7, 4, 2, 0};
                const int* order = s.kind == 'B' || s.kind == 'b' ? down : up;
                v.wave = SQUARE;
                v.duty = 0.125f;
                v.volume = 0.06f;
                v.release = 0.02f;
                for (int i = 0; i < 16; ++i)
                    note(v, at + i, 0.8f, tone(chord + order[i % 4], 1));
                break;
            }
            case CHORDS:
                v.wave = TRIANGLE;
                v.volume = 0.08f;
                v.attack = 0.06f;
                v.release = 0.25f;
                for (int degree : {0, 2, 4})
                    note(v, at, 15.5f, tone(chord + degree, -1));
                break;
            case BELLS:
                v.wave = SINE;
                v.volume = 0.13f;
                v.attack = 0.002f;
                v.decay = 5;
                v.release = 0.1f;
                for (int i = 0; i < 4; ++i)
                    note(v, at + 4 * i, 4, tone(chord + (i == 3 ? 2 : 2 * i), 1));
                break;
            case NO_PAD:
                break;
            }
        }
    }

    void drum(char kind, int at, float gain, int fillIndex) {
        Voice v;
        v.start = step * static_cast<float>(at);
        switch (kind) {
        case 'k':
            v.wave = SINE;
            v.freq = 150;
            v.freqEnd = 45;
            v.length = 0.14f;
            v.volume = 0.7f * gain * (t.kit == HEAVY ? 1.2f : 1.0f);
            v.release = 0.05f;
            voices.push_back(v);
            break;
        case 's':
            v.wave = NOISE;
            v.freq = 7000;
            v.length = 0.14f;
            v.volume = 0.25f * gain;
            v.decay = 18;
            voices.push_back(v);
            v.wave = TRIANGLE;
            v.freq = 190;
            v.freqEnd = 120;
            v.volume = 0.3f * gain;
            v.length = 0.08f;
            voices.push_back(v);
            break;
        case 'h':
        case 'o':
            v.wave = NOISE;
            v.freq = 16000;
            v.length = kind == 'h' ? 0.035f : 0.2f;
            v.decay = kind == 'h' ? 0 : 12;
            v.volume = 0.09f * gain;
            v.release = 0.02f;
            voices.push_back(v);
            break;
        case 't':
            v.wave = TRIANGLE;
            v.freq = 260 - 25 * static_cast<float>(fillIndex);
            v.freqEnd = v.freq * 0.6f;
            v.length = 0.16f;
            v.volume = 0.4f * gain;
            v.release = 0.06f;
            voices.push_back(v);
            break;
        case 'c':
            v.wave = NOISE;
            v.freq = 11000;
            v.length = 1.2f;
            v.decay = 3.5f;
            v.volume = 0.12f * gain;
            v.release = 0.2f;
            voices.push_back(v);
            break;
        default:
            break;
        }
    }

    void drums(const Section& s) {
        const float gain = t.kit == SOFT ? 0.45f : t.kit == LIGHT ? 0.7f : 1.0f;
        std::string bar = t.groove;
        for (size_t i = 0; i < 16; ++i) {
            char& c = bar[i];
            switch (s.kind) {
            case 'I':
                if (!(c == 'h' || (c == 'k' && i == 0 && t.kit != SOFT))) c = '.';
                break;
            case 'a':
            case 'v': // busier hats
                if (c == '.' && i % 2 == 0) c = 'h';
                break;
            case 'B':
            case 'b': // open hats on the off-beats and a pushed kick
                if ((i == 6 || i == 14) && c != 's') c = 'o';
                if (i == 10 && c == '.') c = 'k';
                break;
            case 'C': { // half time
                const char* half = t.kit == SOFT ? "h.......h......." : "k...h...s...h...";
                c = half[i];
                break;
            }
            default:
                break;
            }
        }
        const char* fill = kFills[dice.below(6)];
        for (int b = 0; b < s.bars; ++b) {
            int at = s.firstStep + 16 * b;
            bool last = b == s.bars - 1 && s.kind != 'I';
            for (int i = 0; i < 16; ++i) {
                char c = last && i >= 8 ? fill[i - 8] : bar[static_cast<size_t>(i)];
                drum(c, at + i, last && i >= 8 && t.kit == SOFT ? gain * 0.7f : gain, i - 8);
            }
        }
        if (s.kind != 'I' && s.kind != 'O') drum('c', s.firstStep, gain, 0);
    }
};

struct Composition {
    std::vector<Voice> voices;
    std::vector<Section> sections;
    int steps = 0;
    float stepSeconds = 0;
};

Composition compose(const Tune& t) {
    Composer c{t, 60.0f / static_cast<float>(t.bpm) / 4, Dice{t.seed * 2654435761u + 1}, {}};
    Dice& dice = c.dice;
    const int* themeA = kThemeA[dice.below(8)];
    const int* themeB = kThemeB[dice.below(8)];
    const int* bridge = kBridge[dice.below(6)];
    const int* intro = kIntro[dice.below(3)];
    const int* outro = kOutro[dice.below(4)];
    int bridgeShift = kBridgeShift[dice.below(6)];
    Motif a = makeMotif(dice, t.density);
    Motif b = makeMotif(dice, std::max(20, t.density - 20)); // the second theme is calmer

    Composition out;
    for (const char* p = t.plan; *p; ++p) {
        Section s{*p, out.steps, 4, {}, 0};
        switch (*p) {
        case 'I':
            s.bars = 2, s.chords.assign(intro, intro + 2);
            break;
        case 'O':
            s.bars = 2, s.chords.assign(outro, outro + 2);
            break;
        case 'B':
        case 'b':
            s.chords.assign(themeB, themeB + 4);
            break;
        case 'C':
            s.chords.assign(bridge, bridge + 4), s.shift = bridgeShift;
            break;
        default:
            s.chords.assign(themeA, themeA + 4);
            if (*p == 'v') s.chords[1] = (s.chords[1] + 5) % 7; // the relative chord instead
            break;
        }
        out.steps += 16 * s.bars;
        out.sections.push_back(s);
    }
    for (const Section& s : out.sections) {
        bool second = s.kind == 'B' || s.kind == 'b';
        c.melody(s, a, b);
        c.bass(s, second ? t.bassB : s.kind == 'C' ? HELD : t.bassA);
        Pad pad = second ? t.padB : s.kind == 'C' ? CHORDS : t.padA;
        c.pad(s, s.kind == 'I' && pad == NO_PAD ? CHORDS : pad);
        c.drums(s);
    }
    out.voices = std::move(c.voices);
    out.stepSeconds = c.step;
    return out;
}

std::vector<uint8_t> encode(std::vector<float>& samples, int serial) {
    std::vector<uint8_t> ogg = oggVorbis(samples, kRate, kQuality, serial);
    if (ogg.empty()) {
        std::fprintf(stderr, "%s: the Ogg Vorbis encoder refused the music settings\n", kGeneratorName);
        std::exit(1);
    }
    return ogg;
}

double rms(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

// The tune must hold its length, have no quiet section (RMS under 1/20 of the peak) and no
// 8-bar stretch that repeats the one before it; a failure stops the generator.
void checkTune(const Tune& t, const Composition& c, const std::vector<float>& samples) {
    double seconds = static_cast<double>(samples.size()) / kRate;
    bool menu = std::string(t.file).rfind("special/", 0) == 0;
    bool ok = menu ? seconds >= 30 && seconds <= 60 : seconds >= 45 && seconds <= 90;
    auto at = [&](int step) {
        return std::min(samples.size(), static_cast<size_t>(std::lround(step * c.stepSeconds * kRate)));
    };
    std::string report;
    for (const Section& s : c.sections) {
        double level = rms(samples, at(s.firstStep), at(s.firstStep + 16 * s.bars));
        ok = ok && level > 0.05 * kTunePeak;
        char buf[32];
        std::snprintf(buf, sizeof buf, " %c%.3f", s.kind, level);
        report += buf;
    }
    double least = 1;
    for (int w = 128; w + 128 <= c.steps; w += 128) { // 8 bars
        size_t a = at(w - 128), b = at(w), n = std::min(at(w + 128) - b, b - a);
        double diff = 0, energy = 0;
        for (size_t i = 0; i < n; ++i) {
            double x = samples[a + i], y = samples[b + i];
            diff += (x - y) * (x - y), energy += x * x + y * y;
        }
        least = std::min(least, energy > 0 ? diff / energy : 0.0);
    }
    ok = ok && least > 0.2;
    if (std::getenv("CONTENTGEN_MUSIC_REPORT"))
        std::printf("%-36s %3d bars %5.1f s  least 8-bar change %.2f  rms%s\n", t.file, c.steps / 16, seconds,
                    least, report.c_str());
    if (!ok) {
        std::fprintf(stderr, "%s: %s: %.1f s, sections%s, least 8-bar change %.2f\n", kGeneratorName, t.file,
                     seconds, report.c_str(), least);
        std::exit(1);
    }
}

// The two jingles are written out note by note; they play once.
std::vector<Voice> jingle(const std::vector<int>& lead, const std::vector<int>& bass, float step,
                          int holdNote, int holdBass, float hold) {
    Voice l;
    l.wave = SQUARE;
    l.duty = 0.25f;
    l.length = step * 0.9f;
    l.volume = 0.3f;
    Voice b;
    b.wave = TRIANGLE;
    b.length = step * 0.9f;
    b.volume = 0.45f;
    std::vector<Voice> v = sequence(l, 0, step, lead);
    append(v, sequence(b, 0, step, bass));
    float end = step * static_cast<float>(lead.size());
    l.length = hold;
    l.vibratoHz = 5;
    l.vibratoDepth = 0.25f;
    l.release = hold / 2;
    append(v, sequence(l, end, 0, {holdNote}));
    b.length = hold;
    b.release = hold / 2;
    append(v, sequence(b, end, 0, {holdBass}));
    return v;
}

std::vector<uint8_t> encodeJingle(const std::vector<Voice>& voices, float seconds, int serial) {
    std::vector<float> samples(static_cast<size_t>(seconds * kRate), 0.0f);
    render(voices, kRate, samples, false, static_cast<uint32_t>(serial));
    normalize(samples, kTunePeak);
    return encode(samples, serial);
}

} // namespace

void generateMusic(Output& out) {
    int serial = 1;
    for (const Tune& t : kTunes) {
        Composition c = compose(t);
        std::vector<float> samples(static_cast<size_t>(std::lround(c.steps * c.stepSeconds * kRate)), 0.0f);
        render(c.voices, kRate, samples, true, static_cast<uint32_t>(serial));
        normalize(samples, kTunePeak);
        checkTune(t, c, samples);
        out.write(kPack + std::string(t.file), encode(samples, serial++));
    }
    // Results: a quick rising fanfare; tournament end: a longer one with a held close.
    out.write(
        kPack + std::string("special/results.ogg"),
        encodeJingle(jingle({72, 76, 79, 84, 79, 84, 88}, {48, 0, 55, 0, 52, 0, 55}, 0.14f, 91, 48, 1.6f),
                     3.2f, serial++));
    out.write(kPack + std::string("special/tournament_end.ogg"),
              encodeJingle(jingle({67, 72, 76, 79, 76, 79, 84, 81, 84, 88, 86, 88},
                                  {43, 0, 48, 0, 45, 0, 48, 0, 41, 0, 43, 0}, 0.2f, 91, 36, 2.4f),
                           5.2f, serial++));

    out.write(std::string(kPack) + "Music.txt",
              "# Hopbrawl music pack. The first four tracks are the results jingle, the menu\n"
              "# music, the tournament menu music and the tournament end music; each category\n"
              "# directory (Land, Underground, ...) adds its looping tunes, and a match picks\n"
              "# among the tunes of its map's category.\n"
              "special/results.ogg\n"
              "special/menu.ogg\n"
              "special/tournament_menu.ogg\n"
              "special/tournament_end.ogg\n");
}
