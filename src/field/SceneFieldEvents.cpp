// The hole event (a coin bet on the tee of par-3 and par-5 holes), the roulette after a hole
// under par, and the order in which their popups and prize mails come before the hole result.
#include <climits>

#include "core/JString.h"
#include "data/GameBaseData.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/NetworkManager.h"
#include "data/Sound.h"
#include "engine/scene/Node.h"
#include "field/Field.h"
#include "field/FieldTexts.h"
#include "field/Player.h"
#include "field/Roulette.h"
#include "field/SceneField.h"
#include "front/GetItemPopup.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "scene/BaseLayer.h"
#include "sprite/SpriteAnimater.h"
#include "sprite/SpriteManager.h"

// Runs the coin bet offered on the tee and the roulette after a hole under par, and shows their
// outcomes one after another before the hole result. chkEvent makes the offer, acceptEvent takes
// the stake and chkFinishHoleEvents settles it, with progress kept as bits in mEventState. Prizes
// go out as mail, and mSendMail remembers the mail whose popup is still to come. In
// STATE_HOLE_FINISH the closing of one popup opens the next, until openHoleResult ends the chain.
Roulette* SceneField::mRoulette = nullptr;
// Set once the tee has been examined, whether or not a bet was offered, so a hole gets at most one
// offer; initHoleEvents clears it.
bool SceneField::mIsEventChecked = false;
// A mulligan loses an accepted bet whatever the shot count; the flag lasts until initHoleEvents.
bool SceneField::mIsEventMulligan = false;

namespace {

constexpr int kLogHIOEvent = 22;
constexpr int kLogAlbatrossEvent = 23;
constexpr int kCoinShopOffer = 14;  // the generic popup that offers the coin shop

bool shown(const eng::Node* n) {
    return n != nullptr && n->isVisible();
}

void setText(eng::Node* node, const char* text) {
    // Null and empty texts become a single space, so changeText is always given at least one
    // character.
    if (node != nullptr) SpriteManager::changeText(node, text != nullptr && text[0] != '\0' ? text : " ");
}

void setCoinsText(eng::Node* node, int coins) {
    JString t(coins);
    t.addString("G");
    setText(node, t.getChars());
}

}  // namespace

// ---------------------------------------------------------------- texts and stakes

bool SceneField::getEventStake(int par, float metres, int& stake, int& prize) {
    // Both outputs are cleared first, so a par other than 3 or 5 leaves them at 0 and returns
    // false.
    stake = prize = 0;
    if (par == 3) {
        // The limits belong to the higher stake: 120 metres already costs 400 and pays 1200, while
        // 119 costs 300 and pays 900.
        stake = metres >= 180.f ? 500 : metres >= 120.f ? 400 : 300;
        prize = stake * 3;
    } else if (par == 5) {
        // A par 5 pays five times the stake: 450 metres costs 500 and pays 2500.
        stake = metres >= 450.f ? 500 : metres >= 330.f ? 400 : 300;
        prize = stake * 5;
    }
    return stake > 0;
}

const char* SceneField::getTxtEventTitle(int state, int language) {
    // The bits are tested singly, so the title is still found after the accepted, won or lost bits
    // have joined the state.
    if ((state & EVENT_HIO) != 0) return FieldTexts::get(FieldTexts::TXT_EVENT_TITLE_HIO, language);
    if ((state & EVENT_ALBATROSS) != 0)
        return FieldTexts::get(FieldTexts::TXT_EVENT_TITLE_ALBATROSS, language);
    return "";
}

const char* SceneField::getTxtEventContent(int state, int language) {
    if ((state & EVENT_HIO) != 0) return FieldTexts::get(FieldTexts::TXT_EVENT_HIO, language);
    if ((state & EVENT_ALBATROSS) != 0) return FieldTexts::get(FieldTexts::TXT_EVENT_ALBATROSS, language);
    return "";
}

// ---------------------------------------------------------------- the offer on the tee

void SceneField::initEventData() {
    // Forgets the bet and hides its banner, but leaves the popups and mIsEventChecked alone.
    mEventState = 0;
    mEventPrice = 0;
    mEventRwrd = 0;
    if (mSpriteEventOnTitleBG != nullptr) mSpriteEventOnTitleBG->setVisible(false);
}

void SceneField::initHoleEvents() {
    initEventData();
    mIsEventChecked = false;
    mIsEventMulligan = false;
    // A prize popup still pending belongs to the hole before.
    mSendMail = 0;
}

bool SceneField::chkEvent() {
    if (mIsEventChecked) return false;
    Player* p = mCurPlayer;
    HoleResult* hole = getHoleResult();
    // Returning before the flag is set lets a later call try again, for instance once the ball
    // lies on the tee with no shot counted.
    if (p == nullptr || hole == nullptr || p->groundState != Player::LIE_TEE || hole->getShots() != 0)
        return false;
    mIsEventChecked = true;
    initEventData();
    // Course rounds only: no bet in missions, matches or the tutorial.
    if (mFieldGubun != 0) return false;
    int stake = 0, prize = 0;
    if (!getEventStake(mHoleInfo.par, getHoleDstMeter(), stake, prize)) return false;
    mEventState = mHoleInfo.par == 3 ? EVENT_HIO : EVENT_ALBATROSS;
    mEventPrice = stake;
    mEventRwrd = prize;
    openEventPopup();
    // openEventPopup may have dropped the event for lack of a picture, so the visible popup
    // decides the answer.
    return isOpenEventPopup();
}

void SceneField::openEventPopup() {
    // Without its picture nothing can be answered: no event on this hole.
    if (mSpriteEventPopup == nullptr) {
        initEventData();
        return;
    }
    const int lang = GameBaseData::sLANGUAGE;
    setText(mSpriteEventPopTitle, getTxtEventTitle(mEventState, lang));
    setText(mSpriteEventPopContent, getTxtEventContent(mEventState, lang));
    setCoinsText(mSpriteTxtEventPopRwd, mEventRwrd);
    setCoinsText(mSpriteTxtEventPopPrice, mEventPrice);
    mSpriteEventPopup->setVisible(true);
    mSpriteEventPopup->setScale(1.f);
    SpriteAnimater::appearPop(mSpriteEventPopup, true, false);
    playSound(SND_POPUP_OPEN1);
}

void SceneField::closeEventPopup() {
    // Closing without accepting forgets the offer. acceptEvent calls closeEventPop by itself,
    // because the stake and prize must last until the hole is settled.
    initEventData();
    closeEventPop();
}

bool SceneField::isOpenEventPopup() const {
    return shown(mSpriteEventPopup);
}

bool SceneField::acceptEvent() {
    // The popup must be on screen and one of the two bets must be on offer; otherwise no coins are
    // touched.
    if (!isOpenEventPopup() || (mEventState & (EVENT_HIO | EVENT_ALBATROSS)) == 0) return false;
    GameData* data = getGameData();
    if (data == nullptr) return false;
    const long long coins = data->getCoins();
    // Short of the stake: the coin shop is offered and the event stays offered.
    const bool covered = PopupManager::mPopup != nullptr
                             ? PopupManager::mPopup->chkCntValue(kCoinShopOffer, this, coins, -mEventPrice,
                                                                 LLONG_MAX, nullptr, nullptr)
                             : coins >= mEventPrice;
    // The balance is compared again even when the popup reports the stake as covered, so that the
    // deduction below cannot exceed the coins read above.
    if (!covered || coins < mEventPrice) return false;
    mEventState |= EVENT_ACCEPTED;
    CHG_LOG_ log;
    // The log entry carries a reason of its own for each of the two bets.
    log.reason = static_cast<uint8_t>((mEventState & EVENT_HIO) != 0 ? kLogHIOEvent : kLogAlbatrossEvent);
    data->addCoins(-mEventPrice, &log);
    closeEventPop();
    if (mSpriteEventOnTitleBG != nullptr) {
        setText(mSpriteTxtEventOnTitle, getTxtEventTitle(mEventState, GameBaseData::sLANGUAGE));
        mSpriteEventOnTitleBG->setVisible(true);
    }
    return true;
}

void SceneField::setEventMulligan() {
    mIsEventMulligan = true;
}

// ---------------------------------------------------------------- the end of the hole

bool SceneField::chkFinishHoleEvents() {
    // A bet already marked won or lost is not settled again, so its prize cannot be mailed twice.
    const bool accepted =
        (mEventState & EVENT_ACCEPTED) != 0 && (mEventState & (EVENT_WON | EVENT_LOST)) == 0;
    if (accepted) {
        HoleResult* hole = getHoleResult();
        const int shots = hole != nullptr ? hole->getShots() : 0;
        // The count must match exactly, 1 or 2 shots, with no mulligan used. A missing hole result
        // counts as 0 shots and so loses.
        const bool won = !mIsEventMulligan && (((mEventState & EVENT_HIO) != 0 && shots == 1) ||
                                               ((mEventState & EVENT_ALBATROSS) != 0 && shots == 2));
        if (won)
            mEventState |= EVENT_WON;
        else
            mEventState |= mIsEventMulligan ? (EVENT_LOST | EVENT_MULLIGAN) : EVENT_LOST;
        openEventRsltPopup(won);
        // Without its picture the result goes on as if its OK had been pressed.
        if (!isOpenEventRsltPopup()) closeEventRsltPopup();
        return true;
    }
    const int score = getHoleScore();
    // False leaves the hole result to the caller; true means that this chain opens it, at once or
    // after its popups.
    if (!chkOpenRoulette(score)) return false;
    GameData* data = getGameData();
    openRoulette(score, data != nullptr ? data->getUseCaddieID() : 0);
    return true;
}

void SceneField::openEventRsltPopup(bool won) {
    // The prize is mailed before the picture is tested, so a win is paid even when the popup
    // cannot be shown. Its get-item popup is requested only if the mail was added.
    if (won) {
        const int type = (mEventState & EVENT_HIO) != 0 ? MAIL_EVENT_HIO : MAIL_EVENT_ALBATROSS;
        if (GameData* data = getGameData();
            data != nullptr && data->addMail(type, 1, 0, mEventRwrd, 0) != nullptr)
            setSendMailOpenPop(type);
        playSound(SND_EVENT_OK);
    }
    playSound(SND_POPUP_OPEN1);
    if (mSpriteEventRsltPopup == nullptr) return;
    const int lang = GameBaseData::sLANGUAGE;
    setText(mSpriteEventRsltPopTitle, getTxtEventTitle(mEventState, lang));
    if (mSpriteEventRsltPopTxt != nullptr) mSpriteEventRsltPopTxt->setVisible(won);
    if (won) setCoinsText(mSpriteTxtEventRsltPopRwd, mEventRwrd);
    if (mSpriteEventPopRsltOK != nullptr) mSpriteEventPopRsltOK->setVisible(won);
    if (mSpriteEventPopRsltFail != nullptr) mSpriteEventPopRsltFail->setVisible(!won);
    // The mulligan note shows only on a loss that a mulligan caused.
    if (mSpriteTxtEventPopRsltFailMllgn != nullptr)
        mSpriteTxtEventPopRsltFailMllgn->setVisible(!won && (mEventState & EVENT_MULLIGAN) != 0);
    mSpriteEventRsltPopup->setVisible(true);
    mSpriteEventRsltPopup->setScale(1.f);
    SpriteAnimater::appearPop(mSpriteEventRsltPopup, true, false);
}

void SceneField::closeEventRsltPopup() {
    // The bet is cleared, but mSendMail is kept, since closeRoulette needs it to open the prize
    // popup. Outside STATE_HOLE_FINISH nothing follows.
    closeEventResultPop();
    initEventData();
    if (mCurState->mState != STATE_HOLE_FINISH) return;
    // The event's prize mail first; the roulette or the hole result follow when it closes.
    if (closeRoulette()) return;
    const int score = getHoleScore();
    if (chkOpenRoulette(score)) {
        GameData* data = getGameData();
        openRoulette(score, data != nullptr ? data->getUseCaddieID() : 0);
    } else {
        openHoleResult(true);
    }
}

bool SceneField::isOpenEventRsltPopup() const {
    return shown(mSpriteEventRsltPopup);
}

// ---------------------------------------------------------------- the roulette

bool SceneField::chkOpenRoulette(int score) {
    // Only a score below par earns the wheel, and mFieldGubun 1 is left out.
    return mFieldGubun != 1 && score < 0;
}

void SceneField::openRoulette(int score, int caddie) {
    // Without the wheel's pictures there is nothing to spin: the hole result follows.
    if (mRoulette == nullptr || mRoulette->getSpritePopup() == nullptr) {
        openHoleResult(true);
        return;
    }
    mRoulette->openPopup(this, score, caddie, false);
}

// True means that a get-item popup has opened and callbackPopup will carry on when it closes; on
// false the caller moves on by itself.
bool SceneField::closeRoulette() {
    // A get-item popup that cannot show would never report its close: the request is dropped.
    GetItemPopup* pop = PopupManager::mPopGetItem;
    if (pop == nullptr || pop->getSpritePopup() == nullptr) {
        if ((mSendMail & 0x10000) != 0) mSendMail = 0;
        return false;
    }
    return chkOpenGetItemPop();
}

bool SceneField::isOpenRoulette() {
    return mRoulette != nullptr && mRoulette->isOpenPopup(nullptr);
}

void SceneField::callbackPopup(int kind, int event, int value, int extra1, int extra2) {
    if (callbackPopupShops(kind, event)) return;
    if (kind == Roulette::KIND) {
        if (event == Roulette::EVENT_RESULT) {
            // The prize travels by mail; its popup opens when the wheel is closed.
            if (GameData* data = getGameData();
                data != nullptr && data->addMail(MAIL_ROULETTE, value, extra1, extra2, 0))
                setSendMailOpenPop(MAIL_ROULETTE);
        } else if (event == POPUP_EVENT_CLOSE && mCurState->mState == STATE_HOLE_FINISH && !closeRoulette()) {
            // Reached when no prize popup was opened; otherwise the hole result waits for the
            // close of that popup.
            openHoleResult(true);
        }
        return;
    }
    if (kind == GetItemPopup::KIND && event == POPUP_EVENT_CLOSE && (mSendMail & 0x20000) != 0) {
        // The low 16 bits hold the mail type and the bits above are flags: 0x20007 gives type 7.
        const int type = mSendMail & 0xFFFF;
        if (mCurState->mState == STATE_HOLE_FINISH &&
            (type == MAIL_ROULETTE || type == MAIL_EVENT_HIO || type == MAIL_EVENT_ALBATROSS)) {
            // Cleared before the next popup opens, so that closing the wheel later does not find
            // this finished request.
            mSendMail = 0;
            addTicket(0);  // the item displays follow the profile
            const int score = getHoleScore();
            // A bet's prize may still be followed by the wheel. The wheel's own prize may not, or
            // a score under par would open it again without end.
            if (type != MAIL_ROULETTE && chkOpenRoulette(score)) {
                GameData* data = getGameData();
                openRoulette(score, data != nullptr ? data->getUseCaddieID() : 0);
            } else {
                openHoleResult(true);
            }
            return;
        }
    }
    // Get-item closes that match no prize of this chain also end up here, with the other popups.
    SceneBase::callbackPopup(kind, event, value, extra1, extra2);
}

// ---------------------------------------------------------------- pictures, frames, input

void SceneField::createRoulette() {
    if (mLayer == nullptr) return;
    if (mRoulette == nullptr) mRoulette = new Roulette();
    // The wheel object is static and made once, while its pictures belong to a layer; the old ones
    // are cleared before new ones are made on the present layer.
    mRoulette->clearSprites();
    mRoulette->createSprites(mLayer);
}

void SceneField::clearUIEvents() {
    // The object itself stays for the next createRoulette.
    if (mRoulette != nullptr) mRoulette->clearSprites();
}

bool SceneField::chckEventPopupAction() {
    const bool roulette = isOpenRoulette();
    if (!roulette && !isOpenEventPopup() && !isOpenEventRsltPopup()) return false;
    // The field is paused on the first step that finds a popup open, and the isPaused test keeps
    // later steps from repeating it. Nothing here resumes it.
    if (mLayerField != nullptr && !mLayerField->isPaused()) mLayerField->pauseRecursive();
    if (roulette) mRoulette->doAction();
    return true;
}

bool SceneField::chkTouchRoulette(TOUCH_DATA& data) {
    // An open pause popup comes before the wheel, so touches are not passed to the wheel beneath
    // it.
    if (mPop.pauseOpen || !isOpenRoulette()) return false;
    mRoulette->onTouchEvent(data);
    return true;
}

bool SceneField::keyBackEvents() {
    // The bet's result is asked before the wheel, in the order in which they appear. An open offer
    // is not handled here and gives false.
    if (isOpenEventRsltPopup()) {
        closeEventRsltPopup();
        return true;
    }
    if (isOpenRoulette()) {
        mRoulette->keyBackClicked();
        return true;
    }
    return false;
}
