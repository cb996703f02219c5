// Headroom of the generated sound: every tune leaves 6 dB free, and the loudest tune with
// the three loudest effects starting together stays below full scale at the default
// volumes. The files are decoded by the mixer itself (into its 44100 Hz 16-bit output
// format) and summed offline the way the mixer sums its channels, so nothing waits on the
// audio clock.
#include "core/game_values.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kFullScale = 32767;

struct Track {
    std::string name;
    std::vector<int16_t> left; // the files are mono: the mixer's two channels are equal
    int peak = 0;
    double rms = 0;
};

double dbfs(double level) {
    return 20 * std::log10(std::max(level, 1e-9) / kFullScale);
}

// Decodes a WAV or Ogg Vorbis file into the mixer's output format; keeps the left channel.
Track load(const fs::path& path) {
    Track t;
    t.name = path.parent_path().filename().string() + "/" + path.filename().string();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        ADD_FAILURE() << path << ": " << Mix_GetError();
        return t;
    }
    const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
    size_t frames = chunk->alen / 4;
    t.left.resize(frames);
    double sum = 0;
    for (size_t i = 0; i < frames; ++i) {
        t.left[i] = s[2 * i];
        t.peak = std::max(t.peak, std::abs(static_cast<int>(t.left[i])));
        sum += static_cast<double>(t.left[i]) * t.left[i];
    }
    t.rms = frames ? std::sqrt(sum / static_cast<double>(frames)) : 0;
    Mix_FreeChunk(chunk);
    return t;
}

std::vector<Track> loadAll(const fs::path& dir, const std::string& extension) {
    std::vector<Track> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == extension) out.push_back(load(e.path()));
    std::sort(out.begin(), out.end(), [](const Track& a, const Track& b) { return a.peak > b.peak; });
    return out;
}

void report(const char* what, const std::vector<Track>& tracks) {
    if (!std::getenv("HOPBRAWL_LEVEL_REPORT")) return;
    for (const Track& t : tracks)
        std::printf("%-6s %-40s peak %6.1f dBFS  rms %6.1f dBFS\n", what, t.name.c_str(), dbfs(t.peak),
                    dbfs(t.rms));
}

// Decodes every tune and effect once for the suite, with the mixer opened in the game's
// output format, and reads the default volumes from the game values' defaults.
class MixHeadroom : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return;
        tunes = loadAll("data/music", ".ogg");
        effects = loadAll("data/sfx", ".wav"); // the sound pack and the announcer
        Mix_CloseAudio();
        SDL_Quit();
        report("tune", tunes);
        report("effect", effects);
        gv defaults{};
        SetGameValuesDefaults(defaults);
        musicGain = defaults.musicvolume / static_cast<double>(MIX_MAX_VOLUME);
        soundGain = defaults.soundvolume / static_cast<double>(MIX_MAX_VOLUME);
    }
    static void TearDownTestSuite() {
        tunes.clear();
        effects.clear();
    }
    static std::vector<Track> tunes, effects; // loudest first
    static double musicGain, soundGain;
};

std::vector<Track> MixHeadroom::tunes, MixHeadroom::effects;
double MixHeadroom::musicGain = 1, MixHeadroom::soundGain = 1;

// The largest magnitude of tune + effects, the effects starting at frame `at` of the tune
// (the tune loops), each scaled as the mixer scales by volume / 128.
int mixPeak(const Track& tune, const std::vector<int>& effects, int at, double musicGain) {
    int top = 0;
    size_t n = tune.left.size();
    for (size_t i = 0; i < effects.size(); ++i) {
        int m = static_cast<int>(tune.left[(static_cast<size_t>(at) + i) % n] * musicGain);
        top = std::max(top, std::abs(m + effects[i]));
    }
    return top;
}

} // namespace

TEST_F(MixHeadroom, EveryTunePeaksAtLeastSixDecibelsBelowFullScale) {
    ASSERT_GE(tunes.size(), 20u) << "the mixer did not open or did not decode the tunes";
    const int limit = static_cast<int>(kFullScale * std::pow(10.0, -6.0 / 20)); // -6 dBFS
    for (const Track& t : tunes)
        EXPECT_LE(t.peak, limit) << t.name << " peaks at " << dbfs(t.peak) << " dBFS";
}

TEST_F(MixHeadroom, LoudestTuneWithTheThreeLoudestEffectsNeverReachesFullScale) {
    ASSERT_FALSE(tunes.empty());
    ASSERT_GE(effects.size(), 3u);
    const Track& tune = tunes.front();
    ASSERT_FALSE(tune.left.empty());

    // The three loudest effects summed from one instant, each at the default sound volume.
    // Many effects share the top peak, so every three of the dozen loudest are tried and the
    // three whose sum peaks highest are kept.
    auto together = [&](size_t a, size_t b, size_t c) {
        std::vector<int> sum;
        for (size_t k : {a, b, c}) {
            const Track& e = effects[k];
            if (sum.size() < e.left.size()) sum.resize(e.left.size(), 0);
            for (size_t i = 0; i < e.left.size(); ++i)
                sum[i] += static_cast<int>(e.left[i] * soundGain);
        }
        return sum;
    };
    auto peakOf = [](const std::vector<int>& v) {
        int top = 0;
        for (int x : v)
            top = std::max(top, std::abs(x));
        return top;
    };
    const size_t pool = std::min<size_t>(12, effects.size());
    size_t best[3] = {0, 1, 2};
    int bestPeak = -1;
    for (size_t a = 0; a < pool; ++a)
        for (size_t b = a + 1; b < pool; ++b)
            for (size_t c = b + 1; c < pool; ++c) {
                int p = peakOf(together(a, b, c));
                if (p > bestPeak) bestPeak = p, best[0] = a, best[1] = b, best[2] = c;
            }
    const Track &e0 = effects[best[0]], &e1 = effects[best[1]], &e2 = effects[best[2]];
    const std::vector<int> sum = together(best[0], best[1], best[2]);
    size_t effectsPeakAt = static_cast<size_t>(
        std::max_element(sum.begin(), sum.end(), [](int a, int b) { return std::abs(a) < std::abs(b); }) -
        sum.begin());

    // The starts that matter most: the effects' loudest moment on each of the tune's loudest
    // ones, then starts spread over the whole tune every 10 ms.
    std::vector<int> starts;
    const int n = static_cast<int>(tune.left.size());
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[static_cast<size_t>(i)] = i;
    std::partial_sort(order.begin(), order.begin() + 64, order.end(), [&](int a, int b) {
        return std::abs(tune.left[static_cast<size_t>(a)]) > std::abs(tune.left[static_cast<size_t>(b)]);
    });
    for (int k = 0; k < 64; ++k)
        starts.push_back(((order[static_cast<size_t>(k)] - static_cast<int>(effectsPeakAt)) % n + n) % n);
    for (int at = 0; at < n; at += 441)
        starts.push_back(at);

    int worst = 0, worstAt = 0;
    for (int at : starts) {
        int p = mixPeak(tune, sum, at, musicGain);
        if (p > worst) worst = p, worstAt = at;
    }
    if (std::getenv("HOPBRAWL_LEVEL_REPORT"))
        std::printf("mix of %s + %s, %s, %s: peak %.2f dBFS at %.2f s\n", tune.name.c_str(), e0.name.c_str(),
                    e1.name.c_str(), e2.name.c_str(), dbfs(worst), worstAt / 44100.0);
    EXPECT_LT(worst, kFullScale) << "the mix of " << tune.name << " with " << e0.name << ", " << e1.name
                                 << " and " << e2.name << " reaches full scale at " << worstAt / 44100.0
                                 << " s";
}
