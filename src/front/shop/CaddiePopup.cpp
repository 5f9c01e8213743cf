/*
 * Supplies the caddie data behind the shared card shop: prices, names, ownership, selection and
 * pictures. The base class asks these methods when it draws a card, and after payment calls
 * giveItem and then selectItem.
 */
#include "front/shop/CaddiePopup.h"

#include <cstdio>

#include "data/CaddieData.h"
#include "data/GameData.h"
#include "engine/scene/Node.h"
#include "front/shop/ShopCommon.h"
#include "front/shop/ShopTables.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"

CaddiePopup::CaddiePopup() {
    mPopupKind = KIND;
}

int CaddiePopup::getShop() const {
    return ShopTables::SHOP_CADDIE;
}

int CaddiePopup::getEntryCount() const {
    return CaddieData::CNT_CADDIE;
}

int CaddiePopup::getCaddiePrice(int id) {
    return ShopTables::getCharPrice(ShopTables::SHOP_CADDIE, id);
}

const char* CaddiePopup::getItemName(int id) const {
    return CaddieData::getCaddieName(id, ShopCommon::language());
}

// Any state other than STATE_NONE counts as owned, which swaps the buy button for select or the
// selected mark.
bool CaddiePopup::isOwned(int id) const {
    GameData* d = data();
    return d != nullptr && d->getStateCaddie(id) != CaddieData::STATE_NONE;
}

bool CaddiePopup::isSelected(int id) const {
    GameData* d = data();
    return d != nullptr && d->getUseCaddieID() == id;
}

void CaddiePopup::selectItem(int id) {
    if (GameData* d = data()) d->setUseCaddieID(id);
}

void CaddiePopup::giveItem(int id) {
    if (GameData* d = data()) d->buyCaddie(id, 0);
}

void CaddiePopup::createCardPicture(Card& card, int id) {
    char name[32];
    // Id 2 gives "caddie2_stand00.png". Even the longest int needs 30 bytes with the terminator,
    // so 32 are enough.
    std::snprintf(name, sizeof name, "caddie%d_stand00.png", id);
    card.picture = SpriteManager::createSprite(card.node, name, 75.f, 110.f, true);
    if (card.picture) card.picture->setScale(1.4f);
}
