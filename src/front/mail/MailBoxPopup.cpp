/*
 * Runs the mailbox as a small state machine driven by doAction: show the loading cover, ask the
 * owner for the list, wait for downListDone, make one row a frame, then accept touches on the
 * list. Each row sits at a fixed offset under one list node, so scrolling moves just that node
 * inside the clip window. Row numbers tie everything together: they index mRows and mTimeTexts,
 * select the mail through mailOf and travel in the touch group of the take buttons. The mail lists
 * must therefore keep their order from STEP_ARRIVED until closePopup clears rows and mails
 * together.
 */
#include "front/mail/MailBoxPopup.h"

#include <algorithm>
#include <cmath>

#include "core/GameUtil.h"
#include "data/GameData.h"
#include "data/MailData.h"
#include "data/TextTables.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "front/mail/MailTables.h"
#include "screen/SceneData.h"
#include "screen/TouchQueue.h"
#include "sprite/ClipSprite.h"
#include "sprite/DataSprites.h"
#include "sprite/JSprite.h"
#include "sprite/RectSprite.h"
#include "sprite/SpriteManager.h"
#include "sprite/SpriteTouchManager.h"

namespace {
// Points the list may be pulled past either end; less than half a row, so the rounding that gives
// mFirst still yields the end row.
constexpr float kOverscroll = 30.f;
constexpr float kSnap = 0.1f;
constexpr int kTagSnap = 0x5401;
constexpr int kTagPulse = 0x5402;
// The spinner turns 30 degrees whenever more than this many seconds have gathered, so twelve steps
// make a full turn.
constexpr float kSpinStep = 0.08f;
// A share of the window height: 0.02 * 359 is about 7 points of finger travel before a press
// becomes a drag.
constexpr float kDragRate = 0.02f;
// 359 / 72 is just under 5, so five rows fill the window.
constexpr int kVisibleRows = 5;
constexpr int kTypeAutoDeleted = 29;
constexpr int kNickChars = 10;
constexpr uint32_t kTextDark = 0xFF1F3253u;
constexpr uint32_t kTextCount = 0xFF0B6067u;

int language() {
    return TextTables::normalize(TextTables::getLanguage());
}
}  // namespace

MailBoxPopup::MailBoxPopup() : mRows(), mTimeTexts() {
    mPopupKind = KIND;
}

MailBoxPopup::~MailBoxPopup() = default;

void MailBoxPopup::createSprites(eng::Node* parent) {
    BasePopup::createSprites(parent);
    mTouch.clearSprites();
    eng::Node* panel = createSpritePopup(parent, "mailbox_popup.png");
    if (panel == nullptr) return;
    mSpriteClose = SpriteManager::createSprite(panel, "ui_btn_close_popup3.png", 326.f, 395.f, false);
    mSpriteCount = SpriteManager::createTextSpriteBMPFont(panel, "0", 180.f + 25.f, 392.f, 0.f, 30.f, 28.f,
                                                          kTextCount, 2, true, 0);
    SpriteManager::createTextSprite(panel, MailTables::getMessagesWord(language()), 275.f, 392.f, 135.f, 30.f,
                                    24.f, kTextCount, 0, true, false);
    mSpriteWindow = ClipSprite::spriteWithXYWH(panel, 173.f, 196.f, 346.f, WINDOW_H, true);
    // The rows hang from this zero-sized node at y = -72 * r; raising it brings later rows into
    // the window.
    mSpriteList = SpriteManager::createEgNode(mSpriteWindow, 173.f, TOP_Y, 0.f, 0.f, true);
    mSpriteCover = RectSprite::spriteWithData(173.f, 196.f, 328.f, WINDOW_H, 0x80000000u, panel, false);
    // The spinner sits at the centre of the cover: 328 / 2 = 164 and 359 / 2 = 179.5.
    if (mSpriteCover != nullptr)
        mSpriteSpinner = SpriteManager::createSprite(mSpriteCover, "ui_loading.png", 164.f, 179.5f, true);
}

void MailBoxPopup::clearSprites() {
    mSpriteClose = mSpriteCount = mSpriteWindow = mSpriteList = mSpriteCover = mSpriteSpinner = nullptr;
    mRows.clear();
    mTimeTexts.clear();
    BasePopup::clearSprites();
}

// Resets the scroll, drag and step state so that a second opening starts like the first. The touch
// list begins with the close button alone; take buttons join as their rows are made and the window
// joins after the last row.
void MailBoxPopup::openPopup(PopupOwner* owner) {
    mFirst = 0;
    mTimer = mSpinTime = 0.f;
    mStep = STEP_OPENED;
    mCntRows = mCntBox = 0;
    mDragging = mFling = false;
    mPressedRow = -1;
    mListY = TOP_Y;
    if (mSpriteList) mSpriteList->setPositionY(TOP_Y);
    SpriteManager::changeText(mSpriteCount, "0");
    BasePopup::openPopup(owner);
    if (mSpriteCover) mSpriteCover->setVisible(false);
    if (mSpriteWindow) mSpriteWindow->setVisible(false);
    if (mSpriteClose) mSpriteClose->setVisible(false);
    mTouch.clearSprites();
    mTouch.addSprite(mSpriteClose, 0);
}

void MailBoxPopup::downListDone() {
    // An answer outside the waiting step is ignored, so a late or repeated one can't restart the
    // row building.
    if (mStep == STEP_ASKED) mStep = STEP_ARRIVED;
}

// Rows run through the mailbox first and the automatically received mails after it. With 3 mails
// in the box, row 2 is mailbox mail 2 and row 4 is entry 1 of the second list.
MailData* MailBoxPopup::mailOf(int r) const {
    if (mGameData == nullptr || r < 0) return nullptr;
    return r < mCntBox ? mGameData->getMail(r) : mGameData->getMailAUse(r - mCntBox);
}

// The list's y when its last row rests at the bottom of the window. Ten rows are 720 points high,
// giving 322 + 720 - 359 = 683; four rows (288) fit, so the list stays at 322. A drag may go 30
// points further.
float MailBoxPopup::getMaxListY(bool dragging) const {
    const float rowsH = ROW_H * mCntRows;
    const float top = rowsH >= WINDOW_H ? TOP_Y + rowsH - WINDOW_H : TOP_Y;
    return top + (dragging ? kOverscroll : 0.f);
}

bool MailBoxPopup::doAction() {
    if (!BasePopup::doAction()) return false;
    const float dt = SceneData::DURATION;
    mTimer += dt;
    if (mSpriteCover && mSpriteCover->isVisible()) {
        mSpinTime += dt;
        if (mSpinTime > kSpinStep && mSpriteSpinner) {
            mSpinTime = 0.f;
            mSpriteSpinner->setRotation(mSpriteSpinner->getRotation() + 30.f);
        }
    }
    switch (mStep) {
        case STEP_OPENED:
            mStep = STEP_COVER;
            break;
        case STEP_COVER:
            if (mSpriteCover) mSpriteCover->setVisible(true);
            // The step changes before the owner is called: an owner that has the list ready may
            // call downListDone from inside the callback, and that is accepted only in STEP_ASKED.
            // The timer restarts here so that WAIT_CLOSE counts from the request.
            mStep = STEP_ASKED;
            mTimer = 0.f;
            if (mOwner) mOwner->callbackPopup(KIND, EVENT_LIST, 0, 0, 0);
            break;
        case STEP_ASKED:
            if (mTimer > WAIT_CLOSE && mSpriteClose) mSpriteClose->setVisible(true);
            break;
        case STEP_ARRIVED:
            // The close button may already be showing after a long wait. It is hidden again while
            // rows are made, which also blocks closePopup until the list is complete.
            if (mSpriteClose) mSpriteClose->setVisible(false);
            if (mSpriteWindow) mSpriteWindow->setVisible(true);
            // Both counts are taken once and hold until the next opening; mailOf needs mCntBox to
            // tell the two lists apart.
            mCntBox = mGameData != nullptr ? mGameData->getSizeMailBox() : 0;
            mCntRows = mCntBox + (mGameData != nullptr ? mGameData->getSizeMailAUse() : 0);
            mRows.clear();
            mTimeTexts.clear();
            mRows.reserve(mCntRows);
            mTimeTexts.reserve(mCntRows);
            mStep = STEP_ROWS;
            break;
        case STEP_ROWS:
            // One row per frame spreads the cost of creating sprites, and the counter text climbs
            // along with it. An empty list skips this and becomes ready in the same frame.
            if (getRowsMade() < mCntRows) {
                createSpriteListItem(getRowsMade());
                SpriteManager::changeText(mSpriteCount, getRowsMade(), false, false);
            }
            if (getRowsMade() >= mCntRows) {
                mStep = STEP_READY;
                mTouch.addSprite(mSpriteWindow, GROUP_LIST, 0);
                // The window was added after the close button, so the close button is moved back
                // to the last place in the touch list.
                mTouch.reOrderSprite(mSpriteClose, mTouch.getSpriteCount() - 1);
                if (mSpriteClose) mSpriteClose->setVisible(true);
                if (mSpriteCover) mSpriteCover->setVisible(false);
                const int received = mGameData != nullptr ? mGameData->chkMailAUses() : 0;
                if (received >= 1 && PopupManager::mPopup && PopupManager::mPopup->isCreateSprites()) {
                    JString n(received, false);
                    PopupManager::mPopup->openPopup(kTypeAutoDeleted, this, n.getChars());
                }
            }
            break;
        default:
            break;
    }
    if (mFling) {
        const bool moving = SpriteTouchManager::actFastScrolling(dt, true);
        // During a fling the scroller moves the list node itself, so the position is read back
        // from it to keep mListY and mFirst in step. When the motion ends, the list snaps to a
        // row.
        if (mSpriteList) mListY = mSpriteList->getPositionY();
        mFirst = static_cast<int>(std::lround((mListY - TOP_Y) / ROW_H));
        if (!moving) {
            mFling = false;
            endScrollscrollItemList();
        }
    }
    return true;
}

// Makes row r and appends its entries to mRows and mTimeTexts. Rows must be made in rising order,
// since the entry's place in the vectors is the row number.
void MailBoxPopup::createSpriteListItem(int r) {
    MailData* mail = mailOf(r);
    // A mail without a reward takes its place with nothing drawn, so rows keep their numbers.
    eng::Node* row = nullptr;
    if (mail != nullptr && mail->reward != nullptr && mSpriteList != nullptr)
        row = SpriteManager::createSprite(mSpriteList, "mailbox_popup_item_bg.png", 0.f, -ROW_H * r, true);
    // Both entries are pushed before the early return, as null where nothing is drawn, so the
    // vectors stay the same length. readDoneMail below also needs the row to be counted already.
    mRows.push_back(row);
    mTimeTexts.push_back(nullptr);
    if (row == nullptr || mail->type == 0 || mail->type >= MailTables::CNT_TYPE) return;
    const int lang = language();
    // A friend's gift (type 10) carries the sender's number in value; other types show the first
    // profile of the list.
    GF_PROFILE_* sender = mail->type == 10 ? GameData::getGFProfile_userNo(mail->value, true, false)
                                           : GameData::mGFProfileList[0];
    DataSprites::getPhotoGF(sender, row, 34.f, 32.f, 49.f, 49.f, true);
    // The reward part starts hidden and takes the message's place once readDoneMail runs.
    eng::Node* reward = SpriteManager::createEgNode(row, 97.f, 32.f, 55.f, 55.f, false);
    if (reward != nullptr) {
        reward->setTag(TAG_REWARD);
        DataSprites::createRWDItemSprite(*mail->reward, reward);
        mText = MailTables::getTitle(mail->type, lang);
        mText.addString("\n");
        mText.addString(MailTables::getEarned(lang));
        // The offsets turn row coordinates into those of the 55-point reward node centred at (97,
        // 32): row x 155 becomes 155 - 97 + 27.5 = 85.5.
        SpriteManager::createTextSprite(reward, mText.getChars(), 155.f - 97.f + 27.5f, 27.f - 32.f + 27.5f,
                                        185.f, 50.f, 18.f, kTextDark, 0, true, false);
    }
    const long long now = GameUtil::getTime();
    if (mail->state < MailData::STATE_RECEIVED) {
        // The message node's origin is at (63, 25) in the row, so its text at (90, 16) lands on
        // row position (153, 41). Hiding this one node hides the text and both time labels.
        eng::Node* message = SpriteManager::createEgNode(row, 153.f - 90.f, 41.f - 16.f, 0.f, 0.f, true);
        if (message != nullptr) {
            message->setTag(TAG_MESSAGE);
            const char* nick = sender != nullptr ? GameData::getUserNickName(sender, kNickChars) : nullptr;
            mText = MailTables::getMessage(mail->type, lang);
            mText.replaceAll("##",
                             nick != nullptr && nick[0] != '\0' ? nick : MailTables::getFriendWord(lang));
            SpriteManager::createTextSprite(message, mText.getChars(), 90.f, 16.f, 180.f, 32.f, 18.f,
                                            kTextDark, 0, true, false);
            SpriteManager::createTextSprite(message, MailTables::getTimeLeft(lang), 40.f, -10.f, 80.f, 16.f,
                                            18.f, 0xFF159EA6u, 1, true, false);
            // Seconds remaining of the seven days: a mail received two days ago has 604800 -
            // 172800 = 432000 left, which is five days.
            const long long left = MAIL_LIFE - (now - static_cast<long long>(mail->time));
            // A receive time ahead of the clock is as expired as one past the week.
            const bool expired = left <= 0 || static_cast<long long>(mail->time) > now;
            const char* time = expired ? MailTables::getTimeOver(lang)
                                       : GameUtil::getDayTimesStr(left, MailTables::getTimeUnits(lang));
            mTimeTexts.back() = SpriteManager::createTextSprite(message, time, 135.f, -10.f, 120.f, 16.f,
                                                                18.f, 0xFFEC6200u, 1, true, false);
            // An expired mail gets no take button. Its new state also keeps it from being marked
            // as new below.
            if (expired) {
                mail->state = MailData::STATE_EXPIRED;
            } else {
                const bool gift = mail->type == 1 || mail->type >= 10;
                eng::Node* take = SpriteManager::createSprite(
                    row, gift ? "mailbox_popup_btn_get_gift.png" : "mailbox_popup_btn_get_item.png", 279.f,
                    32.f, true);
                if (take != nullptr) {
                    take->setTag(TAG_TAKE);
                    // The row number rides in the low 16 bits of the group: row 3 gives 0x20003,
                    // and the touch callbacks mask it out again.
                    mTouch.addSprite(take, GROUP_TAKE | r);
                }
            }
        }
        if (mail->state == MailData::STATE_NEW) {
            eng::Node* mark = SpriteManager::createSprite(row, "icon_new_mailbox.png", 27.f, 34.f, true);
            if (mark != nullptr) {
                eng::Action* pulse = eng::RepeatForever::create(eng::Sequence::create(
                    eng::ScaleTo::create(0.5f, 0.75f), eng::ScaleTo::create(0.5f, 1.f)));
                pulse->setTag(kTagPulse);
                mark->runAction(pulse);
            }
            // Marked as seen once the row is drawn, so the same mail gets no new mark the next
            // time a row is made for it.
            mail->state = MailData::STATE_SEEN;
        }
    } else {
        readDoneMail(r, false);
    }
}

eng::Node* MailBoxPopup::getRowPart(int r, int tag) const {
    eng::Node* row = getRow(r);
    return row != nullptr ? row->getChildByTag(tag) : nullptr;
}

eng::Node* MailBoxPopup::getTimeText(int r) const {
    return r >= 0 && r < static_cast<int>(mTimeTexts.size()) ? mTimeTexts[r] : nullptr;
}

// Swaps the row from message to reward. With notify the mail is first read in the game data, when
// it belongs to the mailbox, and the owner hears of it last, after data and row have changed.
// Without notify it just sets the look of a row that was received earlier. Rows not yet made are
// ignored.
void MailBoxPopup::readDoneMail(int row, bool notify) {
    if (mGameData == nullptr || row < 0 || row >= getRowsMade()) return;
    if (notify && row < mCntBox) mGameData->readMail(row, false, false);
    if (eng::Node* message = getRowPart(row, TAG_MESSAGE)) message->setVisible(false);
    if (eng::Node* reward = getRowPart(row, TAG_REWARD)) reward->setVisible(true);
    if (notify && mOwner) mOwner->callbackPopup(KIND, EVENT_TAKEN, 0, 0, 0);
}

// ---------------------------------------------------------------- scrolling

void MailBoxPopup::moveList(float y, bool glide) {
    // The lower end allows the extra 30 points only during a drag, while the upper end allows them
    // at any time. With ten rows the range is 292 to 713 in a drag and 292 to 683 otherwise.
    mListY = std::max(TOP_Y - kOverscroll, std::min(y, getMaxListY(mDragging)));
    mFirst = static_cast<int>(std::lround((mListY - TOP_Y) / ROW_H));
    if (mSpriteList == nullptr) return;
    // A snap still running would go on moving the node away from the new position. With glide,
    // mListY and mFirst hold the target at once, while the node takes 0.1 s to reach it.
    mSpriteList->stopActionByTag(kTagSnap);
    if (glide) {
        eng::Action* a = eng::MoveTo::create(kSnap, eng::Vec2(mSpriteList->getPositionX(), mListY));
        a->setTag(kTagSnap);
        mSpriteList->runAction(a);
    } else {
        mSpriteList->setPositionY(mListY);
    }
}

void MailBoxPopup::scrollItemList(float dy) {
    moveList(mListY + dy, false);
}

// Settles the list on a whole row, or on its end position when the row would leave a gap below.
// With ten rows, row 6 would need y 754; the limit gives 683, and moveList then sets mFirst to 5.
void MailBoxPopup::endScrollscrollItemList() {
    const int rows = std::max(0, mCntRows - 1);
    mFirst = std::max(0, std::min(mFirst, rows));
    const float y = std::min(TOP_Y + ROW_H * mFirst, getMaxListY(false));
    moveList(y, true);
}

// ---------------------------------------------------------------- touches

bool MailBoxPopup::onTouchEvent(TOUCH_DATA& touch) {
    // The callbacks receive positions relative to the touched node, but the fast scroller works
    // with the touch position itself, so it is kept here first.
    mTouchX = touch.x;
    mTouchY = touch.y;
    return BasePopup::onTouchEvent(touch);
}

eng::Node* MailBoxPopup::callbackTouchDown(eng::Node* node, int group, int multiCount, float rateX,
                                           float rateY) {
    if (!isActivePopup()) return nullptr;
    const bool closeShown = mSpriteClose != nullptr && mSpriteClose->isVisible();
    if (node == mSpriteClose)
        return closeShown ? BasePopup::callbackTouchDown(node, group, multiCount, rateX, rateY) : nullptr;
    if (mStep != STEP_READY) return nullptr;
    if (group == GROUP_LIST) {
        mDragging = false;
        // rateY is 1 at the top of the window. At 0.5 with mFirst 2, (0.5 * 359) / 72 is 2.49, cut
        // to 2, so row 4 is pressed. A touch below the last row is refused and starts no drag.
        const int row = static_cast<int>((1.f - rateY) * WINDOW_H / ROW_H) + mFirst;
        if (row < 0 || row >= mCntRows) return nullptr;
        mPressedRow = row;
        mDownRateY = mLastRateY = rateY;
        if (mSpriteList) mSpriteList->stopActionByTag(kTagSnap);
        SpriteTouchManager::setFastScrollTouchDown(mSpriteList, TOP_Y, getMaxListY(false), true, mTouchX,
                                                   mTouchY);
        return node;
    }
    if ((group & GROUP_TAKE) != 0) {
        const int row = group & 0xFFFF;
        // Buttons scrolled out of the window are still in the touch list; this keeps them from
        // reacting. With mFirst 2, rows 2 to 6 respond.
        if (row < mFirst || row > mFirst + kVisibleRows - 1) return nullptr;
        return BasePopup::callbackTouchDown(node, group, multiCount, rateX, rateY);
    }
    return nullptr;
}

eng::Node* MailBoxPopup::callbackTouchMove(eng::Node* node, int group, int multiCount, float rateX,
                                           float rateY) {
    if (!isActivePopup()) return nullptr;
    if (group == GROUP_LIST) {
        if (!mDragging && std::fabs(rateY - mDownRateY) > kDragRate) {
            mDragging = true;
            mPressedRow = -1;
        }
        if (mDragging) {
            scrollItemList((rateY - mLastRateY) * WINDOW_H);
            SpriteTouchManager::setFastScrollTouchMove(mTouchX, mTouchY);
        }
        // Updated before the drag begins as well, so the first scroll covers the latest move and
        // the list doesn't jump by the whole threshold.
        mLastRateY = rateY;
        return node;
    }
    return BasePopup::callbackTouchMove(node, group, multiCount, rateX, rateY);
}

eng::Node* MailBoxPopup::callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX,
                                         float rateY) {
    (void)multiCount;
    (void)rateX;
    (void)rateY;
    if (!isActivePopup()) return nullptr;
    if (group == GROUP_LIST) {
        if (mDragging) {
            mDragging = false;
            SpriteTouchManager::startFastScrolling();
            // A release without enough speed may start no fling; then the list snaps right away
            // instead of at the end of the motion in doAction.
            mFling = SpriteTouchManager::isFastScrolling();
            if (!mFling) endScrollscrollItemList();
        }
        mPressedRow = -1;
        return node;
    }
    SpriteManager::touchUpBtnSprite(node, 0, 1.0f, 0.1f);
    if (node == mSpriteClose) {
        closePopup();
    } else if ((group & GROUP_TAKE) != 0) {
        node->setVisible(false);
        // The button leaves the touch list before the reward is taken, so the row can't be taken
        // twice.
        mTouch.removeSprite(node);
        readDoneMail(group & 0xFFFF, true);
    }
    return node;
}

void MailBoxPopup::keyBackClicked() {
    if (chkInputEvent(nullptr)) closePopup();
}

void MailBoxPopup::closePopup() {
    // The visible close button is the permission to close, for the back key too: it is hidden
    // while the list is requested, up to WAIT_CLOSE, and while rows are made.
    if (mSpriteClose == nullptr || !mSpriteClose->isVisible()) return;
    SpriteTouchManager::stopFastScrolling();
    mFling = false;
    // The touch list refers to take buttons inside the rows, so it is emptied before the rows are
    // removed.
    mTouch.clearSprites();
    for (eng::Node* row : mRows) {
        if (row != nullptr) row->removeFromParentAndCleanup(true);
    }
    mRows.clear();
    mTimeTexts.clear();
    if (mGameData != nullptr) {
        // Mails are cleared after the rows are gone, because clearing changes the positions that
        // row numbers stand for.
        mGameData->clearMailAll(true);
        mGameData->clearMailAUseAll();
    }
    BasePopup::closePopup();
    GameData::initUserIDGFFriendList();
}
