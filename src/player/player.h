#pragma once

// One player of a match: a human at a keyboard or joystick, or a bot writing the same key
// states. The match start creates one per playing slot into list_players; the match flow
// owns and deletes them. A player owns its bot brain and nothing else.
//
// The collision box is 22 x 25 pixels with (ix, iy) its top-left corner; speeds are pixels
// per frame, positive downwards and to the right.

#include <cstdint>

class CGameMode;
class CObject;
class CPlayerAI;
class CScore;
class gfxFont;
class gfxSprite;
class MO_CarriedObject;
class MovingPlatform;
struct COutputControl;
struct Warp;
enum TileType : int32_t; // map/map.h

enum PlayerState : int32_t {
    PLAYER_WAITING = 0,  // dead, waiting for the respawn counter; not drawn, not collided
    PLAYER_SPAWNING = 1, // the spawn effect runs
    PLAYER_DEAD = 2,     // out of the match; deleted by the match flow
    PLAYER_READY = 3,    // playing
    // Above 3: travelling through a pipe; the state modulo 4 is the pipe direction.
    PLAYER_ENTERING_UP = 4,
    PLAYER_ENTERING_RIGHT = 5,
    PLAYER_ENTERING_DOWN = 6,
    PLAYER_ENTERING_LEFT = 7,
    PLAYER_EXITING_DOWN = 8,
    PLAYER_EXITING_LEFT = 9,
    PLAYER_EXITING_UP = 10,
    PLAYER_EXITING_RIGHT = 11,
};

// The weapon power a player holds.
enum PlayerPowerup : int16_t {
    PLAYER_POWERUP_NONE = 0,
    PLAYER_POWERUP_FIRE = 1,
    PLAYER_POWERUP_HAMMER = 2,
    PLAYER_POWERUP_FEATHER = 3,
    PLAYER_POWERUP_BOOMERANG = 4,
    PLAYER_POWERUP_SLEDGEHAMMER = 5,
    PLAYER_POWERUP_BOMB = 6,
};

// The look of a death.
enum DeathStyle : int16_t {
    DEATH_STYLE_JUMP = 0,   // the body jumps up and falls off the screen; every kill but a stomp
    DEATH_STYLE_SQUISH = 1, // a flattened corpse lies on the spot; stomps
};

// How a kill was made: picks the ring award icon, an enemy's soul icon, the chicken sound
// rule and whether an airborne kill counts toward the in-air award.
enum killstyle : int16_t {
    KILL_STYLE_STOMP = 0,
    KILL_STYLE_STAR = 1,
    KILL_STYLE_FIREBALL = 2,
    KILL_STYLE_EXPLOSION = 3,
    KILL_STYLE_ENVIRONMENT = 4, // a bumped block, a lava ball, a hazard death credited to killcredit
    KILL_STYLE_POW = 5,
    KILL_STYLE_PLODKIN = 6,
    KILL_STYLE_ZOOMROD = 7,
    KILL_STYLE_HAMMER = 8,
    KILL_STYLE_SHELL = 9,
    KILL_STYLE_THROWBLOCK = 10,
    KILL_STYLE_FINNIP = 11,
    KILL_STYLE_TURVIK = 12,
    KILL_STYLE_BOOMERANG = 13,
    KILL_STYLE_FEATHER = 14, // a stomp made after a feather air jump
};

// One kill-streak caption.
struct STextAward {
    STextAward(const char* nname, gfxFont* nfont) : name(nname), font(nfont) {}

    const char* name; // static, not owned
    gfxFont* font;    // not owned
};

class CPlayer {
  public:
    // The match start passes the slot, the place in list_players, the team and the place in
    // it, the colour, the slot's ten skin frames, the team's score record, the slot's entry
    // of `respawn` and a new bot brain for a bot slot (null for a human), which this player
    // then owns.
    CPlayer(int16_t iGlobalID, int16_t iLocalID, int16_t iTeamID, int16_t iSubTeamID, int16_t iColorID,
            gfxSprite** nsprites, CScore* nscore, int16_t* nrespawncounter, CPlayerAI* nai);
    ~CPlayer();
    CPlayer(const CPlayer&) = delete;
    CPlayer& operator=(const CPlayer&) = delete;

    // ---- Record and lifecycle ----
    // The per-life reset; state PLAYER_WAITING.
    void SetupNewPlayer();
    void FindSpawnPoint();
    // The whole per-frame update: input or bot, physics, map collision, items, timers.
    void move();
    void cpu_think();

    bool isready() const { return state == PLAYER_READY; }
    bool isdead() const { return state == PLAYER_DEAD; }
    bool iswarping() const { return state > PLAYER_READY; }
    // Kept for tools and tests: the game itself reads `globalid` directly.
    int16_t getGlobalID() const { return globalid; }
    gfxSprite** GetScoreboardSprite() const { return currentsprites; }
    int16_t GetWarpPlane() const { return warpplane; }
    bool IsAcceptingItem() const { return acceptingitem; }
    bool PressedAcceptItemKey() const { return pressedacceptitem; }

    // x truncated toward zero for the integer copy; so is y (-0.5 gives 0).
    void xf(float f) {
        fx = f;
        ix = static_cast<int16_t>(f);
    }
    void yf(float f) {
        fy = f;
        iy = static_cast<int16_t>(f);
    }
    void xi(int16_t n) {
        ix = n;
        fx = n;
    }
    void yi(int16_t n) {
        iy = n;
        fy = n;
    }

    // ---- Movement ----
    void Jump(int16_t direction, float modifier);
    // The stomp rebound: true (and the jump locked) when Jump is held.
    bool bouncejump();
    // The bookkeeping of a landing on a floor, a block, a platform or a spring: out of the air,
    // so the feather's air jumps come back and the count of kills in a row in the air ends.
    void landed();
    // Another team's clock runs, or the player is jailed: lower top speed and jumps.
    bool isslowed() const;
    // Another team's clock has frozen time: no movement input is read.
    bool isfrozen() const;

    // ---- Steps of move, in the frame's order ----
    void updatestatue();      // the Furtail suit's statue form
    void updaterespawnwait(); // PLAYER_WAITING
    void updatespawneffect(); // PLAYER_SPAWNING
    void updatewarptravel();  // one pixel of pipe travel
    void updatestarpower();
    // Keys to speed, then the map collision step.
    void updatecontrols();
    // Burn-up, time above the top and jail time; true when the player died there.
    bool updateaftermove();
    // Down held on the ground: may the player drop through the floor under its feet?
    bool candropthrough();

    // With the "Secrets" option on, every frame in every state: the secret input sequences
    // and the held-button counters.
    void updatesecrets();

    // ---- Map collision ----
    void collision_detection_map();
    void flipsidesifneeded();
    bool collision_detection_checktop();
    bool collision_detection_checkleft();
    bool collision_detection_checkright();
    void collision_detection_checksides();

    // ---- Spawning and pipes ----
    void enterwarp(Warp* warp);
    void increasewarpcounter(int16_t limit);
    void decreasewarpcounter();
    void chooseWarpExit();

    // ---- Collisions with players ----
    bool isstomping(CPlayer& other);

    // ---- Death and awards ----
    void die(int16_t deathstyle, bool finaldeath);
    void KillPlayerMapHazard();
    void DeathAwards();
    void AddKillsInRowInAirAward();
    void addrocketawards();
    void addswirlingawards();
    void explodeawards();

    // ---- Powerups and status ----
    void SetPowerup(int16_t code);
    void DecreaseProjectileLimit();
    bool AcceptItem(MO_CarriedObject* item);
    void makeinvincible();
    void turnslowdownon(bool freeze);

    // ---- Stored items and weapons ----
    // The ring step of a ready player with an item in its ring: the ring closes in and, once
    // closed, the item takes effect.
    void updateitemring();
    // What a stored item does when its ring closes; an item number of no item does nothing.
    void usestoreditem(int16_t item);
    // Use Item and Turbo in the controls: starts the ring, fires the held weapon or sets off
    // the Fusebud form, reaches for carriable objects and lets go of the carried one.
    void updateitemcontrols(bool frozen);
    void fireweapon();
    void detonatefusebud();
    // The player's own bomb, counted in `projectiles` and handed over while the player
    // reaches for items; false when the container had no room for it.
    bool makebomb();

    // ---- Drawing ----
    void SetSprite();
    void draw();
    void DrawCape();
    void drawarrows();
    void updateswap();
    void drawswap();
    void spawnText(const char* text);
    bool IsPlayerFacingRight();

    // ---- Fields, in the record's order ----
    COutputControl* playerkeys{}; // the slot's key states; a bot's brain writes them
    int16_t playerdevice{};       // -1 keyboard, else a joystick index
    bool furtailsuit{};
    bool statuelock{};
    int32_t statuetimer{}; // above 0: a statue
    int32_t classiccodeindex{};
    int16_t downpresses{};
    int16_t springcodeindex{};
    int16_t spikecodeindex{};
    CScore* score{}; // the team's record; not owned
    int16_t killsinrow{};
    int16_t killsinrowinair{};
    float awardangle{};
    int16_t awardicons[10]{};
    int16_t globalid{}; // player slot 0-3
    int16_t localid{};  // index in list_players
    int16_t teamid{};
    int16_t subteamid{};
    int16_t colorid{};
    int16_t ix{}, iy{};
    float fx{}, fy{};
    float velx{}, vely{};
    float oldfx{}, oldfy{};
    float nextfy{};
    float swaptox{}, swaptoy{};
    float swapfromx{}, swapfromy{};
    int16_t variantoffsetx{}; // source x of the colour variant drawn this frame
    gfxSprite** currentsprites{};
    int16_t swapitemfromx{}, swapitemfromy{}, swapitemtox{}, swapitemtoy{};
    bool inair{};
    bool onice{};
    bool lockjump{};
    bool lockfall{};
    bool lockfire{};
    int16_t starlocktimer{};
    int32_t downheldframes{};
    int32_t downreleaseframes{};
    int32_t leftheldframes{}, leftreleaseframes{};
    int32_t rightheldframes{}, rightreleaseframes{};
    int16_t featherjumps{};
    bool featherflying{};
    int16_t featherflighttimer{};
    int16_t fireballleftcodeindex{}, fireballrightcodeindex{};
    bool superfireballleft{}, superfireballright{};
    int16_t sledgecodeindex{};
    bool supersledge{};
    int16_t hammerleftcodeindex{}, hammerrightcodeindex{};
    bool superhammerright{}, superhammerleft{};
    int16_t boomerangleftcodeindex{}, boomerangrightcodeindex{};
    bool superboomerang{};
    int16_t fusebudcodeindex{};
    bool superfusebud{};
    int16_t powcodeindex{};
    bool superpow{};
    int16_t superpowtimer{};
    int16_t modcodeindex{};
    bool supermod{};
    int16_t supermodtimer{};
    int16_t stardashleftpresses{}, stardashrightpresses{};
    bool stardashleft{}, stardashright{};
    int16_t stardashsparkle{};
    int16_t homingcodeindex{};
    bool homingzoomrods{};
    int16_t redturvikcodeindex{}, redthrowblockcodeindex{}, viewblockcodeindex{};
    int16_t bosscodeindex[3]{};
    int16_t superjumpwindow{};
    int16_t throwdelay{};
    int16_t frictionsmoketimer{};
    int16_t fusebudsmoketimer{};
    CPlayerAI* ai{};              // owned; null for a human
    gfxSprite* skinsprites[10]{}; // not owned
    int16_t starvariant{};
    int16_t starvarianttimer{};
    int16_t spriteframe{};
    int16_t animationtimer{};
    bool invincible{};
    int16_t invincibletimer{};
    bool shield{};
    int16_t shieldtimer{};
    int16_t burnuptimer{};
    int16_t burnupstarttimer{};
    int16_t outofboundstimer{};
    int16_t outofboundsseconds{};
    int16_t powerup{}; // PlayerPowerup
    int16_t projectilelimit{};
    bool fusebud{};
    int16_t capetimer{}, capeframex{}, capeframey{}, capemoving{}, capeoffsety{};
    int32_t state{}; // PlayerState
    float spawnradius{};
    float spawnangle{};
    int16_t spawntimer{};
    int16_t respawnsubtimer{};
    int16_t* respawncounter{}; // the slot's entry of `respawn`; not owned
    int16_t warpcounter{};
    int16_t warpconnection{};
    int16_t warpid{};
    int16_t warpplane{};
    int16_t usingitem{}; // PowerupType, -1 none
    float itemringradius{};
    float itemringangle{};
    bool acceptingitem{};
    bool pressedacceptitem{};
    MO_CarriedObject* carrieditem{}; // not owned
    MovingPlatform* platform{};      // not owned
    int16_t platformhitx{};          // CollisionDirection, -1 none
    int16_t platformhity{};
    int16_t ownerid{}; // Owned mode: slot of the owner, -1 none
    int16_t ownertagx{};
    int16_t jailtimer{};
    bool fallthrough{};
    int16_t deathskin{}; // the corpse's skin set: 1 chicken, 2 Fusebud
    int16_t floattexttimer{};
    CPlayer* killcredit{}; // credited with a hazard death; not owned
    int16_t killcredittimer{};

  private:
    // ---- The rules of collision_detection_map, in their order ----
    // A rule answering bool answers true when it ended the frame's move.
    struct BodyColumns;
    struct SideMove;
    void moveBySpeed();
    void rideAlongWithPlatform(float& platvx, float& platvy);
    bool meetMovingPlatforms(float startfy);
    bool fallWhileAboveScreen();
    bool wrapFromBottomToTop();
    bool meetSideWalls(float platvx, bool protectedPlayer);
    SideMove sideMove(bool goingRight) const;
    bool enterSidePipe(const SideMove& move);
    bool pushAgainstSideBlocks(const SideMove& move);
    bool stopAtSideWall(const SideMove& move, bool protectedPlayer);
    BodyColumns bodyColumns() const;
    void centreInPipeMouth(const BodyColumns& cols);
    void crushIfLiftedIntoCeiling();
    bool riseIntoCeiling(const BodyColumns& cols, bool protectedPlayer);
    bool enterCeilingPipe(const BodyColumns& cols, int16_t r);
    bool bumpHeadOnCeiling(TileType tp, int16_t r, bool protectedPlayer);
    bool bumpHeadOnBlocks(const BodyColumns& cols, int16_t r);
    bool riseOnPastCorner(const BodyColumns& cols, TileType tp, TileType ts, bool protectedPlayer);
    bool fallOntoFloor(const BodyColumns& cols, bool protectedPlayer);
    bool enterFloorPipe(const BodyColumns& cols, int16_t r);
    bool landOnBlocks(const BodyColumns& cols, int16_t r);
    void landOnOneWayFloor(int16_t r, bool floorUnder);
    bool landOnFloorOrFall(const BodyColumns& cols, int16_t r, TileType t1, TileType t2, bool floorUnder,
                           bool protectedPlayer);
    void settleAfterMove();

    // ---- The rules of updatecontrols, in their order ----
    int16_t heldDirection(bool frozen) const;
    void readJumpKey(int16_t direction);
    void startJump(int16_t direction);
    void springJump();
    void featherJump(int16_t direction);
    void steerFeatherFlight();
    void readDownKey();
    void runToward(int16_t direction);
    float topSpeed(bool dashing) const;
    void slowDownByFriction();
};

// Resolves one contact of two touching players (team rules, star kills, stomps, tag,
// push-apart).
void collisionhandler_p2p(CPlayer& o1, CPlayer& o2);
void _collisionhandler_p2p_pushback(CPlayer& o1, CPlayer& o2);
// The object's collide for the player; true ends that container's pass for this player.
bool collisionhandler_p2o(CPlayer& o1, CObject& o2);

// The one way a player is killed by another player or by an object owned by one.
void PlayerKilledPlayer(CPlayer& killer, CPlayer& killed, int16_t deathstyle, killstyle style);
// One kill for the killer's streak; the victim is null for an enemy kill.
void AddAwardKill(CPlayer* killer, CPlayer* killed, killstyle style);

// ---- Kills by objects that act for a player (its global id and team) ----
// The owner filter: an object never hurts its owner, nor a player of its team while
// friendly fire is off. Ownerless objects (owner and team -1) spare nobody.
bool SparedByOwner(const CPlayer& player, int16_t ownerid, int16_t teamid);
// A death nobody is credited with (a hazard, an enemy's side contact, an ownerless shot):
// the victim's awards, the mode's self-kill hook, then, unless the hook keeps the victim
// out, a jumping death that respawns; the death sound.
void KillPlayerWithoutCredit(CPlayer& victim);
// A kill on the object's owner's account: through PlayerKilledPlayer while the owner is in
// the match and is not the victim, otherwise a death without credit. Answers the credited
// owner, null when nobody was credited.
CPlayer* KillPlayerForOwner(int16_t ownerid, CPlayer& victim, killstyle style);
// The rebound of a player who stomped an object: put at y (on the object's top), bounced,
// kept below any ceiling and off its platform.
void BounceStomper(CPlayer& player, int16_t y);

// ---- Player globals (defined with the other globals) ----
extern CPlayer* list_players[4]; // the players of the running match, in list order
extern int16_t list_players_cnt; // how many of list_players are set
extern int16_t respawn[4];       // per slot the respawn steps left
extern int16_t projectiles[4];   // per slot the player's live projectiles
extern int32_t g_furtailFlag;    // Furtail suits owed to powerup blocks
extern STextAward awards[9];     // kill-streak captions, by min(streak, 10) - 2
