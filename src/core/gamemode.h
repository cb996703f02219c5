#pragma once

// The rule book of a match, declared here so that every layer can report to the current mode
// through this base; the modes themselves live in match/modes/. One object per mode: the seventeen of the
// mode list in `gamemodes`, the boss mode in `bossgamemode`, all created at start-up and kept until shutdown;
// gv::gamemode points at the mode of the running or next match. Players, objects and hazards report kills,
// deaths without a killer and extra lives through the hooks.

#include <cstdint>

class CPlayer;

// The identity of a mode; not its mode list index. NOTE: no mode has 17.
enum GameModeType : int32_t {
    GAME_MODE_FRAG = 0,
    GAME_MODE_TIME_LIMIT = 1,
    GAME_MODE_COINS = 2,
    GAME_MODE_CLASSIC = 3,
    GAME_MODE_CHICKEN = 4,
    GAME_MODE_TAG = 5,
    GAME_MODE_FRENZY = 6,
    GAME_MODE_SURVIVAL = 7,
    GAME_MODE_EGGS = 8,
    GAME_MODE_DOMINATION = 9,
    GAME_MODE_OWNED = 10,
    GAME_MODE_JAIL = 11,
    GAME_MODE_STOMP = 12,
    GAME_MODE_RACE = 13,
    GAME_MODE_STAR = 14,
    GAME_MODE_CAPTURE_THE_FLAG = 15,
    GAME_MODE_KING_OF_THE_HILL = 16,
    GAME_MODE_BOSS = 18,
};

// The kind of boss, also used by the boss peekers and the boss input sequences.
enum BossType : int16_t {
    BOSS_TYPE_SLEDGE = 0,
    BOSS_TYPE_BOMB = 1,
    BOSS_TYPE_FLAME = 2,
};

// One goal choice of the goal field.
struct ModeOption {
    char text[64];
    int16_t value; // -1 "Unlimited"
};

class CGameMode {
  public:
    // "Free Play", "Frags", step 5, identity 0; sets no goal.
    CGameMode();
    virtual ~CGameMode() = default;
    CGameMode(const CGameMode&) = delete;
    CGameMode& operator=(const CGameMode&) = delete;

    // Called by the game loop when a match starts, after the players exist: resets the
    // per-match fields and the team scores. Every mode's init starts with the base one.
    virtual void init();
    // Called once per frame while the match runs, after dead players are removed; watches
    // the goal and may end the match.
    virtual void think();
    // Called once per frame after the front effects; draws the mode's own display.
    virtual void draw();
    // A player killed another (from PlayerKilledPlayer): scores it. True when the victim is
    // out for good (the caller then skips its respawn); false lets the caller call die.
    virtual bool playerkilledplayer(CPlayer& killer, CPlayer& victim);
    // A death without a killer: same meaning of the answer. The base sets a Fusebud's
    // death skin.
    virtual bool playerkilledself(CPlayer& player);
    // The player took an extra-life item of `amount` (1, 2, 3 or 5).
    virtual void playerextraguy(CPlayer& player, int16_t amount);
    // Only the modes call it: does this player's team end the match now? True when the
    // match has just ended.
    virtual bool CheckWinner(CPlayer& player);

    void SetupModeStrings(const char* szMode, const char* szGoal, int16_t iGoalSpacing);
    const char* GetModeName() const { return modename; }
    const char* GetGoalName() const { return goalname; }
    ModeOption* GetOptions() { return options; }
    bool GetReverseScoring() const { return reversescoring; }
    GameModeType getgamemode() const { return gamemode; }

    // Kept for tools and tests: the game checks goals with IsModeGoalChoice (SetModeGoals).
    int16_t GetClosestGoal(int16_t value);
    CPlayer* GetHighestScorePlayer(bool highest);
    void playwarningsound();
    // "Winner!" over each player of the winning team.
    void displayplayertext();

    int16_t winningteam = -1; // -1 none
    bool gameover{};          // the match is decided
    CPlayer* chicken{};       // not owned
    CPlayer* tagged{};        // not owned
    CPlayer* starholder{};    // not owned
    CPlayer* frenzyowner{};   // not owned
    GameModeType gamemode{};
    bool playedwarningsound{};
    int16_t goal{}; // -1 "Unlimited"
    char modename[64]{};
    char goalname[64]{};
    ModeOption options[21]{};
    bool reversescoring{};

  protected:
    // Ends the match for `team`: it wins, every other player is out and the results start.
    // Capped first sets the team's score to exactly the goal.
    void EndMatchForTeam(int16_t team, bool capped);
    // Ends the match on the scores as they stand: the teams below the highest score are out
    // and the results start; the highest team wins, or the match is a tie when two share it.
    void EndMatchForHighestScoring();
    // The goal watch of the modes whose points come in from objects and the clock, called once
    // every point of the frame is in. Once the match is over only the winner text. Otherwise
    // every team below the goal whose score `nearGoal` accepts gives the warning, and a team
    // at or past the goal ends the match: where several are, the highest wins, and two
    // sharing the highest score tie, so the winner named is the team the scores rank first.
    // Capped applies only where one team alone reached the goal, so that its lead shows.
    void WatchGoal(bool capped, bool (*nearGoal)(int16_t points, int16_t goal));
};

// The near-goal warnings: two short of the goal, or four fifths of it.
bool TwoShortOfGoal(int16_t points, int16_t goal);
bool FourFifthsOfGoal(int16_t points, int16_t goal);

// The race mode. NOTE: declared with the base because the bots, below the match layer, ask it
// which goal a team must touch next.
class CGM_Race : public CGameMode {
  public:
    // "Race", "Laps", step 5, 10 laps.
    CGM_Race();

    // Makes the race goals and sends every team to the first one.
    void init() override;
    void think() override;
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override;
    bool playerkilledself(CPlayer& player) override;
    void playerextraguy(CPlayer& player, int16_t amount) override;

    // The index of the next race goal this team must touch.
    int16_t getNextGoal(int16_t teamID);
    // Called by a race goal: the team has touched the goal it needed. After the lap's last
    // goal the team's tags are cleared and the lap scores.
    void setNextGoal(int16_t teamID);
    // The player died: its team loses goals as the race penalty says.
    void PenalizeRaceGoals(CPlayer& player);

    int16_t nextgoal[4]{}; // per team the next goal to touch

  private:
    // The team scores laps; at the goal the match ends for it.
    void scoreLaps(int16_t teamID, int16_t laps);
};

// The boss mode. NOTE: declared with the base because the boss creature, below the match
// layer, credits its defeat to the mode.
class CGM_Boss : public CGameMode {
  public:
    // "Boss", "Lives", step 5; sets no goal (the boss mode never reads it).
    CGM_Boss();

    // Five lives per team and the boss of the kind, into objectcollisionitems.
    void init() override;
    // Ends the match without a winner once no player is left; until then sends the kind's
    // extra enemies, Lavlets and walking-bomb cards.
    void think() override;
    // Once the match is over, the kind's victory or defeat text.
    void draw() override;
    // Scores are lives; a team without lives is out (true). The match goes on while any
    // team is left: only the boss or the last death ends it.
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override;
    bool playerkilledself(CPlayer& player) override;
    void playerextraguy(CPlayer& player, int16_t amount) override;

    // Called when the boss game is entered.
    void SetBossType(int16_t type) { bosstype = type; }
    int16_t GetBossType() const { return bosstype; }
    // Called by the boss when it is beaten: the player's team wins, the others are out and
    // the kind's reward drops from above the screen. Answers true.
    bool SetWinner(CPlayer* player);

    int16_t enemytimer{}; // frames until the next extra enemy or Lavlet
    int16_t cardtimer{};  // frames until the next frenzy-card check
    int16_t bosstype{};   // BossType

  private:
    // The victim's team loses a life; true when that took the team out.
    bool loseLife(CPlayer& victim);
};

// ---- Game mode globals (defined with the other globals) ----
extern CGameMode* gamemodes[];  // NUM_GAMEMODES entries, in mode list order
extern CGameMode* bossgamemode; // the boss mode
extern int16_t currentgamemode; // mode list index chosen in the menu
