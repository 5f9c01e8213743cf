// The round's taps that open a shop, each opening the right one (and the item shop on the right
// page), with the round as the shop's owner.
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/Item.h"
#include "field/SceneField.h"
#include "front/PopupManager.h"
#include "front/PopupMini.h"
#include "front/shop/ClubShopPopup.h"
#include "front/shop/ItemShopPopup.h"
#include "scene/SceneBase.h"
#include "sprite/SpriteManager.h"
#include "support/RoundTest.h"

namespace {

// Walks one live round through a table of taps, where each case taps a node, steps the game,
// checks the popup that opened, then backs out to aiming before the next case starts.
class RoundShops : public RoundTest {};

TEST_F(RoundShops, TapsOpenTheirShopOverTheRound) {
    // Set to zero before the round is entered, so the last case taps a power drink the player has
    // run out of.
    SceneBase::sGameData->setItem(Item::KIND_CONSUMABLE, SceneField::ITEM_POWER_DRINK, 0);
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    // The node is a getter and the shop a pointer's address, so both are read when the case runs,
    // not when the table is built; page -1 skips the page check.
    struct Case {
        const char* what;
        eng::Node* (*node)();
        BasePopup** shop;
        int page;
    } cases[] = {
        {"coin panel", [] { return SceneField::mSpriteBuyCoinBtn; }, &PopupManager::mCoinShop, -1},
        {"golfer box", [] { return SceneField::mSpriteEquipListBGs[0]; }, &PopupManager::mGolferShopPopup,
         -1},
        {"caddie box", [] { return SceneField::mSpriteEquipListBGs[1]; }, &PopupManager::mCaddieShopPopup,
         -1},
        {"club box", [] { return SceneField::mSpriteEquipListBGs[2]; }, &PopupManager::mClubShopPopup, -1},
        {"ball box", [] { return SceneField::mSpriteEquipListBGs[3]; }, &PopupManager::mBallShopPopup, -1},
        {"no power drink", [] { return SceneField::mSpriteItemInstants[SceneField::ITEM_POWER_DRINK]; },
         &PopupManager::mItemShopPopup, SceneField::ITEM_POWER_DRINK + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the drink case passes this test, and it taps the fifth box first if the item tag is
        // still hidden.
        if (c.page > 0 && !SpriteManager::isVisibleSprite(SceneField::mSpriteItemTag))
            tap(SceneField::mSpriteEquipListBGs[4]);
        tap(c.node());
        game->step(40);
        BasePopup* shop = *c.shop;
        ASSERT_TRUE(shop->isOpenPopup(r));
        if (c.page >= 0) {
            // The cast holds because only the item shop's case has a page of 0 or more.
            EXPECT_EQ(static_cast<ItemShopPopup*>(shop)->getPage(), c.page);
        }
        // All cases share the round, so a shop left open here would spoil the next tap.
        game->pressBack();
        game->step(5);
        EXPECT_FALSE(shop->isOpenPopup(nullptr));
        EXPECT_EQ(r->getRoundState(), SceneField::STATE_AIM);
    }
}

}  // namespace
