/*
 * Runs the purchase flow shared by the list shops, leaving the goods, prices and sprites to
 * subclasses. A tap stores the offer in sSelItemID and opens the confirmation through tryBuyItem;
 * the answer returns to callbackPopup, which lets chkBuyItem check money and cap before buyItem.
 * While the coin shop is open over this popup, frames, touches and the back key go to it instead.
 * The profile comes from ShopCommon, so the shops work on the same one.
 */
#include "front/shop/ShopBasePopup.h"

#include "core/GameUtil.h"
#include "data/GameData.h"
#include "engine/scene/Node.h"
#include "front/PopupManager.h"
#include "front/PopupMini.h"
#include "front/shop/ShopCommon.h"
#include "front/shop/ShopTables.h"
#include "screen/TouchQueue.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"

int ShopBasePopup::sSelItemID = 0;

namespace {
constexpr int kMiniBuyCount = 4;
constexpr int kHostVideoAD = 32;
}  // namespace

ShopBasePopup::ShopBasePopup() = default;
ShopBasePopup::~ShopBasePopup() = default;

void ShopBasePopup::setGameData(GameData* data) {
    ShopCommon::setGameData(data);
}

GameData* ShopBasePopup::data() const {
    return ShopCommon::getGameData();
}

// The panel has to exist before the subclass hooks run, since they attach their sprites to it;
// without it the method stops early. Clearing mTouch first keeps a rebuild from leaving old
// targets registered.
void ShopBasePopup::createSprites(eng::Node* parent) {
    BasePopup::createSprites(parent);
    mTouch.clearSprites();
    eng::Node* panel = createSpritePopup(parent, "shop_pop_popup.png");
    if (panel == nullptr) return;
    createSpriteIcon();
    createSpriteTitle();
    mSpriteClose = SpriteManager::createSprite(panel, "ui_btn_close_popup2.png", 690.f, 303.f, true);
    mTouch.addSprite(mSpriteClose, 0);
    createList();
    mSpriteVideo = SpriteManager::createSprite(panel, "video_ad_banner.png", 360.f, -10.f, true);
    mTouch.addSprite(mSpriteVideo, 0);
    eng::Node* plate = SpriteManager::createSprite(panel, "pop_video_ad_cnt.png", 360.f, -38.f, true);
    mSpriteVideoTxt =
        SpriteManager::createTextSprite(plate, "", 50.f, 9.f, 100.f, 20.f, 18.f, 0xFFFFFFFFu, 1, true, false);
}

void ShopBasePopup::createList() {
    for (int i = 0; i < CNT_OFFER; ++i) {
        // The columns stand at x 106, 274, 442 and 610.
        const float x = 106.f + 168.f * i;
        createSpriteItem(x, i);
        createSpriteBuyBtn(x, i);
        // The picture and its buy button share a group, so a tap on either selects the offer:
        // index 2 gives 0x102. The hooks must have filled both arrays by now.
        mTouch.addSprite(mSpriteItems[i], i | GROUP_OFFER);
        mTouch.addSprite(mSpriteBuyBtns[i], i | GROUP_OFFER);
    }
}

void ShopBasePopup::clearSprites() {
    mSpriteClose = mSpriteIcon = mSpriteTitle = mSpriteVideo = mSpriteVideoTxt = nullptr;
    for (int i = 0; i < CNT_OFFER; ++i) mSpriteItems[i] = mSpriteBuyBtns[i] = nullptr;
    BasePopup::clearSprites();
}

void ShopBasePopup::openPopup(PopupOwner* owner) {
    // A confirmation left unanswered in an earlier opening must not buy anything in this one.
    mPendingBuy = false;
    BasePopup::openPopup(owner);
}

void ShopBasePopup::setVideoAD() {
    ShopCommon::showVideoAD(mSpriteVideo, mSpriteVideoTxt, mText);
}

// With the coin shop on top, the frame goes to it and false is returned, so actionPopup doesn't
// run beneath it. Otherwise actionPopup runs only while isAppearPopup holds.
bool ShopBasePopup::doAction() {
    if (!BasePopup::doAction()) return false;
    if (ShopCommon::isChildOpen(this)) {
        PopupManager::mCoinShop->doAction();
        return false;
    }
    if (isAppearPopup()) actionPopup();
    return true;
}

// The back key reaches the coin shop first, so this popup doesn't react while the other covers it.
void ShopBasePopup::keyBackClicked() {
    if (ShopCommon::isChildOpen(this)) {
        PopupManager::mCoinShop->keyBackClicked();
        return;
    }
    BasePopup::keyBackClicked();
}

bool ShopBasePopup::onTouchEvent(TOUCH_DATA& touch) {
    if (!isActivePopup()) return false;
    if (ShopCommon::isChildOpen(this)) return PopupManager::mCoinShop->onTouchEvent(touch);
    return BasePopup::onTouchEvent(touch);
}

eng::Node* ShopBasePopup::callbackTouchDown(eng::Node* node, int group, int multiCount, float rateX,
                                            float rateY) {
    // With no profile or no video left, the press is dropped before the base handler sees it.
    if (node == mSpriteVideo) {
        GameData* d = data();
        if (d == nullptr || !d->chkVideoAD()) return nullptr;
    }
    return BasePopup::callbackTouchDown(node, group, multiCount, rateX, rateY);
}

eng::Node* ShopBasePopup::callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX,
                                          float rateY) {
    (void)multiCount;
    (void)rateX;
    (void)rateY;
    if (!isActivePopup()) return nullptr;
    SpriteManager::touchUpBtnSprite(node, 0, 1.0f, 0.1f);
    if (node == mSpriteClose) {
        closePopup();
    } else if (node == mSpriteVideo) {
        int mode = 0;
        // Close and video have group 0 and are matched by node above; offers carry 0x100 plus
        // their index, so 0x102 & 0xFF gives 2.
        GameUtil::setHandlerMessage(kHostVideoAD, &mode, 1, nullptr);
    } else if (group > 0) {
        sSelItemID = group & 0xFF;
        tryBuyItem(sSelItemID);
    }
    return node;
}

// Only asks; nothing is charged here. If the confirmation popup is missing or has no sprites, the
// purchase doesn't start. mPendingBuy marks that the next answer belongs to this shop's question.
void ShopBasePopup::tryBuyItem(int index) {
    PopupMini* mini = PopupManager::mPopupMini;
    if (index < 0 || index >= CNT_OFFER || mini == nullptr || !mini->isCreateSprites()) return;
    JString count(getItemCnt(index), false);
    JString price;
    ShopCommon::priceText(price, getItemPrice(index), getItemPriceType(index));
    const char* texts[3] = {getItemName(index), count.getChars(), price.getChars()};
    mPendingBuy = true;
    mini->openPopup(kMiniBuyCount, this, texts, 3);
}

// Money is checked before the cap, and either check may open a message whose answer comes back to
// callbackPopup. True means both passed and buyItem was called.
bool ShopBasePopup::chkBuyItem(int index) {
    if (!ShopCommon::chkMoney(this, getItemPriceType(index), getItemPrice(index))) return false;
    // Goods that would pass their cap are refused before anything is charged.
    if (!chkGoods(index)) return false;
    buyItem(index);
    return true;
}

void ShopBasePopup::callbackPopup(int kind, int event, int value, int extra1, int extra2) {
    (void)extra1;
    (void)extra2;
    if (kind == PopupMini::KIND) {
        // The flag is copied and cleared before buying, so a repeated answer can't buy twice.
        // Event 0 buys if a question was pending; event 3 only drops it; other events leave it
        // set.
        const bool pending = mPendingBuy;
        if (event == 0 || event == 3) mPendingBuy = false;
        if (event == 0 && pending) chkBuyItem(sSelItemID);
        return;
    }
    ShopCommon::answerPopups(this, mPopupKind, kind, event, value);
}
