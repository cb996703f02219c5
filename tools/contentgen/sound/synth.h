#pragma once

// The generator's small synthesizer: simple voices (square, triangle, sine, noise) with
// envelopes and pitch sweeps mixed into float samples, and the files made from them.
#include "contentgen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

// The mixer adds the music and every playing effect, at the default volumes each at full
// gain, and clips the sum. Tunes and effects are levelled against one common scale, so their
// balance (effects clearly over the music) holds, and that scale is low enough that the
// loudest tune with the three loudest effects starting at the same instant stays below full
// scale.
constexpr float kMixLevel = 0.27f;

enum Wave { SQUARE, TRIANGLE, SINE, NOISE, SAW };

// One sounding note. Times are in seconds from the start of the sound.
struct Voice {
    Wave wave = SQUARE;
    float start = 0;
    float length = 0.1f; // attack + hold + release
    float freq = 440;    // Hz at the start (for noise: how often a new value is drawn)
    float freqEnd = 0;   // Hz at the end, swept exponentially; 0 = no sweep
    float duty = 0.5f;   // square only
    float volume = 0.5f;
    float attack = 0.004f; // seconds
    float release = 0.03f; // seconds, at the end of `length`
    float decay = 0;       // exponential fall per second during the note (0 = held level)
    float vibratoHz = 0;
    float vibratoDepth = 0; // semitones
    float phase = 0;        // where in its cycle the wave starts (0..1)
};

float midiHz(float note);

// A run of equal-length notes of one voice shape, starting at `start`; note 0 is a rest.
std::vector<Voice> sequence(const Voice& shape, float start, float step, const std::vector<int>& notes);
void append(std::vector<Voice>& to, const std::vector<Voice>& more);

// Mixes the voices into `samples` frames at `rate`. With wrap, a note sounding past the
// end continues from the start (seamless loops); otherwise the buffer grows to hold it.
void render(const std::vector<Voice>& voices, int rate, std::vector<float>& samples, bool wrap = false,
            uint32_t noiseSeed = 1);
// Scales so that the loudest sample reaches `peak` (0..1).
void normalize(std::vector<float>& samples, float peak);

// 16-bit mono PCM WAV.
std::vector<uint8_t> wav16(const std::vector<float>& samples, int rate);
// Ogg Vorbis, mono, at the given quality (-0.1 .. 1); empty on an encoder failure.
std::vector<uint8_t> oggVorbis(const std::vector<float>& samples, int rate, float quality, int serial);

} // namespace synth

// music/: the music pack (sound/effects.cpp calls it after the sound effects).
void generateMusic(Output& out);
