// The team scores: their digits, the teams dropped from a match, and the standings that a
// tournament or a tour keeps from game to game.

#include "core/score.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/playfield.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/skins.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cstdio>

namespace {

// Keeps the per-team records in score: changes them, ranks them, places their boxes on screen and
// carries results into game_values.standings. SetupScoreBoard writes the order and place that
// ShowScoreBoard and the tour standings read, so it has to run before them. Players are taken out
// by setting their state to PLAYER_DEAD, which CountAliveTeams then reads, and RemoveTeam also
// numbers the teams as they drop out so that equal scores can be ranked.
bool isOut(const CPlayer* player) {
    return player->state == PLAYER_DEAD;
}

// Held between 1 and MAX_TEAM_MEMBERS, so a score box keeps the width of one player even for a
// count of 0.
int16_t teamSize(int16_t team) {
    int16_t size = game_values.teamcounts[team];
    if (size < 1) return 1;
    return size > MAX_TEAM_MEMBERS ? MAX_TEAM_MEMBERS : size;
}

void playTournamentEndMusic() {
    if (game_values.music) backgroundmusic[4].play(true, true);
}

// The tour branch: the stop's places, the points so far and the overall places.
void updateTourStandings() {
    const int16_t stop = game_values.tourstopcurrent;
    if (stop < 0 || stop >= MAX_TOUR_STOPS) return;

    // Places count from 0 for the best team, and they must already be those of the game just
    // played.
    for (int16_t t = 0; t < score_cnt; t++)
        game_values.standings[t].results[stop] = score[t]->place;

    // Points are summed again from every stop so far instead of being added to the old total.
    for (int16_t t = 0; t < score_cnt; t++) {
        TeamStanding& standing = game_values.standings[t];
        int16_t points = 0;
        for (int16_t j = 0; j <= stop; j++) {
            const TourStop* tourstop = j < static_cast<int16_t>(game_values.tourstops.size())
                                           ? game_values.tourstops[j].get()
                                           : nullptr;
            // A stop worth 5 points gives 15, 10, 5 and 0 for places 0 to 3.
            if (tourstop) points += tourstop->points * (3 - standing.results[j]);
        }
        standing.points = points;
        standing.wins = 0;
    }

    // In a tour, wins holds the overall place: the number of teams with more points. Points of 30,
    // 20 and 20 give 0, 1 and 1, so equal teams share a place.
    for (int16_t i = 0; i < score_cnt; i++)
        for (int16_t j = 0; j < score_cnt; j++)
            if (game_values.standings[i].points > game_values.standings[j].points)
                game_values.standings[j].wins++;

    // Moved on only after the results are stored, because the code above uses it as the index of
    // the stop just played.
    game_values.tourstopcurrent++;
    if (game_values.tourstopcurrent < game_values.tourstoptotal) return;

    // The most points win, below zero too (a stop may weigh less than nothing); the most
    // points shared, or no team with any points at all, is a tie.
    int16_t best = 0;
    int16_t winner = -2;
    bool anyPoints = false;
    for (int16_t t = 0; t < score_cnt; t++) {
        const int16_t points = game_values.standings[t].points;
        if (points != 0) anyPoints = true;
        if (t == 0 || points > best) {
            best = points;
            winner = t;
        } else if (points == best) {
            winner = -2;
        }
    }
    game_values.tournamentwinner = anyPoints ? winner : -2;
    playTournamentEndMusic();
}

void updateTournamentStandings() {
    // Starting below 0 lets a score of 0 lead. A shared top score clears the leader, so 3, 5, 5
    // gives nobody a win.
    int16_t best = -1;
    int16_t leader = -1;
    for (int16_t t = 0; t < score_cnt; t++) {
        if (score[t]->score > best) {
            best = score[t]->score;
            leader = t;
        } else if (score[t]->score == best) {
            leader = -1;
        }
    }
    if (leader < 0) return;

    TeamStanding& standing = game_values.standings[leader];
    // wins doubles as the index of the next free result, so it is checked before the write.
    if (standing.wins < 0 || standing.wins >= MAX_TOUR_STOPS) return;
    const bool boss = game_values.gamemode && game_values.gamemode->getgamemode() == GAME_MODE_BOSS;
    // The boss mode stands outside the mode list and has no index there, hence its own number.
    standing.results[standing.wins] = boss ? 18 : currentgamemode;
    standing.wins++;

    if (standing.wins >= game_values.matchtype) {
        game_values.tournamentwinner = leader;
        playTournamentEndMusic();
    }
}

} // namespace

CScore::CScore(int16_t iPlace) : place(iPlace), order(iPlace) {}

void CScore::SetScore(int16_t value) {
    score = value;
    SetDigitCounters();
}

// The score stops at 0 on the way down, so taking 3 from 2 leaves 0.
void CScore::AdjustScore(int16_t change) {
    score += change;
    if (score < 0) score = 0;
    SetDigitCounters();
}

// Only the last three digits are kept, each as an offset in steps of 16: 1234 becomes 234 and
// gives 32, 48 and 64. Must run after each change of score, or the digits stay at the old value.
void CScore::SetDigitCounters() {
    int16_t n = score;
    while (n >= 1000)
        n -= 1000;
    digithundreds = (n / 100) * 16;
    digittens = ((n % 100) / 10) * 16;
    digitones = (n % 10) * 16;
}

// Finds the team and the place within it that hold a player id. Either pointer may be null; when
// the id is in no team, both outputs and the result are -1.
int16_t LookupTeamID(int16_t id, int16_t* teamid, int16_t* subteamid) {
    for (int16_t t = 0; t < score_cnt && t < NUM_TEAMS; t++) {
        for (int16_t m = 0; m < game_values.teamcounts[t] && m < MAX_TEAM_MEMBERS; m++) {
            if (game_values.teamids[t][m] != id) continue;
            if (teamid) *teamid = t;
            if (subteamid) *subteamid = m;
            return t;
        }
    }
    if (teamid) *teamid = -1;
    if (subteamid) *subteamid = -1;
    return -1;
}

int16_t LookupTeamID(int16_t id) {
    return LookupTeamID(id, nullptr, nullptr);
}

CPlayer* GetPlayerFromGlobalID(int16_t id) {
    for (int16_t i = 0; i < list_players_cnt; i++)
        if (list_players[i]->globalid == id) return list_players[i];
    return nullptr;
}

int16_t CountAliveTeams(int16_t* lastteam) {
    // Marked by team first, so that two living teammates count as one team.
    bool alive[NUM_TEAMS] = {};
    for (int16_t i = 0; i < list_players_cnt; i++) {
        const CPlayer* player = list_players[i];
        if (!isOut(player) && player->teamid >= 0 && player->teamid < NUM_TEAMS) alive[player->teamid] = true;
    }

    int16_t count = 0;
    int16_t found = -1;
    for (int16_t t = 0; t < NUM_TEAMS; t++) {
        if (!alive[t]) continue;
        count++;
        found = t;
    }
    // A team is named only when it is the last one standing; with none or several alive the caller
    // gets -1.
    if (lastteam) *lastteam = count == 1 ? found : -1;
    return count;
}

void RemoveTeam(int16_t teamid) {
    // A team already out keeps its first number, so a second call changes nothing.
    if (teamid < 0 || teamid >= NUM_TEAMS || !score[teamid] || score[teamid]->eliminated >= 0) return;

    for (int16_t i = 0; i < list_players_cnt; i++)
        if (list_players[i]->teamid == teamid) list_players[i]->state = PLAYER_DEAD;

    // The first team out gets 0 and later ones higher numbers, so of two dropped teams with equal
    // scores the later one ranks higher.
    score[teamid]->eliminated = game_values.teamsremoved++;
}

void RemovePlayersButTeam(int16_t teamid) {
    for (int16_t i = 0; i < list_players_cnt; i++)
        if (list_players[i]->teamid != teamid) list_players[i]->state = PLAYER_DEAD;
}

void RemovePlayersButHighestScoring() {
    int16_t highest = 0;
    // Teams that share the highest score all stay in, as only players strictly below it are taken
    // out.
    for (int16_t t = 0; t < score_cnt; t++)
        if (score[t]->score > highest) highest = score[t]->score;

    for (int16_t i = 0; i < list_players_cnt; i++)
        if (list_players[i]->score && list_players[i]->score->score < highest)
            list_players[i]->state = PLAYER_DEAD;
}

// Each round picks the best team not yet ranked; on a full tie the lower index goes first. order
// is unique, while place is shared by equal scores unless orderonly is set. Scores 7, 9, 7 with no
// team out give order 1, 0, 2 and place 1, 0, 1.
void SetupScoreBoard(bool orderonly) {
    bool ranked[NUM_TEAMS] = {};
    int16_t previous = -1;

    for (int16_t r = 0; r < score_cnt; r++) {
        int16_t best = -1;
        for (int16_t t = 0; t < score_cnt; t++) {
            if (ranked[t]) continue;
            if (best < 0 || score[t]->score > score[best]->score ||
                (score[t]->score == score[best]->score && score[t]->eliminated > score[best]->eliminated))
                best = t;
        }

        CScore* team = score[best];
        team->order = r;
        team->place = r;
        if (!orderonly && previous >= 0 && team->score == score[previous]->score)
            team->place = score[previous]->place;

        ranked[best] = true;
        previous = best;
    }
}

void ShowScoreBoard() {
    game_values.scoreboardshown = true;

    for (int16_t t = 0; t < score_cnt; t++) {
        // Wider teams start further left, and rows are 45 apart by rank: a team of two at order 2
        // goes to 241, 240.
        score[t]->destx = 309 - 34 * game_values.teamcounts[t];
        score[t]->desty = 150 + 45 * score[t]->order;
    }

    if (game_values.music) {
        if (game_values.sound) {
            sfx_invinciblemusic.stop();
            sfx_timewarning.stop();
            sfx_slowdownmusic.stop();
            sfx_drakmorlaugh.stop();
        }
        backgroundmusic[1].play(true, false);
    }
}

void UpdateScoreBoard() {
    if (game_values.tour) {
        // NOTE: a tour game without a winning team records nothing: the tournament branch
        // would overwrite a stop's place and could end the tour on the wrong team.
        if (game_values.gamemode && game_values.gamemode->winningteam >= 0) updateTourStandings();
        return;
    }
    updateTournamentStandings();
}

void PlaceScoreBoxes() {
    // Each box is 34 per player plus 56 wide with gaps of 20, so four single players need 60 + 4 *
    // 90 = 420.
    int16_t total = 20 * (score_cnt - 1);
    for (int16_t t = 0; t < score_cnt; t++)
        total += 34 * teamSize(t) + 56;

    int16_t rowx = (kPlayfieldWidth - total) >> 1;
    for (int16_t t = 0; t < score_cnt; t++) {
        int16_t x, y;
        if (game_values.scoreposition == SCOREPOS_CORNERS) {
            // Even teams go left and odd ones right. The right-hand boxes end at 635 whatever the
            // team size, since 579 + 56 is 635.
            x = (t % 2 == 0) ? 5 : 579 - 34 * teamSize(t);
            y = t < 2 ? 5 : 434;
        } else {
            x = rowx;
            y = game_values.scoreposition == SCOREPOS_BOTTOM ? 434 : 5;
        }
        // The step is the box width plus the gap of 20, which keeps it in line with the total
        // above.
        rowx += 34 * teamSize(t) + 76;

        score[t]->x = score[t]->startx = x;
        score[t]->y = score[t]->starty = y;
        score[t]->place = t;
        // -1 means still in the match; without this reset RemoveTeam would ignore a team dropped
        // in an earlier one.
        score[t]->eliminated = -1;
    }
}

void FindLeadingTeam() {
    const bool reverse = game_values.gamemode && game_values.gamemode->GetReverseScoring();
    // Starting at 0 means that with normal scoring nobody leads until a score rises above 0.
    // Reverse scoring looks for the lowest score, so it starts high.
    int16_t best = reverse ? 32000 : 0;
    g_iWinningPlayer = -1;
    for (int16_t t = 0; t < score_cnt; t++) {
        const int16_t s = score[t]->score;
        if (reverse ? s < best : s > best) {
            best = s;
            g_iWinningPlayer = t;
        } else if (s == best) {
            g_iWinningPlayer = -1;
        }
    }
}

std::string WinnerText(int16_t winningteam) {
    char text[64];
    // Any index outside the teams reads as a tie, which covers both -1 and the -2 set by the tour
    // standings.
    if (winningteam < 0 || winningteam >= NUM_TEAMS)
        snprintf(text, sizeof(text), "Tie Game");
    else if (game_values.teamcounts[winningteam] == 1)
        snprintf(text, sizeof(text), "Player %d Wins!", game_values.teamids[winningteam][0] + 1);
    else
        snprintf(text, sizeof(text), "Team %d Wins!", winningteam + 1);
    return text;
}
