#pragma once

// Shared set-up of the powerup tests: the globals a pick-up touches, kept as they were,
// a recording game mode, and real sounds on the dummy mixer so that plays can be counted.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "effects/effect_layers.h"
#include "objects/object.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// A game mode that records the hooks a powerup calls.
class RecordingMode : public CGameMode {
  public:
    bool playerkilledself(CPlayer& player) override {
        killedself = &player;
        return answer;
    }
    void playerextraguy(CPlayer& player, int16_t amount) override {
        extraguy = &player;
        extraamount = amount;
    }

    bool answer = false;
    CPlayer* killedself = nullptr;
    CPlayer* extraguy = nullptr;
    int16_t extraamount = 0;
};

// The sounds the pick-ups play.
inline sfxSound* const kPowerupSounds[] = {&sfx_storepowerup,  &sfx_transform, &sfx_collectpowerup,
                                           &sfx_extraguysound, &sfx_spit,      &sfx_deathsound,
                                           &sfx_sprout};

class PowerupTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        sfx_init();
        dir = new TempDir;
        // A silent 8-bit mono WAV of 30 s: it never ends by itself during a test.
        const uint32_t samples = 8000 * 30;
        auto u32 = [](uint32_t v) {
            return std::string{char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
        };
        auto u16 = [](uint16_t v) { return std::string{char(v & 0xff), char(v >> 8)}; };
        std::string wav = "RIFF" + u32(36 + samples) + "WAVE";
        wav += "fmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(8000) + u16(1) + u16(8);
        wav += "data" + u32(samples) + std::string(samples, char(0x80));
        const std::string path = dir->write("silent.wav", wav);
        for (sfxSound* s : kPowerupSounds)
            s->init(path);
    }
    static void TearDownTestSuite() {
        sfx_stopallsounds();
        for (sfxSound* s : kPowerupSounds)
            s->reset();
        sfx_close();
        delete dir;
        dir = nullptr;
    }

    void SetUp() override {
        memcpy(savedStored, game_values.storeditems, sizeof savedStored);
        memcpy(savedBonus, game_values.bonusitems, sizeof savedBonus);
        savedSound = game_values.sound;
        savedMode = game_values.gamemode;
        savedPending = game_values.bossrewardpending;
        savedInvincible = game_values.playerinvincible; // a star sets it
        savedYShake = y_shake;                          // a death may shake the screen
        game_values.sound = true;
        game_values.gamemode = &mode;
        for (int16_t& item : game_values.storeditems)
            item = -1;
        for (int16_t& item : game_values.bonusitems)
            item = -1;
        player.ix = 200;
        player.iy = 300;
    }
    void TearDown() override {
        memcpy(game_values.storeditems, savedStored, sizeof savedStored);
        memcpy(game_values.bonusitems, savedBonus, sizeof savedBonus);
        game_values.sound = savedSound;
        game_values.gamemode = savedMode;
        game_values.playerinvincible = savedInvincible;
        y_shake = savedYShake;
        eyecandyfront.clean();
        objectcollisionitems.clean();
        objectsplayer.clean();
        game_values.bossrewardpending = savedPending; // after the clean: rewards clear it
        sfx_stopallsounds();
    }

    // The plays of a sound during f; the clock moves on first, past the restart guard, and
    // the channels are freed afterwards (the mixer has only sixteen).
    template <class F> int plays(sfxSound& sound, F f) {
        clock.advance(100);
        const int before = sound.getinstances();
        f();
        const int played = sound.getinstances() - before;
        sfx_stopallsounds();
        return played;
    }

    static TempDir* dir;
    ManualClock clock;
    RecordingMode mode;
    CPlayer player{2, 1, 1, 0, 3, nullptr, nullptr, nullptr, nullptr}; // slot 2, colour 3

  private:
    int16_t savedStored[4]{}, savedBonus[4]{}, savedYShake = 0;
    bool savedSound = false, savedPending = false, savedInvincible = false;
    CGameMode* savedMode = nullptr;
};

inline TempDir* PowerupTest::dir = nullptr;
