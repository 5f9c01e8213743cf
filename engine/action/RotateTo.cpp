/*
 * Blends a node's rotation linearly from its value at startWithTarget() to a fixed angle.
 */
#include "engine/action/RotateTo.h"

#include "engine/scene/Node.h"

namespace eng {

RotateTo* RotateTo::create(float duration, float degrees) {
    RotateTo* a = new RotateTo();
    a->initWithDuration(duration);
    a->mEnd = degrees;
    a->autorelease();
    return a;
}

RotateTo* RotateTo::clone() const {
    return create(mDuration, mEnd);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) mStart = target->getRotation();
}

void RotateTo::update(float t) {
    if (!mTarget) return;
    // The sign of the plain difference sets the direction: 350 to 10 turns back through 180 at t =
    // 0.5 rather than forward by 20.
    mTarget->setRotation(t >= 1.f ? mEnd : mStart + (mEnd - mStart) * t);
}

}  // namespace eng
