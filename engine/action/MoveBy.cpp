/*
 * Offsets a node from the position it had in startWithTarget().
 */
#include "engine/action/MoveBy.h"

#include "engine/scene/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    MoveBy* a = new MoveBy();
    a->initWithDuration(duration);
    a->mDelta = delta;
    a->autorelease();
    return a;
}

MoveBy* MoveBy::clone() const {
    return create(mDuration, mDelta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) mStart = target->getPosition();
}

void MoveBy::update(float t) {
    if (!mTarget) return;
    // Sets an absolute position, so moves made by other code during the run are overwritten. A
    // delta of (100, 0) at t = 0.25 puts the node 25 to the right of mStart.
    mTarget->setPosition(t >= 1.f ? mStart + mDelta : mStart + mDelta * t);
}

}  // namespace eng
