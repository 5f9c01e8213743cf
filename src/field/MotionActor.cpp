/*
 * Applies each change of motion, frame, mirroring or gray to the grids that the subclass returns
 * from `grids`, so a golfer's body and club change together. `motion`, `mFlip` and `mGray` hold
 * the state, and a sprite made later copies the two flags in `addMotionSprite`. A switch of motion
 * goes through `visibleMotion`, which makes missing sprites before it shows them.
 */
#include "field/MotionActor.h"

#include "engine/scene/SpriteFrame.h"
#include "sprite/JSprite.h"

JSprite* MotionActor::addMotionSprite(const std::vector<eng::SpriteFrame*>& frames, const eng::Vec2& anchor,
                                      float x, int z) const {
    if (node == nullptr || frames.empty()) return nullptr;
    JSprite* s = JSprite::spriteWithSpriteFrames(frames, true, 0.f);
    if (s == nullptr) return nullptr;
    s->setAnchorPoint(anchor);
    s->setPosition(x, 0.f);
    s->setVisible(false);
    s->setFlipX(mFlip);
    s->setGray(mGray);
    node->addChild(s, z);
    return s;
}

void MotionActor::showOnly(int m) {
    eachGrid([m](const MotionGrid& g, int kind) { g.showOnly(kind, m); });
}

// The animation is copied before `old` stops, because the copy depends on `old` still running.
void MotionActor::handOver(JSprite* old, JSprite* now, bool keepAnimation) const {
    if (keepAnimation && old != nullptr && now != nullptr && old->isAnimateRunning()) {
        now->copyAnimate(old);
        now->setFrameIndex(old->getCurrentFrameIndex());
    }
    if (old != nullptr) old->stopAnimate(true);
    if (now != nullptr) now->setFlipX(mFlip);
}

void MotionActor::visibleMotion(int m, bool flipped) {
    if (!hasMotion(m)) return;
    // Asking for the motion already shown skips the leave step, so its animation is not stopped
    // here; only the frame goes back to 0.
    if (m != motion) {
        const int left = motion;
        eachGrid([left](const MotionGrid& g, int kind) { g.leave(kind, left); });
        motion = m;
    }
    makeMotion(m);
    showOnly(m);
    setFrameMotion(m, 0);
    flip(flipped);
}

void MotionActor::setFrameMotion(int m, int frame) {
    eachGrid([m, frame](const MotionGrid& g, int kind) { g.setFrame(kind, m, frame); });
}

int MotionActor::getFrameMotion(int m) const {
    int kind = 0;
    return bodyGrid(kind).getFrame(kind, m);
}

void MotionActor::startAniMotion(int m, int first, int last, float delay, bool loop) {
    if (!hasMotion(m)) return;
    if (m != motion) visibleMotion(m, mFlip);
    showOnly(m);
    // Read after `visibleMotion`, which may have changed `motion`.
    const int shown = motion;
    eachGrid([&](const MotionGrid& g, int kind) { g.start(kind, shown, first, last, delay, loop); });
}

void MotionActor::startAniMotion(int m, bool flipped, float delay, bool loop) {
    if (m != motion) visibleMotion(m, flipped);
    // Needed when `m` is already showing, since `visibleMotion` is then skipped.
    flip(flipped);
    startAniMotion(m, 0, -1, delay, loop);
}

bool MotionActor::isAniMotion(int m) const {
    int kind = 0;
    return bodyGrid(kind).isRunning(kind, m);
}

// Mirrors the shown motion only; another motion's sprites catch up when `visibleMotion` shows
// them.
void MotionActor::flip(bool flipped) {
    mFlip = flipped;
    const int shown = motion;
    eachGrid([shown, flipped](const MotionGrid& g, int kind) { g.flip(kind, shown, flipped); });
}

void MotionActor::flipMotion(int m, bool flipped) {
    eachGrid([m, flipped](const MotionGrid& g, int kind) { g.flip(kind, m, flipped); });
    if (m == motion) mFlip = flipped;
}

void MotionActor::flipAll(bool flipped) {
    mFlip = flipped;
    eachGrid([flipped](const MotionGrid& g, int) { g.setFlipX(flipped); });
}

void MotionActor::setGray(bool gray) {
    mGray = gray;
    eachGrid([gray](const MotionGrid& g, int) { g.setGray(gray); });
}
