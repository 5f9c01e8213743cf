/*
 * Moves a node along a straight line and adds a parabolic hop to y. Positions are computed from
 * the start stored in startWithTarget(), not from the previous frame, so errors do not build up.
 * JumpTo reuses all of this and only changes the delta.
 */
#include "engine/action/JumpBy.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    JumpBy* a = new JumpBy();
    a->initJump(duration, delta, height, jumps);
    a->autorelease();
    return a;
}

bool JumpBy::initJump(float duration, const Vec2& delta, float height, int jumps) {
    initWithDuration(duration);
    mDelta = delta;
    mHeight = height;
    mJumps = jumps < 1 ? 1 : jumps;
    return true;
}

JumpBy* JumpBy::clone() const {
    return create(mDuration, mDelta, mHeight, mJumps);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) mStart = target->getPosition();
}

void JumpBy::update(float t) {
    if (!mTarget) return;
    if (t >= 1.f) {
        mTarget->setPosition(mStart + mDelta);
        return;
    }
    const double frac = std::fmod(static_cast<double>(t) * mJumps, 1.0);
    // 4 * frac * (1 - frac) is 0 at both ends of a hop and 1 in the middle. With 2 jumps, t = 0.25
    // gives frac 0.5 and the full height, and t = 0.5 gives frac 0, back on the line.
    const double hop = mHeight * 4.0 * frac * (1.0 - frac);
    mTarget->setPosition(Vec2(mStart.x + mDelta.x * t, static_cast<float>(mStart.y + hop + mDelta.y * t)));
}

}  // namespace eng
