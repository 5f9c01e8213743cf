/*
 * Blends opacity from the value read in startWithTarget() to a fixed end value, so a reused or
 * cloned action adapts to the node's opacity at each start.
 */
#include "engine/action/FadeTo.h"

#include "engine/scene/Node.h"

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    FadeTo* a = new FadeTo();
    a->initWithDuration(duration);
    a->mTo = opacity;
    a->autorelease();
    return a;
}

FadeTo* FadeTo::clone() const {
    return create(mDuration, mTo);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) mFrom = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!mTarget) return;
    if (t >= 1.f) {
        mTarget->setOpacity(mTo);
        return;
    }
    // From 200 to 100, t = 0.5 gives 150. The clamp below matters when t is outside 0..1, as an
    // out-of-range float has no defined uint8_t value.
    float v = mFrom + (static_cast<float>(mTo) - mFrom) * t;
    mTarget->setOpacity(static_cast<uint8_t>(v < 0.f ? 0.f : (v > 255.f ? 255.f : v)));
}

}  // namespace eng
