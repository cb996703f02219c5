// The zones players take over and the goals a race runs through: domination areas, the
// king-of-the-hill zone and the race goals.

#include "objects/modeobjects/zones.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/playfield.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "map/map.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int16_t kOffScreenX = 1280;
constexpr int16_t kOffScreenY = 960;
// When no try is far enough from the others, the place of the last try is kept, so a crowded field
// still gets its object and the loop always ends.
constexpr int16_t kPlacementTries = 32;
// Tied to the limit table: attempt / 16 picks one of its four columns, so more than 64 tries would
// index past it.
constexpr int16_t kZoneTries = 64;
// The neutral block comes first, so colour c starts at x = (c + 1) * 96; colour 2 is at 288.
constexpr int16_t kZoneColourBlock = 96; // one colour's 3x3 tiles in the zone sheet

// Blocked tiles a zone of each size (2 to 5) may hold, by quarter of the tries.
constexpr int16_t iKingOfTheHillZoneLimits[4][4] = {{0, 0, 1, 2}, {0, 1, 2, 4}, {0, 2, 4, 7}, {0, 2, 5, 12}};

// Where a team's mark sits on a race goal, for two, three and four teams.
constexpr int16_t flagpositions[3][4][2] = {
    {{18, 20}, {34, 20}, {0, 0}, {0, 0}},
    {{18, 20}, {34, 20}, {26, 36}, {0, 0}},
    {{18, 20}, {34, 20}, {18, 36}, {34, 36}},
};

void playSound(sfxSound& sound) {
    if (game_values.sound) sound.play();
}

// Without a game mode the match counts as running, so scoring goes on.
bool matchOver() {
    return game_values.gamemode && game_values.gamemode->gameover;
}

bool isZoneTileBlocked(int16_t col, int16_t row) {
    return TileStopsSideways(g_map.map(col, row)) || !g_map.spawn(1, col, row) ||
           g_map.block(col, row) != nullptr;
}

} // namespace

// ---- OMO_Area ---------------------------------------------------------------------------

OMO_Area::OMO_Area(gfxSprite* nspr, int16_t iNumAreas)
    : IO_OverMapObject(nspr, kOffScreenX, kOffScreenY, 5, 32000), areacount(iNumAreas) {
    // The frames lie side by side in one row, so a frame is as tall as the sheet; a null sprite
    // gives height 0. The collision size must be set before placeArea, which searches for a spot
    // of that size.
    frameheight = static_cast<int16_t>(nspr ? nspr->getHeight() : 0);
    collisionwidth = framewidth;
    collisionheight = frameheight;
    state = 1;
    objecttype = OBJECT_AREA;
    placeArea();
}

void OMO_Area::draw() {
    sprite->draw(ix, iy, frameoffset, 0, framewidth, frameheight);
}

void OMO_Area::update() {
    // The touch is applied before scoring, so a new owner is credited from this same update. If
    // the toucher has left since the collision pass, the lookup gives null and the area stays as
    // it was.
    if (firsttoucher >= 0) {
        if (CPlayer* toucher = GetPlayerFromGlobalID(firsttoucher)) setOwner(toucher);
    }

    if (ownerid >= 0 && !matchOver()) {
        CPlayer* owner = GetPlayerFromGlobalID(ownerid);
        if (!owner) {
            // Counts updates, not touches: with a pointspeed of 50, a point comes on every 100th
            // owned update. The count carries on when the area passes straight from one colour to
            // another; only reset and a scored point clear it.
            reset(); // the owner has left the match
        } else if (++scorecounter >= 2 * game_values.pointspeed) {
            scorecounter = 0;
            owner->score->AdjustScore(1);
        }
    }

    // A time of 0 or less turns relocation off. The timer also runs on neutral areas and after the
    // match is over, and the move leaves the owner in place.
    const int16_t relocatetime = game_values.modesettings.domination.relocatetime;
    if (relocatetime > 0 && ++relocationcounter >= relocatetime) {
        relocationcounter = 0;
        placeArea();
    }

    // Must come after the lone toucher has been used above; the next collision pass then counts
    // from zero.
    touchcount = 0;
    firsttoucher = -1;
}

bool OMO_Area::collide(CPlayer* player) {
    if (player->statuetimer != 0) return false;

    // NOTE: a crowded touch, team-mates included, makes the area neutral.
    if (++touchcount == 1) {
        // Only noted here; update hands the area over, because a second toucher may still follow
        // in the same pass.
        firsttoucher = player->globalid;
    } else {
        // Forgetting the first toucher matters as much as the reset: otherwise the next update
        // would give the area to that player after all. Any further toucher ends up here too.
        firsttoucher = -1;
        reset();
    }
    return false;
}

void OMO_Area::placeArea() {
    // More areas stand closer together: 3 areas ask for more than 200 pixels, 5 for more than 150.
    const float spacing = static_cast<float>(200 - 25 * (areacount - 3));
    int16_t x = 0, y = 0;
    for (int16_t i = 0; i < kPlacementTries; i++) {
        g_map.findspawnpoint(1, &x, &y, collisionwidth, collisionheight, true);
        if (objectcollisionitems.getClosestObject(x, y, OBJECT_AREA) > spacing) break;
    }
    xi(x);
    yi(y);
}

void OMO_Area::setOwner(CPlayer* player) {
    // Compares colours, not slots: a second player of the same colour changes nothing, and points
    // keep going to the score of the player already in ownerid.
    if (colorid == player->colorid) return;

    colorid = player->colorid;
    ownerid = player->globalid;
    teamid = player->teamid;
    // Frame 0 is the neutral one, so colour 0 uses the second frame and colour 3 the fifth.
    frameoffset = static_cast<int16_t>(framewidth * (colorid + 1));
    playSound(sfx_areatag);

    if (!game_values.secrets) return;
    int16_t areas = 0;
    // Stops at the first area held by another team. Neutral areas count as such, since their
    // teamid is -1.
    for (int16_t i = 0; i < objectcollisionitems.objects_cnt; i++) {
        CObject* object = objectcollisionitems.objects[i];
        if (object->getObjectType() != OBJECT_AREA) continue;
        if (static_cast<OMO_Area*>(object)->teamid != teamid) return;
        areas++;
    }
    // One team holding every area (three or more) may bring the bomb boss's peeker.
    if (areas < 3 || rand() % 3 != 0 || matchOver() || game_values.bosspeeker != -1) return;

    eyecandyfront.add(
        new EC_BossPeeker(&spr_sledgehulkmaws, static_cast<int16_t>(rand() % 90 + 90), BOSS_TYPE_BOMB));
    backgroundmusic[0].stop();
    if (game_values.sound) {
        sfx_invinciblemusic.stop();
        sfx_timewarning.stop();
        sfx_drakmorlaugh.play();
    }
}

// A colour of -1 matches no player's, so the next lone toucher of any colour passes the check in
// setOwner. Position, relocation timer and touch records are left alone.
void OMO_Area::reset() {
    ownerid = -1;
    colorid = -1;
    teamid = -1;
    scorecounter = 0;
    frameoffset = 0;
}

void adjustPlayerAreas(CObjectContainer& container, CPlayer* killer, CPlayer* victim) {
    const DominationSettings& settings = game_values.modesettings.domination;
    for (int16_t i = 0; i < container.objects_cnt; i++) {
        CObject* object = container.objects[i];
        if (object->getObjectType() != OBJECT_AREA) continue;
        OMO_Area* area = static_cast<OMO_Area*>(object);
        // The victim's areas are found by colour, so an area taken by another player of that
        // colour is affected too.
        if (area->colorid != victim->colorid) continue;

        // Moving is independent of what happens to the owner; both may apply to one death.
        // Stealing goes before losing: with both set, the area turns neutral only when there is no
        // killer. A killer of the victim's own colour changes nothing, as setOwner returns early.
        if (settings.relocateondeath) area->placeArea();
        if (settings.stealondeath && killer)
            area->setOwner(killer);
        else if (settings.loseondeath)
            area->reset();
    }
}

// ---- OMO_KingOfTheHillZone --------------------------------------------------------------

OMO_KingOfTheHillZone::OMO_KingOfTheHillZone(gfxSprite* nspr) : IO_OverMapObject(nspr, 0, 0, 5, 32000) {
    // NOTE: a size outside the offered 2 to 5 would index past the limit table and draw
    // with rand() % 0; it plays as the nearest size offered.
    size = game_values.modesettings.kingofthehill.areasize;
    if (size < 2) size = 2;
    if (size > 5) size = 5;

    // The size in tiles has to be clamped by now, as placeArea uses it for the random ranges and
    // as a table index.
    framewidth = frameheight = collisionwidth = collisionheight = static_cast<int16_t>(size * TILESIZE);
    state = 1;
    objecttype = OBJECT_KINGOFTHEHILLZONE;
    placeArea();
}

void OMO_KingOfTheHillZone::draw() {
    for (int16_t c = 0; c < size; c++) {
        // The square is built from the colour's 3x3 block: first and last columns use its edges,
        // those between repeat its middle. Size 2 draws just the four corners; size 5 takes source
        // columns 0, 32, 32, 32, 64.
        const int16_t srcx = static_cast<int16_t>(frameoffset + (c == 0 ? 0 : c == size - 1 ? 64 : 32));
        for (int16_t r = 0; r < size; r++) {
            const int16_t srcy = static_cast<int16_t>(r == 0 ? 0 : r == size - 1 ? 64 : 32);
            sprite->draw(static_cast<int16_t>(ix + 32 * c), static_cast<int16_t>(iy + 32 * r), srcx, srcy, 32,
                         32);
        }
    }
}

void OMO_KingOfTheHillZone::update() {
    int16_t best = 0, most = 0;
    for (int16_t t = 0; t < 4; t++) {
        // On equal counts the lower team number stays best, which does no harm: two teams tied for
        // the most can't pass the majority test below.
        if (teamcounts[t] > most) {
            most = teamcounts[t];
            best = t;
        }
    }

    CPlayer* owner = nullptr;
    // The leader needs more players than all other teams together. Counts of 3, 1, 1 give 6 > 5
    // and an owner; 2, 1, 1 give 4 > 4 and none. An empty zone gives 0 > 0, so the -1 in playersin
    // is not looked up.
    if (2 * most > totalcount) owner = GetPlayerFromGlobalID(playersin[best]);
    if (owner) {
        colorid = owner->colorid;
        ownerid = owner->globalid;
        frameoffset = static_cast<int16_t>((colorid + 1) * kZoneColourBlock);
    } else {
        colorid = -1;
        ownerid = -1;
        frameoffset = 0;
    }

    // NOTE: the counter grows by the lead, which can step over the point speed; reaching
    // or passing it scores.
    if (owner && !matchOver()) {
        // Twice the leader's count minus the total is its lead over everyone else: 3 against 1
        // adds 2 per update, so a pointspeed of 50 takes 25 updates. Any surplus is dropped when
        // the point is scored. The sum is kept while the zone is neutral and when it moves.
        scorecounter = static_cast<int16_t>(scorecounter + 2 * most - totalcount);
        if (scorecounter >= game_values.pointspeed) {
            scorecounter = 0;
            owner->score->AdjustScore(1);
        }
    }

    const int16_t relocatetime = game_values.modesettings.kingofthehill.relocatetime;
    if (relocatetime > 0 && ++relocationcounter >= relocatetime) {
        relocationcounter = 0;
        placeArea();
    }

    // Cleared after a possible move as well, so touches at the old place don't count at the new
    // one.
    for (int16_t t = 0; t < 4; t++) {
        playersin[t] = -1;
        teamcounts[t] = 0;
    }
    totalcount = 0;
}

bool OMO_KingOfTheHillZone::collide(CPlayer* player) {
    if (player->statuetimer != 0) return false;

    const int16_t team = player->teamid;
    // The team number indexes four-element arrays and must be 0 to 3. A later team-mate overwrites
    // the slot, so the last one touching is credited if the team wins the zone.
    playersin[team] = player->globalid;
    teamcounts[team]++;
    totalcount++;
    return false;
}

void OMO_KingOfTheHillZone::placeArea() {
    relocationcounter = 0;
    colorid = -1;
    ownerid = -1;
    frameoffset = 0;
    // Refreshes the zones that IsInPlatformNoSpawnZone tests at the end of each try, so it has to
    // run before the loop.
    g_map.CalculatePlatformNoSpawnZones();

    const int16_t n = size;
    int16_t x = 0, y = 0;
    for (int16_t attempt = 0; attempt < kZoneTries; attempt++) {
        // The ranges keep the whole square inside 20 columns and 14 rows: size 3 gives x from 0 to
        // 17 and y from 0 to 11.
        x = static_cast<int16_t>(rand() % (21 - n));
        y = static_cast<int16_t>(rand() % (15 - n));

        // The ground below: the rows from y + n down, then round from row n.
        const int16_t start = static_cast<int16_t>(y + n);
        // Looks for the first row with ground under at least one of the zone's columns. Wrapping
        // to row n rather than 0 keeps the top row, row - n, from going negative. For size 3 and y
        // = 10 on a 15-row map the order is 13, 14, 3, 4 and on to 12.
        int16_t row = start;
        bool ground = false;
        do {
            for (int16_t c = x; c < x + n && !ground; c++)
                ground = GroundCellAt(c, row);
            if (ground) break;
            if (++row > MAPHEIGHT - 1) row = n;
        } while (row != start);
        if (!ground) continue;
        y = static_cast<int16_t>(row - n);

        // The last try skips the limit, so a map full of blocked tiles still gets a zone if ground
        // is found.
        if (attempt < kZoneTries - 1) {
            // The limit loosens every 16 tries: size 3 allows 0, then 1, 2 and finally 4 blocked
            // tiles. Counting stops as soon as the limit is passed.
            const int16_t limit = iKingOfTheHillZoneLimits[n - 2][attempt / 16];
            int16_t blocked = 0;
            for (int16_t c = x; c < x + n && blocked <= limit; c++)
                for (int16_t r = y; r < y + n && blocked <= limit; r++)
                    if (isZoneTileBlocked(c, r)) blocked++;
            if (blocked > limit) continue;
        }

        if (!g_map.IsInPlatformNoSpawnZone(
                static_cast<int16_t>(x * TILESIZE), static_cast<int16_t>(y * TILESIZE),
                static_cast<int16_t>(n * TILESIZE), static_cast<int16_t>(n * TILESIZE)))
            break;
    }

    xi(static_cast<int16_t>(x * TILESIZE));
    yi(static_cast<int16_t>(y * TILESIZE));
}

// ---- OMO_RaceGoal -----------------------------------------------------------------------

OMO_RaceGoal::OMO_RaceGoal(gfxSprite* nspr, int16_t id) : IO_OverMapObject(nspr, 0, 0, 2, 8), goalid(id) {
    // The lower half of the sheet is the lap's last goal.
    frameheight = static_cast<int16_t>(nspr ? nspr->getHeight() / 2 : 0);
    // ix and iy are the corner of this smaller box inside the frame; draw subtracts the offsets to
    // get the frame's corner. The size must be set before placeRaceGoal uses it.
    collisionwidth = 36;
    collisionheight = 36;
    collisionoffsetx = 16;
    collisionoffsety = 18;
    state = 1;
    objecttype = OBJECT_RACEGOAL;

    // Up to 999 * 0.00628, about 6.27: any direction of a full turn, in radians.
    angle = static_cast<float>(rand() % 1000) * 0.00628f;
    anglechange = static_cast<float>(rand() % 100) * 0.0002f;
    turntimer = static_cast<int16_t>(rand() % 50 + 100);
    placeRaceGoal();
    speed = static_cast<float>(game_values.modesettings.race.speed) / 4.0f;
}

void OMO_RaceGoal::draw() {
    const int16_t gx = static_cast<int16_t>(ix - collisionoffsetx);
    const int16_t gy = static_cast<int16_t>(iy - collisionoffsety);

    // The last goal shows no team marks, though collide still records its tags.
    if (goalid == game_values.modesettings.race.quantity - 1) {
        sprite->draw(gx, gy, drawframe, frameheight, framewidth, frameheight);
    } else {
        sprite->draw(gx, gy, drawframe, 0, framewidth, frameheight);
        // NOTE: the marks are laid out for two to four teams; a lone team shows none.
        if (score_cnt >= 2 && score_cnt <= 4) {
            for (int16_t i = 0; i < score_cnt; i++) {
                if (tags[i] == -1) continue;
                const int16_t* at = flagpositions[score_cnt - 2][i];
                spr_bonus.draw(static_cast<int16_t>(gx + at[0]), static_cast<int16_t>(gy + at[1]), 0,
                               static_cast<int16_t>(tags[i] * 16), 16, 16);
            }
        }
    }
    spr_racetext.draw(static_cast<int16_t>(gx + 26), gy, static_cast<int16_t>((goalid + 1) * 16), 0, 16, 16);
}

void OMO_RaceGoal::update() {
    if (--turntimer <= 0) {
        // Every 100 to 149 updates a new turn rate of -0.01 to 0.01 radians per update is drawn,
        // which makes the path curve either way.
        anglechange = static_cast<float>(rand() % 101 - 50) * 0.0002f;
        turntimer = static_cast<int16_t>(rand() % 50 + 100);
    }
    angle += anglechange;
    // Sine drives x and cosine y, so angle 0 points straight down. The atan2 calls below take velx
    // first for the same reason.
    velx = speed * std::sin(angle);
    vely = speed * std::cos(angle);

    IO_OverMapObject::update();
    // The cast truncates towards zero: an fx of -0.5 still gives 0, so the left edge counts as hit
    // only from -1 on.
    ix = static_cast<int16_t>(fx);
    iy = static_cast<int16_t>(fy);

    if (ix < 0) {
        velx = -velx;
        xi(0);
        // The velocity is rebuilt from the angle on each update, so the bounce must be written
        // back into it; flipping velx alone would be lost and the goal would press against the
        // edge.
        angle = std::atan2(velx, vely);
    } else if (ix + collisionwidth > kPlayfieldRight) {
        velx = -velx;
        xi(static_cast<int16_t>(kPlayfieldRight - collisionwidth));
        angle = std::atan2(velx, vely);
    }

    if (iy < 0) {
        vely = -vely;
        yi(0);
        angle = std::atan2(velx, vely);
    } else if (iy + collisionheight > kPlayfieldBottom) {
        vely = -vely;
        yi(static_cast<int16_t>(kPlayfieldBottom - collisionheight));
        angle = std::atan2(velx, vely);
    }
}

bool OMO_RaceGoal::collide(CPlayer* player) {
    CGameMode* mode = game_values.gamemode;
    if (!mode || mode->getgamemode() != GAME_MODE_RACE || player->statuetimer != 0) return false;

    // The cast is valid only because the mode was checked to be the race above.
    CGM_Race* race = static_cast<CGM_Race*>(mode);
    const int16_t team = player->teamid;
    // A team can tag the goal it needs next and those it has already passed, but none further
    // ahead. On a passed goal, a team-mate of another colour replaces the tag. This test comes
    // before setNextGoal because it depends on the team's progress before the advance.
    if (tags[team] != player->colorid && race->getNextGoal(team) >= goalid) {
        tags[team] = player->colorid;
        playSound(goalid == game_values.modesettings.race.quantity - 1 ? sfx_racesound : sfx_areatag);
    }
    if (race->getNextGoal(team) == goalid) race->setNextGoal(team);
    return false;
}

void OMO_RaceGoal::placeRaceGoal() {
    // Four goals ask for more than 150 pixels between them, eight for more than 50.
    const float spacing = static_cast<float>(250 - 25 * game_values.modesettings.race.quantity);
    int16_t x = 0, y = 0;
    for (int16_t i = 0; i < kPlacementTries; i++) {
        x = static_cast<int16_t>(rand() % (kPlayfieldWidth - collisionwidth));
        y = static_cast<int16_t>(rand() % (kPlayfieldHeight - collisionheight));
        if (objectsfront.getClosestObject(x, y, OBJECT_RACEGOAL) > spacing) break;
    }
    xi(x);
    yi(y);
}

void removePlayerRaceGoals(CObjectContainer& container, int16_t team, int16_t goal) {
    const int16_t penalty = game_values.modesettings.race.penalty;
    // Without a penalty a death takes no tags, but the clearing after a lap, goal -1, must still
    // go through.
    if (penalty == RACEPENALTY_NONE && goal != -1) return;

    for (int16_t i = 0; i < container.objects_cnt; i++) {
        CObject* object = container.objects[i];
        if (object->getObjectType() != OBJECT_RACEGOAL) continue;
        OMO_RaceGoal* racegoal = static_cast<OMO_RaceGoal*>(object);
        // Under the one-goal penalty, a goal of 2 clears this team's tag on goal 2 only; other
        // teams' tags stay in every case. The team's next goal is not changed here.
        if (goal == -1 || penalty == RACEPENALTY_ALL_GOALS ||
            (penalty == RACEPENALTY_ONE_GOAL && racegoal->goalid == goal))
            racegoal->reset(team);
    }
}
