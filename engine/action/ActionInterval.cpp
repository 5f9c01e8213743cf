/*
 * Turns frame times into progress from 0 to 1 and passes it to update(). startWithTarget() resets
 * the elapsed time and flags, so an action can be started again. step() then sets the finished
 * flag that isDone() reports.
 */
#include "engine/action/ActionInterval.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Float frame times summed in double land a hair short of round durations; this closes the gap.
constexpr double kTimeSlack = 1e-6;
}  // namespace

bool ActionInterval::initWithDuration(float duration) {
    setDuration(duration);
    return true;
}

bool ActionInterval::isDone() const {
    return mFinished;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    mElapsed = 0.0;
    mFirstTick = true;
    mFinished = false;
}

void ActionInterval::step(float dt) {
    if (mFirstTick) {
        mFirstTick = false;
        mElapsed = 0.0;
    } else {
        // A negative dt counts as 0, so progress never runs backwards.
        mElapsed += dt > 0.f ? dt : 0.f;
    }
    float t = 1.f;
    if (mDuration > 0.f && mElapsed + kTimeSlack < mDuration) {
        t = static_cast<float>(std::max(0.0, std::min(1.0, mElapsed / mDuration)));
        // Rounding to float can lift a value just under 1 to 1, which is kept for the finishing
        // step.
        if (t >= 1.f) t = std::nextafter(1.f, 0.f);
    } else {
        mFinished = true;
    }
    update(t);
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    mDone = false;
}

void ActionInstant::step(float dt) {
    (void)dt;
    mDone = true;
    update(1.f);
}

}  // namespace eng
