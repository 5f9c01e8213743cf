/*
 * Reuses JumpBy's motion for a fixed end point by working out the delta at each start.
 */
#include "engine/action/JumpTo.h"

#include "engine/scene/Node.h"

namespace eng {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    JumpTo* a = new JumpTo();
    a->initJump(duration, Vec2::ZERO, height, jumps);
    a->mEnd = position;
    a->autorelease();
    return a;
}

JumpTo* JumpTo::clone() const {
    return create(mDuration, mEnd, mHeight, mJumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Must follow the base call, which sets mStart: from (10, 0) to (50, 20) the delta is (40,
    // 20).
    if (target) mDelta = mEnd - mStart;
}

}  // namespace eng
