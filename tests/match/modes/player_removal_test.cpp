// A player taken out of the match and deleted by the clean-up of eliminated players leaves
// nothing behind in the mode objects that could score for it or for whoever takes its place
// in the player list.

#include "effects/effect_layers.h"
#include "match/game_loop.h"
#include "match/modes/collect_modes.h"
#include "match/modes/modes_fixture.h"
#include "objects/modeobjects/eggs.h"
#include "objects/modeobjects/flags.h"
#include "objects/modeobjects/zones.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "support/empty_map_cells.h"
#include "support/restore.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <type_traits>

namespace {

class PlayerRemovalTest : public MatchFixture {
  protected:
    // The base class goes first, as it saves pointspeed before the value below replaces it. Blank
    // sheets give the mode objects' sprites a size without image files, and the fixed seed makes
    // random choices repeat from run to run.
    void SetUp() override {
        MatchFixture::SetUp();
        size(spr_flags, 128, 256);
        size(spr_flagbases, 192, 48);
        size(spr_egg, 96, 32);
        size(spr_kobin, 64, 32);
        size(spr_areas, 160, 32);
        game_values.pointspeed = 2;
        srand(3);
    }

    void TearDown() override {
        // The objects go while the players and score records still exist, and before their
        // sprites' surfaces are freed.
        objectsplayer.clean();
        objectcollisionitems.clean();
        objectsfront.clean();
        eyecandyfront.clean();
        eyecandyback.clean();
        for (gfxSprite* s : {&spr_flags, &spr_flagbases, &spr_egg, &spr_kobin, &spr_areas})
            s->freeSurface();
        MatchFixture::TearDown();
    }

    static void size(gfxSprite& sprite, int w, int h) {
        // Zero masks let SDL pick its usual layout for 16 bits.
        sprite.setSurface(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0, 0, 0, 0));
    }

    template <typename T> static T* find(CObjectContainer& container, ObjectType type, int16_t team = -1) {
        // Returns the first object of the type, or null. The caller must pair T with the matching
        // type value, since the cast relies on it. The team counts just for flags and flag bases;
        // for other types the check is not even compiled, so they need no GetTeamID.
        for (int16_t i = 0; i < container.objects_cnt; i++) {
            CObject* o = container.objects[i];
            if (o->getObjectType() != type) continue;
            T* found = static_cast<T*>(o);
            if constexpr (std::is_same_v<T, CO_Flag> || std::is_same_v<T, OMO_FlagBase>)
                if (found->GetTeamID() != team) continue;
            return found;
        }
        return nullptr;
    }

    // Takes the object into the player's hands and throws it.
    template <typename T> static void takeAndThrow(CPlayer& player, T* object) {
        // The player must be accepting items for the touch to hand the object over. A failed
        // ASSERT leaves just this helper, not the test that called it.
        player.acceptingitem = true;
        object->collide(&player);
        ASSERT_EQ(player.carrieditem, object);
        object->update();
        object->Kick(false);
        object->update();
        // Being remembered as last holder is the link that the removal has to cut.
        ASSERT_EQ(object->LastHolder(), &player);
    }

    // The player is eliminated; the clean-up removes and deletes it.
    void eliminate(CPlayer& player) {
        // Dead with no respawn pending is the state in which the clean-up removes a player. The
        // reference passed in is dangling once this returns.
        player.state = PLAYER_DEAD;
        respawn[player.globalid] = 0;
        for (auto& owned : players_)
            if (owned.get() == &player) (void)owned.release(); // the clean-up deletes it
        CleanDeadPlayers();
    }

    ScopedEmptyMapCells cells;
    // Member initialisers run before SetUp, so this holds the value from before the change to 2.
    ScopedRestore<int16_t> pointspeed{game_values.pointspeed};
};

TEST_F(PlayerRemovalTest, AnEliminatedThrowerAndAreaOwnerCreditsNobody) {
    // Three teams of one, so that two remain after the elimination and the match goes on.
    SetTeams({{0}, {1}, {2}});
    CGM_CaptureTheFlag mode;
    mode.goal = 5;
    Start(mode);
    // Team 1's flag and team 0's base: the pair with which slot 0, the player to be removed, would
    // score.
    CO_Flag* flag = find<CO_Flag>(objectsplayer, OBJECT_FLAG, 1);
    OMO_FlagBase* base = find<OMO_FlagBase>(objectcollisionitems, OBJECT_FLAGBASE, 0);
    ASSERT_NE(flag, nullptr);
    ASSERT_NE(base, nullptr);
    // The egg, Kobin and area are added by hand, so that one match covers several kinds of object
    // that remember a player.
    CO_Egg* egg = new CO_Egg(&spr_egg);
    OMO_Kobin* kobin = new OMO_Kobin(&spr_kobin);
    ASSERT_TRUE(objectsplayer.add(egg));
    ASSERT_TRUE(objectsplayer.add(kobin));
    OMO_Area* area = new OMO_Area(&spr_areas, 1);
    ASSERT_TRUE(objectcollisionitems.add(area));

    CPlayer& gone = P(0);
    area->setOwner(&gone);
    takeAndThrow(gone, egg);
    takeAndThrow(gone, flag);

    eliminate(gone);
    ASSERT_EQ(list_players_cnt, 2);
    // Slot 1 has moved up to place 0, so an object that had kept the old list place would now
    // credit slot 1.
    ASSERT_EQ(list_players[0]->globalid, 1) << "another player now has the removed one's list place";
    EXPECT_EQ(flag->lastholder, nullptr);
    EXPECT_EQ(flag->lastholdertimer, 0);
    EXPECT_EQ(egg->lastholder, nullptr);
    EXPECT_EQ(egg->lastholdertimer, 0);

    // The thrown flag reaches the removed player's base, the egg the Kobin; the area runs on.
    base->collide(static_cast<IO_MovingObject*>(flag));
    // The cast picks the collide overload for moving objects.
    kobin->collide(static_cast<IO_MovingObject*>(egg));
    // At a pointspeed of 2, ten updates leave time for several payments if the area still had an
    // owner.
    for (int f = 0; f < 10; f++)
        area->update();
    EXPECT_FALSE(flag->GetInBase());
    EXPECT_EQ(area->ownerid, -1);
    EXPECT_EQ(area->teamid, -1);
    EXPECT_EQ(area->colorid, -1);
    for (int16_t t = 0; t < 3; t++)
        EXPECT_EQ(score[t]->score, 0) << "team " << t;
    EXPECT_FALSE(mode.gameover) << "two teams are left";
}

} // namespace
