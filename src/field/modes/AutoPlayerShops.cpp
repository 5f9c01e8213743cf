// The autoplay in the shared shops: a hole waiting for a club or a ball buys (or repairs) the
// equipped one through the shop's buttons; any other shop is closed.
#include "data/GameData.h"
#include "data/Item.h"
#include "field/SceneField.h"
#include "field/modes/AutoPlayer.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "front/PopupMini.h"
#include "front/shop/BallShopPopup.h"
#include "front/shop/ClubShopPopup.h"
#include "front/shop/ShopBasePopup.h"
#include "scene/SceneBase.h"

namespace {
constexpr long long kReadFrames = 30;  // a popup's buttons are read before pressing
constexpr int kShopTries = 2;          // purchases tried before the shop is closed
constexpr int kPositionYes = 0;
constexpr int kPositionNo = 2;

BasePopup* openShop() {
    for (BasePopup* p :
         {PopupManager::mCoinShop, PopupManager::mItemShopPopup, PopupManager::mClubShopPopup,
          PopupManager::mBallShopPopup, PopupManager::mGolferShopPopup, PopupManager::mCaddieShopPopup}) {
        if (p != nullptr && p->isOpenPopup(nullptr)) return p;
    }
    return nullptr;
}
}  // namespace

bool AutoPlayer::shopPopups(SceneField* round) {
    (void)round;
    BasePopup* shop = openShop();
    if (shop == nullptr) {
        mShopFrames = 0;
        mShopTries = 0;
        return false;
    }
    if (++mShopFrames < kReadFrames || mFinger.down || idleFrames() < kReadFrames) return true;
    mShopFrames = 0;
    Popup* popup = PopupManager::mPopup;
    PopupMini* mini = PopupManager::mPopupMini;
    if (popup != nullptr && popup->isOpenPopup()) {
        // Too little gold: the offer of the coin shop is declined.
        int layout[3];
        Popup::getLayout(popup->getType(), layout);
        const int index = layout[kPositionNo] >= 0 ? layout[kPositionNo] : layout[kPositionYes];
        if (!tap(popup->getSpriteBtn(index))) pressBack();
        return true;
    }
    if (mini != nullptr && mini->isOpenPopup()) {
        if (!tap(mini->getSpriteBtn(kPositionYes))) pressBack();
        return true;
    }
    if (!shop->isActivePopup()) return true;
    GameData* data = SceneBase::sGameData;
    const bool club = shop == PopupManager::mClubShopPopup;
    const bool ball = shop == PopupManager::mBallShopPopup;
    if ((club || ball) && data != nullptr && mShopTries < kShopTries) {
        auto* cards = static_cast<CharBasePopup*>(shop);
        const int row = club ? Item::KIND_CLUB : Item::KIND_BALL;
        const int id = data->getEuipItemID(row);
        if (data->getItemCnt(row, id) <= 0) {
            ++mShopTries;
            cards->setSelectItem(id);
            eng::Node* button = cards->getCardButton(id, CharBasePopup::BTN_SECOND);
            if (button == nullptr) button = cards->getCardButton(id, CharBasePopup::BTN_BUY);
            if (tap(button)) return true;
        }
    }
    eng::Node* close = nullptr;
    if (auto* cards = dynamic_cast<CharBasePopup*>(shop)) close = cards->getCloseButton();
    if (auto* list = dynamic_cast<ShopBasePopup*>(shop)) close = list->getCloseButton();
    if (!tap(close)) pressBack();
    return true;
}
