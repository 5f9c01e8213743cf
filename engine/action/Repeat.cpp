/*
 * Maps its own progress onto a number of passes of one inner action, which it starts, updates and
 * stops itself. mDoneCount holds the finished passes and mInnerStarted tells whether one is left
 * open between updates.
 */
#include "engine/action/Repeat.h"

namespace eng {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) return nullptr;
    Repeat* r = new Repeat();
    // The private copy keeps the run's state apart from the caller's action; the retain is paired
    // with the release in the destructor.
    r->mInner = action->clone();
    r->mInner->retain();
    r->mTimes = times;
    r->initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
    r->autorelease();
    return r;
}

Repeat::~Repeat() {
    safeRelease(mInner);
}

Repeat* Repeat::clone() const {
    return create(mInner, mTimes);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mDoneCount = 0;
    mInnerStarted = false;
}

void Repeat::update(float t) {
    if (mTimes == 0) return;
    const double passes = t >= 1.f ? static_cast<double>(mTimes) : static_cast<double>(t) * mTimes;
    // With 3 times and t = 0.5, passes is 1.5: one pass is finished here and the next is updated
    // to 0.5 below. mTarget is tested again on each turn because an inner pass may lead to this
    // action being stopped.
    while (mTarget && mDoneCount < mTimes && (t >= 1.f || passes >= mDoneCount + 1.0)) {
        if (!mInnerStarted) mInner->startWithTarget(mTarget);
        mInner->update(1.f);
        mInner->stop();
        mInnerStarted = false;
        ++mDoneCount;
    }
    if (!mTarget || mDoneCount >= mTimes) return;
    if (!mInnerStarted) {
        mInner->startWithTarget(mTarget);
        mInnerStarted = true;
    }
    mInner->update(static_cast<float>(passes - mDoneCount));
}

void Repeat::stop() {
    // Between passes the inner action is already stopped, so only an open one is stopped here.
    if (mInnerStarted && mInner->getTarget()) mInner->stop();
    mInnerStarted = false;
    ActionInterval::stop();
}

}  // namespace eng
