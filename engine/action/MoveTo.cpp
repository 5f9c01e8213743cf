/*
 * Slides a node in a straight line from its position at startWithTarget() to a fixed point.
 */
#include "engine/action/MoveTo.h"

#include "engine/scene/Node.h"

namespace eng {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    MoveTo* a = new MoveTo();
    a->initWithDuration(duration);
    a->mEnd = position;
    a->autorelease();
    return a;
}

MoveTo* MoveTo::clone() const {
    return create(mDuration, mEnd);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) mStart = target->getPosition();
}

void MoveTo::update(float t) {
    if (!mTarget) return;
    // The end point is assigned directly at t >= 1, since the blend could miss it by a rounding
    // error. Halfway from x = 20 to x = 60 gives 40.
    mTarget->setPosition(t >= 1.f ? mEnd : mStart + (mEnd - mStart) * t);
}

}  // namespace eng
