// sfx/: the 43 sound effects of the Classic sound pack and the announcer pack, each
// synthesized from a few voices. The music pack follows (music.cpp).
#include "contentgen.h"
#include "sound/synth.h"

#include <cmath>
#include <string>
#include <vector>

using namespace synth;

namespace {

// Passed both to render and to wav16; if the two differed, every effect would play at the wrong
// pitch and speed.
constexpr int kRate = 44100;
// Every effect peaks at the same level (about -14.5 dBFS), and dense square tones are brought
// down to the loudness of the noisy ones.
constexpr float kPeak = 0.7f * kMixLevel;
// This limit is applied after the peak scaling in renderWav, so it can only lower an effect: dense
// ones end with a peak below kPeak.
constexpr float kMaxRms = 0.3f * kMixLevel;

// Compact voice construction for the tables below.
struct V : Voice {
    // V adds setters but no fields, so copying one into a vector of Voice loses nothing. Fields
    // not set here keep the defaults of Voice.
    V(Wave w, float f, float len) {
        wave = w;
        freq = f;
        length = len;
    }
    // The comma expression sets the field and then yields the object, so these setters chain in
    // any order. Starts and lengths are in seconds, pitches in Hz.
    V& to(float f) { return freqEnd = f, *this; }
    V& at(float t) { return start = t, *this; }
    V& vol(float v) { return volume = v, *this; }
    V& pulse(float d) { return duty = d, *this; }
    V& fall(float d) { return decay = d, *this; }
    V& vib(float hz, float semitones) { return vibratoHz = hz, vibratoDepth = semitones, *this; }
    V& env(float a, float r) { return attack = a, release = r, *this; }
};
V sq(float f, float len) {
    return V(SQUARE, f, len);
}
V tri(float f, float len) {
    return V(TRIANGLE, f, len);
}
V sine(float f, float len) {
    return V(SINE, f, len);
}
V hiss(float f, float len) {
    return V(NOISE, f, len);
}
float hz(int note) {
    return midiHz(static_cast<float>(note));
}

using Sound = std::vector<Voice>;

// Here start comes last and defaults to 0, while sequence takes it before step. Callers place a
// closing note by hand, at start plus step times the number of notes.
Sound notes(const V& shape, float step, const std::vector<int>& ns, float start = 0) {
    return sequence(shape, start, step, ns);
}
// The left side is taken by value, so a chain builds a new list and leaves named operands as they
// were. A chain has to begin with a Sound: two bare voices have no operator between them, so the
// tables wrap them in Sound{...}.
Sound operator+(Sound a, const Sound& b) {
    append(a, b);
    return a;
}
Sound operator+(Sound a, const Voice& b) {
    a.push_back(b);
    return a;
}

// A short rising "power" figure shared by the streak announcements: k notes climbing
// from `base`, the last one held with vibrato.
Sound streak(int k, int base) {
    // Semitones above base, a major chord climbing three octaves. With ten entries k must be 1 to
    // 10; otherwise steps[k - 1] below would read outside the table.
    static const int steps[] = {0, 4, 7, 12, 16, 19, 24, 28, 31, 36};
    std::vector<int> ns;
    for (int i = 0; i < k; ++i)
        ns.push_back(base + steps[i]);
    float step = 0.07f;
    // Square and triangle double the climb, and the held note sits an octave above its last step,
    // one step after it. For streak(2, 60) that is 60 and 64, then 76 at 0.14 s for 0.45 s.
    Sound s = notes(sq(440, 0.08f).pulse(0.25f).vol(0.5f), step, ns) +
              notes(tri(440, 0.08f).vol(0.4f), step, ns) +
              sq(hz(base + steps[k - 1] + 12), 0.45f)
                  .pulse(0.5f)
                  .vol(0.35f)
                  .vib(7, 0.3f)
                  .env(0.01f, 0.2f)
                  .at(step * k);
    return s;
}

// make is a plain function pointer, so the lambdas in the table must not capture anything. The
// voices are built only when generateAudio calls it.
struct Effect {
    const char* file;
    Sound (*make)();
};

// The manifest's 43 files with the sound each plays when it is heard.
const Effect kEffects[] = {
    {"mip.wav",
     [] {
         return Sound{sq(900, 0.14f).to(220).pulse(0.5f), hiss(6000, 0.04f).vol(0.25f)};
     }},
    {"death.wav",
     [] {
         return notes(sq(440, 0.1f).pulse(0.5f), 0.09f, {79, 74, 70, 67, 62}) +
                tri(hz(55), 0.18f).to(hz(31)).at(0.45f).vol(0.6f);
     }},
    {"jump.wav", [] { return Sound{sq(260, 0.15f).to(760).pulse(0.25f).env(0.002f, 0.04f)}; }},
    {"skid.wav",
     [] {
         return Sound{hiss(3500, 0.3f).vol(0.5f).env(0.01f, 0.01f), hiss(900, 0.3f).vol(0.2f)};
     }},
    {"capejump.wav",
     [] {
         return Sound{tri(420, 0.2f).to(1100).vib(18, 0.5f), hiss(8000, 0.2f).vol(0.12f).fall(8)};
     }},
    {"invincible.wav",
     [] {
         // A bright two-bar loop at 160 bpm: lead, bass and a ticking hat.
         const float s = 60.0f / 160 / 2; // eighth notes
         Sound lead = notes(sq(440, s * 0.9f).pulse(0.25f).vol(0.35f), s,
                            {72, 76, 79, 76, 84, 79, 76, 79, 74, 77, 81, 77, 86, 81, 77, 81});
         Sound bass = notes(tri(440, s * 1.8f).vol(0.5f), s * 2, {48, 55, 48, 55, 50, 57, 50, 57});
         Sound hats;
         for (int i = 0; i < 16; ++i)
             hats.push_back(hiss(9000, 0.03f).vol(i % 2 ? 0.08f : 0.14f).at(s * static_cast<float>(i)));
         // Each eighth is 0.1875 s, so sixteen make 3 s. The last lead note stops at about 2.98 s
         // and the last bass note at about 2.96 s; the silent voice carries the sound on to 3 s,
         // without which the loop would come round early.
         return lead + bass + hats + tri(1, s * 16).vol(0); // exactly two bars long
     }},
    {"1up.wav",
     [] {
         return notes(sq(440, 0.08f).pulse(0.5f).vol(0.45f), 0.075f, {72, 76, 79, 84, 88, 91});
     }},
    {"sprout.wav", [] { return Sound{sq(180, 0.4f).to(720).pulse(0.5f).vib(24, 1.5f)}; }},
    {"collectpowerup.wav",
     [] {
         return notes(sq(440, 0.06f).pulse(0.25f), 0.05f, {60, 64, 67, 72, 76, 79, 84}) +
                notes(tri(440, 0.06f).vol(0.3f), 0.05f, {48, 52, 55, 60, 64, 67, 72});
     }},
    {"feather.wav",
     [] {
         return Sound{tri(500, 0.4f).to(1500).vib(10, 0.7f).vol(0.5f),
                      hiss(4000, 0.4f).to(12000).vol(0.15f).env(0.1f, 0.2f)};
     }},
    {"storeitem.wav",
     [] {
         return notes(sq(440, 0.12f).pulse(0.25f), 0.1f, {84, 91, 96});
     }},
    {"breakblock.wav",
     [] {
         return Sound{hiss(2400, 0.3f).to(500).fall(9), tri(160, 0.12f).to(60).vol(0.5f)};
     }},
    {"bump.wav",
     [] {
         return Sound{tri(150, 0.1f).to(70).vol(0.7f), hiss(3000, 0.03f).vol(0.2f)};
     }},
    {"coin.wav",
     [] {
         return Sound{sq(hz(83), 0.05f).pulse(0.5f).env(0.002f, 0.005f),
                      sq(hz(95), 0.16f).pulse(0.5f).at(0.05f).fall(10).env(0.002f, 0.05f)};
     }},
    {"fireball.wav",
     [] {
         return Sound{sq(1200, 0.15f).to(380).pulse(0.25f), hiss(5000, 0.1f).vol(0.25f).fall(20)};
     }},
    {"springjump.wav", [] { return Sound{sq(200, 0.3f).to(900).pulse(0.5f).vib(20, 1)}; }},
    {"timewarning.wav",
     [] {
         // The parts are chained by hand: eight steps of 0.12 s end at 0.96 s, three of 0.14 s
         // take it to 1.38 s, and the held pair starts there. Changing a step or a note count
         // means moving the later starts too.
         return notes(sq(440, 0.11f).pulse(0.5f).vol(0.45f), 0.12f, {81, 77, 81, 77, 81, 77, 81, 77}) +
                notes(sq(440, 0.14f).pulse(0.25f).vol(0.45f), 0.14f, {72, 76, 79}, 0.96f) +
                sq(hz(84), 0.9f).pulse(0.25f).vol(0.45f).vib(6, 0.25f).env(0.01f, 0.3f).at(1.38f) +
                tri(hz(48), 0.9f).vol(0.5f).env(0.01f, 0.3f).at(1.38f);
     }},
    {"hit.wav",
     [] {
         return Sound{sq(600, 0.1f).to(180).pulse(0.5f), hiss(4000, 0.05f).vol(0.3f)};
     }},
    {"chicken.wav",
     [] {
         return Sound{sq(620, 0.18f).to(900).pulse(0.25f).vib(32, 3),
                      sq(700, 0.28f).to(520).pulse(0.25f).vib(28, 3).at(0.2f)};
     }},
    {"transform.wav",
     [] {
         return Sound{sq(300, 0.2f).to(1200).pulse(0.5f), sq(1200, 0.2f).to(300).pulse(0.25f).at(0.2f)};
     }},
    {"kobin.wav",
     [] {
         return notes(tri(440, 0.12f).vol(0.7f), 0.12f, {67, 71, 74}) +
                notes(sq(440, 0.1f).pulse(0.125f).vol(0.2f), 0.12f, {79, 83, 86});
     }},
    {"pause.wav",
     [] {
         return notes(sq(440, 0.08f).pulse(0.5f), 0.08f, {76, 84});
     }},
    {"fusebud.wav",
     [] {
         return Sound{hiss(900, 0.6f).to(90).fall(4).env(0.002f, 0.15f),
                      tri(90, 0.5f).to(30).vol(0.6f).fall(4)};
     }},
    {"dcoin.wav",
     [] {
         return notes(sq(440, 0.08f).pulse(0.25f), 0.07f, {79, 86, 91}) +
                notes(tri(440, 0.08f).vol(0.3f), 0.07f, {67, 74, 79});
     }},
    {"cannon.wav",
     [] {
         return Sound{hiss(450, 0.4f).to(60).fall(6), tri(110, 0.35f).to(40).vol(0.7f).fall(5)};
     }},
    {"burnup.wav",
     [] {
         return Sound{hiss(1000, 0.5f).to(5000).fall(3).env(0.05f, 0.15f),
                      sq(300, 0.5f).to(150).pulse(0.125f).vol(0.15f)};
     }},
    {"warp.wav",
     [] {
         Sound s;
         // Three falling sweeps, each lower than the one before: 640 to 260 Hz, 500 to 200 and 360
         // to 140, starting 0.15 s apart.
         for (int i = 0; i < 3; ++i)
             s.push_back(sq(640 - 140 * i, 0.14f).to(260 - 60 * i).pulse(0.5f).at(0.15f * i));
         return s;
     }},
    {"thunder.wav",
     [] {
         return Sound{hiss(320, 1.0f).to(40).fall(2.5f).env(0.005f, 0.3f),
                      hiss(2500, 0.15f).vol(0.4f).fall(15), tri(60, 0.9f).to(35).vol(0.5f).fall(2)};
     }},
    {"clock.wav",
     [] {
         // Tick and tock, one second in all, so the sound loops evenly while the clock runs.
         return Sound{tri(1200, 0.05f).vol(0.6f).fall(40), sq(2400, 0.02f).pulse(0.125f).vol(0.15f),
                      tri(900, 0.05f).vol(0.6f).fall(40).at(0.5f), tri(1, 1.0f).vol(0)};
     }},
    {"storedpowerup.wav",
     [] {
         return notes(sq(440, 0.075f).pulse(0.25f), 0.07f, {79, 74, 79, 86});
     }},
    {"kick.wav",
     [] {
         return Sound{tri(220, 0.1f).to(60).vol(0.7f), hiss(5000, 0.02f).vol(0.3f)};
     }},
    {"race.wav",
     [] {
         return notes(sq(440, 0.08f).pulse(0.25f), 0.08f, {72, 76, 79}) +
                sq(hz(84), 0.26f).pulse(0.25f).at(0.24f).vib(8, 0.3f).env(0.005f, 0.1f) +
                notes(tri(440, 0.08f).vol(0.4f), 0.08f, {60, 64, 67}) +
                tri(hz(72), 0.26f).vol(0.4f).at(0.24f);
     }},
    {"zoomrod.wav",
     [] {
         return Sound{sq(300, 0.4f).to(1100).pulse(0.125f).vol(0.4f),
                      hiss(3000, 0.4f).to(9000).vol(0.3f).fall(3)};
     }},
    {"boomerang.wav",
     [] {
         // Ends where it began, so back-to-back plays whirl on without a click.
         return Sound{tri(520, 0.24f).vib(8.33f, 2).env(0.02f, 0.02f),
                      hiss(2500, 0.24f).vol(0.12f).env(0.02f, 0.02f)};
     }},
    {"spit.wav",
     [] {
         return Sound{hiss(6000, 0.12f).vol(0.4f).fall(15), sq(900, 0.3f).to(280).pulse(0.25f).vol(0.4f)};
     }},
    {"starwarning.wav", [] { return Sound{sq(hz(84), 0.18f).pulse(0.5f).env(0.003f, 0.03f)}; }},
    {"powerdown.wav", [] { return Sound{sq(800, 0.4f).to(180).pulse(0.5f).vib(16, 1.2f)}; }},
    {"switchpress.wav",
     [] {
         return Sound{sq(500, 0.06f).pulse(0.25f), sq(340, 0.1f).pulse(0.25f).at(0.08f)};
     }},
    {"superspring.wav",
     [] {
         return Sound{sq(150, 0.4f).to(1500).pulse(0.5f).vib(24, 1), tri(75, 0.4f).to(750).vol(0.4f)};
     }},
    {"secret.wav",
     [] {
         // Both lines climb three semitones at a time. The second is an octave up and starts 0.075
         // s late, half a step, so its notes fall between those of the first. Eight steps of 0.15
         // s lead to the held notes at 1.2 s.
         Sound s =
             notes(tri(440, 0.5f).vol(0.45f).env(0.01f, 0.3f), 0.15f, {57, 60, 63, 66, 69, 72, 75, 78}) +
             notes(sq(440, 0.12f).pulse(0.125f).vol(0.15f), 0.15f, {69, 72, 75, 78, 81, 84, 87, 90}, 0.075f);
         return s + sq(hz(81), 0.8f).pulse(0.25f).vol(0.3f).vib(5, 0.4f).env(0.05f, 0.4f).at(1.2f) +
                tri(hz(45), 0.8f).vol(0.5f).env(0.05f, 0.4f).at(1.2f);
     }},
    {"drakmorlaugh.wav",
     [] {
         Sound s;
         const int ns[] = {62, 60, 58, 56, 53};
         // The bound 5 is the length of ns and has to change with it. A 0.2 s tone every 0.27 s
         // leaves a short gap between the bursts.
         for (int i = 0; i < 5; ++i) {
             s.push_back(sq(hz(ns[i]), 0.2f).pulse(0.25f).vib(14, 1.5f).env(0.01f, 0.08f).at(0.27f * i));
             s.push_back(hiss(1800, 0.1f).vol(0.2f).fall(20).at(0.27f * i));
         }
         return s;
     }},
    {"gameover.wav",
     [] {
         return notes(sq(440, 0.3f).pulse(0.5f).vol(0.4f).env(0.01f, 0.08f), 0.32f, {72, 67, 63, 60}) +
                notes(tri(440, 0.3f).vol(0.5f), 0.32f, {48, 43, 39, 36}) +
                sq(hz(55), 1.0f).pulse(0.5f).vol(0.4f).vib(5, 0.3f).env(0.01f, 0.5f).at(1.3f) +
                tri(hz(31), 1.0f).vol(0.5f).env(0.01f, 0.5f).at(1.3f);
     }},
    {"stun.wav",
     [] {
         return Sound{sq(420, 0.3f).pulse(0.5f).vib(30, 5).fall(6), hiss(3000, 0.08f).vol(0.3f)};
     }},
};

// Built like Effect, but here the order of the rows carries meaning: a row's position becomes its
// line in Default.txt and so its slot.
struct Announcement {
    const char* file;
    Sound (*make)();
};

// Slots 0-8: streaks of 2..10+ kills, 9: air kills, 10: a streak stopped, 11: game start.
const Announcement kAnnouncer[] = {
    {"streak2.wav", [] { return streak(2, 60); }},
    {"streak3.wav", [] { return streak(3, 60); }},
    {"streak4.wav", [] { return streak(4, 62); }},
    {"streak5.wav", [] { return streak(5, 62); }},
    {"streak6.wav", [] { return streak(6, 64); }},
    {"streak7.wav", [] { return streak(7, 64); }},
    {"streak8.wav", [] { return streak(8, 65); }},
    {"streak9.wav", [] { return streak(9, 65); }},
    {"streak10.wav",
     [] {
         // The extra flourish waits for the streak to finish: ten steps of 0.07 s plus the 0.45 s
         // hold reach 1.15 s, and it starts at 1.25 s.
         return streak(10, 67) + notes(sq(440, 0.1f).pulse(0.5f).vol(0.3f), 0.1f, {91, 95, 98, 103}, 1.25f);
     }},
    {"airkills.wav",
     [] {
         Sound s;
         // Four chirps 0.14 s apart, each 300 Hz above the last, from 1800 to 3200 Hz for the
         // first to 2700 to 4100 Hz for the fourth; the closing tone starts at 0.56 s, one step
         // after the last chirp.
         for (int i = 0; i < 4; ++i)
             s.push_back(sine(1800 + 300 * i, 0.12f).to(3200 + 300 * i).vol(0.5f).at(0.14f * i));
         return s + tri(hz(84), 0.4f).vol(0.4f).vib(9, 0.5f).at(0.56f).env(0.01f, 0.2f);
     }},
    {"stopped.wav",
     [] {
         return Sound{
             sq(hz(67), 0.3f).pulse(0.5f).vol(0.45f).env(0.01f, 0.06f),
             sq(hz(66), 0.3f).pulse(0.5f).vol(0.45f).env(0.01f, 0.06f).at(0.32f),
             sq(hz(65), 0.6f).to(hz(58)).pulse(0.5f).vol(0.45f).vib(6, 0.5f).env(0.01f, 0.3f).at(0.64f)};
     }},
    {"start.wav",
     [] {
         return notes(sq(440, 0.15f).pulse(0.5f).vol(0.45f).env(0.005f, 0.05f), 0.3f, {72, 72, 72}) +
                sq(hz(84), 0.5f).pulse(0.5f).vol(0.45f).env(0.005f, 0.25f).at(0.9f) +
                tri(hz(60), 0.5f).vol(0.5f).env(0.005f, 0.25f).at(0.9f);
     }},
};

// Effects often start on the same frame (a kick, a bump, a death and a thunder clap), and the
// mixer adds them. Started alike, their low thumps would open in step and their noise on the
// same values, adding up to a peak none of them has alone; so each effect gets a start phase
// and a noise seed of its own from its number.
std::vector<uint8_t> renderWav(Sound sound, uint32_t number) {
    // Multiples of the golden ratio's fraction spread over 0 to 1 without bunching, so neighbours
    // differ widely: number 0 gives 0, 1 gives 0.618, 2 gives 0.236 and 3 gives 0.854.
    const float phase = static_cast<float>(std::fmod(0.6180339887 * number, 1.0));
    for (Voice& v : sound)
        v.phase = phase;
    std::vector<float> samples;
    // The false is the flag that the looping tunes pass as true; number + 1 makes the seeds start
    // at 1.
    render(sound, kRate, samples, false, number + 1);
    normalize(samples, kPeak);
    double sum = 0;
    for (float x : samples)
        sum += static_cast<double>(x) * x;
    double rms = samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
    // A plain square wave has an RMS equal to its peak, so at 0.7 of kMixLevel it is scaled by 0.3
    // / 0.7, about 0.43. Silence has an RMS of 0 and skips the division.
    if (rms > kMaxRms)
        for (float& x : samples)
            x *= static_cast<float>(kMaxRms / rms);
    return wav16(samples, kRate);
}

} // namespace

void generateAudio(Output& out) {
    // One counter runs through both tables, 0 to 42 for the effects and 43 to 54 for the
    // announcer. Inserting or moving a row changes the phase and seed of the rows after it, and so
    // the bytes of their files; a row added at the end of kAnnouncer leaves the others alone.
    uint32_t number = 0;
    for (const Effect& e : kEffects)
        out.write(std::string("sfx/packs/Classic/") + e.file, renderWav(e.make(), number++));

    std::string list =
        "# Default announcer: slots 0-8 streaks of 2..10+ kills, 9 air kills, 10 streak stopped,\n"
        "# 11 game start\n";
    for (const Announcement& a : kAnnouncer) {
        std::string path = std::string("sfx/announcer/Default/") + a.file;
        out.write(path, renderWav(a.make(), number++));
        // The list holds the path below the output's root, not the bare file name, one line per
        // slot.
        list += path + "\n";
    }
    out.write("sfx/announcer/Default.txt", list);

    generateMusic(out);
}
