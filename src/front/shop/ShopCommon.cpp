/*
 * Holds the rules the shops share: which profile they sell against, whether a price and the goods
 * fit, how payment is taken, and how answers from the message popup and the coin shop are handled.
 * A purchase passes chkMoney and chkGoods, which may open a message, and then pay, which tests the
 * balance again before taking anything. Messages opened here answer to the shop, which hands them
 * to answerPopups. Price types are compared by their low byte, and one that isn't coins counts as
 * dia.
 */
#include "front/shop/ShopCommon.h"

#include "data/GameBaseData.h"
#include "core/GameUtil.h"
#include "core/JString.h"
#include "data/GameData.h"
#include "data/NetworkManager.h"
#include "data/TextTables.h"
#include "front/BasePopup.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "front/shop/ShopTables.h"
#include "scene/SceneBase.h"
#include "sprite/SpriteManager.h"

namespace {
GameData* sData = nullptr;  // borrowed; the one profile of the run
constexpr int kChannelAnalytics = 30;
constexpr int kTypeNoGold = 14;
constexpr int kTypeNoDia = 13;  // "Insufficient Dia.", as every dia check says it
constexpr int kTypeTooMany = 4;
}  // namespace

namespace ShopCommon {

// Until a profile is set, or after setting null, the scene base's is used; that may be null too,
// so callers test the result.
GameData* getGameData() {
    return sData != nullptr ? sData : SceneBase::sGameData;
}

void setGameData(GameData* data) {
    sData = data;
}

int language() {
    return TextTables::normalize(TextTables::getLanguage());
}

// The banner drops to alpha 100 of 255 when no video is left. The count replaces "##" in the text,
// so with 3 left "##" becomes "3". Without a profile nothing is touched.
void showVideoAD(eng::Node* banner, eng::Node* text, JString& buf) {
    GameData* d = getGameData();
    if (d == nullptr) return;
    if (banner) SpriteManager::setSpriteAlpha(banner, d->chkVideoAD() ? 255 : 100, true);
    buf = ShopTables::getVideoCountText(language());
    JString count(d->getCntVideoAD(), false);
    buf.replaceAll("##", count.getChars());
    SpriteManager::changeText(text, buf.getChars());
}

bool chkMoney(PopupOwner* owner, int priceType, long long price) {
    GameData* data = getGameData();
    if (data == nullptr) return false;
    const bool coins = (priceType & 0xFF) == ShopTables::PRICE_COINS;
    const long long have = coins ? data->getCoins() : data->getDias();
    Popup* popup = PopupManager::mPopup;
    // With no message popup to show, the answer is a plain comparison: 1000 coins against a price
    // of 1500 is false, silently.
    if (popup == nullptr || !popup->isCreateSprites()) return have >= price;
    const int lang = language();
    // The price goes in negated, as a change to the balance; chkGoods passes its count as a
    // positive change to the same method.
    return popup->chkCntValue(coins ? kTypeNoGold : kTypeNoDia, owner, have, -price, ShopTables::MAX_COINS,
                              coins ? ShopTables::getCoinsWord(lang) : ShopTables::getDiaWord(lang),
                              ShopTables::MAX_COINS_TEXT);
}

bool chkGoods(PopupOwner* owner, long long have, long long count, long long max, const char* name) {
    // Landing exactly on the cap is allowed: 95 + 4 fits a cap of 99, 95 + 5 doesn't. The refusal
    // holds even when no message can be shown.
    if (have + count <= max) return true;
    JString maxText(max, true, 0);
    if (Popup* popup = PopupManager::mPopup; popup != nullptr && popup->isCreateSprites())
        popup->chkCntValue(kTypeTooMany, owner, have, count, max, name, maxText.getChars());
    return false;
}

void priceText(JString& out, long long price, int priceType) {
    out.setString(price, true, 0);
    out.addString((priceType & 0xFF) == ShopTables::PRICE_COINS ? "G" : "D");
}

bool pay(int priceType, long long price, int reason, int sub1, int sub2) {
    GameData* data = getGameData();
    if (data == nullptr) return false;
    const bool coins = (priceType & 0xFF) == ShopTables::PRICE_COINS;
    // The balance is tested here as well, so a caller that skipped chkMoney can't overdraw it. A
    // balance equal to the price is enough.
    if ((coins ? data->getCoins() : data->getDias()) < price) return false;
    CHG_LOG_ log;
    // The log fields are single bytes, so larger values would wrap: 300 would be stored as 44.
    log.reason = static_cast<uint8_t>(reason);
    log.sub1 = static_cast<uint8_t>(sub1);
    log.sub2 = static_cast<uint8_t>(sub2);
    if (coins) {
        data->addCoins(-price, &log);
    } else {
        data->addDias(-price, &log);
    }
    return true;
}

void sendBuyEvent(const char* action, const char* label) {
    GameBaseData::sGATData.set("buy Item", action, label, 1);
    GameUtil::setHandlerMessage(kChannelAnalytics, &GameBaseData::sGATData);
}

// True means the answer was dealt with, even if nothing opened, such as any other event from the
// message popup. The coin shop opens only for event 0 on the gold message, and not when the asker
// is the coin shop itself.
bool answerPopups(BasePopup* self, int kind, int popupKind, int event, int value) {
    if (popupKind == Popup::KIND) {
        Popup* popup = PopupManager::mPopup;
        if (event == 0 && popup != nullptr && popup->isPopup(kTypeNoGold) &&
            PopupManager::mCoinShop != nullptr && PopupManager::mCoinShop != self)
            PopupManager::mCoinShop->openPopup(self);
        return true;
    }
    if (PopupManager::mCoinShop != nullptr && popupKind == PopupManager::mCoinShop->getPopupKind()) {
        // The event is passed on under the asking shop's kind, so its owner sees it as coming from
        // the shop it opened. Other coin shop events end here.
        if ((event == EVENT_DIA || event == EVENT_COINS) && self->getOwner() != nullptr)
            self->getOwner()->callbackPopup(kind, event, value, 0, 0);
        return true;
    }
    return false;
}

// The test against self matters because callers forward to the coin shop: without it the coin shop
// could forward to itself without end.
bool isChildOpen(BasePopup* self) {
    BasePopup* child = PopupManager::mCoinShop;
    return child != nullptr && child != self && child->isOpenPopup(self);
}

}  // namespace ShopCommon
