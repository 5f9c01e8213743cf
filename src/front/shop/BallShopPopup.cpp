/*
 * Adapts the shared card shop to balls, which are used up and bought in packs. The base class
 * handles the cards, the confirmation and the payment, then calls giveItem to add a pack and
 * selectItem to equip it. Since isOwned reports false here, refreshCard runs the base version
 * first and then sets the select button and the selected mark from the count held.
 */
#include "front/shop/BallShopPopup.h"

#include "data/GameData.h"
#include "data/Item.h"
#include "engine/scene/Node.h"
#include "front/shop/ShopTables.h"
#include "sprite/DataSprites.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"

BallShopPopup::BallShopPopup() {
    mPopupKind = KIND;
}

int BallShopPopup::getShop() const {
    return ShopTables::SHOP_BALL;
}

int BallShopPopup::getEntryCount() const {
    return Item::getCntItem(Item::KIND_BALL);
}

int BallShopPopup::getBallPrice(int id) {
    return ShopTables::getCharPrice(ShopTables::SHOP_BALL, id);
}

// A positive count makes tryBuyItem use the confirmation that also names an amount. giveItem adds
// the same constant, so the amount shown and the amount given agree.
int BallShopPopup::getBuyCount() const {
    return ShopTables::CNT_BALL_PACK;
}

const char* BallShopPopup::getItemName(int id) const {
    return Item::getItemName(Item::KIND_BALL, id);
}

// Balls are bought again and again: the buy button stays, select shows next to it.
bool BallShopPopup::isOwned(int id) const {
    (void)id;
    return false;
}

bool BallShopPopup::isSelected(int id) const {
    GameData* d = data();
    return d != nullptr && d->isEquipItem(Item::KIND_BALL, id);
}

void BallShopPopup::selectItem(int id) {
    if (GameData* d = data()) d->equipItem(Item::KIND_BALL, id);
}

void BallShopPopup::giveItem(int id) {
    if (GameData* d = data()) d->addItem(Item::KIND_BALL, id, ShopTables::CNT_BALL_PACK);
}

void BallShopPopup::createCardPicture(Card& card, int id) {
    card.picture = DataSprites::createSpriteItem(card.node, Item::KIND_BALL, id, 75.f, 118.f, true);
    card.gaugeTxt = SpriteManager::createTextSprite(card.node, "", 75.f, 74.f, 120.f, 18.f, 16.f, 0xFF1F3253u,
                                                    1, true, false);
    // The select button sits below the card: buying stays possible for an owned ball.
    card.buttons[BTN_SECOND] = nullptr;
}

void BallShopPopup::refreshCard(int id) {
    CharBasePopup::refreshCard(id);
    Card& c = mCards[id];
    GameData* d = data();
    const int have = d != nullptr ? d->getItemCnt(Item::KIND_BALL, id) : 0;
    const bool owned = have > 0;
    // With 10 balls held and equipped, the selected mark shows and select is hidden. With 0 held
    // neither shows, even if the ball is still equipped.
    const bool selected = owned && isSelected(id);
    if (c.buttons[BTN_SELECT]) {
        c.buttons[BTN_SELECT]->setVisible(owned && !selected);
        // Both are created at y 28, the same place as the buy button, which stays visible here.
        c.buttons[BTN_SELECT]->setPositionY(-30.f);
    }
    if (c.selected) {
        c.selected->setVisible(selected);
        c.selected->setPositionY(-30.f);
    }
    if (c.gaugeTxt) {
        mText.setString("x ");
        mText.addString(have, true);
        SpriteManager::changeText(c.gaugeTxt, mText.getChars());
    }
}
