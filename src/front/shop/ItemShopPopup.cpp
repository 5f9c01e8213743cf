/*
 * Sells tickets and three consumables from one popup whose current page, mPage, selects the
 * frames, names, counts, prices and the goods handed over. The base class runs the tap, the
 * confirmation and the money check, and reaches this class through the virtual getters, chkGoods
 * and buyItem. Those take only the offer index, 0 to 3, and read the page from mPage, so the page
 * has to be set before the sprites are refreshed or an offer is bought. Consumable numbers are the
 * page less one.
 */
#include "front/shop/ItemShopPopup.h"

#include "core/GameUtil.h"
#include "data/GameData.h"
#include "data/Item.h"
#include "engine/scene/Node.h"
#include "front/shop/ShopCommon.h"
#include "front/shop/ShopTables.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"

namespace {
// Rows are offer slots and columns are pages: createSpriteItem gives one row to one tiled sprite
// and setItems picks the column with the page as tile index. Row 2, column 1 is the third offer on
// page 1, shop_pop_pjuice_item2_10.png.
const char* const kOffers[4][4] = {
    {"shop_pop_ticket_item0_5.png", "shop_pop_pjuice_item0_2.png", "shop_pop_mulligan_item0_1.png",
     "shop_pop_nogimbab_item0_2.png"},
    {"shop_pop_ticket_item1_10.png", "shop_pop_pjuice_item1_4.png", "shop_pop_mulligan_item1_5.png",
     "shop_pop_nogimbab_item1_4.png"},
    {"shop_pop_ticket_item3_50.png", "shop_pop_pjuice_item2_10.png", "shop_pop_mulligan_item2_10.png",
     "shop_pop_nogimbab_item2_10.png"},
    {"shop_pop_ticket_item4_100.png", "shop_pop_pjuice_item4_90.png", "shop_pop_mulligan_item4_90.png",
     "shop_pop_nogimbab_item4_90.png"},
};
// Pages 1 to 3 share a title, yet each has its own entry so that the page number can serve
// directly as the tile index.
const char* const kTitles[4] = {"shop_pop_title_ticket.png", "shop_pop_title_item.png",
                                "shop_pop_title_item.png", "shop_pop_title_item.png"};
const char* const kIcons[4] = {"item_ticket.png", "item_drink.png", "item_mulligan.png",
                               "item_no_fieldobj_gimbab.png"};
constexpr int kSoundItem = 10;
constexpr int kReasonShop = 18;
}  // namespace

// The base passes mPopupKind to ShopCommon::answerPopups, so coin shop events forwarded to this
// shop's owner arrive under kind 13.
ItemShopPopup::ItemShopPopup() {
    mPopupKind = KIND;
}

void ItemShopPopup::createSpriteIcon() {
    mSpriteIcon = SpriteManager::createTiledSprite(mSpritePopup, kIcons, 4, 24.f, 317.f, true, false, 0, 0);
}

// The anchor at the left middle keeps the left edge at x 77 whichever title frame is shown.
void ItemShopPopup::createSpriteTitle() {
    mSpriteTitle = SpriteManager::createTiledSprite(mSpritePopup, kTitles, 4, 77.f, 304.f, true, false, 0, 0);
    if (mSpriteTitle) mSpriteTitle->setAnchorPoint(eng::Vec2(0.f, 0.5f));
}

void ItemShopPopup::createSpriteItem(float x, int index) {
    mSpriteItems[index] =
        SpriteManager::createTiledSprite(mSpritePopup, kOffers[index], 4, x, 180.f, true, false, 0, 0);
    mSpriteBadges[index] =
        SpriteManager::createSprite(mSpriteItems[index], "shop_pop_event.png", 40.f, 155.f, false);
}

// The dia frame must stay first and the coin frame second, because setItems selects frame 1 for
// coins and 0 otherwise. The price text starts empty and is filled there too.
void ItemShopPopup::createSpriteBuyBtn(float x, int index) {
    const char* const frames[2] = {"shop_pop_btn_price_dia.png", "shop_pop_btn_price_coin.png"};
    mSpriteBuyBtns[index] =
        SpriteManager::createTiledSprite(mSpritePopup, frames, 2, x, 72.f, true, false, 0, 0);
    mSpritePrices[index] = SpriteManager::createTextSpriteBMPFont(mSpriteBuyBtns[index], "", 65.f, 22.f, 0.f,
                                                                  28.f, 20.f, 0xFFFFFF00u, 1, true);
}

// mPage is -1 until the first opening, which therefore lands on page 0; later openings return to
// the page last set.
void ItemShopPopup::openPopup(PopupOwner* owner) {
    openPopup(owner, mPage < 0 ? 0 : mPage);
}

// A page outside 0 to 3 returns before mPage changes. Otherwise the page is stored first, since
// setItems and the getters read it. The base version is called by its qualified name: a plain
// one-argument call would reach the override above, which calls back here without end.
void ItemShopPopup::openPopup(PopupOwner* owner, int page) {
    if (page < 0 || page >= CNT_PAGE) return;
    mPage = page;
    setItems();
    ShopBasePopup::openPopup(static_cast<PopupOwner*>(owner));
}

void ItemShopPopup::setItems() {
    const int page = mPage < 0 ? 0 : mPage;
    SpriteManager::setTileIndex(mSpriteIcon, page);
    SpriteManager::setTileIndex(mSpriteTitle, page);
    for (int i = 0; i < CNT_OFFER; ++i) {
        SpriteManager::setTileIndex(mSpriteItems[i], page);
        const bool coins = getItemPriceType(i) == ShopTables::PRICE_COINS;
        if (auto* btn = dynamic_cast<JSprite*>(mSpriteBuyBtns[i])) btn->setFrameIndex(coins ? 1 : 0);
        SpriteManager::changeText(mSpritePrices[i], getItemPrice(i), true, false);
        // The badge flag belongs to the page, so the four badges appear or disappear together.
        if (mSpriteBadges[i]) mSpriteBadges[i]->setVisible(ShopTables::getItemShopBadge(page));
    }
}

const char* ItemShopPopup::getItemName(int index) const {
    (void)index;
    if (mPage == 0) return ShopTables::getTicketsWord(ShopCommon::language());
    // Page 1 is consumable 0 and page 3 is consumable 2.
    if (mPage >= 1 && mPage < CNT_PAGE) return Item::getItemName(Item::KIND_CONSUMABLE, mPage - 1);
    return "";
}

int ItemShopPopup::getItemCnt(int index) const {
    return ShopTables::getItemShopCount(mPage, index);
}

int ItemShopPopup::getItemPriceType(int index) const {
    (void)index;
    return ShopTables::PRICE_COINS;
}

// Base price over the page's divisor, with any fraction dropped by the cast. The button text, the
// confirmation, the money check and the payment use this one result, so they agree.
int ItemShopPopup::getItemPrice(int index) const {
    return static_cast<int>(ShopTables::getItemShopBasePrice(mPage, index) /
                            ShopTables::getItemShopDivisor(mPage));
}

// Runs before payment, and a missing profile refuses the purchase. A negative stock counts as 0,
// so it can't make extra room under the cap.
bool ItemShopPopup::chkGoods(int index) {
    GameData* d = data();
    if (d == nullptr) return false;
    const long long have = mPage == 0 ? d->getTickets() : d->getItemCnt(Item::KIND_CONSUMABLE, mPage - 1);
    const long long max = mPage == 0 ? GameData::MAX_TICKETS : Item::MAX_CNT;
    return ShopCommon::chkGoods(this, have < 0 ? 0 : have, getItemCnt(index), max, getItemName(index));
}

void ItemShopPopup::buyItem(int index) {
    GameData* d = data();
    if (d == nullptr) return;
    const int count = getItemCnt(index);
    const int price = getItemPrice(index);
    // Payment log bytes: tickets use 2 and 0, consumables 8 and their index, so page 3 logs 8 and
    // 2.
    const int sub1 = mPage == 0 ? 2 : 8;
    const int sub2 = mPage == 0 ? 0 : mPage - 1;
    // Payment comes before the goods; when it fails nothing is added, the owner hears nothing and
    // the shop stays open.
    if (!ShopCommon::pay(getItemPriceType(index), price, kReasonShop, sub1, sub2)) return;
    if (mPage == 0) {
        d->addTickets(count, 0);
    } else {
        d->addItem(Item::KIND_CONSUMABLE, mPage - 1, count, 0);
        GameUtil::playSoundIndex(kSoundItem, 1.f);
    }
    // The owner is told after the goods are in the profile and before closePopup runs, so it can
    // read the new amounts from its callback.
    if (mOwner != nullptr) {
        if (mPage == 0) {
            mOwner->callbackPopup(KIND, ShopCommon::EVENT_GOODS, ShopCommon::GOODS_TICKETS, 0, count);
        } else {
            mOwner->callbackPopup(KIND, ShopCommon::EVENT_GOODS, ShopCommon::GOODS_ITEMS, mPage - 1, count);
        }
    }
    JString label(Item::getItemName(Item::KIND_CONSUMABLE, mPage - 1));
    if (mPage == 0) label = ShopTables::getTicketsWord(ShopCommon::language());
    label.addString(count, false);
    ShopCommon::sendBuyEvent(mPage == 0 ? "ticket" : "item", label.getChars());
    closePopup();
}
