// The round's states: entry actions, per-frame actions, the hit, the end of a hole, the hole
// result and its follow-up checks, retries and the next hole.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/GameUtil.h"
#include "data/FieldResult.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/Item.h"
#include "data/MissionData.h"
#include "data/OptionDatas.h"
#include "data/ShotData.h"
#include "data/Sound.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "field/BallDirectGuide.h"
#include "field/BallFlyTail.h"
#include "field/Box2DManager.h"
#include "field/Caddie.h"
#include "field/ClubTables.h"
#include "field/Field.h"
#include "field/Golfer.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "front/PopupManager.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "screen/TouchQueue.h"
#include "sprite/JSprite.h"

// ---------------------------------------------------------------- the state table and the per-frame dispatch

namespace {

// The rows by the bit of their state; null where no row is.
template <typename Row, size_t N>
constexpr std::array<const Row*, 32> indexByBit(const Row (&rows)[N]) {
    // The braces value-initialise the array, so a bit without a row reads as null. A row lands at
    // the index of its single state bit: state 8 goes to index 3. The inner loop stops before bit
    // 31 because 1 << 31 does not fit a signed int.
    std::array<const Row*, 32> index{};
    for (size_t r = 0; r < N; ++r)
        for (int bit = 0; bit < 31; ++bit)
            if (rows[r].state == 1 << bit) index[bit] = &rows[r];
    return index;
}

}  // namespace

// Never returns null: an unknown state, zero or a mix of bits yields kNoRow, so callers test the
// row's function pointers but not the row itself.
const SceneField::StateRow* SceneField::getStateRow(int state) {
    using R = SceneField;
    // The columns are state, enter, leave, step, touch handler, stage and flags. The stage decides
    // where in actionScene the step runs, and that also decides whether its return value counts:
    // it is read only for STEP_AFTER_WORLD, where true ends the frame early.
    static constexpr StateRow kRows[] = {
        {STATE_PREVIEW,
         [](R& r) {
             r.hideEquipList(false);
             r.setCameraPreview();
             r.setPinchZoom(true);
         },
         nullptr, nullptr,
         [](R& r, int action, TOUCH_DATA&) {
             if (action == TouchQueue::DOWN) {
                 r.mTouchMode = TOUCH_FIELD;
             } else if (action == TouchQueue::UP && r.mTouchMode != TOUCH_PINCH &&
                        r.mTouchMode != TOUCH_DRAG_FIELD) {
                 r.setCameraLeavePreview();
                 r.setBallState(STATE_BALL_PLACING, true);
                 r.setPinchZoom(false);
             }
             return true;
         },
         STEP_HOLD, 0},
        {STATE_TEE_INTRO,
         [](R& r) {
             r.setCameraTeeIntro();
             r.showEquipList(true);
         },
         nullptr,
         [](R& r) {
             // The intro ends when the camera's scale action is gone from the field layer. A
             // missing layer ends it at once, so the round cannot hang here.
             if (mLayerField == nullptr || mLayerField->getActionByTag(TAG_CAMERA_SCALE) == nullptr)
                 r.setBallState(STATE_BALL_PLACING, true);
             return false;
         },
         nullptr, STEP_BEFORE_WORLD, 0},
        {STATE_READY,
         [](R& r) {
             sTypeShotAcc = 0;
             sRateShotNoticeDST = 0.f;
             // setReadyState must come last, because it moves on to another state from inside this
             // entry. ROW_ENTRY_CHAINS tells setBallState that the nested call has already updated
             // the buttons.
             r.setReady();
             r.setReadyState();
         },
         nullptr, nullptr, nullptr, STEP_AFTER_WORLD, ROW_ENTRY_CHAINS},
        {STATE_BALL_PLACING, nullptr, nullptr,
         [](R& r) {
             r.actSceneStateDropBall(r.mCurState->mTimeSubState);
             return false;
         },
         nullptr, STEP_AFTER_WORLD, 0},
        {STATE_AIM, [](R& r) { r.enterAim(); }, nullptr, [](R& r) { return r.actSceneStateSet() != 0; },
         [](R& r, int action, TOUCH_DATA&) {
             if (action == TouchQueue::DOWN) {
                 if (!r.chkFieldScrollNZoom()) return false;
                 r.mTouchMode = TOUCH_FIELD;
             } else if (action == TouchQueue::UP &&
                        (r.mTouchMode == TOUCH_FIELD || r.mTouchMode == TOUCH_DRAG_FIELD)) {
                 r.setScrollFieldLayerGolferPos(0.5f, true);
             }
             return true;
         },
         STEP_AFTER_WORLD, 0},
        {STATE_VIEW_RANGE,
         [](R& r) {
             r.setVisibleShotBtn(false);
             r.setCameraViewRange(false);
         },
         nullptr,
         [](R& r) {
             r.stepViewRange();
             return false;
         },
         nullptr, STEP_AFTER_WORLD, 0},
        {STATE_CLUB_DRAG, nullptr, nullptr, nullptr,
         [](R& r, int action, TOUCH_DATA&) {
             if (action == TouchQueue::UP && r.mTouchMode == TOUCH_DRAG_CLUB) r.endControlClub();
             return false;
         },
         STEP_AFTER_WORLD, 0},
        {STATE_GAUGE_POWER, [](R& r) { r.enterPowerGauge(); }, nullptr,
         [](R& r) {
             r.actPowerGauge();
             return false;
         },
         nullptr, STEP_AFTER_WORLD, 0},
        {STATE_GAUGE_ACCURACY,
         [](R&) {
             Player* p = mCurPlayer;
             // Turns the gauge round: the speed becomes negative whatever its sign was, and is
             // scaled by the power just chosen. With a speed of 2 and a power of 0.5 it becomes
             // -1. Without a player it is 0 and the gauge stands still.
             mAddGauge = -std::fabs(mAddGauge) * (p != nullptr ? p->power : 0.f);
         },
         nullptr,
         [](R& r) {
             r.actAccuracyGauge();
             return false;
         },
         nullptr, STEP_AFTER_WORLD, 0},
        {STATE_SWING,
         [](R& r) {
             r.setRateValueShot(true);
             r.startSwing(false);
             if (mBallDirectGuide != nullptr) mBallDirectGuide->stop();
         },
         nullptr,
         [](R& r) {
             r.actSwing();
             return false;
         },
         nullptr, STEP_AFTER_WORLD, 0},
        {STATE_HIT_PAUSE, nullptr, nullptr,
         [](R& r) {
             // The dispatch adds the frame's duration to the time before it runs this step, so the
             // pause lasts just until the step of the next frame.
             if (r.mCurState->mTimeSubState > 0.0) r.setBallState(STATE_FLIGHT, true);
             return false;
         },
         nullptr, STEP_AFTER_WORLD, 0},
        {STATE_FLIGHT, [](R& r) { r.enterFlight(); }, nullptr,
         [](R& r) {
             r.actBallFly(r.mCurState->mTimeSubState);
             return false;
         },
         nullptr, STEP_AFTER_WORLD, 0},
        {STATE_HAZARD,
         [](R& r) {
             r.initStateHazardEachScene();
             r.playSound(SND_HAZARD_IN);
         },
         nullptr, nullptr, nullptr, STEP_AFTER_WORLD, 0},
        {STATE_BALL_STOP, [](R& r) { r.initStateBallStopEachScene(); }, nullptr,
         [](R& r) {
             r.actBallStop(r.mCurState->mTimeSubState);
             return false;
         },
         nullptr, STEP_AFTER_WORLD, 0},
        {STATE_FLY_OB,
         [](R& r) {
             // The visible layer is also a marker: actSceneStateFlyOB does its one-time setup
             // while it is shown and then hides it.
             if (mLayerInvert != nullptr) mLayerInvert->setVisible(true);
             r.playSound(SND_OB_SWING);
         },
         nullptr,
         [](R& r) {
             r.actSceneStateFlyOB();
             return false;
         },
         nullptr, STEP_AFTER_WORLD, ROW_OWN_CAMERA},
        {STATE_MULLIGAN, [](R& r) { r.enterMulligan(); }, nullptr,
         [](R& r) {
             r.stepMulligan();
             return false;
         },
         nullptr, STEP_AFTER_WORLD, 0},
        {STATE_HOLE_FINISH, [](R& r) { r.initStateHoleFinishEachScene(); }, nullptr,
         [](R& r) {
             r.actSceneStateHoleFinish();
             return false;
         },
         nullptr, STEP_AFTER_WORLD, 0},
        {STATE_MISSION_FINISH, [](R& r) { r.initStateMissionFinishEachScene(); }, nullptr,
         [](R& r) {
             r.actSceneStateMissionFinish();
             return false;
         },
         nullptr, STEP_AFTER_WORLD, 0},
        {STATE_HOLE_RESULT, nullptr, nullptr,
         [](R& r) {
             r.actHoleResult();
             return true;
         },
         nullptr, STEP_BEFORE_COURSE, 0},
        {STATE_RETRY_HOLE, [](R& r) { r.visibleGroundBallStat(0, false); }, nullptr,
         [](R& r) { return r.stepRetryNextHole(); }, nullptr, STEP_BEFORE_COURSE, 0},
        {STATE_RESTART_FIELD, [](R& r) { r.visibleGroundBallStat(0, false); }, nullptr,
         [](R& r) { return r.stepRetryNextHole(); }, nullptr, STEP_BEFORE_COURSE, 0},
        {STATE_RESTART_MISSION, [](R& r) { r.visibleGroundBallStat(0, false); }, nullptr,
         [](R& r) { return r.stepRetryNextHole(); }, nullptr, STEP_BEFORE_COURSE, 0},
        {STATE_NEXT_HOLE,
         [](R& r) {
             r.visibleGroundBallStat(0, false);
             // Only the round's result moves on here. The ground and the objects of the hole are
             // built later by stepRetryNextHole, once the ticket check lets it through.
             r.nextHole();
         },
         nullptr, [](R& r) { return r.stepRetryNextHole(); }, nullptr, STEP_BEFORE_COURSE, 0},
    };
    static constexpr std::array<const StateRow*, 32> kByBit = indexByBit(kRows);
    // Stands in for a state without a row: the world, the camera and the hole's clock still run,
    // but there is no action of its own.
    static constexpr StateRow kNoRow = {0, nullptr, nullptr, nullptr, nullptr, STEP_AFTER_WORLD, 0};
    // __builtin_ctz is undefined for 0, so zero has to be sorted out first.
    if (state == 0) return &kNoRow;
    // The lowest set bit picks the row, and the comparison below rejects mixed values. State 12
    // finds the row of state 4 at index 2, which is not 12, so kNoRow is returned.
    const StateRow* row = kByBit[__builtin_ctz(static_cast<unsigned>(state))];
    return row != nullptr && row->state == state ? row : &kNoRow;
}

// Runs one frame. The order matters: input and popups first, then the states that work without the
// course, then the course, the physics world, the state's step and last the camera. An early
// return skips all that follows, so whatever is added must go before the returns it has to
// survive.
void SceneField::actionScene() {
    if (!chkActionScene()) return;
    SceneBase::actionScene();
    if (!mPop.pauseOpen && isOnPinchZoom()) {
        // A pinch is no tap: its release does not leave the preview.
        if (mTouchMode == TOUCH_FIELD || mTouchMode == TOUCH_NONE) mTouchMode = TOUCH_PINCH;
        const float change = getDstPinchZoom();
        if (change != 0.f) touchPinchZoom(change);
    }
    if (isChangeScene() || mCurState->mState == STATE_CHANGE_SCENE || mCurState->mState == STATE_CLOSE || mCurState->mState == 0) return;
    chkTicketTime();
    if (chckPopupAction()) return;

    const StateRow* row = getStateRow(mCurState->mState);
    // These states show a result or rebuild the hole, so neither the course nor the physics moves
    // under them. Their sub-state time is not advanced here either.
    if (row->stage == STEP_BEFORE_COURSE) {
        if (row->step != nullptr) row->step(*this);
        return;
    }
    if (actMissionResult()) return;

    mField->actionField(mHoleInfo.holeLength, 0.25f);
    if (!mIsFirstFrameDone) {
        mIsFirstFrameDone = true;
        playSound(mFieldGubun == 1 ? SND_MISSION_START : SND_ROUNDING_START);
    }
    actAmbience();

    // The calls since the last lookup may have changed the state. The row is fetched again so that
    // the stage and the step belong to the current one.
    if (row->state != mCurState->mState) row = getStateRow(mCurState->mState);
    // The held state still gets its course animation and ambience from the calls above, but no
    // physics, time or camera follow.
    if (row->stage == STEP_HOLD) return;
    if (row->stage == STEP_BEFORE_WORLD && row->step != nullptr) row->step(*this);

    actionB2DWorld();
    // The time grows before the STEP_AFTER_WORLD steps run, so a step sees at least one frame's
    // duration on top of the value set on entry.
    mCurState->mTimeSubState += SceneData::DURATION;
    actItemsUI();
    actFieldObjects();
    actSuckCoins();
    if (actSceneEachBase() != 0) return;

    if (row->state != mCurState->mState) row = getStateRow(mCurState->mState);
    // Taken before the step runs, so a state change inside the step affects the camera from the
    // next frame on.
    const bool follow = (row->flags & ROW_OWN_CAMERA) == 0;
    // After the landing the trail shortens each frame.
    if (follow && mCurState->mState >= STATE_FLIGHT && mFlight.boundGround && mBallFlyTail != nullptr)
        mBallFlyTail->decreasePositions();
    // Among the rows of this stage only the aim's step can return true. It then skips the camera,
    // the scroll control and the hole's clock for this frame.
    if (row->stage == STEP_AFTER_WORLD && row->step != nullptr && row->step(*this)) return;
    if (follow) actFollowBallSprite();
    setFieldScrollCtrl();
    setBallHoleCupDst(false);

    // The states are compared by value, so the bit order of the constants matters: states from
    // STATE_HOLE_FINISH upwards do not add to the hole's time. The value returned by addTimes is
    // what the mission's time check works on.
    if (mCurState->mState < STATE_HOLE_FINISH && mCurState->mState != STATE_CHANGE_SCENE) {
        if (HoleResult* hole = getHoleResult()) chkMissionStateTime(hole->addTimes(SceneData::DURATION));
    }
}

// Central switch between states. The old row's leave action runs while the old state is still
// current, the new row's entry after setState. Setting the same state again skips the leave but
// still runs the entry. With withEntry false the state is resumed without its entry, as
// stepViewRange and pause do to return to the aim.
void SceneField::setBallState(int s, bool withEntry) {
    if (s != mCurState->mState) {
        const StateRow* from = getStateRow(mCurState->mState);
        if (from->leave != nullptr) from->leave(*this);
    }
    setState(s);
    const StateRow* row = getStateRow(s);
    if (withEntry && row->enter != nullptr) {
        row->enter(*this);
        // The entry has already switched to a further state, and that inner call has updated the
        // buttons. Nothing after this point may rely on s being the current state.
        if ((row->flags & ROW_ENTRY_CHAINS) != 0) return;
    }
    enableUIBtns(isEnableUIBtns());
}

void SceneField::enterAim() {
    Player* p = mCurPlayer;
    // The shot button marks whether this shot has been set up. enterFlight hides it, so the block
    // runs for the next shot, while entering the aim again with the button shown skips the shot
    // count, the free power drink and the event check.
    if (!mIsShotBtnVisible) {
        setCntShot(getHoleResult(), true);
        setVisibleShotBtn(true);
        if (mBallDirectGuide != nullptr) mBallDirectGuide->initShootInfo();
        initStateSetEachScene();
        visibleGroundBallStat(0, false);
        chkFreePowerDrink();
        chkEvent();
    }
    prepareFlightEffects();
    actionClubIcon();
    selectClub();
    if (p != nullptr) golferPose(p, p->isPutter());
    setNoticeShot(true);
    setScrollFieldLayerGolferPos(0.2f, true);
}

void SceneField::enterPowerGauge() {
    setScaleFieldLayer(1.f, false);
    setPositionFieldLayerBallPos();
    setAnchorPointFieldLayerBallPos();
    // Both gauges start from zero here, since the accuracy state's entry reads the power but
    // resets neither.
    if (mCurPlayer != nullptr) mCurPlayer->power = mCurPlayer->accuracy = 0.f;
    mAddGauge = getGaugePowerSpeed();
    playSound(SND_POWER_GAUGE);
}

void SceneField::enterFlight() {
    Player* p = mCurPlayer;
    // The shot is recorded before setBallFly starts the flight. Accuracy and power are stored as
    // percentages: a rate of 0.5 becomes 50. A missed swing never gets here, so hitBall records it
    // itself.
    if (HoleResult* h = getHoleResult(); h != nullptr && p != nullptr) {
        auto* shot = new ShotData();
        shot->lie = static_cast<int8_t>(p->shotLie);
        shot->club = static_cast<int8_t>(p->club);
        shot->accuracy = mRateAccuracy * 100.f;
        shot->power = mRatePower * 100.f;
        h->addShotData(shot);
    }
    setVisibleShotBtn(false);
    setNoticeShot(false);
    sTimerNiceShot = 0.f;
    if (p == nullptr) return;
    setBallFly(p);
    setAnchorPointFieldLayerBallPos();
    // A putt needs no follow-through and no zoom out: the field goes to normal scale and the
    // function ends.
    if (p->isPutter()) {
        actScaleFieldLayer(0.5f, 1.f, false);
        return;
    }
    golferFollowThrough(p);
    if (sTypeShotAcc == 4) {
        // A nice shot keeps the swing's close-up until the camera centres.
        sTimerNiceShot = NICE_SHOT_WAIT;
        return;
    }
    // Club 0 gets the coin time, the other clubs the spin time. Neither is reached for a putt or a
    // nice shot, which have returned above.
    if (p->club == 0)
        setVisibleCoinTime(true);
    else
        setVisibleSpinTime(true);
    actScaleFieldLayer(0.5f, 0.5f, false);
    // hitBall cleared this flag. It stays false on the nice shot's path, where the zoom out has
    // not been started yet.
    mFlight.flyZoomed = true;
}

void SceneField::enterMulligan() {
    if (mBallFlyTail != nullptr) mBallFlyTail->clear();
    initStateUseMulliganEachScene();
    setEventMulligan();
    // enterFlight or hitBall added the shot to the hole, so the shot taken back has to leave the
    // list again.
    if (HoleResult* h = getHoleResult()) h->removeLastShotData(true);
}

void SceneField::stepViewRange() {
    // While the scroll action runs nothing is decided, so even a quick release lets the camera
    // finish its move first.
    if (mLayerField != nullptr && mLayerField->getActionByTag(TAG_CAMERA_SCROLL) != nullptr) return;
    if (mTouchMode == TOUCH_NONE && !mBook.viewRangeHeld) {
        // The entry is left out because the shot was already set up. The button was hidden on
        // entering the view and must be shown again by hand, or the next aim entry would set the
        // shot up a second time.
        setBallState(STATE_AIM, false);
        setVisibleShotBtn(true);
        setScrollFieldLayerGolferPos(0.5f, true);
    } else {
        setCameraViewRange(true);
    }
}

void SceneField::stepMulligan() {
    // The shot is taken back once; then the golfer and the camera walk back to it.
    if (!mIsMulliganReady) applyUseMulligan();
    // Called every frame; it moves the golfer and the camera and returns true once they have
    // arrived.
    if (moveGolferNLayerToReady(2.f)) {
        if (mCurPlayer != nullptr) linkPlaceActors(mCurPlayer, false);
        setBallState(STATE_READY, true);
    }
}

// Polled each frame until checkUseTicket returns true. The state must still be the retry or
// next-hole state at that moment, because actRetryNextHole reads it to choose what to rebuild.
bool SceneField::stepRetryNextHole() {
    // A spent ticket's animation plays out before the hole is built.
    if (checkUseTicket()) {
        actRetryNextHole();
        endUseTicket();
    }
    return true;
}

void SceneField::initStateSetEachScene() {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    if (p->groundState == Player::LIE_GREEN) {
        // On the green a running boss mission plays with club index 10 instead of the putter.
        // setReadyState leaves out the putting sound under the same condition.
        const bool missionClub = mMissionState == 1 && mMissionType == MISSION_BOSS;
        setClubIndex(missionClub ? 10 : Player::CLUB_PUTTER, true);
    } else {
        setClub(false);
    }
}

void SceneField::initStateHazardEachScene() {
    // Stands before the null checks so that the landing is registered even when there is no hazard
    // sprite to show.
    setBoundGround();
    Player* p = mCurPlayer;
    if (mSpriteHazard == nullptr || p == nullptr || p->ballSprite == nullptr) return;
    // Ends a scale action left from an earlier hazard, which would otherwise compete with the new
    // one growing from half to full size in 0.15 seconds.
    mSpriteHazard->stopAllActions();
    mSpriteHazard->setPosition(p->ballSprite->getPosition());
    mSpriteHazard->setScale(0.5f);
    mSpriteHazard->setVisible(true);
    if (auto* js = dynamic_cast<JSprite*>(mSpriteHazard)) js->startAnimate(0.15f, false, true, -1);
    mSpriteHazard->runAction(eng::ScaleTo::create(0.15f, 1.f));
}

void SceneField::initStateBallStopEachScene() {
    usePowerDrink(false, false, false);
    // The shot can be taken back until the next aim.
    if (mCurPlayer != nullptr) {
        setItemMulliganUI(mCurPlayer->shotLie >= 0);
        // A default for callers outside the ball-stop step. actBallStop sets the wait again after
        // three seconds, longer for an out-of-bounds ball.
        mCurPlayer->ballStopWait = 2.f;
    }
}

void SceneField::initStateMissionFinishEachScene() {
    if (mCurPlayer != nullptr) golferIdle(mCurPlayer);
    // Mission state 2 is the failed one, set together with a fail reason in chkOnGround and
    // chkNoOnGround. Sharing the ball-stop entry offers the mulligan here too.
    if (mMissionState == 2) initStateBallStopEachScene();
}

// ---------------------------------------------------------------- ready

void SceneField::setReady() {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    usePowerDrink(false, false, false);
    setBallHoleCupDst(true);
    setReadySigns(p);
    if (p->groundState == Player::LIE_GREEN) {
        golferPose(p, true);
        HoleResult* h = getHoleResult();
        if (h != nullptr) {
            // The score against par if the coming shot goes in. With 2 shots on a par 4 it is 2 +
            // 1 - 4 = -1, a birdie chance; 2 shots on a par 5 give -2, an eagle chance. Other
            // values stay silent.
            const int v = h->getShots() + 1 - h->getPar();
            if (v == -2 || v == -1) playSound(v == -2 ? SND_CHANCE_EAGLE : SND_CHANCE_BIRDIE);
        }
    } else {
        golferPose(p, false);
    }
    actHolecupFlag(p->groundState != Player::LIE_GREEN, p);
    if (p->shotLie < 0) p->setEmoticon(-1);
}

void SceneField::setReadyState() {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    // Read and cleared at once: the flag belongs to a single return to the ready state, and a
    // later shot must not be treated as a mulligan.
    const bool mulligan = mIsMulliganReady;
    mIsMulliganReady = false;
    const bool fromPenalty = p->prevGroundState == Player::LIE_HAZARD || p->prevGroundState == Player::LIE_OB;
    if (!mulligan) {
        // The hints are left out after a mulligan. The putting hint also needs a known previous
        // ground other than the green, so it sounds on reaching the green and not before every
        // putt.
        if (fromPenalty) {
            if (!(mMissionState == 1 && mMissionType == MISSION_NO_ITEMS)) playSound(SND_TRY_MULLIGAN);
        } else if (p->groundState == Player::LIE_GREEN && p->prevGroundState >= 0 &&
                   p->prevGroundState != Player::LIE_GREEN) {
            if (!(mMissionState == 1 && mMissionType == MISSION_BOSS)) playSound(SND_TRY_PUTTING);
        }
    }
    // After a penalty or a mulligan the ball has to be dropped in place first, and that state
    // moves on to the aim by itself. Otherwise the aim starts directly.
    setBallState(fromPenalty || mulligan ? STATE_BALL_PLACING : STATE_AIM, true);
}

void SceneField::actHolecupFlag(bool raise, Player*) {
    mField->actHolecupFlag(raise, true);
}

// ---------------------------------------------------------------- per-frame state actions

void SceneField::actSceneStateDropBall(double& time) {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    // Without a club or a ball to play the ball stays off the tee and the hole waits.
    if (p->ballSprite == nullptr || !p->ballSprite->isVisible()) {
        // A hidden ball means the drop has not started. A refusal returns and is tried again next
        // frame; once started, the ball is visible and the drop is not repeated.
        if (!initActDropBall() && p->ballSprite != nullptr) return;
    }
    const bool dropping = p->ballSprite != nullptr && p->ballSprite->getActionByTag(TAG_ACT_ONCE) != nullptr;
    // The drop takes 0.3 seconds, so normally the time decides. If the hole had to wait for a club
    // or a ball, the time may already be past 0.5, and then the running action keeps the aim from
    // starting in mid-drop.
    if (time > 0.5 && !dropping) setBallState(STATE_AIM, true);
}

bool SceneField::initActDropBall() {
    Player* p = mCurPlayer;
    if (p == nullptr || p->ballSprite == nullptr || p->ballBody == nullptr) return false;
    if (!chkItemsAtHoleStart()) return false;  // the hole waits for a club or a ball
    // The physics body holds the resting place, in world units that are turned into pixels. Only
    // the sprite is lifted by 50 pixels and moved down to it; the move action does not touch the
    // body.
    const float x = Box2DManager::toPixel(p->ballBody->GetPosition().x);
    const float y = Box2DManager::toPixel(p->ballBody->GetPosition().y);
    p->ballSprite->stopAllActions();
    setPosBallSprite(x, y, 0.f, true, true);
    p->ballSprite->setPosition(x, y + 50.f);
    eng::Action* drop = eng::MoveTo::create(0.3f, eng::Vec2(x, y));
    // The tag lets actSceneStateDropBall see that the drop is still running.
    drop->setTag(TAG_ACT_ONCE);
    p->ballSprite->runAction(drop);
    return true;
}

float SceneField::getPowerGaugeStep(const Player* p) {
    constexpr float kPutterStep = 0.0125f;  // of the gauge's speed, a frame
    // At 60 frames a second DURATION is about 0.0167, so the putter's gauge runs at three quarters
    // of the other clubs' speed. The putter's share is fixed per frame and does not follow
    // DURATION.
    return mAddGauge * (p != nullptr && p->isPutter() ? kPutterStep : SceneData::DURATION);
}

void SceneField::actPowerGauge() {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    p->power += getPowerGaugeStep(p);
    setGaugePower(false);
}

void SceneField::actAccuracyGauge() {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    // The accuracy state's entry made mAddGauge negative, so this value runs downwards from zero
    // while the power keeps what was chosen.
    p->accuracy += mAddGauge * SceneData::DURATION;
    setGaugeAccuracy();
}

void SceneField::actSwing() {
    Player* p = mCurPlayer;
    if (p == nullptr || !isProcessStateSwing()) return;
    const int hitFrame = p->isPutter() ? ClubTables::PUTT_HIT_FRAME : ClubTables::SWING_HIT_FRAME;
    // Compared with >= because a slow frame can step over the hit frame itself. hitBall then
    // leaves the swing state, so the ball is struck once.
    if (getGolferSwingFrame() >= hitFrame) {
        hitBall();
    } else if (!isGolferSwingRunning()) {
        // The animation stopped short of the hit frame, so it is started again. Passing true
        // leaves out the zoom and the swing sound, which have already been given.
        startSwing(true);
    }
}

// Moment of impact. It clears what the last flight left behind, lets setHitPower decide between a
// hit and a miss, and hands over to the flight or to the missed-swing state. The per-flight flags
// must be reset before setBallState, because enterFlight already works with them.
void SceneField::hitBall() {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    sClubSelect = false;
    disappearUseInstantItem(true);
    sBallFlyDst = 0.f;
    mCntSpin = 0;
    visibleGroundBallStat(0, false);
    mFlight.dst200 = false;
    mFlight.hazardEntered = false;
    // Without game data the item stays 0 and uses the table's first sound. An item outside 0 to 4
    // falls back to the plain hit sound, which keeps the index inside the table.
    int clubItem = 0;
    if (p->gameData != nullptr) clubItem = p->gameData->getEuipItemID(Item::KIND_CLUB);
    playSound(clubItem >= 0 && clubItem < 5 ? ClubTables::HIT_SOUND_BY_CLUB_ITEM[clubItem] : SND_HIT_BALL);
    vibrate(200);
    if (setHitPower(true)) {
        mFlight.boundGround = false;
        mFlight.flyZoomed = false;
        mIsBallLayerMidX = mIsBallLayerMidY = false;
        mIsReverseFlyBall = isFlipGolfer();
        if (p->isPutter())
            mFlight.speed = 1.f;
        else
            mFlight.speed = sTypeShotAcc == 4 ? 2.f : (sTypeShotAcc == 3 ? 1.5f : 1.f);
        if (mBallFlyTail != nullptr && p->ballSprite != nullptr)
            mBallFlyTail->initPositions(p->ballSprite->getPositionX(), p->ballSprite->getPositionY());
        else if (mBallFlyTail != nullptr)
            mBallFlyTail->initPositions(getBallX(), getBallY());
        if (sTypeShotAcc == 3) playSound(SND_GOOD_SHOT);
        if (sTypeShotAcc == 4) {
            playSound(p->club == 0 ? SND_NICE_SHOT_DRIVER : SND_NICE_SHOT);
            effectNiceShot();
        }
        // From the green the flight starts at once; elsewhere the hit pause comes first and passes
        // on to the same flight state.
        setBallState(p->groundState == Player::LIE_GREEN ? STATE_FLIGHT : STATE_HIT_PAUSE, true);
    } else {
        setBallState(STATE_FLY_OB, true);
        // The missed swing is recorded as a shot.
        if (HoleResult* h = getHoleResult()) {
            // The flight's entry, which records a hit, is not reached on this path. Only lie and
            // club are filled in; power and accuracy keep the values ShotData starts with.
            auto* shot = new ShotData();
            shot->lie = static_cast<int8_t>(p->shotLie);
            shot->club = static_cast<int8_t>(p->club);
            h->addShotData(shot);
        }
    }
}

void SceneField::startSwing(bool again) {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    golferSwing(p, p->isPutter());
    if (!again && !p->isPutter()) {
        // Zooms in on the swing. enterFlight takes the field back out, or leaves the close-up for
        // a nice shot.
        actScaleFieldLayer(0.2f, 2.f, false);
        playSound(p->club <= 1 ? SND_SWING_IRON : SND_SWING_WOOD);
    }
}

void SceneField::actBallStop(double& t) {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    // The jump to 103 makes this block run once and starts a second phase counted from there. An
    // out-of-bounds ball goes on at 107 at the earliest, that is 3 + 4 = 7 seconds after the stop;
    // other balls after 5.
    if (t >= 3.0 && t < 100.0) {
        p->ballStopWait = p->prevGroundState == Player::LIE_OB ? 4.f : 2.f;
        t = 103.0;
        if (p->prevGroundState == Player::LIE_OB || p->prevGroundState == Player::LIE_HAZARD)
            setPosBallSprite(true);
    }
    // The golfer walks back to the ball with the camera; play goes on once he is there and the
    // wait is over.
    if (t >= 103.0 && moveGolferNLayerToReady(1.f) && t >= 103.0 + p->ballStopWait) {
        linkPlaceActors(p, false);
        setBallState(STATE_READY, true);
    }
}

void SceneField::actSceneStateHoleFinish() {
    if (mCurState->mTimeSubState >= 3.0 && mCurState->mTimeSubState < 103.0) {
        // The time serves as a step counter: after three seconds it jumps to 103, the next frame
        // runs the finish check, and 200 marks the check as done.
        mCurState->mTimeSubState = 103.0;
        return;
    }
    if (mCurState->mTimeSubState >= 103.0 && mCurState->mTimeSubState < 200.0) {
        chkFinishHole();
        // If the check has opened another state, the time now belongs to that state and is left
        // alone.
        if (mCurState->mState == STATE_HOLE_FINISH) mCurState->mTimeSubState = 200.0;
    }
}

// ---------------------------------------------------------------- missed swing

void SceneField::actSceneStateFlyOB() {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    // A reference to the current state's time, used as a phase marker: below 1 the pause, below
    // 1000 the enlarged ball and its fade, from 1000 on the wait with the ground text.
    double& t = mCurState->mTimeSubState;
    if (t < 1.0) {
        GameUtil::sleep(static_cast<int>(1000.0 - 1000.0 * t));
        return;
    }
    if (mLayerInvert != nullptr && mLayerInvert->isVisible()) {
        // The step length and the frame interval are set together, so that game time and real time
        // stay in pace.
        SceneData::DURATION = 1.f / 60.f;
        eng::Director::getInstance()->setAnimationInterval(1.f / 60.f);
        golferIdle(p);
        mLayerInvert->setVisible(false);
        // Full opacity also means that the fade has not begun; the shake below depends on it.
        mFlight.obOpacity = 255.f;
        if (mSpriteOBBall != nullptr && p->ballSprite != nullptr) {
            mSpriteOBBall->stopAllActions();
            if (auto* js = dynamic_cast<JSprite*>(mSpriteOBBall)) {
                if (auto* ball = dynamic_cast<JSprite*>(p->ballSprite))
                    js->setFrameIndex(ball->getCurrentFrameIndex());
            }
            mSpriteOBBall->setPosition(p->ballSprite->getPosition());
            mSpriteOBBall->setOpacity(255);
            mSpriteOBBall->setScale(0.5f);
            mSpriteOBBall->setVisible(true);
            // The copy of the ball flies to the middle of the screen while it grows to 25 times
            // its size and turns twice. The tag lets the next phase wait for the end of all three
            // movements.
            eng::Vec2 centre;
            getScreenCentreOnField(centre.x, centre.y);
            eng::Action* grow =
                eng::Spawn::create(eng::MoveTo::create(0.5f, centre), eng::ScaleTo::create(0.5f, 25.f),
                                   eng::RotateTo::create(0.5f, 720.f), nullptr);
            grow->setTag(TAG_ACT_ONCE);
            mSpriteOBBall->runAction(grow);
        }
        setVisibleBallSprite(false);
        setVisibleShotBtn(false);
        return;
    }
    if (t < 1000.0) {
        if (mSpriteOBBall != nullptr && mSpriteOBBall->getActionByTag(TAG_ACT_ONCE) != nullptr) return;
        // Runs once: the subtraction right below takes the opacity under 255 in the same frame.
        if (mFlight.obOpacity >= 255.f && mLayerBaseField != nullptr)
            mLayerBaseField->runAction(eng::JumpBy::create(0.5f, eng::Vec2(0.f, 0.f), 10.f, 4));
        // 255 at 127.5 a second fades out in two seconds. At 1/60 of a second per frame that is
        // 2.125 a step, or 120 frames.
        mFlight.obOpacity -= 127.5f * SceneData::DURATION;
        if (mSpriteOBBall != nullptr)
            mSpriteOBBall->setOpacity(static_cast<uint8_t>(std::max(0.f, mFlight.obOpacity)));
        if (mFlight.obOpacity > 0.f) return;
        if (mSpriteOBBall != nullptr) mSpriteOBBall->setVisible(false);
        setGroundBall(Player::LIE_OB, true);
        visibleGroundBallStat(Player::LIE_OB, true);
        // Must come before checkResult, which can change the state. It also keeps the ball item
        // and the out-of-bounds count from being charged again next frame.
        t = 1000.0;
        useItem(Item::KIND_BALL, -1, true);
        // Counted before checkResult so that the result is judged with this penalty included.
        if (HoleResult* h = getHoleResult()) h->addCntOB(1);
        checkResult(false, true);
        if (mCurState->mState != STATE_HOLE_FINISH && mCurState->mState != STATE_MISSION_FINISH)
            golferIdle(p);
        // The ball lies again where it was hit from, and out of bounds becomes the previous
        // ground. setReadyState reads that as a penalty and sends the ball through the placing
        // state. Swapping the two lines would lose the old lie.
        p->groundState = p->prevGroundState;
        p->prevGroundState = Player::LIE_OB;
        initStateBallStopEachScene();
        return;
    }
    // The ground text is on screen: wait three seconds, then play on.
    if (t >= 1003.0) actSceneStateFlyOBEnd();
}

void SceneField::actSceneStateFlyOBEnd() {
    setPosBallSprite(true);
    visibleGroundBallStat(0, false);
    if (mCurState->mState == STATE_FLY_OB) setBallState(STATE_READY, true);
}

// ---------------------------------------------------------------- end of a hole

namespace {
// True if any shot of the hole, not just the last, came to rest on a ground in the mask. Bit n
// stands for lieAfter n, so mask 8 matches a lieAfter of 3. Negative values are skipped, and a
// null hole gives false.
bool endedOn(HoleResult* hole, int mask) {
    for (int i = 0; hole != nullptr && i < hole->getCntShotDatas(); ++i) {
        const ShotData* shot = hole->getShotData(i);
        if (shot != nullptr && shot->lieAfter >= 0 && shot->lieAfter < 31 &&
            (mask & (1 << shot->lieAfter)) != 0)
            return true;
    }
    return false;
}
}  // namespace

// Mission check that needs a shot to have ended on one of the mask's grounds. The result is 1 to
// play on, 2 for failed and 3 for completed. The ground is tested before the score, so reason 0
// wins over reason 8 when both apply. With mEndHole 3, hole 2 gives 1 and hole 3 gives 3.
int SceneField::chkOnGround(HoleResult* hole, int mask, int roundHole) {
    // Without mission data the limit is 127, high enough that an ordinary score does not fail.
    const int limit = mMISSION_DATA != nullptr ? mMISSION_DATA->scoreCond : 127;
    if (!endedOn(hole, mask)) {
        mMissionState = 2;
        mMissionFailRsnIndex = 0;
    } else if (getHoleScore(hole) > limit) {
        mMissionState = 2;
        mMissionFailRsnIndex = 8;
    } else {
        mMissionState = roundHole < mEndHole ? 1 : 3;
    }
    return mMissionState;
}

// The reverse of chkOnGround: a single shot resting on a masked ground fails the mission. The
// score counts only when checkScore is set.
int SceneField::chkNoOnGround(HoleResult* hole, int mask, int roundHole, bool checkScore) {
    const int limit = mMISSION_DATA != nullptr ? mMISSION_DATA->scoreCond : 127;
    if (endedOn(hole, mask)) {
        mMissionState = 2;
        mMissionFailRsnIndex = 0;
    } else if (checkScore && getHoleScore(hole) > limit) {
        mMissionState = 2;
        mMissionFailRsnIndex = 8;
    } else {
        mMissionState = roundHole < mEndHole ? 1 : 3;
    }
    return mMissionState;
}

bool SceneField::chkFinishHole() {
    // The event's result and the roulette (with their prize mails) come before the hole result.
    if (!chkFinishHoleEvents()) openHoleResult(true);
    return true;
}

// ---------------------------------------------------------------- retries and the next hole

void SceneField::nextHole() {
    if (mFieldResult != nullptr) mFieldResult->nextHole(true);
}

// Rebuilds the field for the three retries and the next hole. The next hole takes the short path,
// since STATE_NEXT_HOLE has already moved the result on; the retries also reset the score boards
// and the mission's progress.
void SceneField::actRetryNextHole() {
    Player* p = mCurPlayer;
    if (mCurState->mState == STATE_NEXT_HOLE) {
        closeHoleResult();
        // The ball is fixed and the world stepped once before the old ground is replaced. The step
        // covers 1/60 of a second with 8 velocity and 3 position iterations.
        if (p != nullptr) setStaticBall(p->ballBody);
        if (mWorld != nullptr) mWorld->Step(1.f / 60.f, 8, 3);
        createFieldGround(false);
        initHole();
        return;
    }
    closePausePop();
    closeHoleResult();
    if (p != nullptr) setStaticBall(p->ballBody);
    if (mFieldResult != nullptr) {
        // Retrying one hole resets the boards from the current hole and keeps the earlier ones; a
        // restart begins at index 0.
        initScoreBoards(mCurState->mState == STATE_RETRY_HOLE ? mFieldResult->getIndexHole() : 0);
        // A retry from the course result plays the course again.
        if (mFieldResult->getStateField() == 3) mFieldResult->setStateField(1);
    }
    mIsMissionTimeOut = false;
    mIsMissionFlag = false;
    // Puts the mission back to running, state 1, and clears the old fail reason. Otherwise a retry
    // would start with the failed state still set.
    if (mFieldGubun == 1) {
        mMissionState = 1;
        mMissionFailRsnIndex = 0;
        mMissionFailValue = -1;
        mMissionStar = 0;
        mMissionValue = 0;
    }
    if (mCurState->mState != STATE_RETRY_HOLE) {
        // On the first hole its data and ground are already in place, so they are loaded again
        // only when the restart comes from a later hole.
        if (mFieldResult != nullptr && mFieldResult->getIndexHole() != 0) {
            initHoleDatas();
            createFieldGround(false);
        }
        mKOItemIndex = 0;
    }
    createFieldObjects();
    if (mFieldResult != nullptr) mFieldResult->setFinishHole(false);
    initHole();
}

void SceneField::goMain(bool missionSelect) {
    // The result is still open without its close button, so the hole has not been passed on yet.
    // It is booked here, as the end of the course or as the next hole, before the scene is left.
    if (mPop.holeResultOpen && !mResult.closeBtn) {
        if (mResult.fieldTitle)
            finishField();
        else
            nextHole();
    }
    const int params[6] = {mFieldID, mMissionID, 0, 0, 0, (mFieldGubun == 1 || missionSelect) ? 1 : 0};
    requestChangeScene(SceneManager::SCENE_WORLDMAP, params, 6);
    // Lent equipment belongs to this mission alone, so the player's own is put back on the way
    // out.
    if (mMissionType == MISSION_LENT_EQUIPMENT) restoreEquipItem();
    chkQuitField();
}

// ---------------------------------------------------------------- pause, resume, back

void SceneField::pause() {
    SceneBase::pause();
    // A touch held during the pause may never deliver its release, so the touch state is cleared
    // rather than kept for the resume.
    mSpriteTouch.initTouchs();
    mIsHudTouch = false;
    mTouchMode = TOUCH_NONE;
    mPinch.centred = false;
    // A drag or a gauge cannot be picked up halfway. The shot is dropped and the aim resumed
    // without its entry, so it is not set up and counted again.
    if (mCurState->mState == STATE_CLUB_DRAG || mCurState->mState == STATE_GAUGE_POWER ||
        mCurState->mState == STATE_GAUGE_ACCURACY) {
        if (mCurPlayer != nullptr) mCurPlayer->power = mCurPlayer->accuracy = 0.f;
        mAddGauge = 0.f;
        setBallState(STATE_AIM, false);
        setVisibleShotBtn(true);
    }
}

void SceneField::resume() {
    SceneBase::resume();
    // Opens the pause popup on return, unless a popup is already open.
    if (!mPop.pauseOpen && !isOpenFieldPopup() && !isOpenSeveralPopup()) openPausePop(true);
}

// Handles key 0 and ignores other keys. The checks run in a fixed order and each open popup
// swallows the press, even one that cannot be closed yet, so one press never reaches two layers. A
// new popup needs its place in this order.
void SceneField::applyKeyUp(int key) {
    if (key != 0 || !isApplyIOEvent()) return;
    if (PopupManager::keyBackPopups()) return;  // the shared popups first
    if (mPop.pauseOpen) {
        closePausePop();
        return;
    }
    if (mPop.noticeOpen) {
        closeNoticePop();
        return;
    }
    // The hole event waits for an answer; its result just closes.
    if (mSpriteEventPopup != nullptr && mSpriteEventPopup->isVisible()) return;
    if (keyBackEvents()) return;  // the event result, the roulette
    // One press closes one follow-up popup, the first open one in this order.
    if (mPop.lvUpOpen) {
        closeLevelUpPop();
        return;
    }
    if (mPop.koItemOpen) {
        closeObjKOItemPop();
        return;
    }
    if (mPop.trophyOpen) {
        closeTrophyPop();
        return;
    }
    if (isOpenChallengePop()) {
        closeChallengePop();
        return;
    }
    if (mPop.fieldClearOpen) {
        closeFieldClearPop();
        return;
    }
    if (mPop.reviewOpen) {
        closeGameReviewPop();
        return;
    }
    if (mPop.holeResultOpen) {
        // Without the close button the follow-up checks run: nothing to close.
        if (mResult.closeBtn) closeHoleResult();
        return;
    }
    if (mPop.missionResultOpen) {
        // Only a mission still running, state 1, can be dismissed this way. For a failed or
        // completed one the press is used up without effect.
        if (mMissionState == 1) closeMissionResult();
        return;
    }
    // Reached when no popup took the key: the press then opens the pause popup.
    keyBackClickedInField();
}

void SceneField::keyBackClickedInField() {
    openPausePop(false);
}
