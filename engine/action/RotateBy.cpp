/*
 * Turns a node by a fixed amount from the rotation read in startWithTarget().
 */
#include "engine/action/RotateBy.h"

#include "engine/scene/Node.h"

namespace eng {

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    RotateBy* a = new RotateBy();
    a->initWithDuration(duration);
    a->mDelta = deltaDegrees;
    a->autorelease();
    return a;
}

RotateBy* RotateBy::clone() const {
    return create(mDuration, mDelta);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) mStart = target->getRotation();
}

void RotateBy::update(float t) {
    if (!mTarget) return;
    // The angle is not wrapped here: a start of 90 with a delta of 360 gives 270 at t = 0.5 and
    // ends at 450.
    mTarget->setRotation(t >= 1.f ? mStart + mDelta : mStart + mDelta * t);
}

}  // namespace eng
