#pragma once
// What every shop shares: the profile it sells against, the money check with the coin-shop offer,
// the goods' cap check, the price text, the payment and the analytics event.
class BasePopup;
class GameData;
class JString;
class PopupOwner;
namespace eng {
class Node;
}

namespace ShopCommon {
constexpr int EVENT_DIA = 8192;      // dia were paid (value: the change)
constexpr int EVENT_COINS = 0x4000;  // coins changed (value: the change)
constexpr int EVENT_GOODS = 0x10000;
constexpr int GOODS_TICKETS = 0x8000;
constexpr int GOODS_ITEMS = 2;

// The profile set at start, else the scene base's.
GameData* getGameData();
void setGameData(GameData* data);
int language();

// The balance check before paying: the generic popup 14 (coins, with the coin-shop offer) or 11
// (dia) opens with `owner` when the price is not covered. True when it is.
bool chkMoney(PopupOwner* owner, int priceType, long long price);
// The cap check for goods bought: type 4 opens when `have` + `count` passes `max`.
bool chkGoods(PopupOwner* owner, long long have, long long count, long long max, const char* name);
// "1,500G" or "10D".
void priceText(JString& out, long long price, int priceType);
// Takes the price with the reason bytes; false (nothing taken) when the balance is short.
bool pay(int priceType, long long price, int reason, int sub1, int sub2);
// The video-ad banner dimmed when no video is left today, and the count of videos left written
// into `text`; `buf` is the caller's text buffer.
void showVideoAD(eng::Node* banner, eng::Node* text, JString& buf);
// "buy Item" on host channel 30.
void sendBuyEvent(const char* action, const char* label);

// A shop's answers to the popups it opened: "yes" on the too-little-gold message opens the coin
// shop over `self`; the coin shop's money events go on to `self`'s owner as `kind`. True when
// the answer was one of these.
bool answerPopups(BasePopup* self, int kind, int popupKind, int event, int value);
// The coin shop open over `self`.
bool isChildOpen(BasePopup* self);
}  // namespace ShopCommon
