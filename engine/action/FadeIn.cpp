/*
 * Sets opacity straight from progress, without reading the node's starting value.
 */
#include "engine/action/FadeIn.h"

#include "engine/scene/Node.h"

namespace eng {

FadeIn* FadeIn::create(float duration) {
    FadeIn* a = new FadeIn();
    a->initWithDuration(duration);
    a->autorelease();
    return a;
}

FadeIn* FadeIn::clone() const {
    return create(mDuration);
}

void FadeIn::update(float t) {
    if (!mTarget) return;
    // At t = 0.5 the 127.5 is cut to 127. Negative t is raised to 0 because a negative float does
    // not convert safely to uint8_t.
    mTarget->setOpacity(t >= 1.f ? 255 : static_cast<uint8_t>(255.f * (t < 0.f ? 0.f : t)));
}

}  // namespace eng
