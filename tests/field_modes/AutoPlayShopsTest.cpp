// A round whose holes wait for equipment: the autoplay buys through the shops' buttons, or, with
// no gold, closes the shop and the round equips the basic club and ball; every hole is played.
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/Item.h"
#include "field/modes/AutoPlayer.h"
#include "scene/SceneBase.h"
#include "scene/SceneManager.h"
#include "support/AutoplayTest.h"

namespace {

class AutoPlayShops : public AutoplayTest {
  protected:
    // Club 1 worn to `durability`, one ball 1, both equipped.
    void wornProfile(int durability, long long coins) {
        GameData* d = SceneBase::sGameData;
        d->setItem(Item::KIND_CLUB, 1, durability);
        d->equipItem(Item::KIND_CLUB, 1);
        d->setItem(Item::KIND_BALL, 1, 1);
        d->equipItem(Item::KIND_BALL, 1);
        d->setCoins(coins);
        d->setTickets(50);
    }
    void enter(int course) {
        int data[7] = {SceneManager::SCENE_FIELD, course, -1, 0, 0, 0, 0};
        game->manager()->changeScene(data, 7);
    }
};

TEST_F(AutoPlayShops, WornClubAndOneBallBoughtAgainThroughTheShops) {
    wornProfile(2, 100000);
    AutoPlayer player(AutoPlayer::Options{});
    enter(0);
    play(player);
    ASSERT_TRUE(player.isComplete()) << player.stopReason();
    EXPECT_EQ(player.holes().size(), 18u);
    GameData* d = SceneBase::sGameData;
    // The club wore out after two holes and was bought again at 100, one point a hole since.
    EXPECT_TRUE(d->isEquipItem(Item::KIND_CLUB, 1));
    EXPECT_EQ(d->getItemCnt(Item::KIND_CLUB, 1), 100 - 16);
    EXPECT_LT(d->getCoins(), 100000);
}

TEST_F(AutoPlayShops, WithoutGoldTheRoundGoesOnWithTheBasicEquipment) {
    wornProfile(1, 0);
    SceneBase::sGameData->setItem(Item::KIND_BALL, 1, 0);
    AutoPlayer::Options options;
    options.lastHole = 2;
    AutoPlayer player(options);
    enter(0);
    play(player);
    ASSERT_TRUE(player.isComplete()) << player.stopReason();
    GameData* d = SceneBase::sGameData;
    EXPECT_TRUE(d->isEquipItem(Item::KIND_CLUB, 0));
    EXPECT_TRUE(d->isEquipItem(Item::KIND_BALL, 0));
    EXPECT_EQ(d->getCoins(), 0);
}

}  // namespace
