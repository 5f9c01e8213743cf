// The mission cards and the mission popup on the real world map: locked and open cards, stars,
// choosing a newly opened mission and its unlock, the list's limits and a tap on a card.
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/Mission.h"
#include "data/MissionData.h"
#include "front/PopupManager.h"
#include "front/mission/SpriteMissionInfo.h"
#include "front/shop/ItemShopPopup.h"
#include "front/worldmap/SceneWorldMap.h"
#include "front_flow/FlowFixture.h"
#include "screen/SceneData.h"
#include "sprite/GraySprite.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"
#include "sprite/SpriteAnimater.h"

namespace {

// Missions 0-4 of the first field cleared with two stars each, mission 5 newly opened.
void fiveCleared(GameData& g) {
    FlowTest::tutorialDone(g);
    for (int i = 0; i < 5; ++i) {
        g.setMissionState(0, i, Mission::STATE_OPEN | Mission::STATE_CLEAR);
        g.getMission(0, i)->setStar(2);
    }
    g.setMissionState(0, 5, Mission::STATE_NEW_OPEN);
}

class MissionDisplay : public FlowTest {};

TEST_F(MissionDisplay, LockedAndOpenCardsAndTheirStars) {
    enterMap(fiveCleared);
    map()->openPopMission(0, 0, false);
    step(20);
    SpriteMissionInfo* locked = map()->getMissionCard(10);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->isLockMission());
    EXPECT_TRUE(shown(locked->getGrayFrame()));
    EXPECT_FLOAT_EQ(locked->getLockIcon()->getScale(), 0.65f);
    EXPECT_TRUE(locked->getLevelPlate()->isGray());
    EXPECT_EQ(locked->getLevelNumber()->getValue(), 11.0);
    EXPECT_FALSE(shown(locked->getTitle()));
    EXPECT_FALSE(shown(locked->getContent()));

    SpriteMissionInfo* open = map()->getMissionCard(1);
    EXPECT_FALSE(open->isLockMission());
    EXPECT_FALSE(open->getLevelPlate()->isGray());
    EXPECT_EQ(text(open->getTitle()), MissionData::getTitle(0, 1));
    open->setStar(0, false);
    EXPECT_FALSE(shown(open->getRewardDone()));
    open->setStar(2, false);
    EXPECT_EQ(SpriteManager::getTileIndex(open->getStarSprite(0)), 1);
    EXPECT_EQ(SpriteManager::getTileIndex(open->getStarSprite(1)), 1);
    EXPECT_EQ(SpriteManager::getTileIndex(open->getStarSprite(2)), 0);
    EXPECT_TRUE(shown(open->getRewardDone()));
    // Only the course's missions are listed.
    EXPECT_TRUE(shown(map()->getMissionCard(18)));
    EXPECT_FALSE(shown(map()->getMissionCard(19)));
}

TEST_F(MissionDisplay, OpeningAtSlotFourChoosesTheNewMissionFiveAndUnlocksIt) {
    enterMap(fiveCleared);
    map()->openPopMission(0, 4, false);
    EXPECT_EQ(map()->getMissionSlot(), 5);
    EXPECT_EQ(map()->getPendingUnlock(), 5);
    const float H = SceneData::CAMERA_H;
    EXPECT_FLOAT_EQ(SpriteManager::getSpritePosY(map()->getMissionList()), H / 2 + 550.f);
    SpriteMissionInfo* card = map()->getMissionCard(5);
    EXPECT_TRUE(card->isLockMission());
    ASSERT_TRUE(stepUntil([card] { return card->isOnUnLock(); }, 60));
    ASSERT_TRUE(stepUntil([this] { return map()->getPendingUnlock() < 0; }, 120));
    EXPECT_EQ(SceneBase::sGameData->getMissionState(0, 5), Mission::STATE_NEW | Mission::STATE_OPEN);
    EXPECT_FALSE(card->isLockMission());
    EXPECT_TRUE(card->isActNew());
    // A card already unlocked refuses a second unlock.
    EXPECT_FALSE(card->actUnLock());
}

TEST_F(MissionDisplay, AnUnlockOfAMissionAlreadyNewIsDropped) {
    enterMap([](GameData& g) {
        fiveCleared(g);
        g.setMissionState(0, 5, Mission::STATE_NEW | Mission::STATE_OPEN);
    });
    map()->openPopMission(0, -1, false);
    EXPECT_EQ(map()->getMissionSlot(), 5);
    EXPECT_EQ(map()->getPendingUnlock(), -1);
    EXPECT_TRUE(map()->getMissionCard(5)->isActNew());
}

TEST_F(MissionDisplay, TheListIsLimitedToItsMissions) {
    enterMap(fiveCleared);
    map()->openPopMission(0, 0, false);
    const float H = SceneData::CAMERA_H;
    ASSERT_EQ(MissionData::getCntMission(0), 18);
    const struct {
        float y;
        bool limited;
        float to;
    } cases[] = {{0.f, true, H - 110.f}, {5000.f, true, 1925.f}, {600.f, false, 600.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        SpriteManager::setSpritePosY(map()->getMissionList(), c.y);
        EXPECT_EQ(map()->setScrollMissionList(c.y, false), c.limited);
        EXPECT_FLOAT_EQ(SpriteManager::getSpritePosY(map()->getMissionList()), c.to);
    }
}

TEST_F(MissionDisplay, ATapOnAnOpenCardOpensTheItemSelectionAndALockedCardDoesNothing) {
    enterMap(fiveCleared);
    map()->openPopMission(0, 0, false);
    step(30);
    ASSERT_TRUE(tap(map()->getMissionCard(1)));
    EXPECT_TRUE(map()->isOpenItemSel());
    EXPECT_EQ(map()->getMissionSlot(), 1);
    EXPECT_EQ(map()->getSelectedItem(), 0);
    // The second consumable is chosen with a tap; a second tap asks the item shop.
    step(20);
    ASSERT_TRUE(tap(map()->getItemSlot(1)));
    EXPECT_EQ(map()->getSelectedItem(), 1);
    ASSERT_TRUE(tap(map()->getItemSlot(1)));
    EXPECT_EQ(map()->getLastHook(), SceneWorldMap::HOOK_ITEM_SHOP_ITEM);
    // It opens on the page of that consumable; the back key closes it again.
    auto* shop = static_cast<ItemShopPopup*>(PopupManager::mItemShopPopup);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isOpenPopup(map()));
    EXPECT_EQ(shop->getPage(), 2);
    step(30);  // once it has popped in
    game->pressBack();
    step(30);
    EXPECT_FALSE(shop->isOpenPopup(map()));
    // The close button closes the whole popup.
    ASSERT_TRUE(tap(map()->getItemSelClose()));
    EXPECT_FALSE(map()->isOpenPopMission());

    map()->openPopMission(0, 5, false);
    ASSERT_TRUE(stepUntil([this] { return map()->getPendingUnlock() < 0; }, 180));
    SpriteMissionInfo* locked = map()->getMissionCard(6);
    ASSERT_TRUE(locked->isLockMission());
    ASSERT_TRUE(tap(locked));
    EXPECT_FALSE(map()->isOpenItemSel());
}

}  // namespace
