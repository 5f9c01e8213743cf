// The shared shops opened over the running game and driven by taps on their real buttons; the
// profile is checked after each purchase and once more from game.sav reloaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameUtil.h"
#include "data/GameData.h"
#include "data/Item.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Node.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "front/PopupMini.h"
#include "front/shop/BallShopPopup.h"
#include "front/shop/ClubShopPopup.h"
#include "front/shop/CoinShop.h"
#include "front/shop/ItemShopPopup.h"
#include "front/shop/ShopPopups.h"
#include "scene/SceneBase.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"
#include "support/HeadlessGame.h"

namespace {

struct Report {
    int kind, event, value, extra1, extra2;
};

struct Owner : PopupOwner {
    std::vector<Report> reports;
    void callbackPopup(int kind, int event, int value, int extra1, int extra2) override {
        reports.push_back({kind, event, value, extra1, extra2});
    }
    bool heard(int kind, int event, int value = -1) const {
        for (const Report& r : reports) {
            if (r.kind == kind && r.event == event && (value < 0 || r.value == value)) return true;
        }
        return false;
    }
};

class ShopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HeadlessGame::Options options;
        const char* build = std::getenv("GOLF_BUILD_DIR");
        options.assets = std::string(build != nullptr ? build : ".") + "/assets";
        game = new HeadlessGame(options);
        game->step(70);  // past the first second, the shared popups made
        ASSERT_NE(PopupManager::mClubShopPopup, nullptr);
        data = SceneBase::sGameData;
        ASSERT_NE(data, nullptr);
        data->setCoins(0);
        data->setDias(0);
        data->setLoaded(true);
    }
    void TearDown() override {
        delete game;
        game = nullptr;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            game->step();
            PopupManager::doActionPopups(&owner);
        }
    }
    // A finger on the node's centre, lifted a frame later; false when the node is not shown.
    bool tap(eng::Node* node) {
        if (node == nullptr || !SpriteManager::isVisibleSprite(node)) return false;
        const float x = (SpriteManager::getSpriteAbsLeft(node) + SpriteManager::getSpriteAbsRight(node)) / 2.f;
        const float y = (SpriteManager::getSpriteAbsBottom(node) + SpriteManager::getSpriteAbsTop(node)) / 2.f;
        game->touchDown(x, y);
        frames(1);
        game->touchUp(x, y);
        frames(1);
        return true;
    }
    bool yes() {
        frames(60);
        PopupMini* mini = PopupManager::mPopupMini;
        if (!mini->isOpenPopup()) return false;
        const bool ok = tap(mini->getSpriteBtn(0));
        frames(20);
        return ok;
    }
    // The generic popup of `type` answered at `position` by a tap on its button.
    bool answer(int type, int position) {
        frames(60);
        Popup* popup = PopupManager::mPopup;
        if (!popup->isOpenPopup() || !popup->isPopup(type)) return false;
        int layout[3];
        Popup::getLayout(type, layout);
        const bool ok = tap(popup->getSpriteBtn(layout[position]));
        frames(20);
        return ok;
    }
    void open(BasePopup* shop, int arg = 0) {
        ShopPopups::open(shop, &owner, arg);
        frames(40);
        ASSERT_TRUE(shop->isActivePopup());
    }
    // game.sav written and read into a fresh profile.
    GameData reloaded() {
        EXPECT_TRUE(data->saveGameFile());
        GameData copy;
        copy.initData(true);
        EXPECT_EQ(copy.loadGameFile(), 1);
        return copy;
    }
    ClubShopPopup* clubShop() { return static_cast<ClubShopPopup*>(PopupManager::mClubShopPopup); }
    BallShopPopup* ballShop() { return static_cast<BallShopPopup*>(PopupManager::mBallShopPopup); }
    ItemShopPopup* itemShop() { return static_cast<ItemShopPopup*>(PopupManager::mItemShopPopup); }

    HeadlessGame* game = nullptr;
    GameData* data = nullptr;
    Owner owner;
};

TEST_F(ShopTest, BuyingABallAddsTenEquipsItAndIsSaved) {
    data->setCoins(1000);
    open(ballShop());
    const int before = data->getItemCnt(Item::KIND_BALL, 2);
    ballShop()->setSelectItem(2);
    frames(2);
    ASSERT_TRUE(tap(ballShop()->getCardButton(2, CharBasePopup::BTN_BUY)));
    ASSERT_TRUE(yes());
    EXPECT_EQ(data->getItemCnt(Item::KIND_BALL, 2), before + 10);
    EXPECT_TRUE(data->isEquipItem(Item::KIND_BALL, 2));
    EXPECT_EQ(data->getCoins(), 1000 - BallShopPopup::getBallPrice(2));
    EXPECT_TRUE(owner.heard(BallShopPopup::KIND, CharBasePopup::EVENT_BOUGHT, 2));
    GameData saved = reloaded();
    EXPECT_EQ(saved.getItemCnt(Item::KIND_BALL, 2), before + 10);
    EXPECT_EQ(saved.getCoins(), 1000 - BallShopPopup::getBallPrice(2));
    EXPECT_TRUE(saved.isEquipItem(Item::KIND_BALL, 2));
}

TEST_F(ShopTest, ShortOfCoinsTheCoinShopIsOfferedAndNothingIsBought) {
    const int price = ClubShopPopup::getClubPrice(2);
    data->setCoins(price - 100);
    open(clubShop());
    clubShop()->setSelectItem(2);
    frames(2);
    ASSERT_TRUE(tap(clubShop()->getCardButton(2, CharBasePopup::BTN_BUY)));
    ASSERT_TRUE(yes());
    Popup* popup = PopupManager::mPopup;
    ASSERT_TRUE(popup->isOpenPopup(clubShop(), 14));
    EXPECT_EQ(data->getCoins(), price - 100);
    EXPECT_EQ(data->getItem(Item::KIND_CLUB, 2), nullptr);
    // "Yes" opens the coin shop over the club shop; buying coins there is told to the club shop's owner.
    ASSERT_TRUE(answer(14, 0));
    CoinShop* coins = static_cast<CoinShop*>(PopupManager::mCoinShop);
    frames(40);
    ASSERT_TRUE(coins->isActivePopup());
    EXPECT_EQ(coins->getOwner(), clubShop());
    // The back key (as the scenes route it) closes only the coin shop.
    EXPECT_TRUE(PopupManager::keyBackPopups());
    frames(30);
    EXPECT_FALSE(coins->isOpenPopup(nullptr));
    EXPECT_TRUE(clubShop()->isOpenPopup(nullptr));
}

TEST_F(ShopTest, CoinsBoughtInTheChildShopAreToldToTheOwner) {
    data->setCoins(100);
    data->setDias(50);
    open(itemShop(), 0);
    ASSERT_TRUE(tap(itemShop()->getBuyButton(0)));  // 5 tickets, 1,500G
    ASSERT_TRUE(yes());
    ASSERT_TRUE(answer(14, 0));
    CoinShop* coins = static_cast<CoinShop*>(PopupManager::mCoinShop);
    frames(40);
    ASSERT_TRUE(coins->isActivePopup());
    ASSERT_TRUE(tap(coins->getBuyButton(0)));
    EXPECT_STREQ(PopupManager::mPopupMini->getText(), "Purchase Gold 1000?\nYou will be charged 10D.");
    ASSERT_TRUE(yes());
    EXPECT_EQ(data->getDias(), 40);
    EXPECT_EQ(data->getCoins(), 1100);
    EXPECT_FALSE(coins->isOpenPopup(nullptr));
    EXPECT_TRUE(itemShop()->isOpenPopup(nullptr));
    EXPECT_TRUE(owner.heard(ItemShopPopup::KIND, 8192));
    EXPECT_TRUE(owner.heard(ItemShopPopup::KIND, 0x4000));
    GameData saved = reloaded();
    EXPECT_EQ(saved.getDias(), 40);
    EXPECT_EQ(saved.getCoins(), 1100);
}

}  // namespace
