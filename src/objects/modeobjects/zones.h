#pragma once

// The zones players take over and the goals a race runs through: the domination areas, the
// king-of-the-hill zone and the race goals. None of them is removed during a match.
//
// NOTE: areas and the zone keep their owner (and the players that touched them this frame)
// by player slot and look the player up when they use it: the match deletes eliminated
// players and compacts its list between the collision pass that records a touch and the
// update that acts on it, so neither a pointer nor a list index would stay valid.

#include "objects/object.h"

#include <cstdint>

class CObjectContainer;
class CPlayer;
class gfxSprite;

// A domination area: taken by a lone toucher, it scores for its owner's team over time.
class OMO_Area : public IO_OverMapObject {
  public:
    // Neutral, off screen, then placed among the spawn areas away from the other areas;
    // `iNumAreas` is the number of areas in the match, which sets their spacing.
    OMO_Area(gfxSprite* nspr, int16_t iNumAreas);
    // A neutral area left where it is made; it is placed by hand.
    using IO_OverMapObject::IO_OverMapObject;

    void draw() override;
    // Applies the last frame's lone toucher, scores, runs the relocation timer and clears
    // the touches for this frame's collision pass.
    void update() override;
    // Counts the touch (a statue does not touch); two touchers in one frame make the area
    // neutral. Never ends the pass.
    bool collide(CPlayer* player) override;

    // Spaced placement among the spawn areas; the owner stays.
    void placeArea();
    // The player's colour takes the area (nothing when it already has it); may bring the
    // bomb boss's peeker when one team holds every area.
    void setOwner(CPlayer* player);
    // Neutral again.
    void reset();

    int16_t getColorID() const { return colorid; }

    int16_t ownerid = -1;   // slot of the owning player, -1 neutral
    int16_t colorid = -1;   // the owner's colour, -1 neutral
    int16_t teamid = -1;    // the owner's team, -1 neutral
    int16_t scorecounter{}; // frames towards the owner's next point
    int16_t frameoffset{};  // x of the drawn frame
    int16_t relocationcounter{};
    int16_t areacount{};
    int16_t touchcount{};      // players that touched the area in this frame
    int16_t firsttoucher = -1; // slot of this frame's single toucher, -1 none or several
};

// The king-of-the-hill zone: a square on solid ground; the team that outnumbers all others
// inside it scores, the faster the larger its lead.
class OMO_KingOfTheHillZone : public IO_OverMapObject {
  public:
    // KingOfTheHillSettings::areasize tiles square, placed at once.
    explicit OMO_KingOfTheHillZone(gfxSprite* nspr);

    void draw() override;
    // Decides this frame's owner from the last collision pass, scores, runs the relocation
    // timer and clears the tallies.
    void update() override;
    // Counts the touch for the player's team (a statue does not touch). Never ends the pass.
    bool collide(CPlayer* player) override;

    // Neutral, then a new place resting on ground with few blocked tiles.
    void placeArea();

    int16_t playersin[4]{-1, -1, -1, -1}; // per team the slot of its last toucher this frame
    int16_t teamcounts[4]{};              // per team the touches this frame
    int16_t totalcount{};
    int16_t ownerid = -1; // slot of the player credited with the zone, -1 none
    int16_t colorid = -1;
    int16_t scorecounter{}; // accumulated lead towards the next point
    int16_t frameoffset{};  // x of the drawn colour block
    int16_t relocationcounter{};
    int16_t size{}; // side in tiles, 2 to 5
};

// A numbered race goal drifting over the screen; each team touches the goals in order.
class OMO_RaceGoal : public IO_OverMapObject {
  public:
    // Untagged, with a random drift, placed away from the other goals.
    OMO_RaceGoal(gfxSprite* nspr, int16_t id);

    void draw() override;
    // The drift, bouncing off the screen edges.
    void update() override;
    // In a race: tags the goal for the player's team when the team has come this far, and
    // advances the team when it is the goal it needs. Never ends the pass.
    bool collide(CPlayer* player) override;

    // Spaced placement anywhere on the screen; called once, by the constructor.
    void placeRaceGoal();
    // The team's tag is gone.
    void reset(int16_t team) { tags[team] = -1; }

    int16_t getGoalID() const { return goalid; }

    int16_t tags[4]{-1, -1, -1, -1}; // per team the colour of the player who tagged it, -1 none
    int16_t goalid = 0;              // position in the lap order
    float angle{}, anglechange{};
    int16_t turntimer{};
    float speed{};
};

// The death rule of domination, over the areas of `container`: the victim's areas move,
// go to the killer (when there is one) or turn neutral, as the mode settings say.
void adjustPlayerAreas(CObjectContainer& container, CPlayer* killer, CPlayer* victim);
// Clears a team's race tags in `container`: all of them after a lap (goal -1), else those
// the race penalty takes when a player of the team dies at `goal`, its last reached one.
void removePlayerRaceGoals(CObjectContainer& container, int16_t team, int16_t goal);
