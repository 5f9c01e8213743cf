/*
 * Blends a node's colour, channel by channel, from the one it had when the action started to a
 * fixed target.
 */
#include "engine/action/TintTo.h"

#include "engine/scene/Node.h"

namespace eng {

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    TintTo* a = new TintTo();
    a->initWithDuration(duration);
    a->mTo = Color3B(r, g, b);
    a->autorelease();
    return a;
}

TintTo* TintTo::clone() const {
    return create(mDuration, mTo.r, mTo.g, mTo.b);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) mFrom = target->getColor();
}

// Drops the fraction: from 0 to 255 at t = 0.5 gives 127.5, stored as 127.
static uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    float v = from + (static_cast<float>(to) - from) * t;
    return static_cast<uint8_t>(v < 0.f ? 0.f : (v > 255.f ? 255.f : v));
}

void TintTo::update(float t) {
    if (!mTarget) return;
    // Sets the exact end colour, so truncation cannot leave it one step short.
    if (t >= 1.f) {
        mTarget->setColor(mTo);
        return;
    }
    mTarget->setColor(
        Color3B(lerpByte(mFrom.r, mTo.r, t), lerpByte(mFrom.g, mTo.g, t), lerpByte(mFrom.b, mTo.b, t)));
}

}  // namespace eng
