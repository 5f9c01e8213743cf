/*
 * Creates the shop and option popups in PopupManager's shared pointers and opens them for an
 * owner. install fills the pointers; the open functions pass them to one helper that picks the
 * right openPopup and does nothing for a null pointer.
 */
#include "front/shop/ShopPopups.h"

#include "front/PopupManager.h"
#include "front/shop/BallShopPopup.h"
#include "front/shop/CaddiePopup.h"
#include "front/shop/ClubShopPopup.h"
#include "front/shop/CoinShop.h"
#include "front/shop/GolferPopup.h"
#include "front/shop/ItemShopPopup.h"
#include "front/shop/OptionPopup.h"

namespace ShopPopups {

// Only empty slots are filled, so calling it again keeps the existing popups and their state. The
// objects stay in PopupManager's pointers; nothing here deletes them.
void install() {
    if (!PopupManager::mClubShopPopup) PopupManager::mClubShopPopup = new ClubShopPopup();
    if (!PopupManager::mBallShopPopup) PopupManager::mBallShopPopup = new BallShopPopup();
    if (!PopupManager::mItemShopPopup) PopupManager::mItemShopPopup = new ItemShopPopup();
    if (!PopupManager::mCoinShop) PopupManager::mCoinShop = new CoinShop();
    if (!PopupManager::mGolferShopPopup) PopupManager::mGolferShopPopup = new GolferPopup();
    if (!PopupManager::mCaddieShopPopup) PopupManager::mCaddieShopPopup = new CaddiePopup();
    if (!PopupManager::mOptionPopup) PopupManager::mOptionPopup = new OptionPopup();
}

// The club and item shops have an extra overload taking an argument, which a BasePopup pointer
// can't reach, hence the casts. For the club shop arg is the repair flag, for the item shop the
// page; the others ignore it.
void open(BasePopup* shop, PopupOwner* owner, int arg) {
    if (shop == nullptr) return;
    if (auto* club = dynamic_cast<ClubShopPopup*>(shop)) {
        club->openPopup(owner, arg != 0);
        return;
    }
    if (auto* items = dynamic_cast<ItemShopPopup*>(shop)) {
        items->openPopup(owner, arg);
        return;
    }
    shop->openPopup(owner);
}

// Page 0 is tickets and page 2 is consumable 1; a page outside 0 to 3 opens nothing.
void openItemShop(PopupOwner* owner, int page) {
    open(PopupManager::mItemShopPopup, owner, page);
}
void openCoinShop(PopupOwner* owner) {
    open(PopupManager::mCoinShop, owner, 0);
}
void openClubShop(PopupOwner* owner, bool openRepair) {
    open(PopupManager::mClubShopPopup, owner, openRepair ? 1 : 0);
}
void openBallShop(PopupOwner* owner) {
    open(PopupManager::mBallShopPopup, owner, 0);
}
void openGolferShop(PopupOwner* owner) {
    open(PopupManager::mGolferShopPopup, owner, 0);
}
void openCaddieShop(PopupOwner* owner) {
    open(PopupManager::mCaddieShopPopup, owner, 0);
}
void openOption(PopupOwner* owner) {
    open(PopupManager::mOptionPopup, owner, 0);
}

}  // namespace ShopPopups
