/*
 * Loops an inner action by overriding step() rather than update(), so the inner action keeps its
 * own elapsed time. When it is done it is stopped, restarted on the same target and given the time
 * left over.
 */
#include "engine/action/RepeatForever.h"

#include <cmath>

namespace eng {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    RepeatForever* r = new RepeatForever();
    r->mInner = action->clone();
    r->mInner->retain();
    r->autorelease();
    return r;
}

RepeatForever::~RepeatForever() {
    safeRelease(mInner);
}

RepeatForever* RepeatForever::clone() const {
    return create(mInner);
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mInner->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!mTarget) return;
    mInner->step(dt);
    const double d = mInner->getDuration();
    int passes = 0;
    while (mTarget && mInner->isDone()) {
        // With a 0.5 s loop and 0.7 s elapsed, 0.2 s goes to the next pass. It is read before the
        // restart, while the elapsed time is still that of the finished pass.
        double spare = mInner->getElapsed() - d;
        mInner->stop();
        // Stopping the inner action may also have ended this one.
        if (!mTarget) return;
        mInner->startWithTarget(mTarget);
        // A zero-length loop runs once per frame; a huge dt keeps only its phase.
        if (d <= 0.0) return;
        // For a 0.1 s loop, 10.03 s to spare becomes 0.03 s instead of about a hundred passes in
        // one step.
        if (spare > d * 64.0) spare = std::fmod(spare, d);
        mInner->step(0.f);
        if (spare > 0.0) mInner->step(static_cast<float>(spare));
        if (++passes > 128) return;
    }
}

void RepeatForever::stop() {
    if (mInner->getTarget()) mInner->stop();
    ActionInterval::stop();
}

}  // namespace eng
