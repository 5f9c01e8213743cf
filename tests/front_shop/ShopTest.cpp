// The shared shops opened over the running game and driven by taps on their real buttons; the
// profile is checked after each purchase and once more from game.sav reloaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameUtil.h"
#include "data/GameBaseData.h"
#include "data/GameData.h"
#include "data/GolferData.h"
#include "data/Item.h"
#include "data/OptionDatas.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "front/PopupMini.h"
#include "front/shop/BallShopPopup.h"
#include "front/shop/CaddiePopup.h"
#include "front/shop/ClubShopPopup.h"
#include "front/shop/CoinShop.h"
#include "front/shop/GolferPopup.h"
#include "front/shop/GolferTraining.h"
#include "front/shop/ItemShopPopup.h"
#include "front/shop/OptionPopup.h"
#include "front/shop/ShopPopups.h"
#include "scene/SceneBase.h"
#include "scene/SceneManager.h"
#include "screen/SceneData.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"
#include "support/HeadlessGame.h"

namespace {

// Buys, repairs, trains and switches options through the shared popups of a headless game, and
// checks the profile, the messages and the reports to the owner. A test sets the money and goods
// it needs, opens a shop, taps a button and answers the confirmation that follows; some purchases
// then lead to a second message or to the coin shop opened on top. Reports reach the owner while
// frames run, so a check has to follow enough of them. What must last is read back from the save
// file into a second profile.
struct Report {
    int kind, event, value, extra1, extra2;
};

struct Owner : PopupOwner {
    std::vector<Report> reports;
    void callbackPopup(int kind, int event, int value, int extra1, int extra2) override {
        reports.push_back({kind, event, value, extra1, extra2});
    }
    // Searches the whole log, so neither the order nor the number of reports is checked. A value
    // below zero, the default, leaves the value out of the comparison.
    bool heard(int kind, int event, int value = -1) const {
        for (const Report& r : reports) {
            if (r.kind == kind && r.event == event && (value < 0 || r.value == value)) return true;
        }
        return false;
    }
};

class ShopTest : public ::testing::Test {
  protected:
    // The popups need the running game's root scene, so the game is stepped before they are made.
    // Without the environment variable the assets are looked for under the current folder.
    void SetUp() override {
        HeadlessGame::Options options;
        const char* build = std::getenv("GOLF_BUILD_DIR");
        options.assets = std::string(build != nullptr ? build : ".") + "/assets";
        game = new HeadlessGame(options);
        game->step(70);  // past the first second
        // The title makes the shared popups once its logos have passed; the shops are needed now.
        PopupManager::laodSpriteFrames();
        PopupManager::createPopups(game->manager()->getRootScene());
        ASSERT_NE(PopupManager::mClubShopPopup, nullptr);
        data = SceneBase::sGameData;
        ASSERT_NE(data, nullptr);
        // Money starts at zero, so what a test can afford is only what it sets itself.
        data->setCoins(0);
        data->setDias(0);
        data->setLoaded(true);
    }
    void TearDown() override {
        delete game;
        game = nullptr;
    }
    // The game goes first and the popups second, with the recording owner handed in on each frame.
    // Sixty frames make a second.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            game->step();
            PopupManager::doActionPopups(&owner);
        }
    }
    // A finger on the node's centre, lifted a frame later; false when the node is not shown.
    bool tap(eng::Node* node) {
        if (node == nullptr || !SpriteManager::isVisibleSprite(node)) return false;
        float x = 0.f, y = 0.f;
        SpriteManager::getSpriteAbsCentre(node, x, y);
        // The press and the lift enter through the game's own input, so the route from the scene
        // to the popup is tested as well. The frame between them lets the popup see the press
        // first.
        game->touchDown(x, y);
        frames(1);
        game->touchUp(x, y);
        frames(1);
        return true;
    }
    // Gives the confirmation a second to open, taps its button 0 and lets 20 frames pass for the
    // outcome. False means that no confirmation was open or its button was not visible.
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
        // A message of another type counts as a failure, so a test cannot answer the wrong
        // question by accident.
        if (!popup->isOpenPopup() || !popup->isPopup(type)) return false;
        int layout[3];
        // The layout has three places and gives the button index for each one, so position must be
        // 0 to 2. A place without a visible button makes the tap fail.
        Popup::getLayout(type, layout);
        const bool ok = tap(popup->getSpriteBtn(layout[position]));
        frames(20);
        return ok;
    }
    // What arg means is up to the shop; for the item shop it is the page. The assertion leaves
    // only this helper, not the test that called it.
    void open(BasePopup* shop, int arg = 0) {
        ShopPopups::open(shop, &owner, arg);
        frames(40);
        ASSERT_TRUE(shop->isActivePopup());
    }
    // game.sav written and read into a fresh profile.
    GameData reloaded() {
        // EXPECT is used because the ASSERT macros return without a value, which a function
        // returning a profile cannot do.
        EXPECT_TRUE(data->saveGameFile());
        // A separate object is filled from the file, so values that exist only in the running
        // game's memory cannot pass for saved ones.
        GameData copy;
        copy.initData(true);
        EXPECT_EQ(copy.loadGameFile(), 1);
        return copy;
    }
    // Counts since the game was started, not since the last call, so a caller takes the number
    // before and after and compares the two.
    int soundCount(int number) {
        const std::string file = OptionDatas::getSoundFile(number, GameBaseData::sLANGUAGE);
        int n = 0;
        for (const auto& call : game->audio().getCalls())
            if (call.name == "playEffect" && call.path == file) ++n;
        return n;
    }
    // static_cast checks nothing at run time: these helpers rely on the manager holding exactly
    // this shop behind each pointer.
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
    // The profile may already hold some of these balls, so the purchase is measured as a
    // difference.
    const int before = data->getItemCnt(Item::KIND_BALL, 2);
    ballShop()->setSelectItem(2);
    frames(2);
    ASSERT_TRUE(tap(ballShop()->getCardButton(2, CharBasePopup::BTN_BUY)));
    ASSERT_TRUE(yes());
    EXPECT_EQ(data->getItemCnt(Item::KIND_BALL, 2), before + 10);
    EXPECT_TRUE(data->isEquipItem(Item::KIND_BALL, 2));
    EXPECT_EQ(data->getCoins(), 1000 - BallShopPopup::getBallPrice(2));
    EXPECT_TRUE(owner.heard(BallShopPopup::KIND, CharBasePopup::EVENT_BOUGHT, 2));
    // The same three facts are checked again from the file, so the purchase itself has to leave a
    // profile that can be saved and loaded.
    GameData saved = reloaded();
    EXPECT_EQ(saved.getItemCnt(Item::KIND_BALL, 2), before + 10);
    EXPECT_EQ(saved.getCoins(), 1000 - BallShopPopup::getBallPrice(2));
    EXPECT_TRUE(saved.isEquipItem(Item::KIND_BALL, 2));
}

TEST_F(ShopTest, ShortOfCoinsTheCoinShopIsOfferedAndNothingIsBought) {
    // The price comes from the shop, and the purse is set 100 short of it, so the test holds
    // whatever the price is.
    const int price = ClubShopPopup::getClubPrice(2);
    data->setCoins(price - 100);
    open(clubShop());
    clubShop()->setSelectItem(2);
    frames(2);
    ASSERT_TRUE(tap(clubShop()->getCardButton(2, CharBasePopup::BTN_BUY)));
    // The shortage is found only after the purchase has been confirmed; message 14 then opens with
    // the club shop as its owner.
    ASSERT_TRUE(yes());
    Popup* popup = PopupManager::mPopup;
    ASSERT_TRUE(popup->isOpenPopup(clubShop(), 14));
    EXPECT_EQ(data->getCoins(), price - 100);
    // Null rather than a count of zero: a club that was not bought has no entry at all.
    EXPECT_EQ(data->getItem(Item::KIND_CLUB, 2), nullptr);
    // "Yes" opens the coin shop over the club shop; buying coins there is told to the club shop's owner.
    ASSERT_TRUE(answer(14, 0));
    CoinShop* coins = static_cast<CoinShop*>(PopupManager::mCoinShop);
    frames(40);
    ASSERT_TRUE(coins->isActivePopup());
    // The coin shop belongs to the shop beneath it and not to the test's owner, which is what lets
    // the club shop learn about bought coins.
    EXPECT_EQ(coins->getOwner(), clubShop());
    // The back key (as the scenes route it) closes only the coin shop.
    EXPECT_TRUE(PopupManager::keyBackPopups());
    frames(30);
    EXPECT_FALSE(coins->isOpenPopup(nullptr));
    EXPECT_TRUE(clubShop()->isOpenPopup(nullptr));
}

// 100 coins do not cover 1,500, so the coin shop is offered. There 10 dia of 50 buy 1,000 coins,
// leaving 40 dia and 1,100 coins. The full 1,100 also shows that the ticket purchase is not
// resumed by itself.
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
    // The coin shop closes itself after the sale and uncovers the item shop.
    EXPECT_FALSE(coins->isOpenPopup(nullptr));
    EXPECT_TRUE(itemShop()->isOpenPopup(nullptr));
    // The owner hears of the coins under the item shop's kind, because the item shop passes on
    // what its child told it.
    EXPECT_TRUE(owner.heard(ItemShopPopup::KIND, 8192));
    EXPECT_TRUE(owner.heard(ItemShopPopup::KIND, 0x4000));
    GameData saved = reloaded();
    EXPECT_EQ(saved.getDias(), 40);
    EXPECT_EQ(saved.getCoins(), 1100);
}

}  // namespace

namespace {

// A club can be repaired from 1 to 79; at 80 it is still too good, and at 0 it has to be bought
// anew. The price is the missing points times a rate for the club: from 79 it is 21 x 89 = 1869,
// from 1 it is 99 x 36 = 3564.
TEST_F(ShopTest, RepairButtonPriceAndMoneyCheck) {
    struct Case {
        int club, durability;
        long long coins;
        bool repairShown, buyShown;
        long long expectPaid;  // -1: the coin shop is offered and nothing changes
    } cases[] = {
        {3, 79, 100000, true, false, 21 * 89},
        {3, 80, 100000, false, false, 0},
        {3, 0, 100000, false, true, 0},
        {3, 50, 1000, true, false, -1},  // 89 x 50 = 4450 coins are not there
        {1, 1, 100000, true, false, 99 * 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "club " << c.club << " at " << c.durability);
        // Otherwise a report from an earlier case could satisfy the check for this one.
        owner.reports.clear();
        // For clubs the item count holds the durability, which is why getItemCnt is compared with
        // it further down.
        data->setItem(Item::KIND_CLUB, c.club, c.durability);
        data->setCoins(c.coins);
        open(clubShop());
        clubShop()->setSelectItem(c.club);
        frames(2);
        EXPECT_EQ(clubShop()->isSecondButtonShown(c.club), c.repairShown);
        EXPECT_EQ(clubShop()->getCardButton(c.club, CharBasePopup::BTN_BUY) != nullptr, c.buyShown);
        if (c.repairShown) {
            ASSERT_TRUE(tap(clubShop()->getCardButton(c.club, CharBasePopup::BTN_SECOND)));
            ASSERT_TRUE(yes());
            if (c.expectPaid < 0) {
                EXPECT_TRUE(PopupManager::mPopup->isOpenPopup(clubShop(), 14));
                // -1 means that no repair is running: without the money the gauge does not start.
                EXPECT_EQ(clubShop()->getRepairGauge(), -1.f);
                // Two seconds are more than a full repair takes, so a charge that came late would
                // show up here.
                frames(120);
                EXPECT_EQ(data->getCoins(), c.coins);
                EXPECT_EQ(data->getItemCnt(Item::KIND_CLUB, c.club), c.durability);
                // Position 0 would open the coin shop; this answer leaves the club shop in front
                // so that its close button can be tapped below.
                ASSERT_TRUE(answer(14, 2));
            } else {
                // The coins are taken once the gauge has risen to 100.
                if (clubShop()->getRepairGauge() >= 0.f) {
                    // Checked only while the gauge is running, because yes() has already let 20
                    // frames pass after the tap and a short repair may be over by then.
                    EXPECT_EQ(data->getCoins(), c.coins);
                }
                frames(120);  // the gauge rises 100 points a second
                EXPECT_EQ(data->getCoins(), c.coins - c.expectPaid);
                EXPECT_EQ(data->getItemCnt(Item::KIND_CLUB, c.club), 100);
                EXPECT_TRUE(owner.heard(ClubShopPopup::KIND, CharBasePopup::EVENT_BOUGHT, c.club));
                EXPECT_EQ(reloaded().getItemCnt(Item::KIND_CLUB, c.club), 100);
            }
        }
        // Each case opens the shop afresh, so the buttons are built from the durability just set.
        ASSERT_TRUE(tap(clubShop()->getCloseButton()));
        frames(5);
        EXPECT_FALSE(clubShop()->isOpenPopup(nullptr));
    }
}

TEST_F(ShopTest, SelectingAnOwnedClubEquipsItAndTellsTheOwner) {
    // Owning the club, at any durability above zero such as this 60, is enough to offer the select
    // button; no money is involved.
    data->setItem(Item::KIND_CLUB, 2, 60);
    open(clubShop());
    clubShop()->setSelectItem(2);
    frames(2);
    ASSERT_TRUE(tap(clubShop()->getCardButton(2, CharBasePopup::BTN_SELECT)));
    EXPECT_TRUE(data->isEquipItem(Item::KIND_CLUB, 2));
    EXPECT_TRUE(owner.heard(ClubShopPopup::KIND, CharBasePopup::EVENT_SELECTED, 2));
    EXPECT_TRUE(clubShop()->getSelectedMark(2)->isVisible());
    // The club in use has no select button any more, only the mark.
    EXPECT_EQ(clubShop()->getCardButton(2, CharBasePopup::BTN_SELECT), nullptr);
}

// Cards are 170 apart, the first centred at 85, and four fit in the 680 wide view. With six cards
// the last possible first card is therefore 6 - 4 = 2.
TEST_F(ShopTest, CardRowScrollsSnapsAndShowsItsArrows) {
    open(clubShop());  // six cards
    // Brings the row to its start, where there is nothing to the left and that arrow is hidden.
    clubShop()->setSelectItem(0);
    EXPECT_FALSE(clubShop()->getArrow(false)->isVisible());
    EXPECT_TRUE(clubShop()->getArrow(true)->isVisible());
    ASSERT_TRUE(tap(clubShop()->getArrow(true)));
    EXPECT_EQ(clubShop()->getFirstCard(), 1);
    EXPECT_FLOAT_EQ(clubShop()->getRowX(), 85.f - 170.f);
    // A drag to the far left stops at the right limit and snaps to the last four.
    eng::Node* card = clubShop()->getCard(2);
    const float x = SpriteManager::getSpriteAbsPosX(card), y = SpriteManager::getSpriteAbsPosY(card);
    game->touchDown(x, y);
    frames(1);
    game->touchMove(x - 300.f, y);
    frames(1);
    game->touchMove(x - 800.f, y);
    frames(1);
    // While the finger is down the row may go 20 past the last card: 680 - 935 - 20 = -275.
    // Letting go brings it back to card 2 at 85 - 340 = -255.
    EXPECT_FLOAT_EQ(clubShop()->getRowX(), 680.f - (85.f + 170.f * 5) - 20.f);
    game->touchUp(x - 800.f, y);
    frames(10);
    EXPECT_EQ(clubShop()->getFirstCard(), 2);
    EXPECT_FLOAT_EQ(clubShop()->getRowX(), 85.f - 340.f);
    EXPECT_FALSE(clubShop()->getArrow(true)->isVisible());
    EXPECT_TRUE(clubShop()->getArrow(false)->isVisible());
}

// Page 0 sells tickets, which the profile counts on their own; pages 2 and 3 sell the consumables
// numbered page - 1. That is why the counts are read in two ways and the expected reports differ.
TEST_F(ShopTest, ItemShopPagesSellTheirGoodsAndReportThem) {
    struct Case {
        int page, offer;
        bool badge, sound;
        int value, extra1;
    } cases[] = {
        {0, 1, true, false, 0x8000, 0},
        {2, 1, false, true, 2, 1},
        {3, 3, false, true, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page);
        owner.reports.clear();
        data->setCoins(100000);
        open(itemShop(), c.page);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(SpriteManager::getTileIndex(itemShop()->getOffer(i)), c.page);
            EXPECT_EQ(SpriteManager::getTileIndex(itemShop()->getBuyButton(i)), 1);  // the coin price frame
            EXPECT_EQ(itemShop()->getBadge(i)->isVisible(), c.badge);
        }
        const int count = itemShop()->getItemCnt(c.offer);
        const int price = itemShop()->getItemPrice(c.offer);
        const int before =
            c.page == 0 ? data->getTickets() : data->getItemCnt(Item::KIND_CONSUMABLE, c.page - 1);
        // Taken before the tap, as the count covers all sounds since the start of the game.
        const int sounds = soundCount(10);
        // The tap is on the offer itself and not on its buy button; both lead to the confirmation.
        ASSERT_TRUE(tap(itemShop()->getOffer(c.offer)));
        ASSERT_TRUE(yes());
        const int after =
            c.page == 0 ? data->getTickets() : data->getItemCnt(Item::KIND_CONSUMABLE, c.page - 1);
        EXPECT_EQ(after, before + count);
        EXPECT_EQ(data->getCoins(), 100000 - price);
        EXPECT_EQ(soundCount(10) > sounds, c.sound);
        bool heard = false;
        for (const Report& r : owner.reports) {
            // One report must match in all five fields, with the number of goods in the last;
            // other reports may lie around it.
            heard |= r.kind == 13 && r.event == 0x10000 && r.value == c.value && r.extra1 == c.extra1 &&
                     r.extra2 == count;
        }
        EXPECT_TRUE(heard);
        frames(30);
        // A finished sale closes the item shop without a tap, so the next case can open it on
        // another page.
        EXPECT_FALSE(itemShop()->isOpenPopup(nullptr));
        GameData saved = reloaded();
        EXPECT_EQ(c.page == 0 ? saved.getTickets() : saved.getItemCnt(Item::KIND_CONSUMABLE, c.page - 1),
                  after);
        EXPECT_EQ(saved.getCoins(), 100000 - price);
    }
    // There is no page 4, so the call leaves the shop closed.
    ShopPopups::openItemShop(&owner, 4);
    EXPECT_FALSE(itemShop()->isOpenPopup(nullptr));
}

TEST_F(ShopTest, ConfirmationNamesTheGoodsTheCountAndThePrice) {
    open(itemShop(), 0);
    ASSERT_TRUE(tap(itemShop()->getBuyButton(0)));
    frames(30);
    // The count is the offer's size, and the price is written with a thousands comma.
    EXPECT_STREQ(PopupManager::mPopupMini->getText(), "Purchase Ticket 5?\nYou will be charged 1,500G.");
}

// Ten tickets on top of 995 would make 1005 and are refused, while 985 + 10 = 995 goes through.
// The cap is tested against the total after the sale, not against what is held now.
TEST_F(ShopTest, GoodsAboveTheirCapAreRefusedAndNothingIsCharged) {
    struct Case {
        int tickets;
        bool sold;
    } cases[] = {{995, false}, {985, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tickets);
        data->setTickets(c.tickets);
        data->setCoins(100000);
        open(itemShop(), 0);
        ASSERT_TRUE(tap(itemShop()->getOffer(1)));  // 10 tickets
        ASSERT_TRUE(yes());
        EXPECT_EQ(data->getTickets(), c.sold ? c.tickets + 10 : c.tickets);
        EXPECT_EQ(data->getCoins(), c.sold ? 100000 - itemShop()->getItemPrice(1) : 100000);
        if (!c.sold) {
            // The refusal, message 4, comes only after the purchase was confirmed, and before any
            // coins are taken.
            EXPECT_TRUE(PopupManager::mPopup->isOpenPopup(itemShop(), 4));
            ASSERT_TRUE(answer(4, 0));
            // Only the refused case has to close the shop by hand; after a sale it closes itself.
            ASSERT_TRUE(tap(itemShop()->getCloseButton()));
            frames(5);
        }
    }
}

// 999,999,500 + 1,000 would pass the cap, so the exchange is refused as a whole: the coins are not
// topped up part of the way, and the dia stay.
TEST_F(ShopTest, CoinsAboveTheirCapAreRefusedAndNoDiaIsTaken) {
    data->setCoins(999999500);
    data->setDias(100);
    auto* coins = static_cast<CoinShop*>(PopupManager::mCoinShop);
    open(coins);
    ASSERT_TRUE(tap(coins->getBuyButton(0)));  // 1,000 coins for 10 dia
    ASSERT_TRUE(yes());
    EXPECT_TRUE(PopupManager::mPopup->isOpenPopup(coins, 4));
    EXPECT_EQ(data->getDias(), 100);
    EXPECT_EQ(data->getCoins(), 999999500);
}

TEST_F(ShopTest, UsedUpVideoCountDimsTheButtonAndRefusesIt) {
    while (data->chkVideoAD()) data->addCntVideoAD(-1);
    open(itemShop(), 0);
    EXPECT_EQ(SpriteManager::getSpriteAlpha(itemShop()->getVideoButton()), 100);
    EXPECT_NE(
        std::string(static_cast<eng::Label*>(itemShop()->getVideoText())->getString()).find("Available 0"),
        std::string::npos);
    const size_t calls = game->host().calls().size();
    // The dimmed button is still visible, so the tap is delivered; the proof of the refusal is
    // that the host receives no further call.
    ASSERT_TRUE(tap(itemShop()->getVideoButton()));
    EXPECT_EQ(game->host().calls().size(), calls);
}

}  // namespace

namespace {

GolferPopup* golferShop() {
    return static_cast<GolferPopup*>(PopupManager::mGolferShopPopup);
}

TEST_F(ShopTest, GolferAboveThePlayersLevelShowsTheRestrictionAndCostsNothing) {
    data->setLevel(2);
    data->setCoins(100000);
    // The test stands on golfer 2 needing level 3, one above the player's. If that table changes,
    // it stops here instead of failing further down for no clear reason.
    ASSERT_EQ(GameData::getGolferRestrictLevel(2), 3);
    open(golferShop());
    golferShop()->setSelectItem(2);
    frames(2);
    ASSERT_TRUE(tap(golferShop()->getCardButton(2, CharBasePopup::BTN_BUY)));
    frames(30);
    EXPECT_TRUE(golferShop()->getLevelPanel()->isVisible());
    // The level is checked before the confirmation, so the player is not asked about a price.
    EXPECT_FALSE(PopupManager::mPopupMini->isOpenPopup());
    EXPECT_EQ(data->getCoins(), 100000);
    EXPECT_EQ(data->getStateGolfer(2), 0);
    // The card of a golfer available at exactly this level bounces its marker.
    for (int id = 0; id < 13; ++id) {
        // Golfers already owned, or restricted to another level, are skipped.
        if (GameData::getGolferRestrictLevel(id) == 2 && data->getStateGolfer(id) == 0) {
            EXPECT_TRUE(golferShop()->getMarker(id)->isVisible()) << id;
        }
    }
    PopupManager::keyBackPopups();  // closes the panel first
    EXPECT_FALSE(golferShop()->getLevelPanel()->isVisible());
    EXPECT_TRUE(golferShop()->isOpenPopup(nullptr));
}

TEST_F(ShopTest, TrainingChargesThePriceShownAndChecked) {
    // Golfer 1 (base price 100) trained twice: the third training costs 400.
    data->setStateGolfer(1, 1);
    // The price depends on the trainings already done, so this count is what turns the base 100
    // into 400.
    data->setGolferCntTraining(1, 2);
    data->setCoins(1000);
    // The gain is drawn at random, so the power is noted first and only the range of the
    // difference, 1 to 4, can be checked.
    const int power = data->getGolferPower(1);
    open(golferShop());
    golferShop()->setSelectItem(1);
    frames(2);
    ASSERT_TRUE(tap(golferShop()->getCardButton(1, CharBasePopup::BTN_SECOND)));
    frames(30);
    EXPECT_STREQ(PopupManager::mPopupMini->getText(), "Train character?\nYou will be charged 400 Gold.");
    ASSERT_TRUE(yes());
    EXPECT_FALSE(golferShop()->isApplyEvent());  // touches wait for the training
    // Four seconds cover the whole training; the charge, the count and the new power are read only
    // after it has ended.
    frames(60 * 4);
    EXPECT_TRUE(golferShop()->isApplyEvent());
    EXPECT_EQ(data->getCoins(), 600);
    EXPECT_EQ(data->getGolferCntTraining(1), 3);
    const int gain = data->getGolferPower(1) - power;
    EXPECT_GE(gain, 1);
    EXPECT_LE(gain, 4);
    EXPECT_TRUE(owner.heard(GolferPopup::KIND, 0x4000, -400));
    EXPECT_TRUE(owner.heard(GolferPopup::KIND, CharBasePopup::EVENT_TRAINED, 1));
    GameData saved = reloaded();
    EXPECT_EQ(saved.getCoins(), 600);
    EXPECT_EQ(saved.getGolferCntTraining(1), 3);
}

// Both ends of each band are tried: draws 1 to 10 give 4, 11 to 30 give 3, 31 to 60 give 2, and 61
// to 100 give 1.
TEST_F(ShopTest, TrainingGainFollowsTheDraw) {
    const int draws[][2] = {{1, 4}, {10, 4}, {11, 3}, {30, 3}, {31, 2}, {60, 2}, {61, 1}, {100, 1}};
    for (const auto& d : draws) EXPECT_EQ(GolferPopup::getTrainingGain(d[0]), d[1]) << d[0];
}

TEST_F(ShopTest, CaddieBoughtWithDiaIsSelectedAndTheDiaChangeTold) {
    const int price = CaddiePopup::getCaddiePrice(2);
    // Five more than the price, so the dia left must be 5, which is then too little for the next
    // caddie.
    data->setDias(price + 5);
    auto* caddies = static_cast<CaddiePopup*>(PopupManager::mCaddieShopPopup);
    open(caddies);
    ASSERT_TRUE(tap(caddies->getCardButton(2, CharBasePopup::BTN_BUY)));
    ASSERT_TRUE(yes());
    EXPECT_EQ(data->getDias(), 5);
    EXPECT_EQ(data->getUseCaddieID(), 2);
    EXPECT_TRUE(owner.heard(CaddiePopup::KIND, CharBasePopup::EVENT_DIA_PAID, -price));
    EXPECT_EQ(reloaded().getUseCaddieID(), 2);
    // Too few dia: the message opens, no shop is offered, nothing changes.
    ASSERT_TRUE(tap(caddies->getCardButton(3, CharBasePopup::BTN_BUY)));
    ASSERT_TRUE(yes());
    // Too few dia bring message 13, a different one from the 14 used for coins.
    EXPECT_TRUE(PopupManager::mPopup->isOpenPopup(caddies, 13));
    EXPECT_EQ(data->getDias(), 5);
    EXPECT_EQ(data->getStateCaddie(3), 0);
}

}  // namespace

namespace {

TEST_F(ShopTest, OptionSwitchRestoresItsFrameWhenTheFingerLeavesAndClosingSaves) {
    auto* options = static_cast<OptionPopup*>(PopupManager::mOptionPopup);
    OptionDatas* o = OptionDatas::getInstance();
    // The options are a single shared object that outlives a test, so music is switched on here
    // for a known start and again at the end for the tests that follow.
    o->setPlayMusic(1);
    open(options);
    eng::Node* music = options->getSwitch(0);
    // Frame 0 is music on and frame 1 off. A press already shows the frame the switch would change
    // to; the option itself changes only when the finger is lifted on it.
    EXPECT_EQ(SpriteManager::getTileIndex(music), 0);
    const float x = SpriteManager::getSpriteAbsPosX(music), y = SpriteManager::getSpriteAbsPosY(music);
    game->touchDown(x, y);
    frames(1);
    EXPECT_EQ(SpriteManager::getTileIndex(music), 1);
    game->touchMove(x + 200.f, y + 100.f);
    frames(1);
    game->touchUp(x + 200.f, y + 100.f);
    frames(1);
    EXPECT_EQ(SpriteManager::getTileIndex(music), 0);
    EXPECT_TRUE(o->isPlayMusic());
    ASSERT_TRUE(tap(music));
    EXPECT_EQ(SpriteManager::getTileIndex(music), 1);
    EXPECT_FALSE(o->isPlayMusic());
    // Switching changes only the options in memory; closing the popup is what writes them.
    EXPECT_FALSE(game->fileExists("option.sav"));
    ASSERT_TRUE(tap(options->getCloseButton()));
    EXPECT_TRUE(game->fileExists("option.sav"));
    EXPECT_TRUE(owner.heard(OptionPopup::KIND, PopupOwner::POPUP_EVENT_CLOSE));
    o->setPlayMusic(1);
}

}  // namespace

// Drives the training record directly, without the golfer shop around it, so that its steps and
// its time can be counted.
TEST_F(ShopTest, TrainingRecordPaysOnceShowsTheGainAndStopsWhenUnpaid) {
    data->setStateGolfer(2, 1);
    EXPECT_FALSE(GolferTraining::canTrain(nullptr, 2));
    EXPECT_FALSE(GolferTraining::canTrain(data, 3));  // not owned
    EXPECT_TRUE(GolferTraining::canTrain(data, 2));
    // The limit itself is excluded: with that many trainings done, no further one is allowed.
    data->setGolferCntTraining(2, GolferData::getTrainingLimit(2));
    EXPECT_FALSE(GolferTraining::canTrain(data, 2));
    data->setGolferCntTraining(2, 0);

    eng::Node* node = eng::Node::create();
    game->manager()->getRootScene()->addChild(node);
    // The frame time is static and shared with the game. It is fixed to one frame's length so that
    // steps can be turned into seconds, and put back at the end.
    const float saved = SceneData::DURATION;
    SceneData::DURATION = SceneData::FRAME_DURATION;
    const GolferTraining::Look look;
    struct Case {
        long long coins;
        bool paid;
    } cases[] = {{1000, true}, {50, false}};
    for (const Case& c : cases) {
        data->setCoins(c.coins);
        GolferTraining t;
        t.start(2, 100);
        int steps = 0, paidSteps = 0, stepsWithEffect = 0;
        // The bound of 600 steps ends the loop if the record does not finish; the time check below
        // would then fail.
        while (t.step(data, node, look) && steps < 600) {
            ++steps;
            // The payment must be flagged in exactly one step, so the steps are counted instead of
            // only remembering that it happened.
            paidSteps += t.paidNow ? 1 : 0;
            if (t.effect != nullptr && t.effect->getParent() == node) ++stepsWithEffect;
        }
        const float seconds = steps * SceneData::FRAME_DURATION;
        EXPECT_EQ(paidSteps, c.paid ? 1 : 0) << c.coins;
        EXPECT_EQ(data->getCoins(), c.paid ? c.coins - 100 : c.coins) << c.coins;
        EXPECT_EQ(data->getGolferCntTraining(2), c.paid ? 1 : 0) << c.coins;
        EXPECT_EQ(t.gain > 0, c.paid) << c.coins;
        // Payment falls between the two phases. With 1000 coins both the swing and the effect run;
        // with 50 against a price of 100 the record stops after the swing. Two frames of tolerance
        // allow for rounding at the phase ends.
        EXPECT_NEAR(seconds, c.paid ? GolferTraining::SWING + GolferTraining::EFFECT : GolferTraining::SWING,
                    2 * SceneData::FRAME_DURATION)
            << c.coins;
        EXPECT_EQ(stepsWithEffect > 0, c.paid) << c.coins;
        EXPECT_EQ(t.effect, nullptr) << c.coins;
        EXPECT_EQ(node->getChildrenCount(), 0u) << c.coins;  // the gain picture is gone
        // The paid case leaves a count of 1, while the unpaid one expects to find 0.
        data->setGolferCntTraining(2, 0);
    }
    SceneData::DURATION = saved;
    node->removeFromParentAndCleanup(true);
}
