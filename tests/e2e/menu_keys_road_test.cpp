// A player's keys set up through the menu and used in a match: captured on the key set-up
// screen (a clashing key swapping with the binding that had it, a panel left without a
// capture keeping every key), saved at the game start and driving player 1 in the match.

#include "core/game_values.h"
#include "core/input_types.h"
#include "match/mode_goals.h"
#include "match/options_file.h"
#include "menu/menu.h"
#include "e2e/menu_road.h"
#include "platform/input.h"
#include "platform/skinlist.h"
#include "player/player.h"
#include "support/key_events.h"
#include "ui/input_panel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// One frame of the menu loop's input step with `key` pressed: the queued events read with
// the menu key set, the current screen's answer dispatched, the frame drawn. `meanwhile`
// is pressed while a key field waits for its key within this frame, as a player presses
// it while the capture holds the program.
MenuCodeEnum menuFrame(SDLKey key, SDLKey meanwhile = SDLK_UNKNOWN) {
    CPlayerInput& input = game_values.playerinput;
    input.ClearPressedKeys(KEYSET_MENU);
    if (key != SDLK_UNKNOWN) pushKey(key);
    SDL_Event event;
    while (SDL_PollEvent(&event))
        input.Update(event, KEYSET_MENU);
    if (meanwhile != SDLK_UNKNOWN) pushKey(meanwhile);
    const MenuCodeEnum code = runMenu->currentmenu->SendInput(&input);
    bool refresh = false;
    runMenu->DispatchMenuCode(code, refresh);
    runMenu->UpdateAndDrawScreen();
    return code;
}

void pushKeyEvent(SDLKey sym, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sym;
    SDL_PushEvent(&event);
}

CPlayer* playerInSlot(int slot) {
    for (int p = 0; p < list_players_cnt; p++)
        if (list_players[p] && list_players[p]->globalid == slot) return list_players[p];
    return nullptr;
}

class KeysRoad : public RoadTest {};

TEST_F(KeysRoad, KeysCapturedOnTheControlsScreenAreSavedAndDriveThePlayer) {
    constexpr SDLKey kNewRight = SDLK_k; // bound to nothing
    constexpr SDLKey kNewJump = SDLK_d;  // player 2's Right on the keyboard
    int16_t oldJump = 0, oldLeft = 0, playerTwoRight = 0;
    bool keyboards = false;

    atFirstMenuEntry = [&] {
        int16_t* game = game_values.playerinput.inputcontrols[0]->keys[KEYSET_GAME];
        int16_t* two = game_values.playerinput.inputcontrols[1]->keys[KEYSET_GAME];
        keyboards = game_values.playerinput.inputcontrols[0]->device == DEVICE_KEYBOARD &&
                    game_values.playerinput.inputcontrols[1]->device == DEVICE_KEYBOARD;
        oldJump = game[GAMEKEY_JUMP];
        oldLeft = game[GAMEKEY_LEFT];
        playerTwoRight = two[GAMEKEY_RIGHT];

        // Main menu: Down to "Controls", then "Player 1": the panel takes the input at once.
        for (int i = 0; i < 4; i++)
            menuFrame(SDLK_DOWN);
        EXPECT_EQ(menuFrame(SDLK_RETURN), MENU_CODE_TO_CONTROLS);
        EXPECT_EQ(menuFrame(SDLK_RETURN), MENU_CODE_PLAYER_1_CONTROLS);
        ASSERT_EQ(runMenu->currentmenu, &runMenu->playercontrolsmenu);
        MI_InputControlContainer& panel = *runMenu->inputcontrols;

        // Down over the key set toggle and "Left" to "Right"; Select waits for a key.
        for (int i = 0; i < 3; i++)
            menuFrame(SDLK_DOWN);
        ASSERT_EQ(panel.innermenu->current, panel.keyfields[KEYSET_GAME][GAMEKEY_RIGHT]);
        menuFrame(SDLK_RETURN);
        EXPECT_TRUE(panel.keyfields[KEYSET_GAME][GAMEKEY_RIGHT]->modifying);
        menuFrame(SDLK_UNKNOWN, kNewRight);
        EXPECT_EQ(game[GAMEKEY_RIGHT], kNewRight);

        // "Jump" takes player 2's Right, which gets Jump's old key.
        menuFrame(SDLK_DOWN);
        menuFrame(SDLK_RETURN);
        menuFrame(SDLK_UNKNOWN, kNewJump);
        EXPECT_EQ(game[GAMEKEY_JUMP], kNewJump);
        EXPECT_EQ(two[GAMEKEY_RIGHT], oldJump);

        // Cancel leaves for the player choice; in again, down to "Left" and out with Cancel
        // before any capture: every key stays.
        EXPECT_EQ(menuFrame(SDLK_ESCAPE), MENU_CODE_BACK_TO_CONTROLS);
        ASSERT_EQ(runMenu->currentmenu, &runMenu->controlsmenu);
        EXPECT_EQ(menuFrame(SDLK_RETURN), MENU_CODE_PLAYER_1_CONTROLS);
        menuFrame(SDLK_DOWN);
        menuFrame(SDLK_DOWN);
        ASSERT_EQ(panel.innermenu->current, panel.keyfields[KEYSET_GAME][GAMEKEY_LEFT]);
        EXPECT_EQ(menuFrame(SDLK_ESCAPE), MENU_CODE_BACK_TO_CONTROLS);
        EXPECT_EQ(game[GAMEKEY_LEFT], oldLeft);
        EXPECT_EQ(game[GAMEKEY_RIGHT], kNewRight);
        EXPECT_EQ(game[GAMEKEY_JUMP], kNewJump);

        // Back to the main menu, up to "Start" for the road.
        EXPECT_EQ(menuFrame(SDLK_ESCAPE), MENU_CODE_BACK_TO_MAIN);
        for (int i = 0; i < 4; i++)
            menuFrame(SDLK_UP);
        EXPECT_EQ(runMenu->mainmenu.current, runMenu->main_start);
    };

    std::vector<uint8_t> saved;
    float startX = 0, endX = 0, peakVelX = 0;
    bool rightHeld = false;
    int heldFrames = 0;
    std::vector<Step> road = {chooseOneHumanThreeBots(), formTeams()};
    road.push_back({"game start",
                    [] {
                        if (!at(&Menu::gamesetupmenu)) return false;
                        srand(kGameSeed);
                        return true;
                    },
                    {SDLK_RETURN}});
    road.push_back({"player 1 in play",
                    [&] {
                        if (game_values.runstate != RUN_IN_GAME) return false;
                        CPlayer* one = playerInSlot(0);
                        if (!one || !one->isready() || one->inair) return false;
                        // The game start has written the options.
                        std::ifstream file(optionsFile(), std::ios::binary);
                        saved.assign(std::istreambuf_iterator<char>(file), {});
                        startX = one->fx;
                        pushKeyEvent(kNewRight, true);
                        return true;
                    },
                    {}});
    road.push_back({"holding the new Right",
                    [&] {
                        CPlayer* one = playerInSlot(0);
                        if (!one) return false;
                        peakVelX = std::max(peakVelX, one->velx);
                        if (++heldFrames < 20) return false;
                        rightHeld = one->playerkeys->keys[GAMEKEY_RIGHT].down;
                        endX = one->fx;
                        pushKeyEvent(kNewRight, false);
                        pushQuit();
                        return true;
                    },
                    {}});

    std::string output;
    RoadClock clock(road);
    ASSERT_EQ(run(output), 0);
    ASSERT_TRUE(clock.finished()) << "stalled at " << clock.stalledAt();
    ASSERT_TRUE(keyboards) << "players 1 and 2 start on the keyboard";

    // The new Right moved player 1 to the right (the map wraps: less than half a screen). It
    // may have run into a wall or a bot on the way, so only the start of the run is certain.
    EXPECT_TRUE(rightHeld);
    EXPECT_GT(peakVelX, 0.0f);
    float moved = endX - startX;
    if (moved < -320) moved += 640;
    EXPECT_GT(moved, 0.0f) << startX << " -> " << endX;

    // The options file of the game start holds the keys.
    ASSERT_EQ(saved.size(), OPTIONS_FILE_SIZE);
    auto values = std::make_unique<gv>();
    SetGameValuesDefaults(*values);
    int16_t goals[NUM_GAMEMODES];
    std::copy(g_iDefaultModeGoals, g_iDefaultModeGoals + NUM_GAMEMODES, goals);
    OptionsCatalogueIndexes indexes{};
    ASSERT_EQ(DecodeGameOptions(saved, *values, goals, indexes, 0, skinlist.GetCount()),
              OptionsDecodeResult::Read);
    const int16_t* one = values->inputconfigs[0][0].keys[KEYSET_GAME];
    EXPECT_EQ(one[GAMEKEY_RIGHT], kNewRight);
    EXPECT_EQ(one[GAMEKEY_JUMP], kNewJump);
    EXPECT_EQ(one[GAMEKEY_LEFT], oldLeft);
    EXPECT_EQ(values->inputconfigs[1][0].keys[KEYSET_GAME][GAMEKEY_RIGHT], oldJump);
    EXPECT_NE(playerTwoRight, oldJump);
}

} // namespace
