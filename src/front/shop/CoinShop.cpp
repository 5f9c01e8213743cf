/*
 * Supplies the coin offers of the shop window: their pictures, their amounts and dia prices from
 * the shop tables, and the purchase itself. Each offer is known by its index, which selects the
 * picture, the table row and the slot in the sprite arrays alike. The limit on coins held is
 * tested in chkGoods, apart from buyItem, which only pays and delivers.
 */
#include "front/shop/CoinShop.h"

#include "core/GameUtil.h"
#include "data/GameData.h"
#include "engine/scene/Node.h"
#include "front/shop/ShopCommon.h"
#include "front/shop/ShopTables.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"

namespace {
// Indexed by offer, not by the number in the file name: offer 3 uses the picture ending in item4.
const char* const kOffers[4] = {"shop_pop_coin_item0.png", "shop_pop_coin_item1.png",
                                "shop_pop_coin_item2.png", "shop_pop_coin_item4.png"};
constexpr int kSoundCoins = 8;
}  // namespace

CoinShop::CoinShop() {
    mPopupKind = KIND;
}

void CoinShop::createSpriteIcon() {
    mSpriteIcon = SpriteManager::createSprite(mSpritePopup, "item_coin.png", 24.f, 317.f, true);
}

void CoinShop::createSpriteTitle() {
    mSpriteTitle = SpriteManager::createSprite(mSpritePopup, "shop_pop_title_coin.png", 77.f, 304.f, true);
    // Anchored at the middle of its left edge, so the title starts at x 77 however wide its
    // picture is.
    if (mSpriteTitle) mSpriteTitle->setAnchorPoint(eng::Vec2(0.f, 0.5f));
}

void CoinShop::createSpriteItem(float x, int index) {
    mSpriteItems[index] = SpriteManager::createSprite(mSpritePopup, kOffers[index], x, 162.f, true);
    JString count(getItemCnt(index), true);
    // Bitmap labels wrap at their width in font units: 0 keeps the number on one line.
    eng::Node* number = SpriteManager::createTextSpriteBMPFont(mSpriteItems[index], count.getChars(), 95.f,
                                                               180.f, 0.f, 40.f, 28.f, 0xFFFFFF00u, 1, true);
    if (number == nullptr) return;
    // The label's width on screen sets the coin's place, keeping it just left of the centred
    // number: a width of 60 puts the coin at 95 - 30 - 12 = 53.
    const float width = SpriteManager::getSpriteWidth(number) * number->getScaleX();
    if (eng::Node* coin = SpriteManager::createSprite(mSpriteItems[index], "item_coin.png",
                                                      95.f - width / 2.f - 12.f, 180.f, true))
        coin->setScale(0.4f);
}

void CoinShop::createSpriteBuyBtn(float x, int index) {
    mSpriteBuyBtns[index] =
        SpriteManager::createSprite(mSpritePopup, "shop_pop_btn_price_dia.png", x, 64.f, true);
    JString price(getItemPrice(index), true);
    SpriteManager::createTextSpriteBMPFont(mSpriteBuyBtns[index], price.getChars(), 60.f, 22.f, 0.f, 28.f,
                                           20.f, 0xFFFFFF00u, 1, true);
}

const char* CoinShop::getItemName(int index) const {
    (void)index;
    return ShopTables::getCoinsWord(ShopCommon::language());
}

int CoinShop::getItemCnt(int index) const {
    return ShopTables::getCoinShopCount(index);
}

int CoinShop::getItemPriceType(int index) const {
    (void)index;
    return ShopTables::PRICE_DIA;
}

int CoinShop::getItemPrice(int index) const {
    return ShopTables::getCoinShopPrice(index);
}

// Passes the present coins, the offer's amount and the cap together, so the check can weigh the
// balance after the purchase. Without a profile the answer is no.
bool CoinShop::chkGoods(int index) {
    GameData* d = data();
    return d != nullptr && ShopCommon::chkGoods(this, d->getCoins(), getItemCnt(index), ShopTables::MAX_COINS,
                                                getItemName(index));
}

// Payment comes first, and a failed one returns before any coins are added or the owner is told.
// The owner is then called twice, once after the dia are gone and once after the coins are in the
// profile, so each call finds the matching balance already changed. Closing comes last, after the
// purchase has been reported.
void CoinShop::buyItem(int index) {
    GameData* d = data();
    if (d == nullptr) return;
    const int count = getItemCnt(index);
    const int price = getItemPrice(index);
    if (!ShopCommon::pay(ShopTables::PRICE_DIA, price, 18, 1, 0)) return;
    if (mOwner != nullptr) mOwner->callbackPopup(KIND, ShopCommon::EVENT_DIA, 0, 0, 0);
    d->addCoins(count);
    GameUtil::playSoundIndex(kSoundCoins, 1.f);
    if (mOwner != nullptr) mOwner->callbackPopup(KIND, ShopCommon::EVENT_COINS, 0, 0, 0);
    // The event label is the amount with a G behind it, so 500 coins are reported as "500G".
    JString label(count, false);
    label.addString("G");
    ShopCommon::sendBuyEvent("gold", label.getChars());
    closePopup();
}
