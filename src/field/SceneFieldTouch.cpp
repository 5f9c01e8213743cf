// Touches in the round: the screen's layers from the top, the button tables of the HUD and the
// popups, and the field's own touch by state. The camera they move is in SceneFieldCamera.cpp.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "data/MissionData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "field/BallDirectGuide.h"
#include "field/Box2DManager.h"
#include "field/Caddie.h"
#include "field/Field.h"
#include "field/Golfer.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "front/BasePopup.h"
#include "front/PopupManager.h"
#include "screen/SceneData.h"
#include "screen/TouchQueue.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"

// ---------------------------------------------------------------- queued touches

bool SceneField::onTouchEvent(int action, int touch, float x, float y) {
    // While the pause popup is open the raw touch is refused here, before the coin-time checks see
    // it.
    if (mPop.pauseOpen) return false;
    return onTouchEventInField(action, touch, x, y);
}

// Runs the coin-time gate for a raw touch. When chckCoinTimeOnTouch refuses, the result is false
// and a press is not handed to chckCoinTimeTouchDown either. The finger's number and its place
// play no part.
bool SceneField::onTouchEventInField(int action, int, float, float) {
    if (!chckCoinTimeOnTouch()) return false;
    if (action == TouchQueue::DOWN) chckCoinTimeTouchDown();
    return true;
}

// This overload takes nothing, so as the last entry of kLayers in onTouchEvent it lets the touch
// go on to SceneBase::onTouchEvent.
bool SceneField::onTouchEventInField(TOUCH_DATA&) {
    return false;
}

void SceneField::onTouchEvent(TOUCH_DATA& data) {
    // A scene that is not shown drops the touch altogether; the base class does not get it either.
    if (!isShowScene()) return;
    using Take = bool (*)(SceneField&, TOUCH_DATA&);
    // The screen from the top; the first that takes the touch ends it.
    static constexpr Take kLayers[] = {
        // the ticket animation swallows every touch; the notice popup takes them
        [](SceneField& r, TOUCH_DATA& d) { return r.chkTouchItemsPopups(d); },
        [](SceneField& r, TOUCH_DATA& d) { return r.chkTouchRoulette(d); },
        [](SceneField& r, TOUCH_DATA& d) { return r.touchHudButtons(d); },
        // an open popup takes every touch its buttons did not
        [](SceneField& r, TOUCH_DATA&) { return r.mPop.pauseOpen || r.isOpenFieldPopup(); },
        [](SceneField& r, TOUCH_DATA& d) { return r.onTouchEventInField(d); },
    };
    // The order of the table is the rule. touchHudButtons stands before the popup test because the
    // popups' own buttons are reached through it; with the test first, an open popup would swallow
    // the touches meant for them.
    for (Take take : kLayers)
        if (take(*this, data)) return;
    SceneBase::onTouchEvent(data);
}

// mIsHudTouch remembers where the press landed. Press a button, slide off it and lift: all three
// calls return true and reach mSpriteTouch. Press the field and slide over a button: the flag is
// false and the button gets nothing. Fingers other than 0 are left to the layers below.
bool SceneField::touchHudButtons(TOUCH_DATA& data) {
    // One finger at a time: one that went down on a button stays with it until it is lifted,
    // and the field never sees it.
    if (data.touch != 0) return false;
    if (data.action == TouchQueue::DOWN) {
        mIsHudTouch = mSpriteTouch.onTouchEvent(data);
        return mIsHudTouch;
    }
    if (!mIsHudTouch) return false;
    mSpriteTouch.onTouchEvent(data);
    // The flag falls after mSpriteTouch has had the lift, and the lift still counts as taken, so
    // the field does not see a release without its press.
    if (data.action == TouchQueue::UP) mIsHudTouch = false;
    return true;
}

// Keeps two points: the one where the finger went down, which stays until the next press, and the
// last one seen. touchMove measures the drag threshold from the first and each step from the
// second.
void SceneField::setTouchXY(TOUCH_DATA& data, bool down) {
    if (down) {
        mTPointDX = data.x;
        mTPointDY = data.y;
    }
    mTPointX = data.x;
    mTPointY = data.y;
}

bool SceneField::chkFieldScrollNZoom() {
    return true;
}

// The current state's row has the first say on a press. The one mode set here is TOUCH_SPIN; a
// finger whose mode is still TOUCH_NONE is ignored by touchMove. getStateRow must give a row for
// the state, though the row's touch may be null.
void SceneField::touchDown(TOUCH_DATA& data) {
    const StateRow* row = getStateRow(mCurState->mState);
    const bool taken = row->touch != nullptr && row->touch(*this, TouchQueue::DOWN, data);
    // A spin tap is counted on the press, not on the swipe that follows, so a tap without sideways
    // movement uses one up too. At MAX_SPIN_TAPS further presses leave the mode as it is.
    if (!taken && mIsSpinTimeVisible && mCntSpin < MAX_SPIN_TAPS) {
        mTouchMode = TOUCH_SPIN;
        ++mCntSpin;
    }
    // Both points start at the press, so the first move is measured from it.
    setTouchXY(data, true);
}

namespace {
// On the green a club may be chosen in a running boss mission and not otherwise. Elsewhere it may
// be chosen unless one of the two one-club missions is running; a one-club type whose mission
// state is not 1 does not restrict it.
bool clubChoiceAllowed(int lie) {
    const bool running = SceneField::mMissionState == 1;
    if (lie == Player::LIE_GREEN) return running && SceneField::mMissionType == MISSION_BOSS;
    return !(running && (SceneField::mMissionType == MISSION_ONE_CLUB_NO_PUTT ||
                         SceneField::mMissionType == MISSION_ONE_CLUB));
}
}  // namespace

// Works in three steps: a pinch overrides the rest, an undecided field touch may turn into a drag,
// and then the mode decides what this step moves. The last point is renewed at the end, because
// the steps are differences from it.
void SceneField::touchMove(TOUCH_DATA& data) {
    if (mTouchMode == TOUCH_NONE) return;
    if (isOnPinchZoom()) {
        // touchMove has no way out of TOUCH_PINCH, so a finger left on the screen after a pinch
        // does not begin to scroll the field; touchUp ends the mode.
        mTouchMode = TOUCH_PINCH;
        return;
    }
    if (mTouchMode == TOUCH_FIELD) {
        const float dx = data.x - mTPointDX, dy = data.y - mTPointDY;
        // One axis reaching DRAG_POINTS is enough to decide. A tie goes to the field: equal
        // distances across and up scroll sideways. Once a drag is chosen it is not weighed again
        // for this finger. When a club drag is not allowed the mode stays TOUCH_FIELD, so the same
        // finger can still become a sideways drag later.
        if (std::fabs(dx) >= DRAG_POINTS || std::fabs(dy) >= DRAG_POINTS) {
            if (std::fabs(dx) >= std::fabs(dy)) {
                mTouchMode = TOUCH_DRAG_FIELD;
            } else if (mCurState->mState != STATE_PREVIEW && mCurPlayer != nullptr &&
                       clubChoiceAllowed(mCurPlayer->groundState)) {
                mTouchMode = TOUCH_DRAG_CLUB;
                setControlClub();
            }
        }
    }
    switch (mTouchMode) {
        case TOUCH_DRAG_FIELD:
            // The layer moves twice as far as the finger: a step from x 100 to 110 shifts it by
            // 20. Its y is passed back unchanged.
            if (mLayerField != nullptr)
                setPositionFieldLayer(mLayerField->getPositionX() + 2.f * (data.x - mTPointX),
                                      mLayerField->getPositionY(), true);
            break;
        case TOUCH_DRAG_CLUB:
            // The sign is turned, so a falling y gives a positive scroll: from 300 to 295 the call
            // is scrollClub(10).
            scrollClub(2.f * (mTPointY - data.y));
            break;
        case TOUCH_SPIN:
        case TOUCH_SPIN_LEFT:
        case TOUCH_SPIN_RIGHT:
            // The direction is that of the last step, not of the whole swipe: 100, 90, 95 ends as
            // TOUCH_SPIN_RIGHT. A step with the same x keeps the direction found before.
            if (data.x < mTPointX)
                mTouchMode = TOUCH_SPIN_LEFT;
            else if (data.x > mTPointX)
                mTouchMode = TOUCH_SPIN_RIGHT;
            break;
        default:
            break;
    }
    // Must come after the switch; done earlier, each step above would be zero.
    setTouchXY(data, false);
}

// The mode is copied before the state's handler runs, so the spin and pinch endings below go by
// the mode the finger had, whatever the handler does to mTouchMode. The handler's result is not
// used.
void SceneField::touchUp(TOUCH_DATA& data) {
    const int mode = mTouchMode;
    if (const StateRow* row = getStateRow(mCurState->mState); row->touch != nullptr) row->touch(*this, TouchQueue::UP, data);
    // A finger still in plain TOUCH_SPIN never moved sideways and gives no spin, though its tap
    // was counted in touchDown.
    if (mode == TOUCH_SPIN_LEFT || mode == TOUCH_SPIN_RIGHT) setSpinBall(mode == TOUCH_SPIN_LEFT);
    if (mode == TOUCH_PINCH) mPinch.centred = false;
    mTouchMode = TOUCH_NONE;
    setTouchXY(data, false);
}

// ---------------------------------------------------------------- button tables

namespace {

using Hit = SceneField::TouchHit;
using Route = SceneField::TouchRoute;
using Layer = SceneField::TouchLayer;

// Getters of the statics that hold the buttons (a static may be empty: then nothing matches it).
template <auto* Slot>
eng::Node* at() {
    // The template takes the address of the static and reads it at each call. So the tables can be
    // constants while the button they name is built, rebuilt or still null.
    return *Slot;
}
template <auto* Slots, int I>
eng::Node* atIndex() {
    return (*Slots)[I];
}

// A button's action that is one call of the round.
template <auto Op>
eng::Node* call(SceneField& r, const Hit& h) {
    (r.*Op)();
    return h.node;
}

// The press effect of a button. Its counterpart is touchUpBtnSprite, which runRoute calls on
// release before the button's own action, or releaseOnly where no action may follow.
eng::Node* press(SceneField&, const Hit& h) {
    SpriteManager::touchDownBtnSpriteScale(h.node, 0.9f, 0.05f);
    return h.node;
}

// Does nothing but claim the touch: as the pause layer's handler for moves it ends the walk in
// routeButtonTouch, so a control held under the popup gets no more moves.
eng::Node* keep(SceneField&, const Hit& h) {
    return h.node;
}

eng::Node* releaseOnly(SceneField&, const Hit& h) {
    SpriteManager::touchUpBtnSprite(h.node, 0, 1.f, 0.1f);
    return h.node;
}

// The place is given relative to the button, 0 to 1 on both axes with the edges included: 1 still
// counts as on the button, 1.01 does not.
bool inside(float rx, float ry) {
    return rx >= 0.f && rx <= 1.f && ry >= 0.f && ry <= 1.f;
}

// Takes the length from the array itself, so a row added to a table is counted without a second
// number to keep in step.
template <size_t N>
constexpr int countOf(const Route (&)[N]) {
    return static_cast<int>(N);
}

// The two event popups have no open flag in mPop here; their sprite being visible is what counts
// as open, and a missing sprite counts as closed.
bool shown(const eng::Node* n) {
    return n != nullptr && n->isVisible();
}

}  // namespace

// Gives the constant tables that the routing below walks from first to last. The order is the
// priority. Each LAYER_POPUP entry needs an isOpen, because isOpenFieldPopup and isTopPopupButton
// call it without a null test; for other kinds a null isOpen means the layer is searched at all
// times.
const SceneField::TouchLayer* SceneField::getTouchLayers(int& count) {
    using R = SceneField;
    // A row reads: getter of the button, or null followed by a first tag and a count of tags; the
    // kind; then the handlers for press, move and release. The gauge adds a fourth, run for a lift
    // under the pause popup.
    constexpr int B = ROUTE_BUTTON;
    // A finger that was down before the pause popup opened lifts without effect under it.
    static constexpr Route kPause[] = {
        {at<&mSpritePausePopBtnContinue>, 0, 0, B, {press, nullptr, call<&R::closePausePop>}},
        {at<&mSpritePausePopBtnRetry>, 0, 0, B,
         {press, nullptr, [](R& r, const Hit& h) { return r.retryFromPause(h.node), h.node; }}},
        {at<&mSpritePausePopBtnSelMission>, 0, 0, B,
         {press, nullptr, [](R& r, const Hit& h) { return r.goMain(true), h.node; }}},
        {at<&mSpritePausePopBtnMain>, 0, 0, B,
         {press, nullptr, [](R& r, const Hit& h) { return r.goMain(false), h.node; }}},
    };
    // The curtains keep the finger: a release may close the popup one holds (a running
    // mission's goal, the course clear).
    static constexpr Route kCurtains[] = {
        {at<&mSpriteRectCurtain>, 0, 0, ROUTE_CONTROL,
         {nullptr, nullptr,
          [](R& r, const Hit& h) {
              // With the hole result lying over the mission result, or a mission no longer
              // running, the curtain closes nothing and the popup's own buttons are the way on.
              if (r.mPop.missionResultOpen && mMissionState == 1 && !r.mPop.holeResultOpen) r.closeMissionResult();
              return h.node;
          }}},
        {at<&mSpriteRectCurtainPop>, 0, 0, ROUTE_CONTROL,
         {nullptr, nullptr,
          [](R& r, const Hit& h) {
              // The test asks whether the course clear is the topmost open popup. With the
              // level-up popup above it, for instance, a release on the curtain leaves both open.
              if (r.mPop.fieldClearOpen && r.isTopPopupButton(mSpriteMissionFieldClearPop)) r.closeFieldClearPop();
              return h.node;
          }}},
    };
    static constexpr Route kChallenge[] = {
        {at<&mSpriteRsltChllngBtnYes>, 0, 0, B, {press, nullptr, call<&R::closeChallengePop>}},
        {at<&mSpriteRsltChllngBtnNo>, 0, 0, B, {press, nullptr, call<&R::closeChallengePop>}},
    };
    static constexpr Route kTrophy[] = {
        {at<&mSpriteTrophyOkBtn>, 0, 0, B, {press, nullptr, call<&R::closeTrophyPop>}},
    };
    static constexpr Route kKOItem[] = {
        {at<&mSpriteKOItemOkBtn>, 0, 0, B, {press, nullptr, call<&R::closeObjKOItemPop>}},
    };
    static constexpr Route kLevelUp[] = {
        {at<&mSpriteLvUpOkBtn>, 0, 0, B, {press, nullptr, call<&R::closeLevelUpPop>}},
    };
    static constexpr Route kReview[] = {
        {at<&mSpriteReviewPopBtnGo>, 0, 0, B, {press, nullptr, call<&R::followGameReview>}},
    };
    // A release anywhere closes the course clear.
    static constexpr Route kFieldClear[] = {
        {at<&mSpriteMissionFieldClearPop>, 0, 0, ROUTE_SHEET,
         {press, nullptr,
          [](R& r, const Hit& h) {
              // routeButtonTouch stops presses at the topmost popup but not releases, so a finger
              // that pressed this sheet before another popup opened over it can still arrive here.
              // The test keeps that release from closing the sheet underneath.
              if (r.mPop.fieldClearOpen && r.isTopPopupButton(h.node)) r.closeFieldClearPop();
              return h.node;
          }}},
    };
    static constexpr Route kMissionResult[] = {
        {atIndex<&mSpriteMissionBtnRetry, 0>, 0, 0, B,
         {press, nullptr, [](R& r, const Hit& h) { return r.useTicket(h.node, r.restartState(), true), h.node; }}},
        {atIndex<&mSpriteMissionBtnRetry, 1>, 0, 0, B,
         {press, nullptr, [](R& r, const Hit& h) { return r.useTicket(h.node, r.restartState(), true), h.node; }}},
        {at<&mSpriteMissionBtnHoleRecord>, 0, 0, B,
         {press, nullptr,
          [](R& r, const Hit& h) {
              r.closeMissionResult();
              r.openHoleResult(true);
              return h.node;
          }}},
        {atIndex<&mSpriteMissionBtnSelMission, 0>, 0, 0, B,
         {press, nullptr, [](R& r, const Hit& h) { return r.goMain(true), h.node; }}},
        {atIndex<&mSpriteMissionBtnSelMission, 1>, 0, 0, B,
         {press, nullptr, [](R& r, const Hit& h) { return r.goMain(true), h.node; }}},
    };
    // Until the hole result is decided, this button and the two after it still shrink and spring
    // back but do nothing. The test is made at the release, so a press made too early works if the
    // result is decided by then.
    static constexpr TouchHandler kNext = [](R& r, const Hit& h) {
        if (r.isHoleResultDecided()) r.useTicket(h.node, STATE_NEXT_HOLE, true);
        return h.node;
    };
    static constexpr TouchHandler kRetry = [](R& r, const Hit& h) {
        if (r.isHoleResultDecided()) r.useTicket(h.node, r.restartState(), true);
        return h.node;
    };
    static constexpr TouchHandler kMain = [](R& r, const Hit& h) {
        // goMain(true) is the same call as the mission-select buttons make, goMain(false) that of
        // the pause popup's main button; mFieldGubun 1 therefore leads to the missions.
        if (r.isHoleResultDecided()) r.goMain(mFieldGubun == 1);
        return h.node;
    };
    static constexpr Route kHoleResult[] = {
        {at<&mSpriteRsltCloseBtn>, 0, 0, B, {press, nullptr, call<&R::closeHoleResult>}},
        {atIndex<&mSpriteRsltBtnNext, 0>, 0, 0, B, {press, nullptr, kNext}},
        {atIndex<&mSpriteRsltBtnNext, 1>, 0, 0, B, {press, nullptr, kNext}},
        {atIndex<&mSpriteRsltBtnRetry, 0>, 0, 0, B, {press, nullptr, kRetry}},
        {atIndex<&mSpriteRsltBtnRetry, 1>, 0, 0, B, {press, nullptr, kRetry}},
        {atIndex<&mSpriteRsltBtnMain, 0>, 0, 0, B, {press, nullptr, kMain}},
        {atIndex<&mSpriteRsltBtnMain, 1>, 0, 0, B, {press, nullptr, kMain}},
        {atIndex<&mSpriteRsltBtnMain, 2>, 0, 0, B, {press, nullptr, kMain}},
    };
    static constexpr Route kEventResult[] = {
        {at<&mSpriteEventRsltPopOkBtn>, 0, 0, B, {press, nullptr, call<&R::closeEventRsltPopup>}},
    };
    static constexpr Route kEvent[] = {
        {at<&mSpriteEventPopBtnTry>, 0, 0, B,
         {press, nullptr, [](R& r, const Hit& h) { return r.acceptEvent(), h.node; }}},
        {at<&mSpriteEventPopBtnNo>, 0, 0, B, {press, nullptr, call<&R::closeEventPopup>}},
    };
    // The shot button and the gauge run the shot control; the view-range button holds the view.
    static constexpr Route kControls[] = {
        {at<&mSpriteShotBtn>, 0, 0, ROUTE_CONTROL,
         {[](R& r, const Hit& h) {
              r.setCtrlShot(0);
              // The mode is read after setCtrlShot(0), so the animation depends on the mode this
              // press left behind, not the one before it.
              if (mSpriteShotBtn != nullptr && mCtrlMode == 1) mSpriteShotBtn->startAnimate(0, 0.1f, false, false, 0);
              return h.node;
          },
          [](R& r, const Hit& h) { return r.setCtrlShot(1), h.node; },
          [](R& r, const Hit& h) { return r.setCtrlShot(2), h.node; }}},
        {at<&mSpriteGauge>, 0, 0, ROUTE_CONTROL,
         {[](R& r, const Hit& h) {
              // The press decides for the whole touch what the gauge means. In STATE_AIM a press
              // at rx 0.6 gives touchGauge(0.6) at once; in another state the gauge acts like the
              // shot button. The choice is stored because the state may be a different one by the
              // time of the release.
              r.mBook.gaugeDirect = r.mCurState->mState == STATE_AIM;
              if (r.mBook.gaugeDirect)
                  r.touchGauge(std::max(0.f, std::min(1.f, h.rx)));
              else
                  r.setCtrlShot(0);
              return h.node;
          },
          [](R& r, const Hit& h) {
              // The finger may slide past the ends while it holds the gauge: rx 1.3 is taken as 1,
              // rx -0.2 as 0. Moves count in STATE_GAUGE_POWER alone.
              if (r.mBook.gaugeDirect && r.mCurState->mState == STATE_GAUGE_POWER) r.touchGauge(std::max(0.f, std::min(1.f, h.rx)));
              return h.node;
          },
          [](R& r, const Hit& h) {
              // The release goes by the stored choice and not by the state, so that each press is
              // ended by its own counterpart: touchGauge by releaseGauge, setCtrlShot(0) by
              // setCtrlShot(2).
              if (r.mBook.gaugeDirect)
                  r.releaseGauge();
              else
                  r.setCtrlShot(2);
              r.mBook.gaugeDirect = false;
              return h.node;
          },
          [](R& r, const Hit& h) {
              // Runs when the finger lifts under the pause popup. The direct hold is forgotten
              // without releaseGauge.
              r.mBook.gaugeDirect = false;
              return h.node;
          }}},
        {at<&mSpriteBtnViewBound>, 0, 0, ROUTE_CONTROL,
         {[](R& r, const Hit& h) {
              if (r.mCurState->mState == STATE_AIM) {
                  // Set before the state changes, so the hold already stands when STATE_VIEW_RANGE
                  // begins.
                  r.mBook.viewRangeHeld = true;
                  r.setBallState(STATE_VIEW_RANGE, true);
              }
              return h.node;
          },
          nullptr,
          [](R& r, const Hit& h) {
              // Let go before the view reached the guide's end: that scroll stops where it is.
              // Once the round is back on the aim its scroll to the golfer must run on.
              r.mBook.viewRangeHeld = false;
              if (r.mCurState->mState == STATE_VIEW_RANGE && mLayerField != nullptr)
                  mLayerField->stopActionByTag(TAG_CAMERA_SCROLL);
              return h.node;
          }}},
    };
    // The shops are the shared popups; a shop that is not built leaves the tap to the variant.
    static constexpr TouchHandler kShop = [](R& r, const Hit& h) {
        BasePopup* shop = PopupManager::mCoinShop;
        if (h.group != TAG_TOUCH_COIN) {
            // The order must follow the tags of the equipment boxes: golfer, caddie, club, ball.
            // TAG_TOUCH_EQUIP + 2 opens the club shop. The last box is not in the list; its own
            // row in kHud switches the item tag instead.
            BasePopup* const shops[CNT_EQUIP_BOX - 1] = {PopupManager::mGolferShopPopup,
                                                         PopupManager::mCaddieShopPopup,
                                                         PopupManager::mClubShopPopup, PopupManager::mBallShopPopup};
            shop = shops[h.group - TAG_TOUCH_EQUIP];
        }
        if (shop == nullptr) return r.callbackTouchUp_eachSene(h.node, h.group, h.multi, h.rx, h.ry);
        shop->openPopup(&r);
        return h.node;
    };
    static constexpr Route kHud[] = {
        {nullptr, TAG_TOUCH_ITEM, CNT_ITEM_INSTANT, B,
         {press, nullptr,
          [](R& r, const Hit& h) {
              // The row's tag range keeps this index within 0 to CNT_ITEM_INSTANT - 1. The item is
              // used if the round is on the aim and the item is enabled at the moment of release.
              const int i = h.group - TAG_TOUCH_ITEM;
              if (r.mCurState->mState == STATE_AIM && mIsItemInstantEnabled[i]) r.useInstantItem(i, true, true);
              return h.node;
          }}},
        {at<&mSpriteEquipMulligan>, 0, 0, B,
         {press, nullptr,
          [](R& r, const Hit& h) {
              // Unlike the instant items the mulligan is not tied to STATE_AIM; the offer alone
              // decides.
              if (mIsMulliganOffered) r.useInstantItem(ITEM_MULLIGAN, true, true);
              return h.node;
          }}},
        {at<&mSpriteNoticePopBtnHeal>, 0, 0, B,
         {press, nullptr,
          [](R& r, const Hit& h) {
              r.closeNoticePop();
              r.openShopPopup(PopupManager::mClubShopPopup, 1);
              return h.node;
          }}},
        {nullptr, TAG_TOUCH_TICKET, 1, B,
         {press, nullptr,
          [](R& r, const Hit& h) {
              ++mCntItemShopOpened;
              r.openShopPopup(PopupManager::mItemShopPopup, 0);
              return h.node;
          }}},
        {at<&mSpriteTestRetryHole>, 0, 0, B, {press, nullptr, call<&R::testRetryHole>}},
        {at<&mSpriteTestNextHole>, 0, 0, B, {press, nullptr, call<&R::testNextHole>}},
        {at<&mSpriteTestFinishHole>, 0, 0, B, {press, nullptr, call<&R::testFinishHole>}},
        {at<&mSpriteTestFinishField>, 0, 0, B, {press, nullptr, call<&R::testFinishField>}},
        {at<&mSpriteTestMissionOK>, 0, 0, B,
         {press, nullptr, [](R& r, const Hit& h) { return r.testFinishMission(true), h.node; }}},
        {at<&mSpriteBtnPause>, 0, 0, B,
         {press, nullptr, [](R& r, const Hit& h) { return r.openPausePop(false), h.node; }}},
        {nullptr, TAG_TOUCH_COIN, 1, B, {press, nullptr, kShop}},
        {nullptr, TAG_TOUCH_EQUIP, CNT_EQUIP_BOX - 1, B, {press, nullptr, kShop}},
        {nullptr, TAG_TOUCH_EQUIP + CNT_EQUIP_BOX - 1, 1, B,
         {press, nullptr, [](R& r, const Hit& h) { return r.setItemTag(!mIsItemTagOn), h.node; }}},
    };
    // A layer that finds no row either passes the touch down, answers it with its `others`
    // handler, or, if it is an open popup and the touch is a press, ends it. Moving an entry
    // changes who answers first.
    static constexpr TouchLayer kLayers[] = {
        {LAYER_PAUSE,
         [](const R& r) { return r.isPausePopOpen(); },
         kPause,
         countOf(kPause),
         {nullptr, keep,
          [](R& r, const Hit& h) {
              // The search covers closed layers too, since the finger went down before the pause
              // popup opened. The route's lift handler runs, not its release handler, so neither a
              // button's action nor a shot follows.
              const Route* route = findRouteAnywhere(h);
              if (route != nullptr && route->on[TOUCH_PHASE_LIFT] != nullptr) route->on[TOUCH_PHASE_LIFT](r, h);
              // Controls were not shrunk by their press, so they are not sprung back. A node
              // without a route is.
              if (route == nullptr || route->kind != ROUTE_CONTROL) releaseOnly(r, h);
              return h.node;
          }}},
        {LAYER_SCREEN, nullptr, kCurtains, countOf(kCurtains), {}},
        // The popups in the order they lie over one another, the topmost first.
        {LAYER_POPUP, [](const R& r) { return r.isOpenChallengePop(); }, kChallenge, countOf(kChallenge), {}},
        {LAYER_POPUP, [](const R& r) { return r.mPop.trophyOpen; }, kTrophy, countOf(kTrophy), {}},
        {LAYER_POPUP, [](const R& r) { return r.mPop.koItemOpen; }, kKOItem, countOf(kKOItem), {}},
        {LAYER_POPUP, [](const R& r) { return r.mPop.lvUpOpen; }, kLevelUp, countOf(kLevelUp), {}},
        {LAYER_POPUP, [](const R& r) { return r.mPop.reviewOpen; }, kReview, countOf(kReview), {}},
        {LAYER_POPUP, [](const R& r) { return r.mPop.fieldClearOpen; }, kFieldClear, countOf(kFieldClear), {}},
        {LAYER_POPUP, [](const R& r) { return r.mPop.missionResultOpen && !r.mPop.holeResultOpen; }, kMissionResult,
         countOf(kMissionResult), {}},
        {LAYER_POPUP, [](const R& r) { return r.mPop.holeResultOpen; }, kHoleResult, countOf(kHoleResult), {}},
        {LAYER_POPUP, [](const R&) { return shown(mSpriteEventRsltPopup); }, kEventResult, countOf(kEventResult),
         {}},
        {LAYER_POPUP, [](const R&) { return shown(mSpriteEventPopup); }, kEvent, countOf(kEvent), {}},
        {LAYER_SCREEN, nullptr, kControls, countOf(kControls), {}},
        // Under the hole result the HUD's buttons only spring back.
        {LAYER_SCREEN, [](const R& r) { return r.mPop.holeResultOpen; }, nullptr, 0, {nullptr, nullptr, releaseOnly}},
        {LAYER_SCREEN,
         nullptr,
         kHud,
         countOf(kHud),
         {[](R& r, const Hit& h) { return r.callbackTouchDown_eachSene(h.node, h.group, h.multi, h.rx, h.ry); },
          nullptr,
          [](R& r, const Hit& h) {
              // The button springs back wherever the finger is lifted, but the variant hears of
              // the release only if it happened on the button, the same rule runRoute applies to
              // routed buttons.
              releaseOnly(r, h);
              if (!inside(h.rx, h.ry)) return h.node;
              return r.callbackTouchUp_eachSene(h.node, h.group, h.multi, h.rx, h.ry);
          }}},
    };
    count = static_cast<int>(std::size(kLayers));
    return kLayers;
}

// A row with a getter matches by node alone, and its tag is not looked at. A row without one
// matches a half-open tag range: first tag 10 and count 3 would take 10, 11 and 12. The first
// match wins.
const SceneField::TouchRoute* SceneField::findRoute(const TouchLayer& layer, const TouchHit& hit) {
    for (int i = 0; i < layer.count; ++i) {
        const TouchRoute& route = layer.routes[i];
        if (route.button != nullptr) {
            eng::Node* button = route.button();
            if (button != nullptr && button == hit.node) return &route;
        } else if (hit.group >= route.group && hit.group < route.group + route.groupCount) {
            return &route;
        }
    }
    return nullptr;
}

// Ignores whether a layer is open, so it suits ending an earlier touch and not starting one.
const SceneField::TouchRoute* SceneField::findRouteAnywhere(const TouchHit& hit) {
    int count = 0;
    const TouchLayer* layers = getTouchLayers(count);
    for (int i = 0; i < count; ++i)
        if (const TouchRoute* route = findRoute(layers[i], hit)) return route;
    return nullptr;
}

// Walks the open layers from the top until one answers. Presses are the strict case: an open popup
// or the pause popup refuses those that miss its buttons. Moves and releases may pass through to
// lower layers, so that a button pressed earlier can still be let go.
eng::Node* SceneField::routeButtonTouch(int phase, const TouchHit& hit) {
    int count = 0;
    const TouchLayer* layers = getTouchLayers(count);
    for (int i = 0; i < count; ++i) {
        const TouchLayer& layer = layers[i];
        if (layer.isOpen != nullptr && !layer.isOpen(*this)) continue;
        if (const TouchRoute* route = findRoute(layer, hit)) return runRoute(*route, phase, hit);
        // An open popup takes the presses: only the topmost one's buttons answer.
        if (phase == TOUCH_PHASE_DOWN && layer.kind != LAYER_SCREEN) return nullptr;
        // This ends the walk even if the handler does little: the entry above kHud uses it to let
        // releases spring back under the hole result without reaching the HUD's actions.
        if (layer.others[phase] != nullptr) return layer.others[phase](*this, hit);
    }
    // With these tables a press is answered before this point. What arrives is a move that no
    // layer cared about, and it keeps its node.
    return phase == TOUCH_PHASE_DOWN ? nullptr : hit.node;
}

// The three kinds differ on release. ROUTE_BUTTON springs back and acts if the finger is still on
// it: at rx 1.2 it springs back and no more. ROUTE_SHEET springs back and acts anywhere.
// ROUTE_CONTROL has no spring and acts anywhere, so a hold on the gauge or the view-range button
// ends wherever the finger is lifted.
eng::Node* SceneField::runRoute(const TouchRoute& route, int phase, const TouchHit& hit) {
    if (phase == TOUCH_PHASE_UP && route.kind != ROUTE_CONTROL) {
        SpriteManager::touchUpBtnSprite(hit.node, 0, 1.f, 0.1f);
        if (route.kind == ROUTE_BUTTON && !inside(hit.rx, hit.ry)) return hit.node;  // released away from it
    }
    const TouchHandler handler = route.on[phase];
    return handler != nullptr ? handler(*this, hit) : hit.node;
}

// Reads the same table as the routing, so a popup added there also blocks the field. The pause
// popup is of another kind and does not count here, which is why onTouchEvent tests it separately.
bool SceneField::isOpenFieldPopup() const {
    int count = 0;
    const TouchLayer* layers = getTouchLayers(count);
    for (int i = 0; i < count; ++i)
        if (layers[i].kind == LAYER_POPUP && layers[i].isOpen(*this)) return true;
    return false;
}

// The first open popup in table order settles the answer; lower ones are not searched.
bool SceneField::isTopPopupButton(eng::Node* node) const {
    int count = 0;
    const TouchLayer* layers = getTouchLayers(count);
    for (int i = 0; i < count; ++i) {
        if (layers[i].kind != LAYER_POPUP || !layers[i].isOpen(*this)) continue;
        // Tag 0 is enough, since the rows of the popup tables match by node. A null node matches
        // none of them, so the answer is then false.
        return findRoute(layers[i], TouchHit{node, 0, 0, 0.f, 0.f}) != nullptr;
    }
    return false;
}

// ---------------------------------------------------------------- button touches

eng::Node* SceneField::callbackTouchDown(eng::Node* node, int group, int multi, float rx, float ry) {
    // A touch without a node is turned away before the routing, here and in the two callbacks
    // below.
    if (node == nullptr) return nullptr;
    return routeButtonTouch(TOUCH_PHASE_DOWN, TouchHit{node, group, multi, rx, ry});
}

eng::Node* SceneField::callbackTouchMove(eng::Node* node, int group, int multi, float rx, float ry) {
    if (node == nullptr) return nullptr;
    return routeButtonTouch(TOUCH_PHASE_MOVE, TouchHit{node, group, multi, rx, ry});
}

eng::Node* SceneField::callbackTouchUp(eng::Node* node, int group, int multi, float rx, float ry) {
    if (node == nullptr) return nullptr;
    return routeButtonTouch(TOUCH_PHASE_UP, TouchHit{node, group, multi, rx, ry});
}
