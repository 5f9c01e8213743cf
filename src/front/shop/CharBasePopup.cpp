/*
 * Runs a shop made of a scrolling row of cards, with subclasses supplying the goods through hooks
 * such as isOwned, giveItem and createCardPicture. onTouchEvent stores the touch position, and the
 * touch callbacks use it to scroll the row or find the pressed button. A purchase goes from
 * tryBuyItem to a confirmation popup, returns through callbackPopup, and ends in chkBuyItem and
 * buyItem; mPending, mPendingID and mPendingPrice carry it across that wait. While mBusy is set,
 * touches, the back key and closing are ignored until doAction sees the second action end.
 */
#include "front/shop/CharBasePopup.h"

#include <algorithm>
#include <cmath>

#include "core/GameUtil.h"
#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "front/PopupMini.h"
#include "front/shop/ShopCommon.h"
#include "front/shop/ShopTables.h"
#include "screen/TouchQueue.h"
#include "sprite/ClipSprite.h"
#include "sprite/JSprite.h"
#include "sprite/RectSprite.h"
#include "sprite/SpriteManager.h"

// One value for every shop built on this class: the card whose button was pressed last.
int CharBasePopup::sSelItemID = 0;

namespace {
// The row rests at kFirstX, 85, so these limits let it be pulled 30 points to either side when all
// cards fit.
constexpr float kLeftLimit = 115.f;
constexpr float kRightLimit = 55.f;
constexpr float kFirstX = 85.f;
constexpr float kGlide = 0.1f;
constexpr int kTagGlide = 0x5301;
constexpr float kDragStart = 8.f;  // points before a press becomes a drag
constexpr int kMiniBuy = 3;
constexpr int kMiniBuyCount = 4;
constexpr int kReasonShop = 0x12;
constexpr int kSoundBuy = 9;
constexpr uint32_t kTextDark = 0xFF1F3253u;
constexpr uint32_t kTextWhite = 0xFFFFFFFFu;
}  // namespace

CharBasePopup::CharBasePopup() = default;
CharBasePopup::~CharBasePopup() = default;

void CharBasePopup::setGameData(GameData* data) {
    ShopCommon::setGameData(data);
}

GameData* CharBasePopup::data() const {
    return ShopCommon::getGameData();
}

void CharBasePopup::createSprites(eng::Node* parent) {
    BasePopup::createSprites(parent);
    eng::Node* panel = createSpritePopup(parent, "char_pop_bg.png");
    mTouch.clearSprites();
    if (panel == nullptr) return;
    // Shops from SHOP_CLUB upward get one extra placeholder card after the real entries: five
    // entries make six cards. Placeholders have no buttons, so loops over items also stop at
    // getEntryCount().
    mCntCards = std::min(MAX_CARDS, getEntryCount() + (getShop() >= ShopTables::SHOP_CLUB ? 1 : 0));
    mSpriteWindow = ClipSprite::spriteWithXYWH(panel, 380.f, 175.f, WINDOW_W, 290.f, true);
    mSpriteRow = SpriteManager::createEgNode(mSpriteWindow, kFirstX, 145.f, 0.f, 0.f, true);
    for (int i = 0; i < mCntCards; ++i) {
        Card& c = mCards[i];
        const bool placeholder = i >= getEntryCount();
        c.node = SpriteManager::createSprite(
            mSpriteRow, placeholder ? "char_pop_card_unknown.png" : "char_pop_card.png", GAP * i, 20.f, true);
        if (c.node == nullptr) continue;
        if (placeholder) continue;
        // Runs before the common buttons are made, so the hook can add its own parts, such as the
        // gauge text, to the card.
        createCardPicture(c, i);
        c.name = SpriteManager::createTextSprite(c.node, getItemName(i), 75.f, 182.f, 140.f, 20.f, 16.f,
                                                 kTextDark, 1, true, false);
        // Frame 0 for a price in dia, 1 in coins.
        const char* const buy[2] = {"char_pop_btn_buy_dia.png", "char_pop_btn_buy.png"};
        c.buttons[BTN_BUY] = SpriteManager::createTiledSprite(c.node, buy, 2, 75.f, 28.f, false, false, 0, 0);
        // The price is a child of the buy button and so appears and disappears with it.
        c.price = SpriteManager::createTextSprite(c.buttons[BTN_BUY], "", 80.f, 25.f, 76.f, 20.f, 18.f,
                                                  kTextWhite, 1, true, false);
        c.buttons[BTN_SELECT] =
            SpriteManager::createSprite(c.node, "char_pop_btn_select.png", 75.f, 28.f, false);
        c.selected = SpriteManager::createSprite(c.node, "char_pop_selected.png", 75.f, 28.f, false);
        c.eventTag = SpriteManager::createSprite(c.node, "pop_tag_event_item.png", 75.f, 28.f, false);
    }
    mSpriteArrowL = SpriteManager::createSprite(panel, "char_pop_arrow.png", 22.f, 175.f, false);
    if (mSpriteArrowL) mSpriteArrowL->setScaleX(-1.f);
    mSpriteArrowR = SpriteManager::createSprite(panel, "char_pop_arrow.png", 738.f, 175.f, false);
    mSpriteClose = SpriteManager::createSprite(panel, "ui_btn_close_popup2.png", 735.f, 315.f, true);
    mSpriteVideo = SpriteManager::createSprite(panel, "char_pop_video_ad.png", 90.f, 330.f, true);
    mSpriteVideoTxt = SpriteManager::createTextSprite(panel, "", 240.f, 330.f, 200.f, 20.f, 18.f, kTextDark,
                                                      1, true, false);
    mSpriteLevelPanel = SpriteManager::createSprite(panel, "char_pop_level_panel.png", 380.f, 175.f, false);
    mSpriteLevelTxt = SpriteManager::createTextSprite(mSpriteLevelPanel, "", 100.f, 30.f, 190.f, 40.f, 16.f,
                                                      kTextWhite, 1, true, false);
    if (mSpriteLevelPanel) mSpriteLevelPanel->setLocalZOrder(10);
    // The cards' buttons are not registered here. The whole window is one touch area, and
    // callbackTouchUp looks for the button under the finger itself, which lets the same press turn
    // into a drag.
    mTouch.addSprite(mSpriteDim, GROUP_DIM);
    mTouch.addSprite(mSpriteWindow, GROUP_LIST);
    mTouch.addSprite(mSpriteArrowL, GROUP_LEFT);
    mTouch.addSprite(mSpriteArrowR, GROUP_RIGHT);
    mTouch.addSprite(mSpriteVideo, GROUP_VIDEO);
    mTouch.addSprite(mSpriteClose, GROUP_CLOSE);
}

void CharBasePopup::clearSprites() {
    // Empties each slot along with the card count, so getCardButton and refreshCards find nothing
    // to use until createSprites runs again.
    for (Card& c : mCards) c = Card();
    mSpriteClose = mSpriteWindow = mSpriteRow = mSpriteArrowL = mSpriteArrowR = nullptr;
    mSpriteVideo = mSpriteVideoTxt = mSpriteLevelPanel = mSpriteLevelTxt = nullptr;
    mCntCards = 0;
    BasePopup::clearSprites();
}

void CharBasePopup::openPopup(PopupOwner* owner) {
    mBusy = 0;
    mPending = PENDING_NONE;
    mDragging = false;
    if (mSpriteLevelPanel) mSpriteLevelPanel->setVisible(false);
    refreshCards();
    // Scrolls to the equipped item, or to the first card when nothing is selected.
    int selected = 0;
    for (int i = 0; i < getEntryCount(); ++i) {
        if (isSelected(i)) selected = i;
    }
    setSelectItem(selected);
    BasePopup::openPopup(owner);
}

void CharBasePopup::closePopup() {
    // Refused while the second action runs, since doAction still has to finish it and refresh the
    // cards.
    if (mBusy != 0) return;
    if (mSpriteLevelPanel) mSpriteLevelPanel->setVisible(false);
    BasePopup::closePopup();
}

// Back closes one layer at a time: the coin shop opened on top, then the level notice, then this
// popup.
void CharBasePopup::keyBackClicked() {
    if (!isOpenPopup(nullptr)) return;
    if (ShopCommon::isChildOpen(this)) {
        PopupManager::mCoinShop->keyBackClicked();
        return;
    }
    if (!chkInputEvent(nullptr) || mBusy != 0) return;
    if (mSpriteLevelPanel && mSpriteLevelPanel->isVisible()) {
        mSpriteLevelPanel->setVisible(false);
        return;
    }
    closePopup();
}

bool CharBasePopup::onTouchEvent(TOUCH_DATA& touch) {
    if (ShopCommon::isChildOpen(this)) return PopupManager::mCoinShop->onTouchEvent(touch);
    // The touch callbacks receive a node and rates but no position, so it is kept here for
    // dragging and for finding buttons.
    mTouchX = touch.x;
    mTouchY = touch.y;
    return onTouchEventChk(touch);
}

bool CharBasePopup::doAction() {
    if (!BasePopup::doAction()) return false;
    // While the coin shop is open it gets the frame instead, and a running second action waits
    // until it closes.
    if (ShopCommon::isChildOpen(this)) {
        PopupManager::mCoinShop->doAction();
        return false;
    }
    // actSecond returns false when its work is over; only then is input accepted again and the
    // cards redrawn with the result.
    if (mBusy != 0 && !actSecond()) {
        mBusy = 0;
        refreshCards();
    }
    return true;
}

void CharBasePopup::setVideoAD() {
    ShopCommon::showVideoAD(mSpriteVideo, mSpriteVideoTxt, mText);
}

// ---------------------------------------------------------------- cards

eng::Node* CharBasePopup::getCardButton(int id, int button) const {
    // A hidden button is reported as null, just like a bad index, so the touch code cannot press a
    // button that isn't shown.
    if (id < 0 || id >= mCntCards || button < 0 || button >= CNT_BTN) return nullptr;
    eng::Node* n = mCards[id].buttons[button];
    return n != nullptr && n->isVisible() ? n : nullptr;
}

bool CharBasePopup::isSecondButtonShown(int id) const {
    return getCardButton(id, BTN_SECOND) != nullptr;
}

void CharBasePopup::refreshCards() {
    for (int i = 0; i < std::min(mCntCards, getEntryCount()); ++i) refreshCard(i);
}

// Shows exactly one of buy, select, selected mark and event tag, which share one spot on the card.
// An owned item gets select or the mark; one not owned gets the event tag if its price type has
// PRICE_EVENT, otherwise buy.
void CharBasePopup::refreshCard(int id) {
    Card& c = mCards[id];
    if (c.node == nullptr) return;
    const bool owned = isOwned(id);
    const bool selected = owned && isSelected(id);
    const bool event = (getItemPriceType(id) & ShopTables::PRICE_EVENT) != 0;
    if (c.buttons[BTN_BUY]) c.buttons[BTN_BUY]->setVisible(!owned && !event);
    if (c.buttons[BTN_SELECT]) c.buttons[BTN_SELECT]->setVisible(owned && !selected);
    if (c.selected) c.selected->setVisible(selected);
    if (c.eventTag) c.eventTag->setVisible(!owned && event);
    ShopCommon::priceText(mText, getItemPrice(id), getItemPriceType(id));
    SpriteManager::changeText(c.price, mText.getChars());
    // The low byte of the price type holds the currency and PRICE_EVENT is a separate flag, so the
    // mask is needed before comparing.
    const bool coins = (getItemPriceType(id) & 0xFF) == ShopTables::PRICE_COINS;
    SpriteManager::setTileIndex(c.buttons[BTN_BUY], coins ? 1 : 0);
    const bool second = hasSecond(id);
    if (c.buttons[BTN_SECOND]) c.buttons[BTN_SECOND]->setVisible(second);
    if (second && c.secondPrice) {
        ShopCommon::priceText(mText, getSecondPrice(id), ShopTables::PRICE_COINS);
        SpriteManager::changeText(c.secondPrice, mText.getChars());
    }
}

// ---------------------------------------------------------------- scrolling

void CharBasePopup::moveRow(float x, bool glide) {
    // At this limit the last card stands at WINDOW_W - 105 inside the window. The lower bound
    // taken below is never above kRightLimit, so a short row can still be moved a little.
    const float right =
        mCntCards > VISIBLE ? WINDOW_W - (kFirstX + GAP * (mCntCards - 1)) - 20.f : kRightLimit;
    mRowX = std::max(std::min(x, kLeftLimit), std::min(right, kRightLimit));
    // Rounds to the nearest card: x 85 gives 0, and 85 - GAP gives 1. The clamp keeps the index at
    // 0 when the row is pulled right past its start or has no cards.
    mFirst = std::max(0, std::min(mCntCards - 1, static_cast<int>(std::lround((kFirstX - mRowX) / GAP))));
    if (mSpriteRow == nullptr) return;
    // A glide still running would keep moving the row against the new position.
    mSpriteRow->stopActionByTag(kTagGlide);
    if (glide) {
        // mRowX already holds the target while the node is still gliding, so a drag that starts
        // now is measured from the target.
        eng::Action* a = eng::MoveTo::create(kGlide, eng::Vec2(mRowX, mSpriteRow->getPositionY()));
        a->setTag(kTagGlide);
        mSpriteRow->runAction(a);
    } else {
        mSpriteRow->setPositionX(mRowX);
    }
    setScrollArrow();
}

void CharBasePopup::scrollItemList(float dx) {
    moveRow(mRowX + dx, false);
}

void CharBasePopup::endScrollscrollItemList() {
    // Snaps to the card that moveRow last found to be first. The limits in moveRow still apply, so
    // near the right end the row may stop short of an exact card position.
    moveRow(kFirstX - GAP * mFirst, true);
}

void CharBasePopup::setSelectItem(int id) {
    // Keeps the window filled at the end of the row. The lower clamp covers rows shorter than the
    // window and the -1 that a left arrow press could pass.
    const int first = std::max(0, std::min(id, mCntCards - VISIBLE));
    moveRow(kFirstX - GAP * first, false);
}

void CharBasePopup::setScrollArrow() {
    if (mSpriteArrowL) mSpriteArrowL->setVisible(mFirst > 0);
    if (mSpriteArrowR) mSpriteArrowR->setVisible(mFirst + VISIBLE < mCntCards);
}

// ---------------------------------------------------------------- touches

eng::Node* CharBasePopup::callbackTouchDown(eng::Node* node, int group, int multiCount, float rateX,
                                            float rateY) {
    (void)multiCount;
    (void)rateX;
    (void)rateY;
    if (!isActivePopup() || mBusy != 0) return nullptr;
    if (group == GROUP_VIDEO) {
        GameData* d = data();
        // Returning null refuses the press when no video can be offered at the moment.
        if (d == nullptr || !d->chkVideoAD()) return nullptr;
    }
    if (group == GROUP_LIST) {
        mDownX = mTouchX;
        mDownRowX = mRowX;
        mDragging = false;
        return node;
    }
    if (group != GROUP_DIM) SpriteManager::touchDownBtnSprite(node, 1, 1.2f, 0.2f);
    return node;
}

eng::Node* CharBasePopup::callbackTouchMove(eng::Node* node, int group, int multiCount, float rateX,
                                            float rateY) {
    if (!isActivePopup() || mBusy != 0) return nullptr;
    if (group == GROUP_LIST) {
        // Small movements still count as a tap. Once past 8 points the row follows the finger from
        // where it was pressed: from 300 to 290 moves a row at 85 to 75.
        if (!mDragging && std::fabs(mTouchX - mDownX) > kDragStart) mDragging = true;
        if (mDragging) moveRow(mDownRowX + (mTouchX - mDownX), false);
        return node;
    }
    if (group == GROUP_DIM) return node;
    return BasePopup::callbackTouchMove(node, group, multiCount, rateX, rateY);
}

eng::Node* CharBasePopup::callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX,
                                          float rateY) {
    (void)multiCount;
    (void)rateX;
    (void)rateY;
    if (!isActivePopup() || mBusy != 0) return nullptr;
    // With the level notice open, a release just closes it and does nothing else.
    if (mSpriteLevelPanel && mSpriteLevelPanel->isVisible()) {
        mSpriteLevelPanel->setVisible(false);
        return node;
    }
    if (group != GROUP_LIST && group != GROUP_DIM) SpriteManager::touchUpBtnSprite(node, 0, 1.0f, 0.1f);
    switch (group) {
        case GROUP_CLOSE:
            closePopup();
            break;
        case GROUP_LEFT:
            setSelectItem(mFirst - 1);
            break;
        case GROUP_RIGHT:
            setSelectItem(mFirst + 1);
            break;
        case GROUP_VIDEO: {
            int mode = 0;
            GameUtil::setHandlerMessage(32, &mode, 1, nullptr);
            break;
        }
        case GROUP_LIST: {
            // A drag ends by snapping the row and never presses a button, even if one lies under
            // the finger.
            if (mDragging) {
                mDragging = false;
                endScrollscrollItemList();
                break;
            }
            // Tests the visible buttons of the real items and stops at the first hit, so one
            // release triggers at most one action.
            for (int i = 0; i < std::min(mCntCards, getEntryCount()); ++i) {
                for (int b = 0; b < CNT_BTN; ++b) {
                    eng::Node* btn = getCardButton(i, b);
                    if (btn == nullptr || !SpriteManager::isSpriteTouch(btn, mTouchX, mTouchY)) continue;
                    sSelItemID = i;
                    if (b == BTN_BUY) {
                        tryBuyItem(i);
                    } else if (b == BTN_SELECT) {
                        selectItem(i);
                        GameUtil::playSoundIndex(1, 1.f);
                        refreshCards();
                        tell(EVENT_SELECTED, i);
                    } else {
                        openSecond(i);
                    }
                    return node;
                }
            }
            break;
        }
        default:
            break;
    }
    return node;
}

// ---------------------------------------------------------------- buying

int CharBasePopup::getItemPriceType(int id) const {
    return ShopTables::getCharPriceType(getShop(), id);
}

int CharBasePopup::getItemPrice(int id) const {
    return ShopTables::getCharPrice(getShop(), id);
}

void CharBasePopup::tryBuyItem(int id) {
    if (id < 0 || id >= getEntryCount() || (getItemPriceType(id) & ShopTables::PRICE_EVENT) != 0) return;
    // A restricted item opens no confirmation; the notice shows the needed level in place of "##"
    // in the text.
    if (isRestricted(id)) {
        if (mSpriteLevelPanel) {
            mText = ShopTables::getLevelLockText(ShopCommon::language());
            JString level(GameData::getGolferRestrictLevel(id), false);
            mText.replaceAll("##", level.getChars());
            SpriteManager::changeText(mSpriteLevelTxt, mText.getChars());
            mSpriteLevelPanel->setVisible(true);
        }
        return;
    }
    PopupMini* mini = PopupManager::mPopupMini;
    if (mini == nullptr || !mini->isCreateSprites()) return;
    // Remembers what was asked, because the answer arrives later through callbackPopup. The price
    // is read once here and then used for the text, the check and the payment.
    mPending = PENDING_BUY;
    mPendingID = id;
    mPendingPrice = getItemPrice(id);
    JString price;
    ShopCommon::priceText(price, mPendingPrice, getItemPriceType(id));
    if (getBuyCount() > 0) {
        // The texts array holds pointers into count and price, so both strings must live until
        // openPopup returns.
        JString count(getBuyCount(), false);
        const char* texts[3] = {getItemName(id), count.getChars(), price.getChars()};
        mini->openPopup(kMiniBuyCount, this, texts, 3);
    } else {
        const char* texts[2] = {getItemName(id), price.getChars()};
        mini->openPopup(kMiniBuy, this, texts, 2);
    }
}

bool CharBasePopup::chkBuyItem(int id) {
    // Relies on mPendingPrice, so it is valid only for the item that tryBuyItem has just stored.
    return ShopCommon::chkMoney(this, getItemPriceType(id), mPendingPrice);
}

void CharBasePopup::buyItem(int id) {
    const int type = getItemPriceType(id);
    const long long price = mPendingPrice;
    // Payment comes first: if it fails, nothing is given, selected or reported.
    if (!ShopCommon::pay(type, price, kReasonShop, getLogKind(), id)) return;
    giveItem(id);
    selectItem(id);
    GameUtil::playSoundIndex(kSoundBuy, 1.f);
    refreshCards();
    // Clubs and balls report a single purchase event. The other shops report the money spent as a
    // negative amount, -500 for a price of 500, and then the new selection.
    if (getShop() == ShopTables::SHOP_CLUB || getShop() == ShopTables::SHOP_BALL) {
        tell(EVENT_BOUGHT, id);
    } else {
        const bool coins = (type & 0xFF) == ShopTables::PRICE_COINS;
        tell(coins ? ShopCommon::EVENT_COINS : EVENT_DIA_PAID, static_cast<int>(-price));
        tell(EVENT_SELECTED, id);
    }
    ShopCommon::sendBuyEvent(getBuyAction(), getItemName(id));
}

void CharBasePopup::tell(int event, int value) {
    if (mOwner != nullptr) mOwner->callbackPopup(mPopupKind, event, value, 0, 0);
}

void CharBasePopup::callbackPopup(int kind, int event, int value, int extra1, int extra2) {
    (void)extra1;
    (void)extra2;
    if (kind == PopupMini::KIND) {
        // The request is copied and then cleared before it is acted on, so a repeated confirmation
        // cannot buy twice. Event 0 confirms, event 3 drops the request, and other events leave it
        // waiting.
        const int pending = mPending;
        if (event == 3) mPending = PENDING_NONE;
        if (event != 0) return;
        mPending = PENDING_NONE;
        if (pending == PENDING_BUY && mPendingID >= 0 && mPendingID < getEntryCount()) {
            if (chkBuyItem(mPendingID)) buyItem(mPendingID);
        } else if (pending == PENDING_SECOND && mPendingID >= 0) {
            // The price shown is the price checked and the price taken.
            if (ShopCommon::chkMoney(this, ShopTables::PRICE_COINS, mPendingPrice)) {
                // Blocks input before the second action starts; doAction lifts the block when
                // actSecond reports the end.
                mBusy = 1;
                startSecond(mPendingID);
            }
        }
        return;
    }
    // Answers from popups other than the confirmation are passed on to the handling shared by the
    // shops.
    ShopCommon::answerPopups(this, mPopupKind, kind, event, value);
}
