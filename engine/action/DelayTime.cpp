/*
 * Creates and copies an action that only takes up time, for instance as a gap between Sequence
 * steps.
 */
#include "engine/action/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float duration) {
    DelayTime* a = new DelayTime();
    a->initWithDuration(duration);
    a->autorelease();
    return a;
}

DelayTime* DelayTime::clone() const {
    return create(mDuration);
}

}  // namespace eng
