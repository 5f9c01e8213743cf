/*
 * Sprite with an optional list of frames, a timed frame animation, a gradual scale change and a
 * clip rectangle. Both the animation and the scale change are driven by update, which is scheduled
 * while either needs it. Frame changes pass through showFrame, which swaps the picture and tells
 * the set callback; the act callback hears of animation progress (2) and its end (3). The sprite
 * retains its frames, and starting an animation first ends the running one silently.
 */
#include "sprite/JSprite.h"

#include <cmath>

#include "core/GameUtil.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "screen/SceneData.h"
#include "sprite/ActCallbackHandler.h"
#include "sprite/JSpriteSetCallback.h"
#include "sprite/SpriteManager.h"

namespace {
// Completes the two-step creation: a failed init gives up the only reference and returns null, a
// good one hands the sprite to the autorelease pool, so the caller must attach or retain it.
template <typename F>
JSprite* finish(JSprite* s, F init) {
    if (!init(s)) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}
}  // namespace

// Derived only to reach the protected constructor from the factories.
struct JSpriteMaker : JSprite {
    static JSprite* make() { return new JSpriteMaker(); }
};

// An unknown name needs no test here, since the next factory turns a null frame into a null
// result.
JSprite* JSprite::spriteWithSpriteFrameName(const char* name) {
    if (!name) return nullptr;
    return spriteWithSpriteFrame(eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

JSprite* JSprite::spriteWithSpriteFrame(eng::SpriteFrame* frame) {
    if (!frame) return nullptr;
    return finish(JSpriteMaker::make(), [&](JSprite* s) { return s->initWithSpriteFrame(frame); });
}

JSprite* JSprite::spriteWithFile(const char* file) {
    if (!file) return nullptr;
    return finish(JSpriteMaker::make(), [&](JSprite* s) { return s->initWithFile(file); });
}

JSprite* JSprite::spriteWithFile(const char* file, const eng::Rect& rect) {
    if (!file) return nullptr;
    return finish(JSpriteMaker::make(), [&](JSprite* s) { return s->initWithFile(file, rect); });
}

JSprite* JSprite::spriteWithTexture(eng::Texture2D* texture) {
    if (!texture) return nullptr;
    eng::Rect r(0, 0, static_cast<float>(texture->getPixelsWide()),
                static_cast<float>(texture->getPixelsHigh()));
    return spriteWithTexture(texture, r);
}

JSprite* JSprite::spriteWithTexture(eng::Texture2D* texture, const eng::Rect& rect) {
    if (!texture) return nullptr;
    return finish(JSpriteMaker::make(), [&](JSprite* s) { return s->initWithTexture(texture, rect); });
}

JSprite* JSprite::spriteWithSpriteFrames(const std::vector<eng::SpriteFrame*>& frames, bool animated,
                                         float delay) {
    if (frames.empty()) return nullptr;
    // One null frame rejects the whole list, whereas setFrames would skip it and shift the later
    // indices.
    for (eng::SpriteFrame* f : frames) {
        if (!f) return nullptr;
    }
    JSprite* s = spriteWithSpriteFrame(frames[0]);
    if (s) s->setFrames(frames, animated, delay);
    return s;
}

// The stop is silent, so no callback receives a sprite that is being destroyed.
JSprite::~JSprite() {
    stopAnimate(true);
    clearFrames();
    SpriteManager::forgetSprite(this);
}

bool JSprite::init() {
    return GraySprite::init();
}

// Gives back the references taken in setFrames. A null list means that the sprite has no frames,
// so an empty one is never kept.
void JSprite::clearFrames() {
    if (!mFrames) return;
    for (eng::SpriteFrame* f : *mFrames) f->release();
    delete mFrames;
    mFrames = nullptr;
}

int JSprite::getFrameCount() const {
    return mFrames ? static_cast<int>(mFrames->size()) : 0;
}

void JSprite::setFrames(const std::vector<eng::SpriteFrame*>& frames, bool animated, float delay) {
    stopAnimate(true);
    clearFrames();
    mFrames = new std::vector<eng::SpriteFrame*>();
    for (eng::SpriteFrame* f : frames) {
        // Skipped entries close the gap, so later frames get lower indices than in the caller's
        // list.
        if (!f) continue;
        f->retain();
        mFrames->push_back(f);
    }
    if (mFrames->empty()) {
        clearFrames();
        return;
    }
    mFrameIndex = 0;
    if (animated) mAniState = ANI_STOPPED;
    mAniDelay = delay;
    // A positive delay starts an endless loop at once; otherwise the caller starts the animation
    // or picks frames itself.
    if (delay > 0) startAnimate(delay, true, false, -1);
}

// The index must already be in range: callers clamp, wrap or test it first. The callback is sent
// even when the picture is unchanged, so a running animation reports its frame on each update.
void JSprite::showFrame(int index) {
    if (!mFrames || mFrames->empty()) return;
    mFrameIndex = index;
    // A running animation asks for its current frame every engine frame; the quad stays.
    eng::SpriteFrame* frame = (*mFrames)[static_cast<size_t>(index)];
    if (!isFrameDisplayed(frame)) setSpriteFrame(frame);
    if (mSetCallback) mSetCallback->setJSpriteCallback(this, 1, index, 0);
}

void JSprite::setFrameIndex(int index) {
    if (!isTiledSprite() || index == mFrameIndex) return;
    int count = getFrameCount();
    if (index < 0) index = 0;
    // Out of range values stick to the ends: 7 in a list of 5 shows frame 4.
    if (index >= count) index = count - 1;
    showFrame(index);
}

void JSprite::setNextFrame() {
    setNextFrame(mFrameIndex + 1);
}

void JSprite::setNextFrame(int n) {
    if (!isTiledSprite()) return;
    // Tested before the wrap, or the end would never be seen. With 5 frames and last frame 4, n =
    // 5 stops a single run but becomes frame 0 in a loop. A loop ignores the last frame and wraps
    // at the full count.
    if (mAniState == ANI_RUNNING && n > mAniLastFrame && !mAniLoop) {
        stopAnimate(false);
        return;
    }
    int count = getFrameCount();
    n %= count;
    // The remainder of a negative number is negative or 0 in C++; with 5 frames, -1 becomes 4.
    if (n < 0) n += count;
    showFrame(n);
}

void JSprite::refreshSchedule() {
    // The animation and the scale change share one update, so it may be dropped only when neither
    // needs it. A paused animation keeps it, which lets resumeAnimate just change the state.
    if (mAniState == ANI_RUNNING || mAniState == ANI_PAUSED || mActScaleSpeed != 0.f) {
        scheduleUpdate();
    } else {
        unscheduleUpdate();
    }
}

void JSprite::startAnimate(int first, int last, float delay, bool loop, bool hide, int rest) {
    if (!isTiledSprite()) return;
    stopAnimate(true);
    int count = getFrameCount();
    if (first < 0) first = 0;
    if (first >= count) first = count - 1;
    mAniDuration = 0.f;
    mAniState = ANI_RUNNING;
    mAniDelay = delay;
    // update derives the frame from the elapsed time, so a later start needs a head start: first
    // frame 3 at delay 0.5 begins at 1.5 s, and 1.5 / 0.5 is 3 again.
    mAniElapsed = delay > 0 ? static_cast<float>(first) * delay : 0.f;
    mAniLoop = loop;
    mAniHide = hide;
    mAniLastFrame = last < 0 ? count - 1 : last;
    mAniRestFrame = rest;
    showFrame(first);
    scheduleUpdate();
}

void JSprite::startAnimate(int first, float delay, bool loop, bool hide, int rest) {
    startAnimate(first, -1, delay, loop, hide, rest);
}

void JSprite::startAnimate(float delay, bool loop, bool hide, int rest) {
    startAnimate(0, -1, delay, loop, hide, rest);
}

void JSprite::startAnimateRandom(float delay, bool loop, bool hide, int rest) {
    if (!isTiledSprite()) return;
    // The upper limit is exclusive, so every frame can be the start and none lies past the end.
    int first = GameUtil::getRandomInt(0, getFrameCount());
    startAnimate(first, -1, delay, loop, hide, rest);
}

void JSprite::startAnimateDur(float duration, float delay, bool hide, int rest) {
    startAnimate(0, -1, delay, true, hide, rest);
    // Set afterwards because startAnimate clears the duration; the state test skips sprites on
    // which nothing was started. At delay 0.5 and duration 3, four frames show 0 to 3, then 0 and
    // 1, and then stop.
    if (mAniState == ANI_RUNNING) mAniDuration = duration;
}

// Returns false when nothing was running or paused. A silent stop leaves picture and visibility
// alone and sends no end callback; otherwise the sprite hides, goes to its rest frame or keeps the
// last picture shown.
bool JSprite::stopAnimate(bool silent) {
    if (mAniState != ANI_RUNNING && mAniState != ANI_PAUSED) return false;
    mAniState = ANI_STOPPED;
    refreshSchedule();
    if (silent) return true;
    if (mAniHide) {
        setVisible(false);
        showFrame(0);
    } else if (mAniRestFrame >= 0 && mAniRestFrame < getFrameCount()) {
        showFrame(mAniRestFrame);
    }
    // Comes last, with the state already stopped, so the handler can start another animation
    // without this call undoing it.
    if (mActCallbackHandler) mActCallbackHandler->actCallback(this, 3);
    return true;
}

void JSprite::pauseAnimate() {
    // The elapsed time grows only while running, so the animation later goes on from the same
    // point.
    if (mAniState == ANI_RUNNING) mAniState = ANI_PAUSED;
}

void JSprite::resumeAnimate() {
    if (mAniState == ANI_PAUSED) mAniState = ANI_RUNNING;
}

// Takes over the other sprite's timing but keeps its own frames. Frame 0 shows only until the next
// update, which works out the frame from the copied elapsed time and so brings both into step. It
// runs even if the other is stopped, and a time limit is not copied.
void JSprite::copyAnimate(JSprite* other) {
    if (!other || other == this || !isTiledSprite()) return;
    stopAnimate(true);
    mAniDelay = other->mAniDelay;
    mAniElapsed = other->mAniElapsed;
    mAniLoop = other->mAniLoop;
    mAniHide = other->mAniHide;
    mAniLastFrame = other->mAniLastFrame;
    mAniRestFrame = other->mAniRestFrame;
    mAniDuration = 0.f;
    mAniState = ANI_RUNNING;
    showFrame(0);
    scheduleUpdate();
}

void JSprite::update(float dt) {
    if (mAniState == ANI_RUNNING) {
        mAniElapsed += dt;
        // The time limit is tested before the frame advances, so no further frame is shown once it
        // is reached.
        if (mAniDuration > 0.f && mAniElapsed >= mAniDuration) {
            stopAnimate(false);
        } else if (mAniDelay > 0.f) {
            // A zero delay never advances; the cap keeps the cast defined after very long runs.
            double q = static_cast<double>(mAniElapsed) / mAniDelay;
            if (q > 1e9) q = 1e9;
            // The frame follows from the total time and not from a step per call: at delay 0.5 an
            // elapsed 1.25 s gives frame 2, and a long dt skips frames instead of slowing the
            // animation.
            setNextFrame(static_cast<int>(q));
            // setNextFrame may just have ended the animation and sent code 3, so the state is
            // tested again to keep a progress code from following the end.
            if (mActCallbackHandler && mAniState == ANI_RUNNING) mActCallbackHandler->actCallback(this, 2);
        }
    }
    if (mActScaleSpeed != 0.f) {
        float s = getScale() + mActScaleSpeed * dt;
        mActScaleLeft -= dt;
        // The time left also ends the change, so rounding in the sum cannot leave it short.
        if ((mActScaleSpeed > 0 && s >= mActScale) || (mActScaleSpeed < 0 && s <= mActScale) ||
            mActScaleLeft <= 1e-5f) {
            // Lands exactly on the target. Speed 0 is the mark for no scale change, and
            // refreshSchedule then drops the update unless an animation still needs it.
            s = mActScale;
            mActScaleSpeed = 0.f;
        }
        setScale(s);
        if (mActScaleSpeed == 0.f) refreshSchedule();
    }
}

void JSprite::setActScale(float seconds, float scale) {
    float current = getScale();
    if (current == scale) return;
    // An immediate change also cancels one in progress, which would otherwise go on from the new
    // scale.
    if (seconds <= 0.f) {
        mActScaleSpeed = 0.f;
        mActScale = scale;
        setScale(scale);
        refreshSchedule();
        return;
    }
    // Scale units per second, negative when shrinking: from 1 to 2 in 0.5 s is a speed of 2, so a
    // dt of 0.1 adds 0.2.
    mActScaleSpeed = (scale - current) / seconds;
    mActScale = scale;
    mActScaleLeft = seconds;
    scheduleUpdate();
}

void JSprite::setClip(float x, float y, float w, float h, bool on) {
    mClipRect = eng::Rect(x, y, w, h);
    mClip = on;
}

void JSprite::setClip(float fractionW, float fractionH, bool on) {
    float W = getWidth(), H = getHeight();
    float a = W * fractionW, b = H * fractionH;
    // The sign picks the side the strip starts from. At width 200, a fraction of 0.25 keeps x 0 to
    // 50 and -0.25 keeps 150 to 200; height works the same from bottom or top.
    mClipRect = eng::Rect(a < 0 ? W + a : 0.f, b < 0 ? H + b : 0.f, std::fabs(a), std::fabs(b));
    mClip = on;
}

void JSprite::setVisible(bool visible) {
    GraySprite::setVisible(visible);
    // Sent after the base class has changed, so the listener sees the new state. Codes are 1 for a
    // frame, 2 for visibility, 3 and 4 for the flips.
    if (mSetCallback) mSetCallback->setJSpriteCallback(this, 2, visible ? 1 : 0, 0);
}

void JSprite::setFlipX(bool flip) {
    GraySprite::setFlipX(flip);
    if (mSetCallback) mSetCallback->setJSpriteCallback(this, 3, flip ? 1 : 0, 0);
}

void JSprite::setFlipY(bool flip) {
    GraySprite::setFlipY(flip);
    if (mSetCallback) mSetCallback->setJSpriteCallback(this, 4, flip ? 1 : 0, 0);
}

void JSprite::addChild(eng::Node* child) {
    GraySprite::addChild(child);
}
void JSprite::addChild(eng::Node* child, int localZOrder) {
    GraySprite::addChild(child, localZOrder);
}
void JSprite::addChild(eng::Node* child, int localZOrder, int tag) {
    GraySprite::addChild(child, localZOrder, tag);
}

void JSprite::visit() {
    if (!isVisible()) return;
    if (!mClip) {
        GraySprite::visit();
        return;
    }
    eng::Rect r = SpriteManager::getSpriteClipRect(this);
    // With the clip area wholly off screen, the children are skipped along with the sprite.
    if (!r.intersectsRect(SceneData::VIEW_BOUND)) return;
    SceneData::setClip(r.origin.x, r.origin.y, r.size.width, r.size.height);
    GraySprite::visit();
    // Must follow each setClip, or whatever is drawn next would be clipped as well.
    SceneData::unClip();
}

void JSprite::setWidth(float w) {
    float fw = getWidth();
    // A width of 50 set to 100 gives scale 2. Without a width there is nothing to divide by, and
    // the scale stays as it is.
    if (fw > 0) setScaleX(w / fw);
}

void JSprite::setHeight(float h) {
    float fh = getHeight();
    if (fh > 0) setScaleY(h / fh);
}

float JSprite::getLeft() const {
    // The position is that of the anchor, so its offset is taken off: position 100 with the anchor
    // 20 points in gives a left edge of 80, and a width of 50 puts the right edge at 130.
    return getPositionX() - getAnchorPointInPoints().x;
}
float JSprite::getRight() const {
    return getLeft() + getWidth();
}
float JSprite::getBottom() const {
    return getPositionY() - getAnchorPointInPoints().y;
}
float JSprite::getTop() const {
    return getBottom() + getHeight();
}
