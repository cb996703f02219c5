// music/Hopbrawl/: Music.txt, the four special tracks and one looping tune per map music
// category. Each tune is composed from a style row (key, scale, chords, instruments,
// drum pattern) by a seeded phrase builder, rendered as a seamless loop and encoded to
// Ogg Vorbis at 22050 Hz mono.
#include "contentgen.h"
#include "sound/synth.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace synth;

namespace {

constexpr int kRate = 22050;
constexpr float kQuality = 0.1f;
const char* const kPack = "music/Hopbrawl/";

using Scale = std::vector<int>;
const Scale kMajor = {0, 2, 4, 5, 7, 9, 11};
const Scale kMinor = {0, 2, 3, 5, 7, 8, 10};
const Scale kDorian = {0, 2, 3, 5, 7, 9, 10};
const Scale kHarmonicMinor = {0, 2, 3, 5, 7, 8, 11};
const Scale kPhrygianDominant = {0, 1, 4, 5, 7, 8, 10};
const Scale kLydian = {0, 2, 4, 6, 7, 9, 11};
const Scale kMixolydian = {0, 2, 4, 5, 7, 9, 10};

enum Bass { ROOT_FIFTH, WALKING, HELD };

struct Style {
    const char* file; // inside the pack
    int bpm;
    int root; // MIDI note of the key's tonic, in the melody's octave
    const Scale* scale;
    std::vector<int> chords; // one scale degree per bar
    Wave lead;
    float leadDuty;
    float leadVibrato; // semitones
    Bass bass;
    bool arpeggio;
    const char* drums; // 16 steps per bar: k kick, s snare, h hat, . rest
    uint32_t seed;
};

// One style per category directory, plus the two looping menu tunes.
const Style kStyles[] = {
    {"Land/meadow_romp.ogg",
     132,
     72,
     &kMajor,
     {0, 4, 5, 3, 0, 4, 3, 0},
     SQUARE,
     0.25f,
     0,
     ROOT_FIFTH,
     false,
     "k.h.s.h.k.hks.h.",
     11},
    {"Underground/deep_tunnels.ogg",
     108,
     62,
     &kDorian,
     {0, 0, 3, 0, 6, 6, 4, 4},
     SQUARE,
     0.5f,
     0,
     WALKING,
     false,
     "k.....h.s.....h.",
     23},
    {"Underwater/tide_pools.ogg",
     92,
     65,
     &kLydian,
     {0, 1, 0, 4, 0, 1, 3, 4},
     SINE,
     0,
     0.3f,
     HELD,
     true,
     "....h.......h...",
     37},
    {"Castle/iron_gate.ogg",
     120,
     69,
     &kHarmonicMinor,
     {0, 3, 4, 0, 5, 3, 4, 4},
     SQUARE,
     0.125f,
     0,
     ROOT_FIFTH,
     false,
     "k.k.s...k.k.s.s.",
     41},
    {"Platforms/springboards.ogg",
     144,
     67,
     &kMajor,
     {0, 3, 4, 0, 5, 3, 1, 4},
     SQUARE,
     0.25f,
     0,
     ROOT_FIFTH,
     true,
     "k.h.s.hhk.h.s.hh",
     53},
    {"Ghost/hollow_halls.ogg",
     84,
     64,
     &kHarmonicMinor,
     {0, 5, 3, 4, 0, 5},
     TRIANGLE,
     0,
     0.4f,
     HELD,
     true,
     "k.......s.......",
     67},
    {"Bonus/lucky_stars.ogg",
     150,
     70,
     &kMajor,
     {0, 5, 1, 4, 0, 5, 1, 4},
     SQUARE,
     0.5f,
     0,
     WALKING,
     true,
     "k.h.s.h.k.h.s.hs",
     71},
    {"Battle/clash.ogg",
     156,
     60,
     &kMinor,
     {0, 0, 5, 6, 0, 0, 3, 4},
     SQUARE,
     0.25f,
     0,
     ROOT_FIFTH,
     false,
     "k.hkshh.k.hkshhs",
     83},
    {"Desert/sandstorm.ogg",
     112,
     64,
     &kPhrygianDominant,
     {0, 1, 0, 6, 0, 1, 6, 0},
     SQUARE,
     0.125f,
     0.2f,
     WALKING,
     false,
     "k..hs.h.k.khs.h.",
     97},
    {"Clouds/high_drift.ogg",
     100,
     69,
     &kMixolydian,
     {0, 6, 3, 0, 0, 6, 3, 4},
     SINE,
     0,
     0.25f,
     HELD,
     true,
     "k...h...s...h...",
     101},
    {"Snow/frost_trail.ogg",
     96,
     62,
     &kMajor,
     {0, 3, 5, 4, 0, 3, 4, 0},
     TRIANGLE,
     0,
     0.15f,
     ROOT_FIFTH,
     true,
     "k...h.h.s...h.h.",
     113},
    {"special/menu.ogg",
     120,
     67,
     &kMajor,
     {0, 5, 3, 4, 0, 5, 3, 0},
     SQUARE,
     0.25f,
     0,
     WALKING,
     true,
     "k.h.s.h.k.h.s.h.",
     127},
    {"special/tournament_menu.ogg",
     128,
     65,
     &kMixolydian,
     {0, 6, 3, 0, 0, 6, 4, 4},
     SQUARE,
     0.5f,
     0,
     ROOT_FIFTH,
     true,
     "k.h.s.hhk.hks.h.",
     131},
};

// A small seeded generator (LCG) for the phrase builder.
struct Dice {
    uint32_t s;
    uint32_t next() { return s = s * 1664525u + 1013904223u, s >> 8; }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
};

int degreeToMidi(const Style& st, int degree) {
    int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    int inScale = degree - 7 * octave;
    return st.root + 12 * octave + (*st.scale)[static_cast<size_t>(inScale)];
}

struct Note {
    int step;   // eighth-note step from the start of the loop
    int length; // in eighths
    int degree;
};

// Two bars of melody over the chords at `bar`: onsets mostly on beats, chord tones on
// strong beats, steps of one or two scale degrees between them.
std::vector<Note> phrase(const Style& st, Dice& dice, int bar, int& degree, bool cadence) {
    std::vector<Note> notes;
    for (int i = 0; i < 16; ++i) {
        bool strong = i % 4 == 0, beat = i % 2 == 0;
        if (!dice.chance(strong ? 85 : beat ? 55 : 25)) continue;
        int chord = st.chords[static_cast<size_t>((bar + i / 8) % static_cast<int>(st.chords.size()))];
        if (strong) {
            int best = degree, bestDistance = 99;
            for (int k = -1; k <= 1; ++k)
                for (int tone : {0, 2, 4}) {
                    int d = chord + tone + 7 * k;
                    if (std::abs(d - degree) < bestDistance && d >= -3 && d <= 9)
                        best = d, bestDistance = std::abs(d - degree);
                }
            degree = best;
        } else {
            int move = dice.below(5) - 2;
            degree += move == 0 ? 1 : move;
            if (degree > 9) degree -= 2;
            if (degree < -3) degree += 2;
        }
        notes.push_back({bar * 8 + i, 1, degree});
    }
    if (cadence) {
        // End on the tonic, held over the last beat.
        while (!notes.empty() && notes.back().step >= bar * 8 + 12)
            notes.pop_back();
        notes.push_back({bar * 8 + 12, 4, degree >= 4 ? 7 : 0});
    }
    for (size_t i = 0; i + 1 < notes.size(); ++i)
        notes[i].length = std::min(notes[i + 1].step - notes[i].step, 4);
    if (!notes.empty() && !cadence) notes.back().length = std::min(bar * 8 + 16 - notes.back().step, 4);
    return notes;
}

std::vector<Voice> compose(const Style& st) {
    Dice dice{st.seed};
    const int bars = static_cast<int>(st.chords.size());
    const float eighth = 60.0f / static_cast<float>(st.bpm) / 2;
    std::vector<Voice> voices;

    // Melody: phrases A B A C (A repeated exactly, B and C ending on the tonic).
    std::vector<Note> melody;
    int degree = 2;
    std::vector<Note> a;
    for (int bar = 0; bar < bars; bar += 2) {
        int index = bar / 2;
        std::vector<Note> p;
        if (index % 2 == 0 && !a.empty()) {
            for (Note n : a)
                p.push_back({n.step + bar * 8, n.length, n.degree});
        } else {
            p = phrase(st, dice, bar, degree, index % 2 == 1);
            if (index == 0) a = p;
        }
        melody.insert(melody.end(), p.begin(), p.end());
    }
    for (const Note& n : melody) {
        Voice v;
        v.wave = st.lead;
        v.duty = st.leadDuty;
        v.start = eighth * static_cast<float>(n.step);
        v.length = eighth * static_cast<float>(n.length) * 0.92f;
        v.freq = midiHz(static_cast<float>(degreeToMidi(st, n.degree)));
        v.volume = st.lead == SQUARE ? 0.22f : 0.4f;
        v.attack = 0.01f;
        v.release = std::min(0.08f, v.length / 2);
        v.vibratoHz = 5.5f;
        v.vibratoDepth = st.leadVibrato;
        voices.push_back(v);
    }

    // Bass and arpeggio follow the chords, an octave or two down and up.
    for (int bar = 0; bar < bars; ++bar) {
        int chord = st.chords[static_cast<size_t>(bar)];
        float barStart = eighth * 8 * static_cast<float>(bar);
        auto bass = [&](int deg, float at, float len) {
            Voice v;
            v.wave = TRIANGLE;
            v.start = barStart + at;
            v.length = len;
            v.freq = midiHz(static_cast<float>(degreeToMidi(st, deg) - 24));
            v.volume = 0.45f;
            v.release = 0.04f;
            voices.push_back(v);
        };
        switch (st.bass) {
        case ROOT_FIFTH:
            for (int i = 0; i < 8; ++i)
                bass(chord + (i % 2 ? 4 : 0), eighth * static_cast<float>(i), eighth * 0.85f);
            break;
        case WALKING: {
            const int walk[4] = {0, 2, 4, 5};
            for (int i = 0; i < 4; ++i)
                bass(chord + walk[i], eighth * 2 * static_cast<float>(i), eighth * 1.8f);
            break;
        }
        case HELD:
            bass(chord, 0, eighth * 7.8f);
            break;
        }
        if (st.arpeggio)
            for (int i = 0; i < 16; ++i) {
                const int tones[4] = {0, 2, 4, 7};
                Voice v;
                v.wave = SQUARE;
                v.duty = 0.125f;
                v.start = barStart + eighth / 2 * static_cast<float>(i);
                v.length = eighth / 2 * 0.8f;
                v.freq = midiHz(static_cast<float>(degreeToMidi(st, chord + tones[i % 4]) + 12));
                v.volume = 0.06f;
                v.release = 0.02f;
                voices.push_back(v);
            }
        for (int i = 0; i < 16; ++i) {
            float at = barStart + eighth / 2 * static_cast<float>(i);
            Voice v;
            v.start = at;
            switch (st.drums[i]) {
            case 'k':
                v.wave = SINE;
                v.freq = 150;
                v.freqEnd = 45;
                v.length = 0.14f;
                v.volume = 0.7f;
                v.release = 0.05f;
                voices.push_back(v);
                break;
            case 's':
                v.wave = NOISE;
                v.freq = 7000;
                v.length = 0.14f;
                v.volume = 0.25f;
                v.decay = 18;
                voices.push_back(v);
                v.wave = TRIANGLE;
                v.freq = 190;
                v.freqEnd = 120;
                v.volume = 0.3f;
                v.length = 0.08f;
                voices.push_back(v);
                break;
            case 'h':
                v.wave = NOISE;
                v.freq = 16000;
                v.length = 0.035f;
                v.volume = 0.09f;
                v.release = 0.02f;
                voices.push_back(v);
                break;
            default:
                break;
            }
        }
    }
    return voices;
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

std::vector<uint8_t> encode(const std::vector<Voice>& voices, float seconds, bool loop, int serial) {
    std::vector<float> samples(static_cast<size_t>(seconds * kRate), 0.0f);
    render(voices, kRate, samples, loop, static_cast<uint32_t>(serial));
    normalize(samples, 0.8f);
    std::vector<uint8_t> ogg = oggVorbis(samples, kRate, kQuality, serial);
    if (ogg.empty()) {
        std::fprintf(stderr, "contentgen: the Ogg Vorbis encoder refused the music settings\n");
        std::exit(1);
    }
    return ogg;
}

} // namespace

void generateMusic(const Output& out) {
    int serial = 1;
    for (const Style& st : kStyles) {
        float seconds = 60.0f / static_cast<float>(st.bpm) * 4 * static_cast<float>(st.chords.size());
        out.write(kPack + std::string(st.file), encode(compose(st), seconds, true, serial++));
    }
    // Results: a quick rising fanfare; tournament end: a longer one with a held close.
    out.write(kPack + std::string("special/results.ogg"),
              encode(jingle({72, 76, 79, 84, 79, 84, 88}, {48, 0, 55, 0, 52, 0, 55}, 0.14f, 91, 48, 1.6f),
                     3.2f, false, serial++));
    out.write(kPack + std::string("special/tournament_end.ogg"),
              encode(jingle({67, 72, 76, 79, 76, 79, 84, 81, 84, 88, 86, 88},
                            {43, 0, 48, 0, 45, 0, 48, 0, 41, 0, 43, 0}, 0.2f, 91, 36, 2.4f),
                     5.2f, false, serial++));

    out.write(std::string(kPack) + "Music.txt",
              "# Hopbrawl music pack. The first four tracks are the results jingle, the menu\n"
              "# music, the tournament menu music and the tournament end music; the category\n"
              "# directories (Land, Underground, ...) add one looping tune each.\n"
              "special/results.ogg\n"
              "special/menu.ogg\n"
              "special/tournament_menu.ogg\n"
              "special/tournament_end.ogg\n");
}
