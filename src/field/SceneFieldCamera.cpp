// The field camera: the field layer's position, scale and anchor, its limits at both ends of the
// hole, the scroll and scale animations, the flight follow, the walk back with the golfer, the
// pinch zoom and the camera of the round's states. The background layer follows with parallax.
#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "field/BallDirectGuide.h"
#include "field/BallFlyTail.h"
#include "field/Box2DManager.h"
#include "field/Caddie.h"
#include "field/Field.h"
#include "field/Golfer.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "scene/BaseLayer.h"
#include "screen/SceneData.h"
#include "sprite/JSprite.h"

// The two middle flags latch for a flight: once the camera has centred the ball on an axis it
// stays centred there, even when the ball slows down or falls.
bool SceneField::mIsBallLayerMidX = false;
bool SceneField::mIsBallLayerMidY = false;
bool SceneField::mIsReverseFlyBall = false;
// Static pointers to children of the field layer. They can outlive that layer, so
// initFieldLayerCamera clears them before anything reads them.
eng::Sprite* SceneField::mSpritePreViewDSTBg[CNT_PREVIEW_DST] = {};

namespace {

constexpr float kEdge = 200.f;             // golfer and ball distance from the screen edge, points
constexpr float kPreviewDstStep = 2000.f;  // 100 m between distance markers
constexpr float kCameraYSpeed = 500.f;     // walk-back vertical scroll, points per second

// Returns the target itself once it is within one step, so callers can test for arrival with ==.
// From 10 to 17 in steps of 5 it gives 15 and then exactly 17.
float approach(float from, float to, float maxStep) {
    if (std::fabs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}

bool hasNode(const Golfer* g) {
    return g != nullptr && g->getSpriteNode() != nullptr;
}

}  // namespace

// ---------------------------------------------------------------- layer and anchor

void SceneField::initFieldLayerCamera() {
    mIsBallLayerMidX = mIsBallLayerMidY = mIsReverseFlyBall = false;
    mPinch.reset();
    // Cleared before the test for the layer, so no marker of an earlier field survives even when
    // there is no new layer.
    for (eng::Sprite*& s : mSpritePreViewDSTBg) s = nullptr;
    if (mLayerField == nullptr) return;
    // A screen-sized content with the anchor measured on it: the anchor is then in design points
    // and the position stays the layer's lower-left corner while the scale turns around it.
    mLayerField->setIgnoreAnchorPointForPosition(true);
    setAnchorPointFieldLayer(0.f, 0.f);
    for (int i = 0; i < CNT_PREVIEW_DST; ++i) {
        eng::Sprite* marker = eng::Sprite::createWithSpriteFrameName("ui_distance_marker.png");
        // The markers share one frame, so if it is missing for the first the others would fail as
        // well.
        if (marker == nullptr) break;
        marker->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        marker->setPosition(kPreviewDstStep * static_cast<float>(i + 1), 20.f);
        // Hidden until setScalePreViewDST knows which markers lie before the cup.
        marker->setVisible(false);
        mLayerField->addChild(marker, getZOrderBallSprite() - 3);
        mSpritePreViewDSTBg[i] = marker;
    }
}

void SceneField::setAnchorPointFieldLayer(float ax, float ay) {
    // Stored even without a layer, because the limit and placing formulas read the anchor from
    // mPinch. A field point f appears on screen at position + anchor + (f - anchor) * scale, so
    // changing the anchor at a scale other than 1 shifts the view until the layer is placed again.
    mPinch.anchorX = ax;
    mPinch.anchorY = ay;
    if (mLayerField == nullptr || SceneData::CAMERA_W <= 0.f || SceneData::CAMERA_H <= 0.f) return;
    mLayerField->setContentSize(eng::Size(SceneData::CAMERA_W, SceneData::CAMERA_H));
    mLayerField->setAnchorPoint(eng::Vec2(ax / SceneData::CAMERA_W, ay / SceneData::CAMERA_H));
}

void SceneField::setAnchorPointFieldLayerBallPos() {
    Player* p = mCurPlayer;
    // The sprite comes first, since it can be moved apart from the body.
    if (p != nullptr && p->ballSprite != nullptr)
        setAnchorPointFieldLayer(p->ballSprite->getPositionX(), p->ballSprite->getPositionY());
    else
        setAnchorPointFieldLayer(getBallX(), getBallY());
}

float SceneField::getScaleFieldLayer() const {
    return mLayerField != nullptr ? mLayerField->getScale() : 1.f;
}

float SceneField::getFieldLayerPosX(bool unscaled) const {
    if (mLayerField == nullptr) return 0.f;
    const float s = getScaleFieldLayer();
    // Divided by the scale the position is in field units, otherwise in screen points. A scale of
    // 0 gives the plain position instead of a division by zero.
    return unscaled && s != 0.f ? mLayerField->getPositionX() / s : mLayerField->getPositionX();
}

float SceneField::getFieldLayerPosY(bool unscaled) const {
    if (mLayerField == nullptr) return 0.f;
    const float s = getScaleFieldLayer();
    return unscaled && s != 0.f ? mLayerField->getPositionY() / s : mLayerField->getPositionY();
}

void SceneField::getFieldLayerPosition(float& x, float& y, bool unscaled) const {
    x = getFieldLayerPosX(unscaled);
    y = getFieldLayerPosY(unscaled);
}

float SceneField::maxLayerFieldX() const {
    // The layer position that puts the hole's end on the right screen edge, for an anchor x of 0:
    // a hole of 4000 at scale 0.5 on a screen 800 wide gives -1200.
    return -(getScaleFieldLayer() * mHoleInfo.holeLength - SceneData::CAMERA_W);
}

// ---------------------------------------------------------------- limits and placing

bool SceneField::chkFieldScrollLimitX(float& x, float scale) {
    // A negative scale stands for the layer's current one; callers starting a zoom pass the scale
    // it will end at. The limits put the hole's start on the left edge and its end on the right
    // one. With anchor 200, scale 0.5, a hole of 4000 and a screen of 800 they are -100 and -1300.
    if (scale < 0.f) scale = getScaleFieldLayer();
    const float left = -mPinch.anchorX * (1.f - scale);
    const float right = left - (scale * mHoleInfo.holeLength - SceneData::CAMERA_W);
    if (x > left) {
        x = left;
        return true;
    }
    if (x < right) {
        x = right;
        return true;
    }
    return false;
}

bool SceneField::chkFieldScrollLimitY(float& y) {
    // A position above 0 would lift the field off the bottom of the screen. Downwards there is no
    // limit, so the view can follow a high ball.
    if (y <= 0.f) return false;
    y = 0.f;
    return true;
}

void SceneField::getPositionFieldLayerX(float& out, float fieldX, float offset, bool scaleOffset, bool clamp,
                                        bool fromRight, float scale) {
    // Solves the screen formula for the layer position that puts fieldX at the wanted offset. With
    // fieldX 1000, anchor 200, scale 0.5 and offset 200 it is 200 - 600 = -400, and 1000 then
    // shows at -400 + 200 + 400 = 200. fromRight measures the offset from the right edge.
    if (scale < 0.f) scale = getScaleFieldLayer();
    float t = scaleOffset ? offset * scale : offset;
    if (fromRight) t = SceneData::CAMERA_W - t;
    out = t - (fieldX - (fieldX - mPinch.anchorX) * (1.f - scale));
    if (clamp) chkFieldScrollLimitX(out, scale);
}

void SceneField::getPositionFieldLayerY(float& out, float fieldY, float offset, bool scaleOffset, bool clamp,
                                        float scale) {
    // The same solution for the vertical axis, where the offset is always measured from the lower
    // edge.
    if (scale < 0.f) scale = getScaleFieldLayer();
    const float t = scaleOffset ? offset * scale : offset;
    out = t - (fieldY - (fieldY - mPinch.anchorY) * (1.f - scale));
    if (clamp) chkFieldScrollLimitY(out);
}

void SceneField::setPositionFieldLayer(float x, float y, bool withBG, float scale) {
    if (mLayerField == nullptr) return;
    // The limits apply here whatever the caller did, so callers may leave out the clamp when they
    // work out a position.
    chkFieldScrollLimitX(x, scale);
    chkFieldScrollLimitY(y);
    // A scroll still running would overwrite this position in its next step. It is stopped by tag,
    // so a zoom running at the same time goes on.
    mLayerField->stopActionByTag(TAG_CAMERA_SCROLL);
    if (mLayerBG != nullptr) mLayerBG->stopActionByTag(TAG_CAMERA_SCROLL);
    mLayerField->setPosition(x, y);
    // The background moves a quarter as far sideways and half as far up and down: a layer at -400,
    // -100 puts it at -100, -50.
    if (withBG && mLayerBG != nullptr) mLayerBG->setPosition(x * 0.25f, std::min(y, 0.f) * 0.5f);
}

void SceneField::actScrollFieldLayer(float seconds, float x, float y, float scale) {
    if (mLayerField == nullptr) return;
    // With no time to fill, the layer is placed at once through the path that also stops a running
    // scroll.
    if (seconds <= 0.f) {
        setPositionFieldLayer(x, y, true, scale);
        return;
    }
    // The end point is limited for the scale passed in, so a scroll that runs beside a zoom ends
    // inside the limits of the final scale.
    chkFieldScrollLimitX(x, scale);
    chkFieldScrollLimitY(y);
    mLayerField->stopActionByTag(TAG_CAMERA_SCROLL);
    eng::Action* move = eng::MoveTo::create(seconds, eng::Vec2(x, y));
    if (move != nullptr) {
        move->setTag(TAG_CAMERA_SCROLL);
        mLayerField->runAction(move);
    }
    if (mLayerBG != nullptr) {
        mLayerBG->stopActionByTag(TAG_CAMERA_SCROLL);
        // Same duration and same ratios as in setPositionFieldLayer, so the background keeps its
        // parallax all the way through the scroll.
        eng::Action* bg = eng::MoveTo::create(seconds, eng::Vec2(x * 0.25f, std::min(y, 0.f) * 0.5f));
        if (bg != nullptr) {
            bg->setTag(TAG_CAMERA_SCROLL);
            mLayerBG->runAction(bg);
        }
    }
}

void SceneField::chkFieldScrollLimit(bool place, float scale) {
    if (mLayerField == nullptr) return;
    float x = mLayerField->getPositionX();
    float y = mLayerField->getPositionY();
    const bool clampedX = chkFieldScrollLimitX(x, scale);
    const bool clampedY = chkFieldScrollLimitY(y);
    // A position inside the limits is left alone so that a running scroll goes on.
    if (place && (clampedX || clampedY)) setPositionFieldLayer(x, y, true, scale);
}

// ---------------------------------------------------------------- golfer and ball in view

void SceneField::setScrollFieldLayerGolferPos(float gx, float gy, float seconds, float scale) {
    if (scale < 0.f) scale = getScaleFieldLayer();
    float x = 0.f, y = 0.f;
    // Not clamped here, because actScrollFieldLayer limits the result for the same scale. A
    // flipped golfer is placed from the right edge, so that the view opens to his other side.
    getPositionFieldLayerX(x, gx, kEdge, true, false, isFlipGolfer(gx), scale);
    getPositionFieldLayerY(y, gy, kEdge, true, false, scale);
    actScrollFieldLayer(seconds, x, y, scale);
}

void SceneField::setScrollFieldLayerGolferPos(float seconds, bool rescale) {
    if (mLayerField == nullptr) return;
    Player* p = mCurPlayer;
    const bool golfer = p != nullptr && hasNode(p->golfer);
    const float gx = golfer ? p->golfer->getPosX() : getBallX();
    const float gy = golfer ? p->golfer->getPosY() : getBallY();
    float target = getScaleFieldLayer();
    if (rescale) {
        target = 1.f;
        // Aiming zooms out to 0.7, except on the green, and turns around the golfer's height so
        // that he does not slide up or down during the zoom. All other states go back to 1.
        if (mCurState->mState == STATE_AIM) {
            setAnchorPointFieldLayer(0.f, gy);
            target = p != nullptr && p->groundState == Player::LIE_GREEN ? 1.f : 0.7f;
        }
        // If the layer already has the target scale, a zoom still under way has to be stopped, or
        // it would go on to its own target.
        if (target != getScaleFieldLayer())
            actScaleFieldLayer(seconds, target, false);
        else
            stopPendingZoom();
    }
    // Worked out for the scale the zoom will reach, not for the one now, so both animations end
    // with the golfer in place.
    setScrollFieldLayerGolferPos(gx, gy, seconds, target);
}

void SceneField::setPositionFieldLayerGolferPos(float gx, float gy) {
    float x = 0.f, y = 0.f;
    getPositionFieldLayerX(x, gx, kEdge, true, false, isFlipGolfer(gx), -1.f);
    // Half the height used by the scrolling variant: the golfer stands 100 points, times the
    // scale, above the lower edge.
    getPositionFieldLayerY(y, gy, 100.f, true, false, -1.f);
    setPositionFieldLayer(x, y, true);
}

void SceneField::setPositionFieldLayerGolferPos() {
    Player* p = mCurPlayer;
    if (p != nullptr && hasNode(p->golfer))
        setPositionFieldLayerGolferPos(p->golfer->getPosX(), p->golfer->getPosY());
    else
        setPositionFieldLayerGolferPos(getBallX(), getBallY());
}

void SceneField::setPositionFieldLayerBallPos(float bx, float by) {
    float x = 0.f, y = 0.f;
    // A ball beyond the cup is placed from the right edge, which leaves the cup on the visible
    // side. Unlike the golfer's, these offsets do not shrink with the zoom.
    getPositionFieldLayerX(x, bx, kEdge, false, false, bx > mHoleInfo.cupX, -1.f);
    getPositionFieldLayerY(y, by, kEdge, false, false, -1.f);
    setPositionFieldLayer(x, y, true);
}

void SceneField::setPositionFieldLayerBallPos() {
    setPositionFieldLayerBallPos(getBallX(), getBallY());
}

void SceneField::setScrollFieldLayerBallPos(float bx, float by) {
    if (mLayerField == nullptr) return;
    const float s = getScaleFieldLayer();
    const float lx = mLayerField->getPositionX();
    const float ly = mLayerField->getPositionY();
    float cx = 0.f, cy = 0.f;
    getPositionFieldLayerX(cx, bx, SceneData::CAMERA_W / 2.f, false, false, false, s);
    getPositionFieldLayerY(cy, by, SceneData::CAMERA_H / 2.f, false, false, s);
    // Centring starts once the ball has reached the middle of the screen in the flight's direction
    // (the layer is at or beyond the centring position), and vertically once it rose to the middle.
    if (!mIsBallLayerMidX) mIsBallLayerMidX = mIsReverseFlyBall ? lx <= cx : lx >= cx;
    if (!mIsBallLayerMidY) mIsBallLayerMidY = ly >= cy;
    float x = lx;
    if (mIsBallLayerMidX) {
        x = cx;
    } else {
        float behind = 0.f;
        // Until the ball is centred, the layer moves just enough to keep it 200 points, times the
        // scale, from the edge it flew away from.
        getPositionFieldLayerX(behind, bx, kEdge, true, true, mIsReverseFlyBall, s);
        // Never backwards against the flight.
        if (mIsReverseFlyBall ? behind > lx : behind < lx) x = behind;
    }
    float y = ly;
    if (mIsBallLayerMidY) {
        y = cy;
    } else {
        // The ball's height on screen. Below 200 points the layer is raised by what is missing:
        // with the layer at -300, scale 1 and the ball at 450 it is 150, so the layer goes to
        // -250. Placing it limits this to 0 again.
        const float screenY = ly + mPinch.anchorY + (by - mPinch.anchorY) * s;
        if (screenY < kEdge) y = ly + (kEdge - screenY);
    }
    setPositionFieldLayer(x, y, true, s);
}

void SceneField::setScrollFieldLayerBallPos() {
    setScrollFieldLayerBallPos(getBallX(), getBallY());
}

void SceneField::actFollowBallSprite() {
    Player* p = mCurPlayer;
    if (mCurState->mState < STATE_FLIGHT || p == nullptr || p->ballBody == nullptr ||
        p->ballSprite == nullptr)
        return;
    // For a body at rest the camera follows the sprite, which may still be moved by an animation.
    if (p->ballBody->IsEnabled()) return;  // the flight follows the body (actBallFly)
    // After the landing the trail shortens anyway.
    if (!mFlight.boundGround && mBallFlyTail != nullptr) mBallFlyTail->decreasePositions();
    // During the walk back chkMoveGolferNLayer moves the layer, and following the ball as well
    // would pull against it.
    const bool walkBack = mCurState->mState == STATE_MULLIGAN ||
                          (mCurState->mState == STATE_BALL_STOP && mCurState->mTimeSubState >= 103.0);
    if (walkBack || getScaleFieldLayer() == 1.f) return;
    setScrollFieldLayerBallPos(p->ballSprite->getPositionX(), p->ballSprite->getPositionY());
}

// ---------------------------------------------------------------- walk back with the golfer

bool SceneField::chkMoveGolferNLayer(float gx, float tx, float ty, float maxStep) {
    // Moves the layer one step towards its place at the ball and returns true once the layer's x
    // and y and the golfer have all arrived. Without a layer the golfer alone decides.
    if (mLayerField == nullptr) return gx == tx;
    const float s = getScaleFieldLayer();
    float targetX = 0.f;
    getPositionFieldLayerX(targetX, tx, kEdge, true, true, isFlipGolfer(tx), s);
    // The layer stays at 0 while the target is less than 200 points high; a target at 350 gives
    // -150.
    const float targetY = -std::max(ty - kEdge, 0.f);
    Player* p = mCurPlayer;
    // 500 points a second, doubled when the last lie was the cup.
    const float ySpeed = SceneData::DURATION * kCameraYSpeed *
                         (p != nullptr && p->prevGroundState == Player::LIE_CUP ? 2.f : 1.f);
    // A negative step would lead away from the target and the walk would not end, so it counts as
    // 0.
    const float x = approach(mLayerField->getPositionX(), targetX, std::max(maxStep, 0.f));
    const float y = approach(mLayerField->getPositionY(), targetY, ySpeed);
    setPositionFieldLayer(x, y, true, s);
    // Exact comparison works because approach returns the target itself on the last step.
    return x == targetX && y == targetY && gx == tx;
}

bool SceneField::moveGolferNLayerToReady(float factor) {
    Player* p = mCurPlayer;
    // Nothing to walk to counts as arrived, so a caller waiting for true is not held up.
    if (p == nullptr || p->ballBody == nullptr) return true;
    const bool inCup = p->groundState == Player::LIE_CUP;
    // With the ball in the cup the golfer stops 100 points past it rather than at the hole itself.
    const float tx = getBallX() + (inCup ? 100.f : 0.f);
    const float ty = getBallY();
    // 1000 points a second times the factor, and twice that once the hole is finished. The layer
    // gets the same step below, so view and golfer travel at one pace.
    float step = SceneData::DURATION * 1000.f * factor;
    if (mCurState->mState >= STATE_HOLE_FINISH) step *= 2.f;
    float gx = tx;
    if (hasNode(p->golfer)) {
        gx = approach(p->golfer->getPosX(), tx, step);
        if (gx != tx)
            moveGolfer(p->golfer, gx);
        else if (p->golfer->isMotion(Golfer::MOTION_RUN))
            linkPlaceActors(p, false);  // arrived: his pose at the ball, the caddie beside him
    }
    return chkMoveGolferNLayer(gx, tx, ty, step);
}

// ---------------------------------------------------------------- scale

void SceneField::setScaleFieldLayer(float scale, bool clamp) {
    if (mLayerField == nullptr) return;
    // The scale is right already, but a running zoom would still change it, so that is ended
    // before leaving.
    if (mLayerField->getScale() == scale) {
        stopPendingZoom();
        return;
    }
    mLayerField->stopActionByTag(TAG_CAMERA_SCALE);
    mLayerField->setScale(scale);
    // A smaller scale brings the hole's end closer, so a position that was valid before may now
    // lie past the right limit.
    if (clamp) chkFieldScrollLimit(true, scale);
    setScalePreViewDST(scale);
}

void SceneField::stopPendingZoom() {
    if (mLayerField == nullptr || mLayerField->getActionByTag(TAG_CAMERA_SCALE) == nullptr) return;
    // Left running, the zoom would carry the view away from a place worked out for this scale
    // (past the hole's ends, the ground's bottom off the screen's); the decorations were sized
    // for its target.
    mLayerField->stopActionByTag(TAG_CAMERA_SCALE);
    setScalePreViewDST(mLayerField->getScale());
}

void SceneField::setScaleFieldLayer(float ax, float ay, float scale, bool clamp) {
    // The anchor goes first, since the limits checked in the scaling depend on it.
    setAnchorPointFieldLayer(ax, ay);
    setScaleFieldLayer(scale, clamp);
}

void SceneField::setScaleFieldLayerBallPos(float scale, bool clamp) {
    setAnchorPointFieldLayerBallPos();
    setScaleFieldLayer(scale, clamp);
}

void SceneField::actScaleFieldLayer(float seconds, float scale, bool clamp) {
    if (mLayerField == nullptr) return;
    mLayerField->stopActionByTag(TAG_CAMERA_SCALE);
    // Checked for the final scale before the zoom begins. If the position has to be corrected this
    // also stops a running scroll, so callers that want both start the scroll after this call.
    if (clamp) chkFieldScrollLimit(true, scale);
    if (seconds <= 0.f) {
        mLayerField->setScale(scale);
    } else if (eng::Action* zoom = keptZoom(seconds, scale)) {
        mLayerField->runAction(zoom);
    }
    // Markers, guide and bubble take the final size at once and do not grow along with the zoom.
    setScalePreViewDST(scale);
}

eng::Action* SceneField::keptZoom(float seconds, float scale) {
    // Zoom actions are kept and used again. One fits if duration and scale are the same and it has
    // no target, meaning that it is not running now; a running one must not be started a second
    // time.
    RoundBook::KeptZoom* free = nullptr;
    for (RoundBook::KeptZoom& z : mBook.zooms) {
        if (z.action == nullptr) {
            if (free == nullptr) free = &z;
        } else if (z.seconds == seconds && z.scale == scale && z.action->getTarget() == nullptr) {
            return z.action;
        }
    }
    eng::Action* zoom = eng::ScaleTo::create(seconds, scale);
    if (zoom == nullptr) return nullptr;
    zoom->setTag(TAG_CAMERA_SCALE);
    if (free != nullptr) {
        // The book's own reference keeps the action alive after the layer lets go of it, and has
        // to be released when the slot is emptied. With no slot free, the action is returned
        // without being kept and lives for this one run.
        zoom->retain();
        *free = {seconds, scale, zoom};
    }
    return zoom;
}

void SceneField::setScalePreViewDST(float scale) {
    // The markers live on the field layer: without it they are gone too.
    if (scale <= 0.f || mLayerField == nullptr) return;
    // Markers up to the cup are shown: with the cup at 5000 those at 2000 and 4000. The inverse
    // scale keeps their size on screen, so at 0.5 they are drawn twice as large.
    for (int i = 0; i < CNT_PREVIEW_DST; ++i) {
        eng::Sprite* marker = mSpritePreViewDSTBg[i];
        if (marker == nullptr) continue;
        marker->setVisible(kPreviewDstStep * static_cast<float>(i + 1) <= mHoleInfo.cupX);
        marker->setScale(1.f / scale);
    }
    if (mBallDirectGuide != nullptr) mBallDirectGuide->setScaleField(scale);
    // A bubble on the field keeps its size on screen; one on the screen layer has no zoom to undo.
    if (mSpriteCaddieSpeechFrame != nullptr && mSpriteCaddieSpeechFrame->getParent() == mLayerField)
        mSpriteCaddieSpeechFrame->setScale(1.f / scale);
}

// ---------------------------------------------------------------- pinch zoom

void SceneField::touchPinchZoom(float change) {
    if (change == 0.f || mLayerField == nullptr || mHoleInfo.holeLength <= 0.f) return;
    if (mCurState->mState != STATE_AIM && mCurState->mState != STATE_PREVIEW) return;
    // The smallest scale shows the whole hole; a hole shorter than the screen does not go above 1.
    const float whole = std::min(1.f, SceneData::CAMERA_W / mHoleInfo.holeLength);
    const float s = getScaleFieldLayer();
    // A positive change zooms out by 0.002 per unit: 100 takes a scale of 1 to 0.8, within the two
    // limits.
    const float next = std::max(whole, std::min(1.f, s - change * 0.002f));
    float cx = 0.f, cy = 0.f;
    getCenterPinchZoom(cx, cy);
    // Done once per pinch. The field point first under the fingers is kept, so rounding and
    // clamping in later moves do not let it drift.
    if (!mPinch.centred) {
        mPinch.centred = true;
        // Read before the anchor moves: the point under the fingers for the anchor at x 0.
        mPinch.fieldX = (cx - (mLayerField->getPositionX() + mPinch.anchorX * (1.f - s))) / s;
        setAnchorPointFieldLayer(0.f, 200.f);
    }
    setScaleFieldLayer(next, true);
    // With the anchor at x 0 the stored point goes back under the fingers' present centre, so
    // moving both fingers also drags the view. From position -400, scale 1 and centre 300 the
    // point is 700, and at 0.8 the layer goes to 300 - 560 = -260.
    setPositionFieldLayer(cx - mPinch.fieldX * next, mLayerField->getPositionY(), true, next);
}

// ---------------------------------------------------------------- the round's states

void SceneField::setCameraPreview() {
    // The next pinch has to take its own field point, since the view changes here.
    mPinch.centred = false;
    // The scale at which the hole fills the screen's width: 800 / 4000 = 0.2.
    const float whole = mHoleInfo.holeLength > 0.f ? SceneData::CAMERA_W / mHoleInfo.holeLength : 1.f;
    setAnchorPointFieldLayer(0.f, 200.f);
    setPositionFieldLayer(0.f, 0.f, true);
    setScalePreViewDST(whole);
    actScaleFieldLayer(0.2f, whole, true);
    setPositionFieldLayerOnPreView();
}

void SceneField::setCameraTeeIntro() {
    setScalePreViewDST(1.f);
    setScaleFieldLayer(1.f, false);
    setAnchorPointFieldLayer(0.f, 0.f);
    // The ball stands 200 points from the left edge at scale 1, or nearer when the limit at the
    // hole's start holds the layer back.
    setPositionFieldLayer(-(getBallX() - kEdge), 0.f, true, 1.f);
    if (mFieldGubun != 1 && mHoleInfo.holeLength > SceneData::CAMERA_W) {
        // Jumps out to the whole hole and zooms back in to the tee. Neither call clamps, so the
        // position set above for scale 1 stays and fits when the zoom ends.
        setScaleFieldLayer(SceneData::CAMERA_W / mHoleInfo.holeLength, false);
        actScaleFieldLayer(0.5f, 1.f, false);
    }
}

void SceneField::setCameraLeavePreview() {
    mPinch.centred = false;
    setAnchorPointFieldLayer(0.f, 0.f);
    Player* p = mCurPlayer;
    const bool golfer = p != nullptr && hasNode(p->golfer);
    // Zoom and scroll both take 0.2 s and end together. The scroll comes second because the clamp
    // in the zoom may place the layer and stop a scroll.
    actScaleFieldLayer(0.2f, 1.f, true);
    setScrollFieldLayerGolferPos(golfer ? p->golfer->getPosX() : getBallX(),
                                 golfer ? p->golfer->getPosY() : getBallY(), 0.2f, 1.f);
}

void SceneField::setCameraViewRange(bool held) {
    if (mLayerField == nullptr || mBallDirectGuide == nullptr) return;
    const int n = mBallDirectGuide->getPointCount();
    // The far end of the guide's path, or its landing point while the path has no points.
    const b2Vec2 end = n > 0 ? mBallDirectGuide->getPoint(n - 1) : mBallDirectGuide->getLanding();
    if (!held) {
        const float s = getScaleFieldLayer();
        actScrollFieldLayer(0.2f, -(s * end.x - SceneData::CAMERA_W / 2.f), s * end.y, s);
        return;
    }
    // While held, the view jumps to half scale with the path's end in the middle of the screen: an
    // end at 3000 on a screen 800 wide gives -(1500 - 400) = -1100. The anchor x of 0 is what
    // makes this short form valid.
    setAnchorPointFieldLayer(0.f, 100.f);
    setScaleFieldLayer(0.5f, false);
    setPositionFieldLayer(-(end.x * 0.5f - SceneData::CAMERA_W / 2.f), mLayerField->getPositionY(), true,
                          0.5f);
}

void SceneField::getScreenCentreOnField(float& x, float& y) const {
    const eng::Vec2 design(SceneData::CAMERA_W / 2.f, SceneData::CAMERA_H / 2.f);
    x = design.x;
    y = design.y;
    // Without a field layer the plain design centre set above is the answer.
    if (mLayerField == nullptr) return;
    // The layer converts from world pixels: take the design centre there through the scene's own
    // layer, which carries the screen fit (origin and pixels per point).
    const eng::Vec2 world = mLayer != nullptr
                                ? mLayer->convertToWorldSpace(design)
                                : eng::Vec2(SceneData::SCENE_X + design.x * SceneData::CAMERA_SCALE_X,
                                            SceneData::SCENE_Y + design.y * SceneData::CAMERA_SCALE_Y);
    // This takes the layer's position, anchor and scale into account, so the result also holds
    // during a scroll or zoom.
    const eng::Vec2 local = mLayerField->convertToNodeSpace(world);
    x = local.x;
    y = local.y;
}
