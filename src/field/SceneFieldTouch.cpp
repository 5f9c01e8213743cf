// Touches in the round; the camera they move is in SceneFieldCamera.cpp.
#include <algorithm>
#include <cmath>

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
#include "scene/SceneData.h"
#include "scene/TouchQueue.h"

// ---------------------------------------------------------------- queued touches

bool SceneField::onTouchEvent(int action, int touch, float x, float y) {
    if (mIsPausePopOpen) return false;
    return onTouchEventInField(action, touch, x, y);
}

bool SceneField::onTouchEventInField(int action, int, float, float) {
    if (!chckCoinTimeOnTouch()) return false;
    if (action == TouchQueue::DOWN) chckCoinTimeTouchDown();
    return true;
}

bool SceneField::onTouchEventInField(TOUCH_DATA&) {
    return false;
}

void SceneField::onTouchEvent(TOUCH_DATA& data) {
    if (!isShowScene()) return;
    if (chkTouchItemsPopups(data)) return;  // the ticket animation and the notice popup
    if (chkTouchRoulette(data)) return;
    // The HUD's and the open popups' buttons come first: a finger that went down on one stays
    // with it until it is lifted, and the field never sees it.
    if (data.touch == 0) {
        if (data.action == TouchQueue::DOWN) {
            mIsHudTouch = mSpriteTouch.onTouchEvent(data);
            if (mIsHudTouch) return;
        } else if (mIsHudTouch) {
            mSpriteTouch.onTouchEvent(data);
            if (data.action == TouchQueue::UP) mIsHudTouch = false;
            return;
        }
    }
    // An open popup takes every other touch.
    if (mIsPausePopOpen || isOpenFieldPopup()) return;
    if (onTouchEventInField(data)) return;
    SceneBase::onTouchEvent(data);
}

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

void SceneField::touchDown(TOUCH_DATA& data) {
    if ((mState == STATE_AIM && chkFieldScrollNZoom()) || mState == STATE_PREVIEW) {
        mTouchMode = TOUCH_FIELD;
    } else if (mIsSpinTimeVisible && mCntSpin < MAX_SPIN_TAPS) {
        mTouchMode = TOUCH_SPIN;
        ++mCntSpin;
    }
    setTouchXY(data, true);
}

namespace {
bool clubChoiceAllowed(int lie) {
    const bool running = SceneField::mMissionState == 1;
    if (lie == Player::LIE_GREEN) return running && SceneField::mMissionType == MISSION_BOSS;
    return !(running && (SceneField::mMissionType == MISSION_ONE_CLUB_NO_PUTT ||
                         SceneField::mMissionType == MISSION_ONE_CLUB));
}
}  // namespace

void SceneField::touchMove(TOUCH_DATA& data) {
    if (mTouchMode == TOUCH_NONE) return;
    if (isOnPinchZoom()) {
        mTouchMode = TOUCH_PINCH;
        return;
    }
    if (mTouchMode == TOUCH_FIELD) {
        const float dx = data.x - mTPointDX, dy = data.y - mTPointDY;
        if (std::fabs(dx) >= DRAG_POINTS || std::fabs(dy) >= DRAG_POINTS) {
            if (std::fabs(dx) >= std::fabs(dy)) {
                mTouchMode = TOUCH_DRAG_FIELD;
            } else if (mState != STATE_PREVIEW && mCurPlayer != nullptr &&
                       clubChoiceAllowed(mCurPlayer->groundState)) {
                mTouchMode = TOUCH_DRAG_CLUB;
                setControlClub();
            }
        }
    }
    switch (mTouchMode) {
        case TOUCH_DRAG_FIELD:
            if (mLayerField != nullptr)
                setPositionFieldLayer(mLayerField->getPositionX() + 2.f * (data.x - mTPointX),
                                      mLayerField->getPositionY(), true);
            break;
        case TOUCH_DRAG_CLUB:
            scrollClub(2.f * (mTPointY - data.y));
            break;
        case TOUCH_SPIN:
        case TOUCH_SPIN_LEFT:
        case TOUCH_SPIN_RIGHT:
            if (data.x < mTPointX)
                mTouchMode = TOUCH_SPIN_LEFT;
            else if (data.x > mTPointX)
                mTouchMode = TOUCH_SPIN_RIGHT;
            break;
        default:
            break;
    }
    setTouchXY(data, false);
}

void SceneField::touchUp(TOUCH_DATA& data) {
    const int mode = mTouchMode;
    if (mState == STATE_PREVIEW) {
        if (mode != TOUCH_PINCH && mode != TOUCH_DRAG_FIELD) {
            setCameraLeavePreview();
            setBallState(STATE_BALL_PLACING, true);
            setPinchZoom(false);
        }
    } else if (mState == STATE_AIM && (mode == TOUCH_FIELD || mode == TOUCH_DRAG_FIELD)) {
        setScrollFieldLayerGolferPos(0.5f, true);
    } else if (mState == STATE_CLUB_DRAG && mode == TOUCH_DRAG_CLUB) {
        endControlClub();
    }
    if (mode == TOUCH_SPIN_LEFT || mode == TOUCH_SPIN_RIGHT) setSpinBall(mode == TOUCH_SPIN_LEFT);
    if (mode == TOUCH_PINCH) mIsPinchCentre = false;
    mTouchMode = TOUCH_NONE;
    setTouchXY(data, false);
}
