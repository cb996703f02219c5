#pragma once

// The capture-the-flag objects: the flags players carry and the bases they bring them to,
// and the spaced placement that every mode object uses to keep apart from its own kind.

#include "objects/carried/carried_object.h"
#include "objects/object.h"

#include <cstdint>

class CPlayer;
class OMO_FlagBase;

// Where a spaced placement draws its candidates from.
enum class SpacedCandidate {
    SpawnPointCentred, // the centre of a random tile of an item spawn area
    SpawnPoint,        // a random pixel position inside an item spawn area
    ScreenPoint,       // anywhere on the screen
};

// Puts the object at the first of up to 32 random candidates whose nearest object of `type`
// in `container` (by top-left corners) is farther than `distance` (or at least that far with
// `orequal`), else at the 32nd. The object itself counts at its old place when it is in the
// container.
void PlaceSpaced(CObject& object, SpacedCandidate candidate, CObjectContainer& container, ObjectType type,
                 float distance, bool orequal);

// A team's flag: rests in its base, is carried off by another team, lies loose when dropped
// and goes home when captured, returned or destroyed.
class CO_Flag : public MO_CarriedObject {
  public:
    // Rests in the base at once. The colour picks the sheet's rows.
    CO_Flag(gfxSprite* nspr, OMO_FlagBase* nbase, int16_t iTeamID, int16_t iColorID);
    // NOTE: the plain carried-object form, with no base, makes a bare flag whose fields the
    // caller sets (the bots' tests build their scenes this way).
    using MO_CarriedObject::MO_CarriedObject;

    void draw() override;
    void update() override;
    // Returns, takes or ignores the flag by the touch rules; never ends the player's pass.
    bool collide(CPlayer* player) override;
    using IO_MovingObject::collide;
    void MoveToOwner() override;
    void Drop() override;
    void Kick(bool superkick) override;
    // The map destroyed the flag: it goes home instead.
    void KilledByMap() override;

    // Sends the flag home to its base (without a base it only forgets its last holder).
    void placeFlag();

    bool GetInBase() const { return inbase; }
    int16_t GetTeamID() const { return teamid; }
    // The player whose carry or recent throw may still score: `lastholder` while that player
    // is in the match, null otherwise.
    CPlayer* LastHolder() const;
    // The player is leaving the match: a last holder that names it is forgotten.
    void ForgetHolder(const CPlayer* gone);

    int16_t loosetimer = 0;
    OMO_FlagBase* base = nullptr; // not owned
    int16_t teamid = 0;
    bool facingright = false;
    bool inbase = true;
    CPlayer* lastholder = nullptr; // not owned; read through LastHolder
    int16_t lastholdertimer = 0;

  private:
    void setLastHolder(CPlayer* player);

    // NOTE: the last holder's slot, so that a holder who has left the match (and been
    // deleted) is never read through the kept pointer.
    int16_t lastholderid = -1;
};

// A team's base: drifts over the screen and scores the enemy flags brought to it.
class OMO_FlagBase : public IO_OverMapObject {
  public:
    // Placed at once, away from the other bases; the colour picks the sheet's frame.
    OMO_FlagBase(gfxSprite* nspr, int16_t iTeamID, int16_t iColorID);
    // NOTE: the plain over-map form makes a bare base whose fields the caller sets (the bots'
    // tests build their scenes this way).
    using IO_OverMapObject::IO_OverMapObject;

    void draw() override;
    // The drift, bouncing off the four screen edges.
    void update() override;
    // A player of this team bringing a flag in: scoreFlag.
    bool collide(CPlayer* player) override;
    // A flag held or just thrown by a player of this team: scoreFlag.
    void collide(IO_MovingObject* object) override;

    void placeFlagBase();
    void setFlag(CO_Flag* flag) { homeflag = flag; }
    // The flag reached this base for the player: a capture, or the team's own flag home.
    void scoreFlag(CO_Flag* flag, CPlayer* player);

    int16_t GetTeamID() const { return teamid; }

    int16_t teamid = 0;
    int16_t coloroffset = 0; // colour x 48
    float angle = 0.0f;      // heading: velx = speed sin(angle), vely = speed cos(angle)
    float anglechange = 0.0f;
    int16_t turntimer = 0;
    float speed = 0.0f;          // px per frame
    CO_Flag* homeflag = nullptr; // the own flag while it rests here; not owned
};
