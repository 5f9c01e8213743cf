/*
 * Runs several actions side by side for as long as the longest lasts. startWithTarget() starts
 * them all, update() gives each its own progress from the common time, and mDone marks those
 * already ended so that neither update() nor stop() touches them again.
 */
#include "engine/action/Spawn.h"

namespace eng {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    Spawn* s = new Spawn();
    float longest = 0.f;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        FiniteTimeAction* copy = a->clone();
        copy->retain();
        s->mActions.push_back(copy);
        if (copy->getDuration() > longest) longest = copy->getDuration();
    }
    if (s->mActions.empty()) {
        s->release();
        return nullptr;
    }
    // One flag per action, made once here; startWithTarget() only resets them.
    s->mDone.assign(s->mActions.size(), false);
    s->initWithDuration(longest);
    s->autorelease();
    return s;
}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : mActions) a->release();
}

Spawn* Spawn::clone() const {
    return create(mActions);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < mActions.size(); ++i) {
        mDone[i] = false;
        // All actions start before the first update, so two that change the same property read the
        // same start value, and the later one in the list writes last.
        mActions[i]->startWithTarget(target);
    }
}

void Spawn::update(float t) {
    const double now = static_cast<double>(t) * mDuration;
    // An action may cause this one to be stopped, so mTarget is checked before each.
    for (size_t i = 0; i < mActions.size() && mTarget; ++i) {
        if (mDone[i]) continue;
        FiniteTimeAction* a = mActions[i];
        const float d = a->getDuration();
        // With durations 1 and 2, t = 0.75 is 1.5 s: the first ends and the second gets 0.75. The
        // t >= 1 test ends the rest whatever the rounding of now.
        if (t >= 1.f || d <= 0.f || now >= d) {
            a->update(1.f);
            a->stop();
            mDone[i] = true;
        } else {
            a->update(static_cast<float>(now / d));
        }
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < mActions.size(); ++i) {
        if (!mDone[i] && mActions[i]->getTarget()) mActions[i]->stop();
    }
    ActionInterval::stop();
}

}  // namespace eng
