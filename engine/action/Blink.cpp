/*
 * Flips a node's visibility in equal slices of the duration. The visibility seen in
 * startWithTarget() is put back by update() at t >= 1 and by stop().
 */
#include "engine/action/Blink.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

Blink* Blink::create(float duration, int blinks) {
    Blink* a = new Blink();
    a->initWithDuration(duration);
    // At least one blink, since update() divides the duration by this.
    a->mTimes = blinks < 1 ? 1 : blinks;
    a->autorelease();
    return a;
}

Blink* Blink::clone() const {
    return create(mDuration, mTimes);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) mOriginalVisible = target->isVisible();
}

void Blink::update(float t) {
    if (!mTarget || mDuration <= 0.f) return;
    if (t >= 1.f) {
        mTarget->setVisible(mOriginalVisible);
        return;
    }
    // Elapsed seconds in double: a 1e8 s blink keeps its half-second rhythm.
    const double slice = static_cast<double>(mDuration) / mTimes;
    const double now = mElapsed > 0.0 ? mElapsed : static_cast<double>(t) * mDuration;
    const double m = std::fmod(now, slice);
    // With 2 s and 4 blinks a slice is 0.5 s: at 0.6 s m is 0.1, so hidden; at 0.8 s m is 0.3, so
    // shown.
    const bool visible = m > slice / 2.0;
    if (mTarget->isVisible() != visible) mTarget->setVisible(visible);
}

void Blink::stop() {
    // A blink stopped in a hidden half would otherwise leave the node hidden.
    if (mTarget) mTarget->setVisible(mOriginalVisible);
    ActionInterval::stop();
}

}  // namespace eng
