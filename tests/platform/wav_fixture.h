#pragma once

#include <cstdint>
#include <string>

// A silent mono 8-bit PCM WAV of the given length at 8000 Hz, as file bytes.
// Sound tests play such samples on the dummy audio driver, which consumes audio in
// real time: a sample of many seconds never ends by itself during a test, so every
// channel end a test sees is one it caused (a halt).
inline std::string silentWav(uint32_t milliseconds) {
    const uint32_t rate = 8000;
    const uint32_t samples = rate * milliseconds / 1000;
    auto u32 = [](uint32_t v) {
        return std::string{char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
    };
    auto u16 = [](uint16_t v) { return std::string{char(v & 0xff), char(v >> 8)}; };

    std::string wav = "RIFF" + u32(36 + samples) + "WAVE";
    wav += "fmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate) + u16(1) + u16(8);
    wav += "data" + u32(samples) + std::string(samples, char(0x80));
    return wav;
}

// Long enough never to end during a test.
inline std::string longWav() {
    return silentWav(30000);
}
