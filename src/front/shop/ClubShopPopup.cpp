/*
 * Turns durability into everything the club cards show and offer. One private lookup decides
 * whether a club counts as owned, whether it can be repaired, what that costs and how full its
 * gauge is. A repair passes through three steps sharing the pending id, the pending price and the
 * running gauge value: openSecond fixes the price and asks, startSecond loads the gauge, and
 * actSecond fills it frame by frame. Coins are taken and durability is added only when the gauge
 * is full.
 */
#include "front/shop/ClubShopPopup.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/Item.h"
#include "engine/scene/Node.h"
#include "front/PopupManager.h"
#include "front/PopupMini.h"
#include "front/shop/ShopCommon.h"
#include "front/shop/ShopTables.h"
#include "screen/SceneData.h"
#include "sprite/DataSprites.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"

namespace {
constexpr int kMiniRepair = 5;
constexpr int kReasonRepair = 19;
constexpr uint32_t kTextDark = 0xFF1F3253u;
}  // namespace

ClubShopPopup::ClubShopPopup() {
    mPopupKind = KIND;
}

int ClubShopPopup::getShop() const {
    return ShopTables::SHOP_CLUB;
}

int ClubShopPopup::getEntryCount() const {
    return Item::getCntItem(Item::KIND_CLUB);
}

int ClubShopPopup::getClubPrice(int id) {
    return ShopTables::getCharPrice(ShopTables::SHOP_CLUB, id);
}

const char* ClubShopPopup::getItemName(int id) const {
    return Item::getItemName(Item::KIND_CLUB, id);
}

// Gives -1 when there is no profile or no item record, so callers can tell a club without a record
// from one worn down to 0. An unlimited club reports the full count whatever its stored count is.
int ClubShopPopup::durability(int id) const {
    GameData* d = data();
    Item* item = d != nullptr ? d->getItem(Item::KIND_CLUB, id) : nullptr;
    if (item == nullptr) return -1;
    return item->isItemEffect(Item::EFFECT_UNLIMITED) ? Item::MAX_CNT_CLUB : item->getItemCnt(true);
}

// A club worn down to 0 counts as not owned, which is what lets it be bought again instead of
// repaired.
bool ClubShopPopup::isOwned(int id) const {
    return durability(id) > 0;
}

bool ClubShopPopup::isSelected(int id) const {
    GameData* d = data();
    return d != nullptr && d->isEquipItem(Item::KIND_CLUB, id);
}

void ClubShopPopup::selectItem(int id) {
    if (GameData* d = data()) d->equipItem(Item::KIND_CLUB, id);
}

void ClubShopPopup::giveItem(int id) {
    GameData* d = data();
    if (d == nullptr) return;
    // A worn-out club bought again starts full.
    const int have = std::max(0, d->getItemCnt(Item::KIND_CLUB, id));
    // Adds only what is missing up to the maximum: with 30 left it adds 70, with 0 it adds the
    // full 100, and at 100 or more it adds nothing.
    d->addItem(Item::KIND_CLUB, id, Item::MAX_CNT_CLUB - std::min(have, Item::MAX_CNT_CLUB));
}

void ClubShopPopup::createCardPicture(Card& card, int id) {
    card.picture = DataSprites::createSpriteItem(card.node, Item::KIND_CLUB, id, 75.f, 118.f, true);
    // Club 0 leaves here with null gauge, text and repair button, so later code has to test these
    // pointers before using them.
    if (id == 0) return;
    card.gauge = SpriteManager::createSprite(card.node, "char_pop_repair_gauge_bg.png", 75.f, 66.f, true);
    if (card.gauge != nullptr) {
        eng::Node* bar =
            SpriteManager::createSprite(card.gauge, "char_pop_repair_gauge.png", 80.f, 8.f, true);
        // refreshGauge finds the bar by this tag, so the two values must stay equal.
        if (bar != nullptr) bar->setTag(1);
    }
    card.gaugeTxt = SpriteManager::createTextSprite(card.node, "", 75.f, 82.f, 80.f, 16.f, 14.f, kTextDark, 1,
                                                    true, false);
    card.buttons[BTN_SECOND] =
        SpriteManager::createSprite(card.node, "char_pop_btn_repair.png", 75.f, -30.f, false);
    card.secondPrice = SpriteManager::createTextSprite(card.buttons[BTN_SECOND], "", 80.f, 25.f, 76.f, 20.f,
                                                       18.f, 0xFFFFFFFFu, 1, true, false);
}

bool ClubShopPopup::hasSecond(int id) const {
    const int d = durability(id);
    return id != 0 && d >= 1 && d < REPAIR_BELOW;
}

// Multiplies the price per point by the missing points: at 50 coins a point, a club at 60 costs 50
// x 40 = 2000. A club at 80 to 99 still gets a price here, although hasSecond offers it no repair.
long long ClubShopPopup::getRepairPrice(int id) const {
    const int d = durability(id);
    if (id == 0 || d < 0 || d >= Item::MAX_CNT_CLUB) return 0;
    return static_cast<long long>(ShopTables::getRepairPrice(id)) * (Item::MAX_CNT_CLUB - d);
}

void ClubShopPopup::refreshCard(int id) {
    CharBasePopup::refreshCard(id);
    Card& c = mCards[id];
    const int d = durability(id);
    // A worn-out club keeps its gauge, empty and at 0%; one without a record (-1) hides both gauge
    // and text.
    const bool shown = id != 0 && d >= 0;
    if (c.gauge) c.gauge->setVisible(shown);
    refreshGauge(id);
    if (c.gaugeTxt) {
        c.gaugeTxt->setVisible(shown);
        mText.setString(std::max(d, 0), false);
        mText.addString("%");
        SpriteManager::changeText(c.gaugeTxt, mText.getChars());
    }
}

void ClubShopPopup::refreshGauge(int id) {
    Card& c = mCards[id];
    if (!c.gauge) return;
    // Only the club under repair shows the running value; the others, and this one when nothing
    // runs, show their stored durability, with -1 drawn as an empty bar.
    const float value = mBusy != 0 && id == mPendingID ? mGauge : static_cast<float>(std::max(durability(id), 0));
    SpriteManager::setSpriteGaugeW(c.gauge->getChildByTag(1), value / 100.f);
}

// The base opening comes first, so the confirmation appears over a shop that is already open. An
// equipped club that needs no repair just leaves the shop open.
void ClubShopPopup::openPopup(PopupOwner* owner, bool openRepair) {
    CharBasePopup::openPopup(owner);
    GameData* d = data();
    if (!openRepair || d == nullptr) return;
    const int id = d->getEuipItemID(Item::KIND_CLUB);
    if (hasSecond(id)) openSecond(id);
}

void ClubShopPopup::openSecond(int id) {
    PopupMini* mini = PopupManager::mPopupMini;
    if (!hasSecond(id) || mini == nullptr || !mini->isCreateSprites()) return;
    mPending = PENDING_SECOND;
    mPendingID = id;
    // Kept from here on, so that actSecond charges the amount the player was shown.
    mPendingPrice = getRepairPrice(id);
    JString price(mPendingPrice, true, 0);
    const char* texts[2] = {getItemName(id), price.getChars()};
    mini->openPopup(kMiniRepair, this, texts, 2);
}

void ClubShopPopup::startSecond(int id) {
    mGauge = static_cast<float>(std::max(0, durability(id)));
    setSelectItem(id);
}

bool ClubShopPopup::actSecond() {
    const int id = mPendingID;
    // Capped at 100 so the last frame can't overshoot; a club starting at 40 needs 0.6 seconds.
    mGauge = std::min(100.f, mGauge + SceneData::DURATION * REPAIR_SPEED);
    refreshGauge(id);  // the card's texts change only once the repair is paid
    if (mGauge < 100.f) return true;
    GameData* d = data();
    // The missing points are read again at the end, while the price stays the confirmed one. When
    // the payment fails, durability is left as it was and the owner hears nothing, but the run
    // still ends.
    const int missing = Item::MAX_CNT_CLUB - std::max(0, durability(id));
    if (d != nullptr && missing > 0 &&
        ShopCommon::pay(ShopTables::PRICE_COINS, mPendingPrice, kReasonRepair, getLogKind(), id)) {
        d->addItem(Item::KIND_CLUB, id, missing);
        ShopCommon::sendBuyEvent("club healing", getItemName(id));
        tell(EVENT_BOUGHT, id);
    }
    return false;
}
