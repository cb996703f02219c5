/*
 * Builds players without a running match and keeps the globals they touch from leaking into other
 * tests. PlayerScene owns everything: its guard saves the globals on construction, SetUp then
 * overwrites them with quiet defaults and points game_values.gamemode at the recording mode, and
 * addPlayer creates players inside that state. Teardown relies on member order, which is the
 * reverse of declaration: players go first, while the mode and respawn counters they may refer to
 * still exist, and the guard puts the globals back last.
 */
#pragma once

// A scene for one or more hand-made players: a game mode that records what it is told and
// answers as the test wants, empty effect layers, and every global the player code touches
// restored afterwards even when an assertion fails.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "player/player.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Records the kill hooks and answers them with `dealwithvictim`.
class RecordingMode : public CGameMode {
  public:
    // Counts the call and remembers both players, then returns the answer the test chose
    // beforehand.
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override {
        killedplayer++;
        lastkiller = &killer;
        lastvictim = &victim;
        return dealwithvictim;
    }
    // Sets lastvictim only; lastkiller keeps whatever an earlier playerkilledplayer stored.
    bool playerkilledself(CPlayer& player) override {
        killedself++;
        lastvictim = &player;
        return dealwithvictim;
    }

    // Lets one mode serve several cases in a loop. It resets the members declared here and not
    // inherited state such as gameover or gamemode, which a test has to set back itself.
    void forget() {
        dealwithvictim = false;
        killedplayer = killedself = 0;
        lastkiller = lastvictim = nullptr;
    }

    bool dealwithvictim = false;
    int killedplayer = 0;
    int killedself = 0;
    // Borrowed pointers: they dangle once the fixture's players list is cleared, so compare them
    // before that or call forget().
    CPlayer* lastkiller = nullptr;
    CPlayer* lastvictim = nullptr;
};

// The game values and screen globals the player's death, powerup and drawing code reads or writes.
class PlayerGlobalsGuard {
  public:
    // Copies the values while the fixture is being constructed, before SetUp changes them. A
    // further global needs three entries: a member, an initialiser here and a line in the
    // destructor.
    PlayerGlobalsGuard()
        : gamemode(game_values.gamemode), sound(game_values.sound), music(game_values.music),
          awardstyle(game_values.awardstyle), screencrunch(game_values.screencrunch),
          secrets(game_values.secrets), bosspeeker(game_values.bosspeeker),
          fireball(game_values.fireball_limit), hammer(game_values.hammer_limit),
          feather(game_values.feather_limit), boomerang(game_values.boomerang_limit),
          slowdownteam(game_values.slowdownteam), slowdowncounter(game_values.slowdowncounter),
          slowdownfreeze(game_values.slowdownfreeze), playerinvincible(game_values.playerinvincible),
          swapstyle(game_values.swapstyle), swapping(game_values.swapping),
          swapprogress(game_values.swapprogress), swapblink(game_values.swapblink),
          showcrown(game_values.showcrown), boundstime(game_values.boundstime), paused(game_values.paused),
          exitdialog(game_values.exitdialog), startype(game_values.modesettings.star),
          winning(g_iWinningPlayer), yshake(y_shake), xshake(x_shake), dest(blitdest) {
        for (int i = 0; i < 4; i++)
            stored[i] = game_values.storeditems[i];
    }
    ~PlayerGlobalsGuard() {
        game_values.gamemode = gamemode;
        game_values.sound = sound;
        game_values.music = music;
        game_values.awardstyle = awardstyle;
        game_values.screencrunch = screencrunch;
        game_values.secrets = secrets;
        game_values.bosspeeker = bosspeeker;
        game_values.fireball_limit = fireball;
        game_values.hammer_limit = hammer;
        game_values.feather_limit = feather;
        game_values.boomerang_limit = boomerang;
        game_values.slowdownteam = slowdownteam;
        game_values.slowdowncounter = slowdowncounter;
        game_values.slowdownfreeze = slowdownfreeze;
        game_values.playerinvincible = playerinvincible;
        game_values.swapstyle = swapstyle;
        game_values.swapping = swapping;
        game_values.swapprogress = swapprogress;
        game_values.swapblink = swapblink;
        game_values.showcrown = showcrown;
        game_values.boundstime = boundstime;
        game_values.paused = paused;
        game_values.exitdialog = exitdialog;
        game_values.modesettings.star = startype;
        for (int i = 0; i < 4; i++) {
            game_values.storeditems[i] = stored[i];
            // Controls are blanked rather than saved, so a key held by one test is up for the
            // next.
            game_values.playerinput.outputcontrols[i] = COutputControl{};
        }
        g_iWinningPlayer = winning;
        y_shake = yshake;
        x_shake = xshake;
        blitdest = dest;
        // The effect layers are emptied as well, since their contents are not part of what was
        // saved.
        eyecandyfront.clean();
        eyecandyback.clean();
    }
    // A copy would write the same saved values back a second time, at a moment nobody chose, so
    // copying is ruled out.
    PlayerGlobalsGuard(const PlayerGlobalsGuard&) = delete;
    PlayerGlobalsGuard& operator=(const PlayerGlobalsGuard&) = delete;

  private:
    // Held only to be put back; the guard does not own the mode, nor the surface in dest.
    CGameMode* gamemode;
    bool sound, music;
    int16_t awardstyle;
    bool screencrunch, secrets;
    int16_t bosspeeker, fireball, hammer, feather, boomerang;
    int16_t slowdownteam, slowdowncounter;
    bool slowdownfreeze, playerinvincible;
    int16_t swapstyle;
    bool swapping;
    float swapprogress;
    bool swapblink, showcrown;
    int16_t boundstime;
    bool paused, exitdialog;
    StarSettings startype;
    int16_t winning, yshake, xshake;
    SDL_Surface* dest;
    int16_t stored[4];
};

// A derived fixture that overrides SetUp must call this one first and set its own values
// afterwards, or they are overwritten by the defaults here.
class PlayerScene : public ::testing::Test {
  protected:
    void SetUp() override {
        eyecandyfront.clean();
        eyecandyback.clean();
        game_values.gamemode = &mode;
        game_values.sound = false;
        game_values.music = false;
        game_values.awardstyle = AWARDSTYLE_NONE;
        game_values.screencrunch = false;
        game_values.secrets = false;
        // -1 means that no boss head is peeking in; 0 could not serve, as boss types are used as
        // array indices.
        game_values.bosspeeker = -1;
        game_values.swapping = false;
        game_values.paused = false;
        game_values.exitdialog = false;
        game_values.showcrown = false;
        for (int i = 0; i < 4; i++) {
            // -1 marks an empty store; tests compare against it to see that a slot was not
            // touched.
            game_values.storeditems[i] = -1;
            game_values.playerinput.outputcontrols[i] = COutputControl{};
        }
        y_shake = 0;
    }

    // A ready player of slot `slot` standing at (x, y); no skin unless given.
    CPlayer& addPlayer(int16_t slot, int16_t team, int16_t x = 100, int16_t y = 200,
                       gfxSprite** skin = nullptr) {
        // slot must be 0 to 3, as it picks one of four respawn counters whose address the player
        // receives. The second argument is the list's size before this player is added, so the
        // first gets 0 and the next 1.
        players.push_back(std::make_unique<CPlayer>(slot, int16_t(players.size()), team, 0, slot, skin,
                                                    nullptr, &respawncounters[slot], nullptr));
        CPlayer& p = *players.back();
        p.xi(x);
        p.yi(y);
        p.state = PLAYER_READY;
        p.inair = false;
        // The reference survives later addPlayer calls, because a growing vector moves the
        // unique_ptrs and not the players. It ends with players.clear().
        return p;
    }

    // Changes the down flag alone and leaves the rest of the key's state. The key stays that way
    // until another call or a reset of the controls.
    void holdKey(const CPlayer& p, GameKey key, bool down = true) {
        game_values.playerinput.outputcontrols[p.globalid].keys[key].down = down;
    }

    // Filters the layer by dynamic type, so classes derived from T count too, and keeps the
    // layer's order. The layer still owns the results: use them before it is cleaned.
    template <class T> static std::vector<T*> effects(CEyecandyContainer& layer) {
        std::vector<T*> found;
        for (int i = 0; i < layer.count; i++)
            if (T* e = dynamic_cast<T*>(layer.items[i])) found.push_back(e);
        return found;
    }

    PlayerGlobalsGuard guard; // constructed first, so it restores last
    RecordingMode mode;
    int16_t respawncounters[4]{};
    std::vector<std::unique_ptr<CPlayer>> players;
};
