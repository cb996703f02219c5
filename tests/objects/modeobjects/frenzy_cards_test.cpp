// Frenzy cards: the item each kind gives, who becomes the frenzy owner, the shell handed over
// when shells are not stored, the spaced placement and the card's own timers.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "map/map.h"
#include "objects/carried/carried_kinds.h"
#include "objects/modeobjects/frenzy_cards.h"
#include "objects/object.h"
#include "objects/powerups/powerup.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "player/player.h"
#include "support/empty_map_cells.h"
#include "support/game_values_guard.h"
#include "support/restore.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Zero masks let SDL choose the pixel layout for 16 bits; the tests here give the sheets a size
// and never read a pixel.
void sizeSprite(gfxSprite& sprite, int w, int h) {
    sprite.setSurface(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0, 0, 0, 0));
}

// A plain object of any type, filling a container in the tests that need it full.
struct Filler : IO_MovingObject {
    // The null sprite is enough because the fillers are never drawn.
    Filler() : IO_MovingObject(nullptr, 0, 0, 1, 0, 16, 16, 0, 0, -1, -1, -1, -1) {}
};

// Members are destroyed in reverse order, so the restores at the end put the globals back before
// the players, scores and mode that list_players and game_values.gamemode pointed to are gone.
// Keep new restores below the objects they guard.
class FrenzyCardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sizeSprite(spr_frenzycards, 384, 384);
        sizeSprite(spr_shell, 128, 128);
        game_values.gamemode = &mode;
        game_values.modesettings.frenzy.storeshells = true;
        for (int16_t& item : game_values.storeditems)
            item = POWERUP_NONE;
        // With no spawn area the cards land on (320, 224), the screen's middle; tests that need
        // spread-out places call wholeScreenSpawnArea first.
        for (int16_t& total : g_map.spawn_area_total)
            total = 0;
        list_players_cnt = 0;
        clearScene();
    }

    void TearDown() override {
        // The objects go before the sheets they were built with are freed.
        clearScene();
        spr_frenzycards.freeSurface();
        spr_shell.freeSurface();
    }

    // A ready player of the slot, in team 0.
    CPlayer* player(int16_t slot) {
        scores.push_back(std::make_unique<CScore>(0));
        // The count is passed before it goes up, so it equals the index the player gets in
        // list_players below.
        players.push_back(std::make_unique<CPlayer>(slot, list_players_cnt, 0, 0, slot, nullptr,
                                                    scores.back().get(), nullptr, nullptr));
        CPlayer* p = players.back().get();
        list_players[list_players_cnt++] = p;
        p->state = PLAYER_READY;
        p->xi(100);
        p->yi(200);
        return p;
    }

    // One spawn area for items over the whole screen but the bottom row.
    static void wholeScreenSpawnArea() {
        // 20 columns by 14 rows make 280 tiles; the total has to be the same number, as this is
        // the one area.
        g_map.spawn_areas[1][0] = SpawnArea{0, 0, 19, 13, 280};
        g_map.spawn_area_count[1] = 1;
        g_map.spawn_area_total[1] = 280;
    }

    // A card of the kind, taken into objectsplayer.
    MO_FrenzyCard* card(int16_t kind) {
        // 12 frames of 8 updates each, so the card's row repeats after 96 updates. The container
        // keeps the object, and the returned pointer is good until clearScene.
        auto* c = new MO_FrenzyCard(&spr_frenzycards, 12, 8, kind);
        EXPECT_TRUE(objectsplayer.add(c));
        return c;
    }

    static void clearScene() {
        objectsplayer.clean();
        objectsfront.clean();
        eyecandyfront.clean();
        eyecandyback.clean();
    }

    CGameMode mode;
    std::vector<std::unique_ptr<CPlayer>> players;
    std::vector<std::unique_ptr<CScore>> scores;

  private:
    ScopedGameValues values;
    ScopedEmptyMapCells cells;
    ScopedRestore<decltype(CMap::spawn_areas)> areas{g_map.spawn_areas};
    ScopedRestore<decltype(CMap::spawn_area_count)> areacount{g_map.spawn_area_count};
    ScopedRestore<decltype(CMap::spawn_area_total)> areatotal{g_map.spawn_area_total};
    ScopedRestore<decltype(list_players)> listed{list_players};
    ScopedRestore<int16_t> listedcount{list_players_cnt};
};

TEST_F(FrenzyCardTest, EveryKindGivesItsItemAndMakesTheTakerTheOwner) {
    struct Case {
        int16_t kind;
        int16_t powerup; // held weapon afterwards
        bool fusebud;
        int16_t stored;
    };
    const Case cases[] = {
        {FRENZY_FUSEBUD, PLAYER_POWERUP_NONE, true, POWERUP_NONE},
        {FRENZY_FIRE, PLAYER_POWERUP_FIRE, false, POWERUP_NONE},
        {FRENZY_HAMMER, PLAYER_POWERUP_HAMMER, false, POWERUP_NONE},
        {FRENZY_FEATHER, PLAYER_POWERUP_FEATHER, false, POWERUP_NONE},
        {FRENZY_BOOMERANG, PLAYER_POWERUP_BOOMERANG, false, POWERUP_NONE},
        {FRENZY_POW, PLAYER_POWERUP_NONE, false, POWERUP_POW},
        {FRENZY_MOD, PLAYER_POWERUP_NONE, false, POWERUP_MOD},
        {FRENZY_ZOOMROD, PLAYER_POWERUP_NONE, false, POWERUP_ZOOMROD},
        {FRENZY_SHELL, PLAYER_POWERUP_NONE, false, POWERUP_SHELL},
        {FRENZY_REDSHELL, PLAYER_POWERUP_NONE, false, POWERUP_REDSHELL},
        {FRENZY_SPIKEDSHELL, PLAYER_POWERUP_NONE, false, POWERUP_SPIKEDSHELL},
        {FRENZY_FIREPROOFSHELL, PLAYER_POWERUP_NONE, false, POWERUP_FIREPROOFSHELL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "card kind " << c.kind);
        clearScene();
        // Deleting the old player leaves its pointer in list_players, so the count is reset along
        // with it and the owner cleared before the new player joins.
        players.clear();
        list_players_cnt = 0;
        mode.frenzyowner = nullptr;
        game_values.storeditems[0] = POWERUP_NONE;
        CPlayer* p = player(0);

        MO_FrenzyCard* taken = card(c.kind);
        EXPECT_EQ(taken->getObjectType(), OBJECT_FRENZYCARD);
        EXPECT_EQ(taken->animationoffsety, c.kind * 32) << "the kind is the sheet row";
        // collide returns false even when the card is taken; the card is only marked dead and
        // stays in its container, so it can be read below.
        EXPECT_FALSE(taken->collide(p));

        EXPECT_TRUE(taken->dead);
        EXPECT_EQ(p->powerup, c.powerup);
        EXPECT_EQ(p->fusebud, c.fusebud);
        // A kind fills just one of three places: the held weapon, the walking-bomb state or the
        // stored item of the player's slot.
        EXPECT_EQ(game_values.storeditems[0], c.stored);
        EXPECT_EQ(mode.frenzyowner, p);
        EXPECT_EQ(p->carrieditem, nullptr);
    }
}

TEST_F(FrenzyCardTest, AStoredItemCardLeavesTheHeldWeaponAlone) {
    CPlayer* p = player(0);
    p->SetPowerup(PLAYER_POWERUP_HAMMER);
    card(FRENZY_POW)->collide(p);
    EXPECT_EQ(p->powerup, PLAYER_POWERUP_HAMMER);
    EXPECT_EQ(game_values.storeditems[0], POWERUP_POW);
}

TEST_F(FrenzyCardTest, AWalkingBombTakingAWalkingBombCardStoresIt) {
    CPlayer* p = player(0);
    // A player who is a walking bomb already cannot become one again, so the item goes to storage,
    // which stays empty when a plain player takes the same card.
    p->fusebud = true;
    card(FRENZY_FUSEBUD)->collide(p);
    EXPECT_TRUE(p->fusebud);
    EXPECT_EQ(game_values.storeditems[0], POWERUP_FUSEBUD);
}

TEST_F(FrenzyCardTest, WithoutStoredShellsTheShellGoesIntoTheHandsAndMakesNoOwner) {
    game_values.modesettings.frenzy.storeshells = false;
    CPlayer* p = player(0);
    // A shell handed over directly needs a player who is reaching; the stored items above did not.
    p->acceptingitem = true;
    MO_FrenzyCard* taken = card(FRENZY_SPIKEDSHELL);

    taken->collide(p);

    EXPECT_TRUE(taken->dead);
    EXPECT_EQ(mode.frenzyowner, nullptr);
    EXPECT_EQ(game_values.storeditems[0], POWERUP_NONE);
    // The dead card still holds index 0, so the new shell is found at index 1.
    ASSERT_EQ(objectsplayer.objects_cnt, 2);
    auto* shell = dynamic_cast<CO_Shell*>(objectsplayer.objects[1]);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(p->carrieditem, shell);
    EXPECT_EQ(shell->GetState(), 3) << "held";
}

TEST_F(FrenzyCardTest, AShellRefusedByAFullContainerNeverReachesTheHands) {
    game_values.modesettings.frenzy.storeshells = false;
    CPlayer* p = player(0);
    p->acceptingitem = true;
    MO_FrenzyCard* taken = card(FRENZY_SHELL);
    // The card itself takes one place, so the fillers bring the container exactly to its capacity
    // and the shell's add must fail. The card is used up all the same.
    while (objectsplayer.objects_cnt < CObjectContainer::kCapacity)
        objectsplayer.add(new Filler());

    taken->collide(p);

    EXPECT_TRUE(taken->dead);
    EXPECT_EQ(p->carrieditem, nullptr);
    EXPECT_TRUE(p->IsAcceptingItem());
}

TEST_F(FrenzyCardTest, ANewCardKeepsClearOfTheOthers) {
    wholeScreenSpawnArea();
    for (unsigned seed = 1; seed <= 20; seed++) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Placement gives up looking after 32 candidates, so the distance depends on the draws;
        // fixed seeds make each run repeat them.
        srand(seed);
        clearScene();
        MO_FrenzyCard* first = card(FRENZY_FIRE);
        MO_FrenzyCard* second = card(FRENZY_HAMMER);
        const float dx = second->ix - first->ix, dy = second->iy - first->iy;
        EXPECT_GT(std::sqrt(dx * dx + dy * dy), 150.0f);
        EXPECT_EQ(second->fx, second->ix);
        EXPECT_EQ(second->fy, second->iy);
    }
}

TEST_F(FrenzyCardTest, WithoutSpawnAreasTheLastCandidateIsTaken) {
    // Every candidate is the screen's middle: no try passes, and the 32nd is used.
    MO_FrenzyCard* first = card(FRENZY_FIRE);
    MO_FrenzyCard* second = card(FRENZY_FIRE);
    EXPECT_EQ(first->ix, 320);
    EXPECT_EQ(second->ix, 320);
    EXPECT_EQ(second->iy, 224);
}

TEST_F(FrenzyCardTest, HangsSparklesAndMovesAfter1500UntouchedUpdates) {
    wholeScreenSpawnArea();
    // The seed fixes both placements, so the check that the card really moved does not hang on
    // chance.
    srand(5);
    MO_FrenzyCard* c = card(FRENZY_MOD);
    const int16_t x = c->ix, y = c->iy;

    // The two animations run at different rates: the sparkle steps 32 pixels every 4 updates and
    // wraps at 15 * 4 = 60, the card steps every 8 and wraps at 12 * 8 = 96.
    for (int i = 1; i <= 1500; i++) {
        c->update();
        ASSERT_EQ(c->ix, x) << "update " << i;
        ASSERT_EQ(c->iy, y) << "update " << i;
        if (i == 4) {
            EXPECT_EQ(c->sparkleframe, 32);
        }
        if (i == 60) {
            EXPECT_EQ(c->sparkleframe, 0) << "fifteen sparkle frames, then the first again";
        }
        if (i == 8) {
            EXPECT_EQ(c->drawframe, 32);
        }
        if (i == 96) {
            EXPECT_EQ(c->drawframe, 0) << "twelve frames of the row, then the first again";
        }
    }
    EXPECT_EQ(c->lifetime, 1500);

    // lifetime reaches 1500 without effect; update 1501 places the card again and starts the count
    // at 0.
    c->update();
    EXPECT_EQ(c->lifetime, 0);
    EXPECT_TRUE(c->ix != x || c->iy != y) << "placed anew";
    EXPECT_FALSE(c->dead);
}

} // namespace
