// The "Players" selector and the team and skin selection panel.

#include "ui/player_select.h"

#include "core/game_values.h"
#include "core/input_types.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfont.h"
#include "platform/skinlist.h"
#include "platform/skins.h"
#include "ui/basic_widgets.h"

#include <cstdlib>

namespace {

// Sets who plays in each of the four slots, then lets the players pick teams and skins and report
// ready. MI_PlayerSelect writes straight into game_values.playercontrol. MI_TeamSelect works on
// its own team lists, which may have empty teams between full ones, while colours and skins go
// directly into game_values. Reset has to run after the controls are settled, since it fits the
// teams to them, marks who must still choose and loads the pictures; OrganizeTeams then copies the
// result back without the gaps.
constexpr int16_t kIconWidth = 34;

bool pressed(const COutputControl& keys, int key) {
    return keys.keys[key].pressed;
}

bool held(const COutputControl& keys, int key) {
    return keys.keys[key].down;
}

int activeSlots() {
    int active = 0;
    for (int s = 0; s < 4; s++)
        if (game_values.playercontrol[s] > CONTROL_OFF) active++;
    return active;
}

// Player 1 and the joystick players may confirm or leave team selection.
bool qualified(int slot) {
    // Slot 0 passes before its configuration is looked at; any other slot without a configuration
    // does not qualify.
    if (slot == 0) return true;
    const CInputControl* config = game_values.playerinput.inputcontrols[slot];
    return config && config->device != DEVICE_KEYBOARD;
}

} // namespace

// ---- MI_PlayerSelect ---------------------------------------------------------------------

MI_PlayerSelect::MI_PlayerSelect(gfxSprite* nsprite, int16_t x, int16_t y, const char* nlabel, int16_t nwidth,
                                 int16_t nindent)
    : UI_Control(x, y), sprite(nsprite), label(nlabel), width(nwidth), indent(nindent), selectedplayer(0) {
    selector = new MI_Image(nsprite, x, int16_t(y - 6), 32, 128, 78, 78, 4, 1, 8);
    selector->Show(false);

    // The space right of the label is shared as five equal gaps around four icons. Width 400 and
    // indent 100 give (300 - 136) / 5 = 32, so the icons start at 132, 198, 264 and 330, and the
    // rounding remainder stays at the right.
    const int16_t gap = int16_t((width - indent - 4 * kIconWidth) / 5);
    playerx[0] = int16_t(indent + gap);
    for (int k = 1; k < 4; k++)
        playerx[k] = int16_t(playerx[k - 1] + gap + kIconWidth);
    SetImagePosition();
}

MI_PlayerSelect::~MI_PlayerSelect() {
    delete selector;
}

// Must be called after each change of selectedplayer, because Draw does not move the selector
// itself.
void MI_PlayerSelect::SetImagePosition() {
    selector->SetPosition(int16_t(x + playerx[selectedplayer] - 22), int16_t(y - 7));
}

void MI_PlayerSelect::Update() {
    selector->Update();
}

void MI_PlayerSelect::Draw() {
    if (!visible) return;
    const int16_t on = selected ? 64 : 0;
    sprite->draw(x, y, 0, on, int16_t(indent - 16), 64, -1, -1);
    sprite->draw(int16_t(x + indent - 16), y, 0, selected ? 192 : 128, 32, 64, -1, -1);
    sprite->draw(int16_t(x + indent + 16), y, int16_t(indent - width + 528), on, int16_t(width - indent - 16),
                 64, -1, -1);
    menu_font_large.drawChopRight(x + 16, y + 20, indent - 8, label);
    selector->Draw();
    // The control value picks the icon: 0, 1 and 2 are read from source columns 32, 66 and 100.
    for (int i = 0; i < 4; i++)
        sprite->draw(int16_t(x + playerx[i]), int16_t(y + 16),
                     int16_t(32 + 34 * game_values.playercontrol[i]), 206, 34, 32, -1, -1);
}

MenuCodeEnum MI_PlayerSelect::SendInput(CPlayerInput* input) {
    // Any slot's keys may change any player, as all share one selectedplayer. Moves do not return
    // early, so presses from several slots in one call all count.
    for (int i = 0; i < 4; i++) {
        const COutputControl& keys = input->outputcontrols[i];
        if (pressed(keys, MENUKEY_RIGHT)) {
            selectedplayer = int16_t((selectedplayer + 1) % 4);
            SetImagePosition();
        }
        if (pressed(keys, MENUKEY_LEFT)) {
            // Adding 3 steps back by one without going negative: 0 becomes 3.
            selectedplayer = int16_t((selectedplayer + 3) % 4);
            SetImagePosition();
        }
        // Taken after Left and Right, so Up and Down act on the newly selected player.
        int16_t& control = game_values.playercontrol[selectedplayer];
        if (pressed(keys, MENUKEY_UP)) {
            // Up runs 2, 1, 0 and back to 2. The new value is stored before activeSlots counts, so
            // with two active players the one being switched off is no longer counted, the count
            // is 1 and the slot goes on to bot.
            control = int16_t(control == 0 ? 2 : control - 1);
            // Never fewer than two players: "off" is passed over in the direction of travel.
            if (control == CONTROL_OFF && activeSlots() <= 1) control = CONTROL_BOT;
        }
        if (pressed(keys, MENUKEY_DOWN)) {
            control = int16_t(control >= 2 ? 0 : control + 1);
            if (control == CONTROL_OFF && activeSlots() <= 1) control = CONTROL_HUMAN;
        }
        if (pressed(keys, MENUKEY_SELECT) || pressed(keys, MENUKEY_CANCEL)) {
            selector->Show(false);
            modifying = false;
            return MENU_CODE_MODIFY_DONE;
        }
    }
    return MENU_CODE_NONE;
}

MenuCodeEnum MI_PlayerSelect::Modify(bool on) {
    selector->Show(on);
    modifying = on;
    return MENU_CODE_MODIFY_ACCEPTED;
}

// ---- MI_TeamSelect -----------------------------------------------------------------------

namespace {

// The slot's menu skin from catalogue entry `first`, moving by `step` past skins that do not
// load; one pass over the catalogue at most, after which the slot keeps its skin and pictures.
void loadSkinFrom(int16_t slot, int first, int step) {
    const int count = skinlist.GetCount();
    // Also guards the divisions by count below.
    if (count <= 0) return;
    const int16_t previous = game_values.skinids[slot];
    // The second modulo brings a negative start into range: with 5 skins, -1 becomes (-1 + 5) % 5
    // = 4. That is how stepping back from skin 0 reaches the last one.
    int skin = ((first % count) + count) % count;
    for (int tries = 0; tries < count; tries++) {
        game_values.skinids[slot] = int16_t(skin);
        if (LoadMenuSkin(slot, int16_t(skin), game_values.colorids[slot])) return;
        skin = ((skin + step) % count + count) % count;
    }
    // Reached only when no skin tried could be loaded.
    game_values.skinids[slot] = previous;
}

void loadRandomSkin(int16_t slot) {
    const int count = skinlist.GetCount();
    if (count <= 0) return; // nothing to draw from
    // A random pick that does not load falls through to the next skin that does.
    loadSkinFrom(slot, rand() % count, 1);
}

} // namespace

MI_TeamSelect::MI_TeamSelect(gfxSprite* nsprite, int16_t x, int16_t y)
    : UI_Control(x, y), sprite(nsprite), numteams(0), animationtimer(0), animationframe(0), randomframe(0),
      allready(false) {
    background = new MI_Image(nsprite, x, y, 0, 0, 416, 256, 1, 1, 0);
    // The teams the options file brought back, as the player last left them.
    for (int t = 0; t < NUM_TEAMS; t++) {
        // Working copies: moves between teams stay here until OrganizeTeams writes them back.
        teamcounts[t] = game_values.teamcounts[t];
        for (int m = 0; m < MAX_TEAM_MEMBERS; m++)
            teamids[t][m] = game_values.teamids[t][m];
    }
    for (int s = 0; s < 4; s++)
        ready[s] = false;
}

MI_TeamSelect::~MI_TeamSelect() {
    delete background;
}

// Writes team and position only when it returns true; callers must not read them otherwise.
bool MI_TeamSelect::findPlayer(int16_t player, int16_t& team, int16_t& position) const {
    for (int16_t t = 0; t < NUM_TEAMS; t++) {
        for (int16_t k = 0; k < teamcounts[t]; k++) {
            if (teamids[t][k] != player) continue;
            team = t;
            position = k;
            return true;
        }
    }
    return false;
}

// Closes the gap so the others keep their order: removing position 0 from 0, 2, 3 leaves 2, 3. The
// entry past the new count is stale, so readers must stop at teamcounts.
void MI_TeamSelect::removeMember(int16_t team, int16_t position) {
    for (int16_t k = position; k + 1 < teamcounts[team]; k++)
        teamids[team][k] = teamids[team][k + 1];
    teamcounts[team]--;
}

// Needs a free place in the team, and a player that has already been taken out of its old one.
void MI_TeamSelect::appendMember(int16_t team, int16_t player) {
    teamids[team][teamcounts[team]++] = player;
}

int16_t MI_TeamSelect::GetTeam(int16_t player) {
    int16_t team, position;
    return findPlayer(player, team, position) ? team : -1;
}

void MI_TeamSelect::Reset() {
    gv& v = game_values;

    // Teams in line with the controls, never everyone in one team; the colours follow the
    // teams below.
    ReconcileTeams(teamcounts, teamids, v.playercontrol);

    // The selection starts over, its animation from the first frame.
    animationtimer = 0;
    animationframe = 0;
    // Assumed true until a human is found. With no human players the panel is ready at once and
    // waits only for a confirming Select.
    allready = true;

    // Humans choose; bots and empty slots are ready.
    for (int16_t p = 0; p < 4; p++) {
        if (v.playercontrol[p] == CONTROL_HUMAN) {
            ready[p] = false;
            allready = false;
        } else {
            ready[p] = true;
        }
        // An empty slot is ready but gets no colour or skin.
        if (v.playercontrol[p] <= CONTROL_OFF) continue;
        // The colour is set first because loadSkinFrom builds the pictures with it. With team
        // colours it is the team's number, otherwise the slot's own. GetTeam relies on the
        // reconciled lists.
        v.colorids[p] = v.teamcolors ? GetTeam(p) : p;
        loadSkinFrom(p, v.skinids[p], 1);
    }
}

void MI_TeamSelect::FindNewTeam(int16_t player, int16_t direction) {
    int16_t team, position;
    if (!findPlayer(player, team, position)) return;
    // Taken out first, so that the counts tested below cover only the other players.
    removeMember(team, position);

    int16_t c = team;
    bool found = false;
    for (int tries = 0; tries < NUM_TEAMS && !found; tries++) {
        c = int16_t((c + direction + NUM_TEAMS) % NUM_TEAMS);
        // A team is accepted only if some other team has members, which keeps everyone from ending
        // up together. With player 0 in team 0 and player 1 in team 1, moving right rejects team
        // 1, since all other teams are empty, and accepts team 2.
        for (int16_t t = 0; t < NUM_TEAMS; t++)
            if (t != c && teamcounts[t] > 0) found = true;
    }
    if (!found) {
        // A lone player has no team to go to: it stays where it was.
        for (int16_t k = teamcounts[team]; k > position; k--)
            teamids[team][k] = teamids[team][k - 1];
        // Undoes the removal at the same position, so the order in the team and the skin stay as
        // they were.
        teamids[team][position] = player;
        teamcounts[team]++;
        return;
    }

    appendMember(c, player);
    // With team colours the move also changes the player's colour, so the pictures have to be made
    // again.
    if (game_values.teamcolors) {
        game_values.colorids[player] = c;
        loadSkinFrom(player, game_values.skinids[player], 1);
    }
}

// Copies the teams that have members to consecutive places: counts 1, 0, 2, 0 become 1, 2 and the
// result is 2. Places from there on are not written, so the returned number is the limit for
// readers. The panel's own lists keep their gaps and thus their columns on screen.
int16_t MI_TeamSelect::OrganizeTeams() {
    int16_t n = 0;
    for (int16_t t = 0; t < NUM_TEAMS; t++) {
        if (teamcounts[t] <= 0) continue;
        for (int m = 0; m < MAX_TEAM_MEMBERS; m++)
            game_values.teamids[n][m] = teamids[t][m];
        game_values.teamcounts[n] = teamcounts[t];
        n++;
    }
    numteams = n;
    return n;
}

void MI_TeamSelect::Update() {
    if (++animationtimer > 7) {
        animationtimer = 0;
        // On every eighth call the walk frame switches between 0 and 2, and the random picture
        // steps through 0, 32, 64 and 96 before it wraps.
        animationframe = int16_t(animationframe + 2 > 2 ? 0 : animationframe + 2);
        randomframe = int16_t(randomframe + 32 > 127 ? 0 : randomframe + 32);
    }
}

void MI_TeamSelect::Draw() {
    if (!visible) return;
    const gv& v = game_values;
    background->Draw();

    for (int16_t t = 0; t < NUM_TEAMS; t++) {
        for (int16_t k = 0; k < teamcounts[t]; k++) {
            const int16_t p = teamids[t][k];
            const int16_t px = int16_t(x + 96 * t), py = int16_t(y + 36 * k);
            // A ready player stands still on the first frame, for a random skin as for a chosen
            // one.
            if (v.randomskins[p]) {
                sprite->draw(int16_t(px + 43), int16_t(py + 52), 416, ready[p] ? 0 : randomframe, 42, 32, -1,
                             -1);
            } else if (spr_player[p]) {
                gfxSprite* frame = spr_player[p][ready[p] ? 0 : animationframe];
                if (frame) frame->draw(int16_t(px + 48), int16_t(py + 52), 0, 0, 32, 32, -1, -1);
            }
            spr_menu_boxed_numbers.draw(int16_t(px + 44), int16_t(py + 72), int16_t(16 * p),
                                        int16_t(16 * v.colorids[p]), 16, 16, -1, -1);
        }
    }

    for (int16_t s = 0; s < 4; s++) {
        if (v.playercontrol[s] <= CONTROL_OFF) continue;
        // The lower row goes by slot, not team: one 160-pixel column per player at fixed screen
        // positions.
        const int16_t left = int16_t(160 * s);
        spr_player_select_ready.draw(int16_t(left + 16), 368, 0, 0, 128, 96, -1, -1);
        spr_menu_boxed_numbers.draw(int16_t(left + 32), 388, int16_t(16 * s), int16_t(16 * v.colorids[s]), 16,
                                    16, -1, -1);
        const char* name = v.randomskins[s] ? "Random" : skinlist.GetSkinName(v.skinids[s]);
        if (name) menu_font_small.drawChopRight(left + 52, 404 - menu_font_small.getHeight(), 80, name);
        // Source row 0 is for not ready, 32 for a ready human and 64 for any other ready player.
        const int16_t mark = !ready[s] ? 0 : v.playercontrol[s] == CONTROL_HUMAN ? 32 : 64;
        spr_player_select_ready.draw(int16_t(left + 64), 408, 128, mark, 34, 32, -1, -1);
    }

    // Shown only while a Select from a qualified slot would confirm.
    if (allready) {
        menu_plain_field.draw(int16_t(x + 108), int16_t(y + 224), 0, 160, 100, 32, -1, -1);
        menu_plain_field.draw(int16_t(x + 208), int16_t(y + 224), 412, 160, 100, 32, -1, -1);
        menu_font_large.drawCentered(320, y + 229, "Continue");
    }
}

MenuCodeEnum MI_TeamSelect::SendInput(CPlayerInput* input) {
    gv& v = game_values;
    for (int16_t i = 0; i < 4; i++) {
        // Team and skin, only for players still choosing.
        if (v.playercontrol[i] > CONTROL_OFF && !ready[i]) {
            // Team and skin keys come from game_values.playerinput, whereas Select and Cancel
            // below are read from the input passed in.
            const COutputControl& keys = v.playerinput.outputcontrols[i];
            // Left and Right together toggle the random skin. The key that went down first has
            // already moved the player one team over by then.
            if (pressed(keys, MENUKEY_LEFT)) {
                if (held(keys, MENUKEY_RIGHT))
                    v.randomskins[i] = !v.randomskins[i];
                else
                    FindNewTeam(i, -1);
            }
            if (pressed(keys, MENUKEY_RIGHT)) {
                if (held(keys, MENUKEY_LEFT))
                    v.randomskins[i] = !v.randomskins[i];
                else
                    FindNewTeam(i, 1);
            }
            // Catalogue keys do nothing while the skin is random, so the earlier choice is still
            // there when random is switched off. Holding the opposite key turns the step into a
            // random pick.
            if (pressed(keys, MENUKEY_UP) && !v.randomskins[i]) {
                if (held(keys, MENUKEY_DOWN))
                    loadRandomSkin(i);
                else
                    loadSkinFrom(i, v.skinids[i] - 1, -1);
            }
            if (pressed(keys, MENUKEY_DOWN) && !v.randomskins[i]) {
                if (held(keys, MENUKEY_UP))
                    loadRandomSkin(i);
                else
                    loadSkinFrom(i, v.skinids[i] + 1, 1);
            }
            // The single-key way to the same two actions: a random pick, or with the fast key held
            // the random-skin toggle.
            if (pressed(keys, MENUKEY_RANDOM)) {
                if (held(keys, MENUKEY_FASTMAP))
                    v.randomskins[i] = !v.randomskins[i];
                else if (!v.randomskins[i])
                    loadRandomSkin(i);
            }
        }

        const COutputControl& keys = input->outputcontrols[i];
        // Ready; the Select after everyone is ready confirms.
        if (pressed(keys, MENUKEY_SELECT)) {
            ready[i] = true;
            // Tests allready as it was before this press. The Select that makes the last player
            // ready therefore only updates the flag below, and a further Select from a qualified
            // slot confirms.
            if (allready && qualified(i)) {
                modifying = false;
                return MENU_CODE_TEAMS_READY;
            }
            allready = ready[0] && ready[1] && ready[2] && ready[3];
        }
        // Not ready again, or leave.
        if (pressed(keys, MENUKEY_CANCEL)) {
            // The first Cancel takes back a ready mark, which also withdraws the Continue button;
            // a Cancel from a qualified slot that is not ready leaves the panel.
            if (v.playercontrol[i] > CONTROL_OFF && ready[i]) {
                ready[i] = false;
                allready = false;
            } else if (qualified(i)) {
                modifying = false;
                return MENU_CODE_MODIFY_DONE;
            }
        }
    }
    return MENU_CODE_NONE;
}

MenuCodeEnum MI_TeamSelect::Modify(bool on) {
    modifying = on;
    return MENU_CODE_MODIFY_ACCEPTED;
}
