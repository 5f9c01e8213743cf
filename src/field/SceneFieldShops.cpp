// The round's side of the shared shops: which shop a tap or a waiting hole opens, and going on
// after it closes.
#include "data/GameData.h"
#include "data/Item.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "front/BasePopup.h"
#include "front/PopupManager.h"
#include "front/shop/BallShopPopup.h"
#include "front/shop/ClubShopPopup.h"
#include "front/shop/ShopPopups.h"
#include "front/shop/CaddiePopup.h"
#include "front/shop/CoinShop.h"
#include "front/shop/GolferPopup.h"
#include "front/shop/ItemShopPopup.h"

namespace {
bool isEquipmentShop(int kind) {
    return kind == ClubShopPopup::KIND || kind == BallShopPopup::KIND;
}
}  // namespace

void SceneField::openShopPopup(BasePopup* shop, int arg) {
    ShopPopups::open(shop, this, arg);
}

bool SceneField::callbackPopupShops(int kind, int event) {
    const bool shop = kind == CoinShop::KIND || kind == GolferPopup::KIND || kind == CaddiePopup::KIND ||
                      kind == ItemShopPopup::KIND || isEquipmentShop(kind);
    if (!shop) return false;
    if (event != POPUP_EVENT_CLOSE) {
        // Something was bought, repaired or selected: the HUD follows the profile.
        setItems(true, false, -1, -1);
        return false;
    }
    if (!isEquipmentShop(kind) || mCurState->mState != STATE_BALL_PLACING || mCurPlayer == nullptr ||
        mCurPlayer->prevGroundState >= 0)
        return false;
    const int row = kind == ClubShopPopup::KIND ? Item::KIND_CLUB : Item::KIND_BALL;
    if (chkIsUseItem(row, -1, false)) return false;
    // The hole waits for this row: the player closed the shop without a playable one. An owned one
    // (the unlimited basic club and ball among them) is equipped; without any the shop opens again,
    // so the hole never waits behind a closed shop.
    GameData* data = mCurPlayer->gameData != nullptr ? mCurPlayer->gameData : sGameData;
    if (data != nullptr) {
        for (int id = 0; id < Item::getCntItem(row); ++id) {
            if (data->getItemCnt(row, id) <= 0) continue;
            data->equipItem(row, id);
            setItems(true, false, row, -1);
            return false;
        }
    }
    openShopPopup(row == Item::KIND_CLUB ? PopupManager::mClubShopPopup : PopupManager::mBallShopPopup, 0);
    return true;
}
