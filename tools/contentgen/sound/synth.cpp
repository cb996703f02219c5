/*
 * Turns lists of timed voices into a mono float buffer and encodes that buffer as a 16-bit WAV or
 * an Ogg Vorbis stream held in memory. Note lists become voices that share one template, and
 * rendering adds their waveforms into the buffer. The sum may leave the range -1 to 1, so scaling
 * to a chosen peak belongs between rendering and encoding. Nothing is kept between calls: the
 * noise state lives inside a single render.
 */
#include "sound/synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// A deterministic noise source (xorshift), so every run writes the same bytes.
struct Noise {
    // Must not start at zero, because shifts and xors of zero stay zero; render replaces a zero
    // seed with 1.
    uint32_t state;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the low 16 bits onto -1 to 1: 0 gives -1 and 65535 gives 1.
        return static_cast<float>(state & 0xffff) / 32767.5f - 1.0f;
    }
};

// Multiplies the ramps and the decay, so overlapping ones combine: with attack, release and length
// all 0.1, the level at t = 0.05 is 0.5 * 0.5 = 0.25. An attack of zero skips its division, since
// t is never negative in render.
float envelope(const Voice& v, double t) {
    float level = 1.0f;
    if (t < v.attack) level = static_cast<float>(t / v.attack);
    double untilEnd = v.length - t;
    if (untilEnd < v.release) level *= static_cast<float>(std::max(0.0, untilEnd / v.release));
    if (v.decay > 0) level *= static_cast<float>(std::exp(-v.decay * t));
    return level;
}

// Low byte first, the order that WAV fields use.
void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}
// Byte by byte: a range insert of the four characters trips GCC 12's -Wstringop-overflow
// at -O3 (a false alarm about the vector's first allocation).
void putTag(std::vector<uint8_t>& b, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(tag[i]));
}

} // namespace

float midiHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

std::vector<Voice> sequence(const Voice& shape, float start, float step, const std::vector<int>& notes) {
    std::vector<Voice> out;
    for (size_t i = 0; i < notes.size(); ++i) {
        // A zero is a rest: it takes up its step but adds no voice. With start 0 and step 0.25,
        // the notes 60, 0, 64 give voices at 0 and 0.5.
        if (notes[i] == 0) continue;
        Voice v = shape;
        v.start = start + step * static_cast<float>(i);
        v.freq = midiHz(static_cast<float>(notes[i]));
        // Keeps the sweep's ratio, not its end pitch: a shape going from 400 to 200 makes note 69
        // go from 440 to 220. This needs a nonzero shape.freq.
        if (shape.freqEnd > 0) v.freqEnd = v.freq * shape.freqEnd / shape.freq;
        out.push_back(v);
    }
    return out;
}

void append(std::vector<Voice>& to, const std::vector<Voice>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

void render(const std::vector<Voice>& voices, int rate, std::vector<float>& samples, bool wrap,
            uint32_t noiseSeed) {
    // One generator serves the whole list, and each voice draws from it at least once whatever its
    // wave. Adding or reordering voices therefore changes the noise of those after them.
    Noise noise{noiseSeed ? noiseSeed : 1};
    for (const Voice& v : voices) {
        size_t first = static_cast<size_t>(std::lround(v.start * rate));
        size_t count = static_cast<size_t>(std::lround(v.length * rate));
        // Without wrap the buffer grows to fit the voice. With wrap its length is fixed and tails
        // fold back onto the start, as a loop needs; an empty buffer then stays empty.
        if (!wrap && first + count > samples.size()) samples.resize(first + count, 0.0f);
        double phase = v.phase;
        float held = noise.next();
        // The logarithm makes the sweep even in pitch: from 400 to 100, the halfway point is 200,
        // not 250.
        double ratio = v.freqEnd > 0 ? std::log(v.freqEnd / v.freq) : 0.0;
        for (size_t i = 0; i < count; ++i) {
            double t = static_cast<double>(i) / rate;
            // Without a sweep the frequency is exactly v.freq: skipping exp() keeps the bytes.
            double f = ratio != 0.0 ? v.freq * std::exp(ratio * t / v.length) : v.freq;
            if (v.vibratoDepth > 0)
                f *= std::pow(2.0, v.vibratoDepth / 12.0 * std::sin(kTwoPi * v.vibratoHz * t));
            double before = phase;
            // Summing the phase step by step keeps the wave continuous while sweep or vibrato
            // changes f.
            phase += f / rate;
            phase -= std::floor(phase);
            float s;
            switch (v.wave) {
            case SQUARE:
                s = phase < v.duty ? 1.0f : -1.0f;
                break;
            case TRIANGLE:
                s = static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
                break;
            case SINE:
                s = static_cast<float>(std::sin(kTwoPi * phase));
                break;
            case SAW:
                s = static_cast<float>(2 * phase - 1);
                break;
            default:
                if (phase < before) // one new value per cycle
                    held = noise.next();
                s = held;
                break;
            }
            size_t at = first + i;
            if (wrap && !samples.empty()) at %= samples.size();
            if (at < samples.size()) samples[at] += s * v.volume * envelope(v, t);
        }
    }
}

void normalize(std::vector<float>& samples, float peak) {
    float top = 0;
    for (float s : samples)
        top = std::max(top, std::fabs(s));
    // Silence is left as it is, which avoids dividing by zero.
    if (top > 0)
        for (float& s : samples)
            s *= peak / top;
}

std::vector<uint8_t> wav16(const std::vector<float>& samples, int rate) {
    std::vector<uint8_t> b;
    uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    b.reserve(44 + data);
    putTag(b, "RIFF");
    // The RIFF size leaves out the first 8 of the 44 header bytes: 100 samples give 200 data bytes
    // and a size of 236.
    put32(b, 36 + data);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, static_cast<uint32_t>(rate));
    put32(b, static_cast<uint32_t>(rate * 2));
    put16(b, 2);
    put16(b, 16);
    putTag(b, "data");
    put32(b, data);
    for (float s : samples) {
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(b, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
    }
    return b;
}

std::vector<uint8_t> oggVorbis(const std::vector<float>& samples, int rate, float quality, int serial) {
    std::vector<uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "hopbrawl-contentgen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    ogg_page og;
    auto emit = [&](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    {
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
        ogg_stream_packetin(&os, &header);
        ogg_stream_packetin(&os, &comments);
        ogg_stream_packetin(&os, &codebooks);
        // Flushing forces the headers out, so audio begins on a fresh page, as Vorbis requires.
        while (ogg_stream_flush(&os, &og) != 0)
            emit(og);
    }
    const size_t chunk = 4096;
    size_t done = 0;
    bool eos = false;
    while (!eos) {
        size_t n = std::min(chunk, samples.size() - done);
        if (n == 0) {
            // Writing zero samples marks the end of input; the encoder then produces the last
            // packet, whose page ends the outer loop. Empty input comes straight here.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            std::copy(samples.begin() + static_cast<std::ptrdiff_t>(done),
                      samples.begin() + static_cast<std::ptrdiff_t>(done + n), buffer[0]);
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0) {
                    emit(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
    }
    // The block and the encoder state go before vi, which the encoder state points to.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

} // namespace synth
