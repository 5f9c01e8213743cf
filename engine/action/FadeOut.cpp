/*
 * Sets opacity from the remaining progress, without reading the node's starting value.
 */
#include "engine/action/FadeOut.h"

#include "engine/scene/Node.h"

namespace eng {

FadeOut* FadeOut::create(float duration) {
    FadeOut* a = new FadeOut();
    a->initWithDuration(duration);
    a->autorelease();
    return a;
}

FadeOut* FadeOut::clone() const {
    return create(mDuration);
}

void FadeOut::update(float t) {
    if (!mTarget) return;
    // At t = 0.25 this gives 191 (191.25 cut). Raising negative t to 0 keeps the value from
    // passing 255.
    mTarget->setOpacity(t >= 1.f ? 0 : static_cast<uint8_t>(255.f * (1.f - (t < 0.f ? 0.f : t))));
}

}  // namespace eng
