/*
 * Plays its steps on one shared timeline. create() stores the running total of durations in mEnds,
 * and update() turns progress into a time on that line, finishing each step it has passed and
 * blending the one it falls in. mCurrent carries the position between updates: -1 before the first
 * step, the step count after the last.
 */
#include "engine/action/Sequence.h"

namespace eng {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    Sequence* s = new Sequence();
    double total = 0.0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        FiniteTimeAction* copy = a->clone();
        copy->retain();
        s->mActions.push_back(copy);
        total += copy->getDuration();
        // Durations 1, 0 and 2 give ends 1, 1 and 3; the sum is kept in double so that long lists
        // lose little precision.
        s->mEnds.push_back(total);
    }
    // update() reads mEnds.back(), so an object without steps must not get out.
    if (s->mActions.empty()) {
        s->release();
        return nullptr;
    }
    s->initWithDuration(static_cast<float>(total));
    s->autorelease();
    return s;
}

Sequence::~Sequence() {
    for (FiniteTimeAction* a : mActions) a->release();
}

Sequence* Sequence::clone() const {
    return create(mActions);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mCurrent = -1;
}

void Sequence::update(float t) {
    const int n = static_cast<int>(mActions.size());
    const double total = mEnds.back();
    const double now = t >= 1.f ? total : static_cast<double>(t) * total;
    // When update() returns with mCurrent inside the list, that step has been started and not yet
    // stopped.
    bool currentRunning = mCurrent >= 0 && mCurrent < n;
    while (mTarget) {
        if (!currentRunning) {
            if (mCurrent + 1 >= n) return;
            ++mCurrent;
            mActions[static_cast<size_t>(mCurrent)]->startWithTarget(mTarget);
            currentRunning = true;
        }
        FiniteTimeAction* a = mActions[static_cast<size_t>(mCurrent)];
        const double start = mCurrent == 0 ? 0.0 : mEnds[static_cast<size_t>(mCurrent - 1)];
        const double end = mEnds[static_cast<size_t>(mCurrent)];
        // With ends 1, 1 and 3 and now = 1.5, the first two steps finish in this call and the
        // third is updated to (1.5 - 1) / 2 = 0.25.
        if (t >= 1.f || now >= end) {
            // Each step lands on its own end value before the next one starts.
            a->update(1.f);
            a->stop();
            currentRunning = false;
            if (mCurrent + 1 >= n) {
                // Past the end, so stop() leaves the finished steps alone and a further update()
                // returns without starting one.
                mCurrent = n;
                return;
            }
            continue;
        }
        const double d = end - start;
        a->update(d > 0.0 ? static_cast<float>((now - start) / d) : 1.f);
        return;
    }
}

void Sequence::stop() {
    if (mCurrent >= 0 && mCurrent < static_cast<int>(mActions.size())) {
        FiniteTimeAction* a = mActions[static_cast<size_t>(mCurrent)];
        if (a->getTarget()) a->stop();
    }
    ActionInterval::stop();
}

}  // namespace eng
