/*
 * Runs one simulated finger as a per-frame state machine over the tutorial scene. update copies
 * the scene's counters, lets learn correct the shot power after a newly judged test, and then
 * either carries on with the finger that is down (a drag, a timed hold, a tap's release or the
 * putter's hold) or lets play pick the next touch. Touches go through touchDownAt, touchUp and
 * deliver, which share the finger's position and hold flags, so one touch has to end before
 * another begins. mIdle spaces the touches out, and stop fixes the result once.
 */
#include "field/modes/TutorialPlayer.h"

#include <algorithm>
#include <cmath>

#include "data/GameData.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "field/Field.h"
#include "field/Player.h"
#include "field/Roulette.h"
#include "field/modes/FingerTouch.h"
#include "field/modes/SceneFieldTutorial.h"
#include "front/GetItemPopup.h"
#include "front/PopupManager.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"
#include "sprite/SpriteTouchManager.h"

namespace {
constexpr int kFingerId = 29;          // none of the window's fingers, nor the other players'
constexpr long long kReadFrames = 30;  // a line is read before the tap
constexpr int kViewHoldFrames = 40;    // the view-range button is held this long
constexpr float kDragStep = 25.f;      // points per move of the club-line drag
constexpr int kDragMoves = 4;
constexpr float kPowerStep = 0.08f;  // the gauge is stopped this much further per miss
constexpr float kPuttStep = 0.03f;

using FingerTouch::isShown;

// The gauge is stopped at the frame closest to the target.
bool stopNow(float now, float next, float target) {
    // With a rising gauge, target 0.7 and step 0.03: at 0.66 the next frame is nearer (0.01
    // against 0.04), so it waits; at 0.69 the next is 0.72, further off, so it stops. A gauge
    // already moving away from the target is stopped at once.
    return std::fabs(now - target) <= std::fabs(next - target);
}
}  // namespace

TutorialPlayer::TutorialPlayer(long long frameLimit) : mFrameLimit(frameLimit) {}

void TutorialPlayer::stop(const std::string& reason, bool complete) {
    // The first call fixes the result and later ones change nothing. A finger still down is lifted
    // first, so the game is not left with a pressed touch.
    if (mFinished) return;
    if (mDown) touchUp();
    mFinished = true;
    mComplete = complete;
    mStopReason = reason;
    if (SceneBase::sGameData != nullptr)
        mReport.tutorialBit = SceneBase::sGameData->isClearTutorial(SceneFieldTutorial::TUTORIAL_BIT_ROUND);
}

void TutorialPlayer::update(SceneBase* scene) {
    if (mFinished) return;
    if (++mFrames > mFrameLimit) {
        stop("the tutorial took too long", false);
        return;
    }
    auto* t = dynamic_cast<SceneFieldTutorial*>(scene);
    if (t == nullptr) {
        if (mDown) touchUp();
        // mSeen keeps a world map shown before the tutorial from counting as its completion.
        if (mSeen && scene != nullptr && scene->getSceneID() == SceneManager::SCENE_WORLDMAP) stop("", true);
        return;
    }
    mSeen = true;
    mReport.linesShown = t->getCntLineShown();
    mReport.testsPassed = t->getCntTestPassed();
    mReport.testsFailed = t->getCntTestFailed();
    mReport.rewardPaid = mReport.rewardPaid || t->isRewardPaid();
    learn(t);
    // A new line or run state is read before it is answered.
    if (t->getStep() != mSeenStep || t->getRunState() != mSeenRun) {
        mSeenStep = t->getStep();
        mSeenRun = t->getRunState();
        mIdle = 0;
    }
    // A finger that is not held lifts a frame after it went down; a drag moves first.
    if (mDown && mDragMoves > 0) {
        mY += kDragStep;
        deliver(1, mX, mY);
        if (--mDragMoves == 0) touchUp();
        return;
    }
    // touchUp clears mHold on the frame the count reaches zero, so an expired timed hold is not
    // mistaken for the putter's untimed hold below, which is also marked by a zero count.
    if (mDown && mHold && mHoldFrames > 0 && --mHoldFrames == 0) {
        touchUp();
        return;
    }
    if (mDown && !mHold) {
        touchUp();
        return;
    }
    if (mDown && mHold && mHoldFrames == 0) {
        // The putter's hold: released at the power chosen.
        Player* p = SceneField::mCurPlayer;
        if (t->getRoundState() != SceneField::STATE_GAUGE_POWER) {
            if (t->getRoundState() != SceneField::STATE_AIM) touchUp();
            return;
        }
        const float step = SceneField::getPowerGaugeStep(p);
        // The next value is capped at 1, so at a full gauge both distances are equal and the
        // finger lifts even if the target is not met exactly.
        if (p != nullptr && mTest >= 0 && stopNow(p->power, std::min(1.f, p->power + step), mPower[mTest]))
            touchUp();
        return;
    }
    ++mIdle;
    play(t);
}

void TutorialPlayer::learn(SceneFieldTutorial* t) {
    const int judged = t->getCntTestPassed() + t->getCntTestFailed();
    // The judged total changes with a new result, so one failure corrects the power once although
    // update calls this on each tutorial frame.
    if (judged == mJudged) return;
    mJudged = judged;
    mShotStarted = false;
    if ((t->getRunState() & SceneFieldTutorial::RUN_FAILED) == 0 || mTest < 0) return;
    Player* p = SceneField::mCurPlayer;
    float& power = mPower[mTest];
    if (mTest == 3) {
        // The putt: past the cup or short of it.
        const bool past = p != nullptr && t->getBallX() > SceneField::mHoleInfo.cupX;
        power = std::clamp(power + (past ? -kPuttStep : kPuttStep), 0.02f, 1.f);
        return;
    }
    const float dst = SceneField::sBallFlyDst;
    // A drive at 0.7 that falls short of the minimum goes to 0.78; another failed distance lowers
    // it to 0.62.
    power = std::clamp(power + (dst < t->getTargetMin() ? kPowerStep : -kPowerStep), 0.1f, 1.f);
}

void TutorialPlayer::play(SceneFieldTutorial* t) {
    // The mDown test matters during the timed view-range hold, which update lets through to here
    // while its count runs.
    if (mDown || mIdle < kReadFrames) return;
    GetItemPopup* prize = PopupManager::mPopGetItem;
    if (prize != nullptr && prize->isOpenPopup(t)) {
        if (!tap(prize->getCloseButton(), false)) stop("the reward's popup has no close button", false);
        return;
    }
    if (t->isOpenRoulette()) {
        Roulette* wheel = SceneField::mRoulette;
        if (wheel != nullptr && wheel->isOpenRWDPopup()) tap(wheel->getRWDButton(), false);
        return;  // else the wheel is still turning
    }
    const int run = t->getRunState();
    if (t->isSpeechShown() || run == SceneFieldTutorial::RUN_EXPLAIN || (run & 1) == 0) {
        // A line is showing (or a failed test waits): on to the next. Nothing waits for a tap
        // while the ball is flying with the speech hidden.
        if (!t->isSpeechShown() && (run & SceneFieldTutorial::RUN_FAILED) == 0 &&
            t->getRoundState() >= SceneField::STATE_SWING &&
            t->getRoundState() <= SceneField::STATE_BALL_STOP)
            return;
        tapFree(t);
        return;
    }
    if (run == SceneFieldTutorial::RUN_PRACTICE) {
        // touchDownAt zeroes mHoldFrames, so the count is set after a successful press.
        if (t->getRoundState() == SceneField::STATE_AIM && tap(SceneField::mSpriteBtnViewBound, true))
            mHoldFrames = kViewHoldFrames;
        return;
    }
    if (run == SceneFieldTutorial::RUN_ANGLE) {
        if (t->getRoundState() == SceneField::STATE_AIM && tapFree(t)) {
            mHold = true;
            mDragMoves = kDragMoves;
        }
        return;
    }
    shoot(t);
}

void TutorialPlayer::shoot(SceneFieldTutorial* t) {
    Player* p = SceneField::mCurPlayer;
    if (p == nullptr) return;
    const int state = t->getRoundState();
    if (state == SceneField::STATE_AIM && !mShotStarted) {
        const int step = t->getStep();
        // Steps up to 17 use power 0, 18 to 34 power 1, 35 to 46 power 2 and later ones power 3.
        mTest = step <= 17 ? 0 : step <= 34 ? 1 : step <= 46 ? 2 : 3;
        // A button that is not shown leaves mShotStarted false, so the press is tried again on a
        // later frame.
        mShotStarted = tap(SceneField::mSpriteShotBtn, t->getCtrlMode() == 0);
        return;
    }
    if (!mShotStarted || mTest < 0) return;
    const float target = mPower[mTest];
    if (state == SceneField::STATE_GAUGE_POWER) {
        const float step = SceneField::getPowerGaugeStep(p);
        if (!stopNow(p->power, std::min(1.f, p->power + step), target)) return;
        if (t->getCtrlMode() == 0) return;  // the held putter is released below
        tap(SceneField::mSpriteShotBtn, false);
    } else if (state == SceneField::STATE_GAUGE_ACCURACY) {
        const float next = p->accuracy + SceneField::mAddGauge * SceneData::DURATION;
        if (stopNow(p->accuracy, next, 0.f)) tap(SceneField::mSpriteShotBtn, false);
    }
}

bool TutorialPlayer::tapFree(SceneFieldTutorial* t) {
    // Six spots are tried, y 200 before y 300, and the first with no touch sprite under it is
    // pressed.
    const float xs[3] = {400.f, 250.f, 550.f};
    const float ys[2] = {200.f, 300.f};
    SpriteTouchManager& elements = t->getSpriteTouchManager();
    for (float y : ys)
        for (float x : xs) {
            int index = -1, group = 0;
            if (elements.getTouchSprite(x, y, index, group) != nullptr) continue;
            return touchDownAt(x, y, false);
        }
    return false;
}

bool TutorialPlayer::tap(eng::Node* node, bool hold) {
    if (!isShown(node)) return false;
    float x = 0.f, y = 0.f;
    SpriteManager::getSpriteAbsCentre(node, x, y);
    return touchDownAt(x, y, hold);
}

bool TutorialPlayer::touchDownAt(float x, float y, bool hold) {
    if (mDown || eng::Director::getInstance() == nullptr) return false;
    mX = x;
    mY = y;
    mDown = true;
    mHold = hold;
    mHoldFrames = 0;
    deliver(0, x, y);
    return true;
}

void TutorialPlayer::touchUp() {
    // Lifts where the finger last was, which a drag has moved, and restarts mIdle so the next
    // touch waits kReadFrames again.
    deliver(2, mX, mY);
    mDown = false;
    mHold = false;
    mDragMoves = 0;
    mIdle = 0;
}

void TutorialPlayer::deliver(int phase, float x, float y) {
    if (FingerTouch::deliver(phase, kFingerId, x, y)) ++mTouchEvents;
}
