// Touches in the round, and the minimal camera the round needs until the field camera exists:
// the field layer is moved, scaled and clamped directly.
#include <algorithm>
#include <cmath>

#include "data/MissionData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "field/Box2DManager.h"
#include "field/FieldLink.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "scene/SceneData.h"

// ---------------------------------------------------------------- queued touches

bool SceneField::onTouchEvent(int action, int touch, float x, float y) {
    if (mIsPausePopOpen) return false;
    return onTouchEventInField(action, touch, x, y);
}

bool SceneField::onTouchEventInField(int, int, float, float) {
    return chckCoinTimeOnTouch();
}

bool SceneField::onTouchEventInField(TOUCH_DATA&) {
    return false;
}

void SceneField::onTouchEvent(TOUCH_DATA& data) {
    // The pause popup takes every touch while it is open (its buttons are the HUD's).
    if (mIsPausePopOpen) return;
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
    if (lie == Player::LIE_GREEN) return running && SceneField::mMissionType == 15;
    return !(running && (SceneField::mMissionType == 18 || SceneField::mMissionType == 11));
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
            setScrollFieldLayerGolferPos(0.2f, false);
            actScaleFieldLayer(0.2f, 1.f, true);
            setBallState(STATE_BALL_PLACING, true);
            setPinchZoom(false);
        }
    } else if (mState == STATE_AIM && (mode == TOUCH_FIELD || mode == TOUCH_DRAG_FIELD)) {
        setScrollFieldLayerGolferPos(0.5f, true);
    } else if (mState == STATE_CLUB_DRAG && mode == TOUCH_DRAG_CLUB) {
        endControlClub();
    }
    if (mode == TOUCH_SPIN_LEFT || mode == TOUCH_SPIN_RIGHT) setSpinBall(mode == TOUCH_SPIN_LEFT);
    mTouchMode = TOUCH_NONE;
    setTouchXY(data, false);
}

void SceneField::touchPinchZoom(float change) {
    if (change == 0.f || mLayerField == nullptr || mHoleInfo.holeLength <= 0.f) return;
    if (mState != STATE_AIM && mState != STATE_PREVIEW) return;
    const float minScale = std::min(1.f, SceneData::CAMERA_W / mHoleInfo.holeLength);
    setScaleFieldLayer(std::max(minScale, std::min(1.f, getScaleFieldLayer() - change * 0.002f)), true);
}

// ---------------------------------------------------------------- minimal camera

float SceneField::getScaleFieldLayer() const {
    return mLayerField != nullptr ? mLayerField->getScale() : 1.f;
}

bool SceneField::chkFieldScrollLimitX(float& x, float scale) {
    if (scale < 0.f) scale = getScaleFieldLayer();
    const float left = 0.f;
    const float right = left - (scale * mHoleInfo.holeLength - SceneData::CAMERA_W);
    if (x > left) {
        x = left;
        return true;
    }
    if (x < right) {
        x = std::min(left, right);
        return true;
    }
    return false;
}

void SceneField::setPositionFieldLayer(float x, float y, bool withBG) {
    if (mLayerField == nullptr) return;
    chkFieldScrollLimitX(x, -1.f);
    y = std::min(y, 0.f);
    mLayerField->stopActionByTag(99);
    mLayerField->setPosition(x, y);
    if (withBG && mLayerBG != nullptr) {
        mLayerBG->stopActionByTag(99);
        mLayerBG->setPosition(x * 0.25f, std::min(y, 0.f) * 0.5f);
    }
}

void SceneField::setScrollFieldLayerGolferPos(float seconds, bool) {
    if (mLayerField == nullptr) return;
    const float s = getScaleFieldLayer();
    const float bx = getBallX();
    float x = isFlipGolfer() ? SceneData::CAMERA_W - 200.f * s - bx * s : 200.f * s - bx * s;
    chkFieldScrollLimitX(x, s);
    mLayerField->stopActionByTag(99);
    if (seconds <= 0.f) {
        mLayerField->setPosition(x, 0.f);
        return;
    }
    eng::Action* move = eng::MoveTo::create(seconds, eng::Vec2(x, 0.f));
    move->setTag(99);
    mLayerField->runAction(move);
}

void SceneField::setScaleFieldLayer(float scale, bool clamp) {
    if (mLayerField == nullptr || mLayerField->getScale() == scale) return;
    mLayerField->stopActionByTag(100);
    mLayerField->setScale(scale);
    if (clamp) setPositionFieldLayer(mLayerField->getPositionX(), mLayerField->getPositionY(), true);
}

void SceneField::actScaleFieldLayer(float seconds, float scale, bool) {
    if (mLayerField == nullptr) return;
    mLayerField->stopActionByTag(100);
    eng::Action* zoom = eng::ScaleTo::create(seconds, scale);
    zoom->setTag(100);
    mLayerField->runAction(zoom);
}

bool SceneField::isFlipGolfer(float x) const {
    return x > mHoleInfo.cupX;
}

bool SceneField::isFlipGolfer() const {
    return isFlipGolfer(getBallX());
}
